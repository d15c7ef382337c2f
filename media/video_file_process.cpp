#include "media/video_file_process.h"

#include "media/video_file_report.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Where `cmake --install` puts the reading program, given by the build.
#ifndef VIDOMAT_VIDEO_FILE_READER
#error "VIDOMAT_VIDEO_FILE_READER must be defined by the build"
#endif

extern char** environ;

namespace {

const char reader_name[] = "vidomat-video-info";
// More than any report of a real file; a reader that writes more is not believed.
constexpr size_t report_limit = 1u << 20;

void close_both(const int (&pipe_ends)[2]) {
    close(pipe_ends[0]);
    close(pipe_ends[1]);
}

// Starts the reader with its standard output on `out`, its input and errors on /dev/null.
bool start_reader(const std::string& reader, const std::string& path, int out, pid_t& child) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        return false;
    }
    bool prepared = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
                    posix_spawn_file_actions_adddup2(&actions, out, 1) == 0 &&
                    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0;
    // The reader takes its one argument as a path, whatever it begins with.
    char* const argv[] = {const_cast<char*>(reader_name), const_cast<char*>(path.c_str()), nullptr};
    prepared =
        prepared && posix_spawn(&child, reader.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return prepared;
}

} // namespace

std::string video_file_reader() {
    char own[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", own, sizeof own - 1);
    if (length > 0) {
        std::string beside(own, static_cast<size_t>(length));
        beside = beside.substr(0, beside.rfind('/') + 1) + reader_name;
        if (access(beside.c_str(), X_OK) == 0) {
            return beside;
        }
    }
    return VIDOMAT_VIDEO_FILE_READER;
}

VideoFileOutcome read_video_file_in_process(const std::string& reader, const std::string& path,
                                            VideoFile& file) {
    file = VideoFile{};
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        return video_file_no_reader;
    }
    pid_t child = 0;
    if (!start_reader(reader, path, pipe_ends[1], child)) {
        close_both(pipe_ends);
        return video_file_no_reader;
    }
    close(pipe_ends[1]);
    std::string report;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0 || report.size() + static_cast<size_t>(got) > report_limit) {
            break;
        }
        report.append(buffer, static_cast<size_t>(got));
    }
    // Closing first ends a reader that still writes, so the wait below cannot hang on it.
    close(pipe_ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return video_file_broke_off;
        }
    }
    VideoFileOutcome outcome = video_file_broke_off;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !parse_video_file_report(report, outcome, file)) {
        file = VideoFile{};
        return video_file_broke_off;
    }
    return outcome;
}
