// Reads a video file through the program vidomat-video-info, in a process of its own: a
// program that reads no video file never loads FFmpeg's libraries (they would cost every
// start of vidomat-calc more than its whole calculation), and a file that breaks them
// ends that process only.
#ifndef VIDOMAT_MEDIA_VIDEO_FILE_PROCESS_H
#define VIDOMAT_MEDIA_VIDEO_FILE_PROCESS_H

#include "media/video_file.h"

#include <string>

// The reading program: beside the running program's own file when it is there (a build
// tree), else where it is installed.
std::string video_file_reader();

// Runs `reader` on `path` and takes its report. Gives video_file_no_reader when it cannot
// be started, video_file_broke_off when it ends without a whole report.
VideoFileOutcome read_video_file_in_process(const std::string& reader, const std::string& path,
                                            VideoFile& file);

#endif
