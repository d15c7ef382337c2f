#include "tools/vidomat_script/web_text.h"

#include "platform/shared/text_encoding.h"

#include <cstdint>

namespace {

// The length of the UTF-8 sequence a lead byte begins (1 for a byte that begins none).
size_t sequence_length(uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}

// The five bytes Windows-1252 leaves unassigned stand for the characters of their number.
bool unassigned(uint8_t byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

} // namespace

std::string page_text_to_windows1252(const std::string& utf8) {
    std::string out;
    size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[at]);
        if (lead < 0x80) {
            out += static_cast<char>(lead); // control characters too
            ++at;
            continue;
        }
        if (lead == 0xC2 && at + 1 < utf8.size() &&
            unassigned(static_cast<uint8_t>(utf8[at + 1]))) {
            out += utf8[at + 1];
            at += 2;
            continue;
        }
        size_t length = sequence_length(lead);
        if (at + length > utf8.size()) {
            length = 1;
        }
        const std::string converted = utf8_to_windows1252(utf8.substr(at, length));
        if (converted.size() > 1) {
            out += '?'; // no valid sequence: its first byte
            ++at;
            continue;
        }
        // A character the program never shows (another control character) is "?" too.
        out += converted.empty() ? "?" : converted;
        at += length;
    }
    return out;
}
