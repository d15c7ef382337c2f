// A video file's reading as lines of text, so that it passes from the program that reads
// the file (vidomat-video-info) to the program that asked:
//   read DURATION_US              then one line per audio stream:
//   audio INDEX BIT_RATE CODEC
//   unreadable ERRNO | not-media | no-duration
#ifndef VIDOMAT_MEDIA_VIDEO_FILE_REPORT_H
#define VIDOMAT_MEDIA_VIDEO_FILE_REPORT_H

#include "media/video_file.h"

#include <string>

std::string video_file_report(VideoFileOutcome outcome, const VideoFile& file);
// False when the text is not such a report; `outcome` and `file` are then undefined.
bool parse_video_file_report(const std::string& text, VideoFileOutcome& outcome, VideoFile& file);

#endif
