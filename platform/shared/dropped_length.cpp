#include "platform/shared/dropped_length.h"

#include "numbers/number_formatter.h"
#include "platform/shared/text_encoding.h"

namespace {

constexpr uint64_t microseconds_per_frame = 40000; // 1 000 000 / 25
constexpr uint64_t microseconds_per_second = 1000000;
// A name or address is shown up to this many bytes, then cut with "…".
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
        problem = as_time
                      ? "die Datei dauert l\xE4nger, als das Feld in Std : Min : Sek "
                        "fassen kann (h\xF6"
                        "chstens " +
                            time_text(dropped_max_seconds) + ")"
                      : "die Datei dauert l\xE4nger, als das Feld in Frames fassen kann "
                        "(h\xF6"
                        "chstens " +
                            std::string(format_number(dropped_max_frames, 0, 1, 0)) + " Frames)";
    } else {
        problem = utf8_to_windows1252(video_file_problem(outcome, file));
        if (outcome == video_file_no_reader) {
            problem += " (" + utf8_to_windows1252(reader) + ")";
        }
    }
    return "Die L\xE4nge von " + quoted(path) +
           " l\xE4sst sich nicht \xFC"
           "bernehmen: " +
           problem + ".";
}

std::string dropped_no_file_message(const std::string& uri) {
    const std::string start = "Die L\xE4nge l\xE4sst sich nur aus einer Videodatei dieses "
                              "Rechners \xFC"
                              "bernehmen";
    return uri.empty() ? start + "; das Gezogene nennt keine Datei."
                       : start + ", nicht aus " + quoted(uri) + ".";
}
