/*
 * Converts bytes to and from standard padded base64, looking each digit up in a 64-character
 * alphabet; each group of three bytes maps to four digits.
 */
#include "tools/vidomat_script/web_base64.h"

#include <cstdint>

namespace {

const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the position of c in the alphabet, or -1 for '=' and any other character, which makes
// decoding fail.
int32_t digit_value(char c) {
    for (int32_t i = 0; i < 64; ++i) {
        if (alphabet[i] == c) {
            return i;
        }
    }
    return -1;
}

} // namespace

std::string base64_encode(const std::string& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            group = (group << 8) | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        }
        for (size_t k = 0; k < 4; ++k) {
            // A short last group writes count+1 digits followed by '=': one byte 'M' gives "TQ==".
            out += k <= count ? alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return out;
}

bool base64_decode(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) {
        return false;
    }
    for (size_t i = 0; i < text.size(); i += 4) {
        // Only the last group may end in one or two "=".
        size_t padding = 0;
        if (i + 4 == text.size()) {
            // Padding is read only in the last group; an '=' anywhere else reaches digit_value and
            // fails. For example, "TQ==" gives padding 2 and one byte.
            padding = text[i + 3] != '=' ? 0 : text[i + 2] != '=' ? 1 : 2;
        }
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int32_t value = k < 4 - padding ? digit_value(text[i + k]) : 0;
            if (value < 0) {
                bytes.clear();
                return false;
            }
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        for (size_t k = 0; k < 3 - padding; ++k) {
            bytes += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
        }
    }
    return true;
}
