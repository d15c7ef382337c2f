// The command line of vidomat-calc: which options were given, with their values as
// written. Only the form of the command line is checked here; the values are checked
// where they are entered.
#ifndef VIDOMAT_TOOLS_VIDOMAT_CALC_CALC_OPTIONS_H
#define VIDOMAT_TOOLS_VIDOMAT_CALC_CALC_OPTIONS_H

#include "tools/vidomat_calc/calc_status.h"

#include <optional>
#include <string>
#include <vector>

enum CalcOutput : uint32_t { output_fields, output_json, output_explain, output_value };

// The quantities --value prints, each a bare integer in its base unit.
enum CalcValue : uint32_t {
    value_video_rate,     // b/s, as the video field shows it
    value_audio_rate,     // b/s, as the audio field shows it
    value_result_size,    // bits
    value_max_size,       // bits
    value_reserve,        // bits
    value_length_seconds, // seconds
    value_length_frames,  // frames
    value_count
};
// Their names on the command line, in the order above: "video-rate", "audio-rate", ...
extern const char* const calc_value_names[value_count];

struct CalcOptions {
    std::optional<std::string> format;
    std::optional<std::string> medium;
    std::optional<std::string> max_size;
    std::optional<std::string> frames;
    std::optional<std::string> time;
    std::optional<std::string> length_of; // a video file whose length is taken
    std::vector<std::string> audio;       // one rate per audio track
    std::vector<std::string> audio_of;    // video files whose audio streams are added
    std::optional<std::string> reserve;
    std::optional<std::string> margin;
    std::optional<std::string> video;
    std::optional<std::string> video_unit;
    std::optional<std::string> result_unit;
    std::optional<std::string> settings;
    CalcOutput output = output_fields;
    CalcValue value = value_video_rate; // with output_value
    bool help = false;
    bool version = false;
};

// Reads the arguments after the program name. A value follows its option as the next
// argument or after "=". Errors have status_usage.
CalcError parse_options(int argc, const char* const* argv, CalcOptions& options);

#endif
