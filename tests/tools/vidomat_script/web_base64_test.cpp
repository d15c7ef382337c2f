/*
 * Checks base64_encode and base64_decode against fixed padded texts, round-trips every byte value,
 * and requires malformed input to fail and leave the output empty.
 */
#include "tools/vidomat_script/web_base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The padding of every length, and every byte value (a settings record is binary).
TEST(WebBase64, EncodesAndDecodesEveryLength) {
    // The last case reaches sextets 62 and 63, which encode as '+' and '/'.
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xFB\xFF\x00", 3), "+/8A"}};
    for (const auto& c : cases) {
        EXPECT_EQ(base64_encode(c.bytes), c.text);
        std::string decoded;
        EXPECT_TRUE(base64_decode(c.text, decoded));
        EXPECT_EQ(decoded, c.bytes);
    }
    std::string all;
    // i & 0xFF repeats values past 255; 300 bytes divide into whole three-byte groups, so no
    // padding.
    for (int i = 0; i < 300; ++i) {
        all += static_cast<char>(i & 0xFF);
    }
    std::string decoded;
    ASSERT_TRUE(base64_decode(base64_encode(all), decoded));
    EXPECT_EQ(decoded, all);
}

TEST(WebBase64, RejectsWhatIsNoPaddedBase64) {
    const char* const broken[] = {
        "Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "Z=g=", "====", "Zm8 ", "Zm9vYg="};
    for (const char* const text : broken) {
        // Starting non-empty proves failure clears the output.
        std::string bytes = "left over";
        EXPECT_FALSE(base64_decode(text, bytes)) << text;
        EXPECT_TRUE(bytes.empty()) << text;
    }
}

} // namespace
