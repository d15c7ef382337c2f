#include "platform/shared/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64, KnownTextsBothWays) {
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xFF\xFE", 3), "AP/+"},
        {"UD3\"", "VUQzIg=="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(base64_encode(c.bytes), c.text);
        std::string bytes = "left over";
        EXPECT_TRUE(base64_decode(c.text, bytes));
        EXPECT_EQ(bytes, c.bytes);
    }
}

// Every byte value at every place of a group of three, and every length up to 300 and
// beyond, comes back unchanged.
TEST(Base64, ArbitraryBytesComeBackUnchanged) {
    std::string all;
    for (uint32_t i = 0; i < 256 * 3 + 2; ++i) {
        all += static_cast<char>((i * 7 + i / 256) & 0xFF);
    }
    for (size_t length = 0; length <= all.size(); ++length) {
        const std::string bytes = all.substr(0, length);
        const std::string text = base64_encode(bytes);
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
        std::string back;
        ASSERT_TRUE(base64_decode(text, back)) << length;
        ASSERT_EQ(back, bytes) << length;
    }
}

TEST(Base64, TextsThatAreNoBase64AreRefused) {
    const char* const cases[] = {
        "Zg",          // no padding
        "Zg=",         // a length that is no multiple of 4
        "Zm9v\n",      // a line end
        "Zm 9",        // a space
        "Zm-_",        // the URL alphabet
        "Z===",        // too much padding
        "Zg==Zm9v",    // padding inside
        "Zm=v",        // a character after the padding
        "Zh==",        // bits left over after the last byte
        "Zm9=",        // the same with one byte of padding
        "\xC3\xA4xyz", // not ASCII
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string bytes = "left over";
        EXPECT_FALSE(base64_decode(text, bytes));
        EXPECT_EQ(bytes, "");
    }
}

} // namespace
