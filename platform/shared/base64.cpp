/*
 * Encodes bytes as padded base64 and decodes it back, rejecting any text the encoder would not
 * write. The encoder packs up to three bytes into a 24-bit group and writes four 6-bit characters,
 * with '=' for the bytes a short final group lacks. The decoder reads four characters at a time,
 * takes padding only in the last group, and requires the bits under padding to be zero, so each
 * byte string has exactly one text.
 */
#include "platform/shared/base64.h"

#include <cstdint>

namespace {

const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of a character of the alphabet, or -1.
int32_t value_of(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

} // namespace

std::string base64_encode(const std::string& bytes) {
    std::string text;
    // Four characters for every started group of three bytes: 4 bytes reserve 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        uint32_t group = uint32_t{static_cast<uint8_t>(bytes[i])} << 16;
        if (left > 1) {
            group |= uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8;
        }
        if (left > 2) {
            group |= static_cast<uint8_t>(bytes[i + 2]);
        }
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        // With one byte left, 'M' (0x4D) gives group 0x4D0000 and the characters "TQ==".
        text += left > 1 ? alphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? alphabet[group & 63] : '=';
    }
    return text;
}

bool base64_decode(const std::string& text, std::string& bytes) {
    bytes.clear();
    if (text.size() % 4 != 0) {
        return false;
    }
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the final group; an '=' elsewhere fails in value_of.
        const uint32_t padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 3] != '=') {
            bytes.clear(); // "x=" followed by a character
            return false;
        }
        uint32_t group = 0;
        for (uint32_t k = 0; k < 4; ++k) {
            // Padded positions add zero bits, so "TQ==" rebuilds group 0x4D0000 and yields one
            // byte.
            const int32_t value = k >= 4 - padding ? 0 : value_of(text[i + k]);
            if (value < 0) {
                bytes.clear();
                return false;
            }
            group = (group << 6) | static_cast<uint32_t>(value);
        }
        // The bits the padding leaves over must be zero, so every text has one form.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            bytes.clear();
            return false;
        }
        bytes += static_cast<char>(group >> 16);
        if (padding < 2) {
            bytes += static_cast<char>((group >> 8) & 0xFF);
        }
        if (padding < 1) {
            bytes += static_cast<char>(group & 0xFF);
        }
    }
    return true;
}
