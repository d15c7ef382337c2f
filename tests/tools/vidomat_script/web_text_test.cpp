#include "tools/vidomat_script/web_text.h"

#include "platform/shared/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whatever bytes the program shows come back as the same bytes: control characters and
// the five unassigned bytes, which a settings file may hold, included.
TEST(WebText, EveryByteComesBack) {
    std::string every_byte;
    for (int byte = 1; byte < 256; ++byte) {
        every_byte += static_cast<char>(byte);
    }
    EXPECT_EQ(page_text_to_windows1252(windows1252_to_utf8(every_byte)), every_byte);
}

TEST(WebText, WhatTheProgramCannotHoldIsAQuestionMark) {
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"a\xE2\x82\xAC"
         "b",
         "a\x80"
         "b"},                     // the euro sign is a byte of its own
        {"\xF0\x9F\x98\x80", "?"}, // beyond the code page
        {"\xC2\x85", "?"},         // a control character it never shows
        {"x\xC3", "x?"},           // a sequence cut short
        {"\xFF"
         "a",
         "?a"}, // a byte that begins no sequence
        {"\xE2\x82"
         "a",
         "??a"}, // a broken sequence, byte by byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page_text_to_windows1252(c.utf8), c.expected) << c.utf8;
    }
}

} // namespace
