#include "media/video_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

namespace {

// Whether the path names a plain file that can be read; otherwise the errno why not
// (EISDIR stands for anything that is not a plain file). Without waiting: a pipe given
// by mistake is refused, not waited on.
int32_t readable_file(const char* path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return errno;
    }
    struct stat status;
    const int32_t error = fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EISDIR;
    close(fd);
    return error;
}

} // namespace

VideoFileOutcome read_video_file(const char* path, VideoFile& file) {
    file = VideoFile{};
    file.error = readable_file(path);
    if (file.error != 0) {
        return video_file_unreadable;
    }
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path, nullptr, nullptr) != 0) {
        return video_file_not_media;
    }
    VideoFileOutcome outcome = video_file_not_media;
    if (avformat_find_stream_info(context, nullptr) >= 0) {
        outcome = context->duration == AV_NOPTS_VALUE || context->duration <= 0
                      ? video_file_no_duration
                      : video_file_read;
    }
    if (outcome == video_file_read) {
        file.duration_us = static_cast<uint64_t>(context->duration);
        for (uint32_t i = 0; i < context->nb_streams; ++i) {
            const AVCodecParameters* const codec = context->streams[i]->codecpar;
            if (codec->codec_type == AVMEDIA_TYPE_AUDIO) {
                const char* const name = avcodec_get_name(codec->codec_id);
                file.audio.push_back(
                    AudioStream{i, name != nullptr ? name : "",
                                codec->bit_rate > 0 ? static_cast<uint64_t>(codec->bit_rate) : 0});
            }
        }
    }
    avformat_close_input(&context);
    return outcome;
}
