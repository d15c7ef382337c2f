#include "tools/vidomat_script/web_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The page's answers: nested objects and arrays, exact 64-bit numbers written as text,
// signed values, and texts with escapes and characters beyond Latin-1.
TEST(WebJson, ReadsAnAnswerOfThePage) {
    JsonValue value;
    ASSERT_TRUE(json_parse(
        R"({"ok":true,"state":{"max_size_bits":"18446744073709551615","payload_bits":"-5",)"
        R"("media_choice":["4,7 GB",""]},"events":[{"kind":"message_box","style":8192,)"
        R"("text":"Zeile\n\"zwei\" \u00fc\u20ac\ud83d\ude00"}],"exitCode":null,"n":-1})",
        value));
    EXPECT_TRUE(value["ok"].truthy());
    EXPECT_EQ(value["state"]["max_size_bits"].as_unsigned(), UINT64_MAX);
    EXPECT_EQ(value["state"]["payload_bits"].as_signed(), -5);
    ASSERT_EQ(value["state"]["media_choice"].items.size(), 2u);
    EXPECT_EQ(value["state"]["media_choice"].items[0].as_string(), "4,7 GB");
    const JsonValue& event = value["events"].items.at(0);
    EXPECT_EQ(event["style"].as_unsigned(), 8192u);
    EXPECT_EQ(event["text"].as_string(), "Zeile\n\"zwei\" \xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_TRUE(value["exitCode"].is_null());
    EXPECT_EQ(value["n"].as_signed(), -1);
    // What is not there, or not a number, reads as nothing.
    EXPECT_TRUE(value["missing"]["deeper"].is_null());
    EXPECT_FALSE(value["state"].truthy());
    EXPECT_EQ(value["state"]["media_choice"].as_unsigned(), 0u);
    EXPECT_EQ(value["ok"].as_string(), "");
}

TEST(WebJson, RejectsWhatIsNoJson) {
    const char* const broken[] = {"",          "{",
                                  "{\"a\":}",  "[1,]",
                                  "\"open",    "{\"a\":1}x",
                                  "tru",       "{\"a\" 1}",
                                  "\"\\u12\"", "\"\\q\"",
                                  "{1:2}",     "[1 2]",
                                  "nul",       "\"\\ud800\\u0041\""};
    for (const char* const text : broken) {
        JsonValue value;
        EXPECT_FALSE(json_parse(text, value)) << text;
        EXPECT_TRUE(value.is_null()) << text;
    }
    // Nesting beyond any answer's depth is refused rather than followed.
    JsonValue value;
    EXPECT_FALSE(json_parse(std::string(10000, '[') + std::string(10000, ']'), value));
}

// Numbers beyond 64 bits or with a sign or fraction where none belongs read as 0.
TEST(WebJson, NumbersOutOfRangeReadAsZero) {
    JsonValue value;
    ASSERT_TRUE(
        json_parse(R"(["18446744073709551616","-1",1.5,"12a","9223372036854775808"])", value));
    EXPECT_EQ(value.items[0].as_unsigned(), 0u);
    EXPECT_EQ(value.items[1].as_unsigned(), 0u);
    EXPECT_EQ(value.items[2].as_unsigned(), 0u);
    EXPECT_EQ(value.items[3].as_unsigned(), 0u);
    EXPECT_EQ(value.items[4].as_signed(), 0);
}

// A quoted text reads back as itself: quotes, backslashes and control characters are
// escaped, everything else (UTF-8 included) passes.
TEST(WebJson, QuotedTextReadsBack) {
    const std::string text = "a\"b\\c\nd\x01\x1F\xC3\xBC \xE2\x82\xAC";
    JsonValue value;
    ASSERT_TRUE(json_parse(json_quote(text), value));
    EXPECT_EQ(value.as_string(), text);
    EXPECT_EQ(json_quote("\n"), "\"\\u000a\"");
}

} // namespace
