/*
 * Writes and parses the line report that carries a VideoFile's reading between processes. The
 * writer gives one line for each outcome but a read, and for a read a duration line followed by
 * one audio line per stream. The parser accepts only text of that shape, splitting at single
 * newlines and blanks and checking each number against the range of the field it fills.
 */
#include "media/video_file_report.h"

#include <cstdint>
#include <vector>

namespace {

// Digits only, at most 20 of them and at most `limit`.
bool read_number(const std::string& word, uint64_t limit, uint64_t& value) {
    if (word.empty() || word.size() > 20) {
        return false;
    }
    value = 0;
    for (const char c : word) {
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // The test comes before multiplying, so value * 10 + digit never passes limit: with limit
        // 255 and value 25, digit 6 gives (255 - 6) / 10 = 24 < 25 and is refused, while digit 5
        // gives 25 and 255 is accepted.
        if (c < '0' || c > '9' || value > (limit - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    return true;
}

bool is_codec_name(const std::string& word) {
    if (word.empty() || word.size() > 64) {
        return false;
    }
    for (const char c : word) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.')) {
            return false;
        }
    }
    return true;
}

// The words of a line, split at single blanks.
std::vector<std::string> words(const std::string& line) {
    // Starts with one empty word, so two blanks in a row give an empty word, which matches no
    // keyword and fails read_number and is_codec_name.
    std::vector<std::string> out(1);
    for (const char c : line) {
        if (c == ' ') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

} // namespace

std::string video_file_report(VideoFileOutcome outcome, const VideoFile& file) {
    switch (outcome) {
    case video_file_read:
        break;
    case video_file_unreadable:
        return "unreadable " + std::to_string(file.error) + "\n";
    case video_file_no_duration:
        return "no-duration\n";
    // No_reader and broke_off go out as not-media too.
    default:
        return "not-media\n";
    }
    std::string out = "read " + std::to_string(file.duration_us) + "\n";
    for (const AudioStream& stream : file.audio) {
        out += "audio " + std::to_string(stream.index) + " " + std::to_string(stream.bit_rate) +
               " " + (is_codec_name(stream.codec) ? stream.codec : "unknown") + "\n";
    }
    return out;
}

bool parse_video_file_report(const std::string& text, VideoFileOutcome& outcome, VideoFile& file) {
    file = VideoFile{};
    // A report cut short, without its final newline, is refused.
    if (text.empty() || text.back() != '\n') {
        return false;
    }
    std::vector<std::string> lines(1);
    // Stops before the final newline, so "read 5\n" gives the one line "read 5" and no empty last
    // line.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    const std::vector<std::string> first = words(lines[0]);
    uint64_t number = 0;
    if (lines.size() == 1 && first.size() == 1) {
        outcome = first[0] == "not-media" ? video_file_not_media : video_file_no_duration;
        return first[0] == "not-media" || first[0] == "no-duration";
    }
    if (lines.size() == 1 && first.size() == 2 && first[0] == "unreadable" &&
        read_number(first[1], INT32_MAX, number)) {
        outcome = video_file_unreadable;
        file.error = static_cast<int32_t>(number);
        return true;
    }
    if (first.size() != 2 || first[0] != "read" || !read_number(first[1], INT64_MAX, number)) {
        return false;
    }
    outcome = video_file_read;
    file.duration_us = number;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> audio = words(lines[i]);
        uint64_t index = 0;
        uint64_t rate = 0;
        // One bad line fails the whole report; the index limit lets the cast below keep its value.
        if (audio.size() != 4 || audio[0] != "audio" || !read_number(audio[1], UINT32_MAX, index) ||
            !read_number(audio[2], INT64_MAX, rate) || !is_codec_name(audio[3])) {
            return false;
        }
        file.audio.push_back(AudioStream{static_cast<uint32_t>(index), audio[3], rate});
    }
    return true;
}
