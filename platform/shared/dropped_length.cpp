#include "platform/shared/dropped_length.h"

#include "numbers/number_formatter.h"
#include "platform/shared/text_encoding.h"

namespace {

constexpr uint64_t microseconds_per_frame = 40000; // 1 000 000 / 25
constexpr uint64_t microseconds_per_second = 1000000;
// A name or address is shown up to this many bytes, then cut with "…".
// (In the texts below, "ö" and "ü" before a letter that is also a hexadecimal digit are
// written in octal.)
constexpr size_t shown_limit = 300;

uint64_t divide_up(uint64_t value, uint64_t divisor) {
    return value / divisor + (value % divisor != 0 ? 1 : 0);
}

std::string two_digits(uint64_t value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

// hours : minutes : seconds as the field shows them below 1000 hours.
std::string time_text(uint64_t seconds) {
    return std::to_string(seconds / 3600) + " : " + two_digits(seconds / 60 % 60) + " : " +
           two_digits(seconds % 60);
}

// A file name or address from outside (UTF-8 as far as it is any), quoted for a message.
std::string quoted(const std::string& text) {
    std::string shown = utf8_to_windows1252(text);
    if (shown.size() > shown_limit) {
        shown = shown.substr(0, shown_limit) + "\x85";
    }
    return "\x84" + shown + "\x93";
}

// The file's own name, without its folder: the name the user dragged.
std::string file_name(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.empty() ? path : name;
}

} // namespace

const char* const dropped_file_caption = "FEHLER !";

bool dropped_length_text(uint64_t duration_us, bool as_time, std::string& text) {
    if (as_time) {
        const uint64_t seconds = divide_up(duration_us, microseconds_per_second);
        if (seconds > dropped_max_seconds) {
            return false;
        }
        text = time_text(seconds);
        return true;
    }
    const uint64_t frames = divide_up(duration_us, microseconds_per_frame);
    if (frames > dropped_max_frames) {
        return false;
    }
    text = format_number(frames, 0, 1, 0);
    return true;
}

std::string dropped_file_message(const std::string& path, VideoFileOutcome outcome,
                                 const VideoFile& file, bool as_time, const std::string& reader) {
    std::string problem;
    if (outcome == video_file_read) {
        const std::string longest =
            as_time ? time_text(dropped_max_seconds)
                    : format_number(dropped_max_frames, 0, 1, 0) + std::string(" Frames");
        problem = std::string("die Datei dauert l\xE4nger, als das Feld in ") +
                  (as_time ? "Std : Min : Sek" : "Frames") + " fassen kann (h\366chstens " +
                  longest + ")";
    } else {
        problem = utf8_to_windows1252(video_file_problem(outcome, file));
        if (outcome == video_file_no_reader) {
            problem += " (" + utf8_to_windows1252(reader) + ")";
        }
    }
    return "Die L\xE4nge von " + quoted(file_name(path)) + " l\xE4sst sich nicht \374bernehmen:\n" +
           problem + ".";
}

std::string dropped_no_file_message(const std::string& uri) {
    const std::string start =
        "Die L\xE4nge l\xE4sst sich nur aus einer Videodatei dieses Rechners \374bernehmen";
    return uri.empty() ? start + "; das Gezogene nennt keine Datei."
                       : start + ", nicht aus " + quoted(uri) + ".";
}
