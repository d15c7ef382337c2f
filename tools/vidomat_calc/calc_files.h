// What --length-of and --audio-of take from video files, read before the first action:
// the length in whole frames and each audio stream's bit rate.
#ifndef VIDOMAT_TOOLS_VIDOMAT_CALC_CALC_FILES_H
#define VIDOMAT_TOOLS_VIDOMAT_CALC_CALC_FILES_H

#include "media/video_file.h"
#include "tools/vidomat_calc/calc_options.h"
#include "tools/vidomat_calc/calc_status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FileLength {
    std::string path;
    uint64_t duration_us; // as the file states it
    uint64_t frames;      // at 25 per second, rounded up to a whole frame
};

struct FileAudio {
    std::string path;
    AudioStream stream; // its bit rate is stated: never 0
};

struct CalcFiles {
    std::optional<FileLength> length;
    std::vector<FileAudio> audio; // in the order of the options, then of the streams
};

// Frames at 25 per second for a duration in microseconds, rounded up: the length never
// comes out shorter than the file, so the rate never comes out too high for the medium.
uint64_t frames_of_duration(uint64_t duration_us);

// Reads each file the options name once. Errors: status_unreadable_file (missing, not a
// plain file, not permitted), status_bad_value (not media, no duration, no audio
// stream, an audio stream whose rate the file does not state), status_unavailable.
CalcError read_option_files(const CalcOptions& options, CalcFiles& files);

#endif
