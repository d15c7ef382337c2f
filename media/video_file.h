// What a video file says about itself, read with FFmpeg's libavformat: its duration and,
// for each audio stream, the codec and the bit rate the file states. Nothing is guessed:
// a rate the file does not state is 0, and no duration is an outcome of its own.
#ifndef VIDOMAT_MEDIA_VIDEO_FILE_H
#define VIDOMAT_MEDIA_VIDEO_FILE_H

#include <cstdint>
#include <string>
#include <vector>

enum VideoFileOutcome : uint32_t {
    video_file_read,        // duration_us and audio hold what the file states
    video_file_unreadable,  // missing, not a plain file, or not permitted: see `error`
    video_file_not_media,   // read, but no container format recognises it
    video_file_no_duration, // a media file that states no duration
    video_file_no_reader,   // the reading program could not be run
    video_file_broke_off,   // the reading program ended without an answer (the file broke it)
};

struct AudioStream {
    uint32_t index;    // the stream's index in the file, counted as ffprobe counts
    std::string codec; // FFmpeg's short name, "ac3", "mp2", "opus"
    uint64_t bit_rate; // bits per second; 0 when the file does not state it
};

struct VideoFile {
    uint64_t duration_us = 0; // AV_TIME_BASE units: microseconds
    std::vector<AudioStream> audio;
    int32_t error = 0; // with video_file_unreadable: the errno of the failed open
};

// Reads the file at `path` (which is opened only when it is a plain, readable file).
VideoFileOutcome read_video_file(const char* path, VideoFile& file);

// Why a file gave `outcome`, in German, for a message that names the file itself.
std::string video_file_problem(VideoFileOutcome outcome, const VideoFile& file);

#endif
