// What a video file dropped onto the calculator dialog gives the length field 169: the
// text a user would paste there for the file's duration, in the length mode the dialog
// shows, or the message that says why the file gives none. Texts are Windows-1252.
#ifndef VIDOMAT_PLATFORM_SHARED_DROPPED_LENGTH_H
#define VIDOMAT_PLATFORM_SHARED_DROPPED_LENGTH_H

#include "media/video_file.h"

#include <cstdint>
#include <string>

// The longest length each mode's text reads back exactly: the frame count reader takes
// 11 digits, and the hours : minutes : seconds reader gives the seconds in 32 bits.
constexpr uint64_t dropped_max_frames = 99999999999u;
constexpr uint64_t dropped_max_seconds = UINT32_MAX;

// The text for a duration in microseconds, rounded up so that the length is never
// shorter than the file: frames at 25 per second grouped as the field shows them
// ("2 251"), or hours : minutes : seconds ("1 : 30 : 00"; hours of any number of digits,
// which the field reads though it shows a length of 1000 hours or more as "#"). False
// when the length is longer than the text of that mode reads back (see above).
bool dropped_length_text(uint64_t duration_us, bool as_time, std::string& text);

// The message when the dropped file `path` (its name's bytes as the file system has
// them) gives no length: the reading's outcome, or a duration too long for the field
// (outcome video_file_read). `reader` is the reading program that was tried.
std::string dropped_file_message(const std::string& path, VideoFileOutcome outcome,
                                 const VideoFile& file, bool as_time, const std::string& reader);

// The message when the drop holds no file of this computer (`uri` the first item of the
// list, or empty when it held none).
std::string dropped_no_file_message(const std::string& uri);

// The caption of the boxes, that of the program's other error messages.
extern const char* const dropped_file_caption;

#endif
