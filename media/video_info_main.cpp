// vidomat-video-info FILE: reads what a video file says about itself (its duration and
// its audio streams' bit rates) and prints it as a report for the program that ran it
// (media/video_file_report.h). Not meant to be run by hand.
#include "media/video_file.h"
#include "media/video_file_report.h"

#include <cstdio>

extern "C" {
#include <libavutil/log.h>
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: vidomat-video-info DATEI\n", stderr);
        return 64;
    }
    // The outcome says what went wrong; FFmpeg's own log would only repeat it in English.
    av_log_set_level(AV_LOG_QUIET);
    VideoFile file;
    const VideoFileOutcome outcome = read_video_file(argv[1], file);
    const std::string report = video_file_report(outcome, file);
    std::fwrite(report.data(), 1, report.size(), stdout);
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 74;
}
