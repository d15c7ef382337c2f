/*
 * Reads the video files named by --length-of and --audio-of, each path at most once, and turns
 * what they state into a length in frames and a list of audio streams with stated rates.
 * read_option_files drives one FileReader, which obtains the reader on the first read and keeps
 * every file read successfully by its path, so a path given to both options is read only once. The
 * first error stops the reading and is returned as it is; a length or streams gathered before it
 * stay in files.
 */
#include "tools/vidomat_calc/calc_files.h"

#include "media/video_file_process.h"

#include <map>

namespace {

constexpr uint64_t microseconds_per_frame = 40000; // 1 000 000 / 25

CalcError file_error(const char* option, const std::string& path, CalcStatus status,
                     const std::string& problem) {
    return CalcError{status, std::string(option) + ": „" + path + "“: " + problem};
}

// The files already read, by path as given: --length-of and --audio-of may name the same.
class FileReader {
  public:
    CalcError read(const char* option, const std::string& path, const VideoFile*& file) {
        // The key is the path as written, so two spellings of one file are read twice; a failed
        // read is not stored, so the next request for that path tries again.
        auto found = files_.find(path);
        if (found == files_.end()) {
            // The reader is obtained only once, on the first path that is not yet stored.
            if (reader_.empty()) {
                reader_ = video_file_reader();
            }
            VideoFile read{};
            const VideoFileOutcome outcome = read_video_file_in_process(reader_, path, read);
            if (outcome != video_file_read) {
                const CalcStatus status = outcome == video_file_unreadable  ? status_unreadable_file
                                          : outcome == video_file_no_reader ? status_unavailable
                                                                            : status_bad_value;
                std::string problem = video_file_problem(outcome, read);
                if (outcome == video_file_no_reader) {
                    problem += " (" + reader_ + ")";
                }
                return file_error(option, path, status, problem);
            }
            // Pointers into a std::map stay valid when later paths are added, so file stays usable
            // for as long as the FileReader lives.
            found = files_.emplace(path, read).first;
        }
        file = &found->second;
        return no_error();
    }

  private:
    std::string reader_;
    std::map<std::string, VideoFile> files_;
};

} // namespace

uint64_t frames_of_duration(uint64_t duration_us) {
    // Rounds up without adding 39 999 first, which could overflow: 1 000 001 µs gives 25 + 1 = 26
    // frames, 1 000 000 µs exactly 25.
    return duration_us / microseconds_per_frame +
           (duration_us % microseconds_per_frame != 0 ? 1 : 0);
}

CalcError read_option_files(const CalcOptions& options, CalcFiles& files) {
    FileReader reader;
    const VideoFile* file = nullptr;
    if (options.length_of) {
        const CalcError error = reader.read("--length-of", *options.length_of, file);
        if (failed(error)) {
            return error;
        }
        files.length = FileLength{*options.length_of, file->duration_us,
                                  frames_of_duration(file->duration_us)};
    }
    for (const std::string& path : options.audio_of) {
        const CalcError error = reader.read("--audio-of", path, file);
        if (failed(error)) {
            return error;
        }
        if (file->audio.empty()) {
            return file_error("--audio-of", path, status_bad_value,
                              "die Datei hat keine Audiospur");
        }
        // One stream without a rate rejects the whole file, though the streams before it in this
        // file have already been added to files.audio.
        for (const AudioStream& stream : file->audio) {
            if (stream.bit_rate == 0) {
                return file_error("--audio-of", path, status_bad_value,
                                  "die Audiospur " + std::to_string(stream.index) + " (" +
                                      stream.codec +
                                      ") gibt ihre Datenrate nicht an; statt --audio-of "
                                      "die Raten der Spuren mit --audio angeben");
            }
            files.audio.push_back(FileAudio{path, stream});
        }
    }
    return no_error();
}
