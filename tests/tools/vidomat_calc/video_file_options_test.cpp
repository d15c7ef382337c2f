// --length-of and --audio-of on real files made by ffmpeg (tests/media/make_media_files.sh,
// which says what each holds), with the outcomes worked out by hand: the length in whole
// frames rounded up, each audio stream one more track, and a defined status for every
// file that cannot give them.
#include "calculator_fixture.h"
#include "media/media_test_files.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct FileCase {
    const char* what;
    std::vector<std::string> arguments; // "@name" stands for the media file of that name
    int status;
    std::vector<std::string> expected; // lines of standard output, or parts of the error
};

// A case is named by what it shows (also in test listings, instead of its bytes).
void PrintTo(const FileCase& line, std::ostream* out) {
    *out << line.what;
}

const FileCase file_cases[] = {
    // 90 s: 2 250 frames. 37 624 000 000 - 2 250 * 776 - 580 000 000 = 37 042 254 000 bit;
    // / 90 = 411 580 600 b/s; - (192 000 + 224 000) = 411 164 600; * 0,9991 = 410 794 551.
    {"length and both audio tracks of the programme stream",
     {"--length-of", "@programme.mpg", "--audio-of", "@programme.mpg"},
     0,
     {"Länge: 2 250 Frames", "Audio-Datenrate: 416 000 b/s", "Video-Datenrate: 410 794 551 b/s"}},
    // 700 MB: 5 600 000 000 - 1 746 000 - 580 000 000 = 5 018 254 000 bit; / 90 =
    // 55 758 377; - (65 536 + 192 000 + 224 000) = 55 276 841; * 0,9991 = 55 227 091.
    {"file tracks added to a typed one",
     {"--medium", "700 MB / 80 Min.", "--length-of=@programme.mpg", "--audio", "64 Kb",
      "--audio-of", "@programme.mpg"},
     0,
     {"Audio-Datenrate: 481 536 b/s", "Video-Datenrate: 55 227 091 b/s"}},
    // 90,01 s = 2 250,25 frames: 2 251 whole frames.
    {"a length between two frames is rounded up",
     {"--length-of", "@little_longer.wav"},
     0,
     {"Länge: 2 251 Frames"}},
    {"a PCM track's rate",
     {"--audio-of", "@little_longer.wav"},
     0,
     {"Audio-Datenrate: 768 000 b/s"}},

    {"an Opus track states no rate",
     {"--audio-of", "@opus.mkv"},
     65,
     {"--audio-of", "opus.mkv“", "Audiospur 1 (opus)", "Datenrate nicht an"}},
    {"a file without audio", {"--audio-of", "@silent.mpg"}, 65, {"keine Audiospur"}},
    {"a file shorter than a second",
     {"--length-of", "@short.wav"},
     65,
     {"--length-of", "12 Frames"}},
    {"a text file",
     {"--length-of", "@notes.txt"},
     65,
     {"--length-of", "notes.txt“", "keine Video-"}},
    {"a missing file",
     {"--audio-of", "@missing.mpg"},
     66,
     {"missing.mpg“: die Datei gibt es nicht"}},
    {"a folder", {"--length-of", "@."}, 66, {"keine Datei"}},
};

class VideoFileOptionsTest : public TemporaryFolderTest,
                             public ::testing::WithParamInterface<FileCase> {};

TEST_P(VideoFileOptionsTest, GivesTheWorkedOutOutcome) {
    const FileCase& file_case = GetParam();
    std::vector<std::string> arguments;
    for (const std::string& argument : file_case.arguments) {
        const size_t at = argument.find('@');
        arguments.push_back(at == std::string::npos ? argument
                                                    : argument.substr(0, at) +
                                                          media_test_file(argument.substr(at + 1)));
    }
    const ProgramRun run = run_calc(arguments, folder_);
    EXPECT_EQ(run.status, file_case.status) << run.err;
    const bool printed = file_case.status == 0;
    for (const std::string& expected : file_case.expected) {
        const std::string& where = printed ? run.out : run.err;
        EXPECT_NE(where.find(printed ? expected + "\n" : expected), std::string::npos)
            << "expected \"" << expected << "\" in:\n"
            << where;
    }
    EXPECT_EQ(printed ? run.err : run.out, "");
}

std::string case_name(const ::testing::TestParamInfo<FileCase>& info) {
    std::string name;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Files, VideoFileOptionsTest, ::testing::ValuesIn(file_cases), case_name);

using VideoFileLengthTest = TemporaryFolderTest;

TEST_F(VideoFileLengthTest, IsRoundedUpToAWholeFrame) {
    const ProgramRun frames = run_calc(
        {"--length-of", media_test_file("little_longer.wav"), "--value", "length-frames"}, folder_);
    EXPECT_EQ(frames.status, 0) << frames.err;
    EXPECT_EQ(frames.out, "2251\n");
}

// --explain names the file, its exact duration, and each track.
TEST_F(VideoFileLengthTest, ExplainNamesTheFilesAndWhatTheyGave) {
    const std::string file = media_test_file("programme.mpg");
    const ProgramRun run =
        run_calc({"--length-of", file, "--audio-of", file, "--explain"}, folder_);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& line : std::vector<std::string>{
             "Aus den Dateien:\n",
             "  Länge von „" + file + "“: 90,000000 s (90 000 000 µs) = 2 250 " +
                 "Frames (25 je Sekunde, auf ganze Frames aufgerundet)\n",
             "  Audio von „" + file + "“, Spur 1 (ac3): 192 000 b/s\n",
             "  Audio von „" + file + "“, Spur 2 (mp2): 224 000 b/s\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "in:\n" << run.out;
    }
}

// vidomat-calc copied into a folder of its own, with a reading program beside it that
// breaks off or talks nonsense, or with none (the installed one is not there either).
class VideoFileReaderTest : public TemporaryFolderTest {
  protected:
    std::string copy_calc(const std::string& reader_script) {
        const std::string calc = folder_ + "/vidomat-calc";
        std::ofstream(calc, std::ios::binary) << read_whole_file(VIDOMAT_CALC_PROGRAM);
        chmod(calc.c_str(), 0755);
        if (!reader_script.empty()) {
            const std::string reader = folder_ + "/vidomat-video-info";
            std::ofstream(reader) << reader_script;
            chmod(reader.c_str(), 0755);
        }
        return calc;
    }
};

TEST_F(VideoFileReaderTest, AReaderThatFailsGivesADefinedStatus) {
    const struct {
        const char* script;
        int status;
        const char* message;
    } readers[] = {
        {"#!/bin/sh\nkill -SEGV $$\n", 65, "das Lesen der Datei brach ab"},
        {"#!/bin/sh\necho 'read 90000000'\necho 'audio eins'\n", 65,
         "das Lesen der Datei brach ab"},
        {"#!/bin/sh\necho 'read 90000000'\nexit 3\n", 65, "das Lesen der Datei brach ab"},
        {"", 69, "vidomat-video-info, das Videodateien liest, lässt sich nicht starten"},
    };
    for (const auto& reader : readers) {
        const std::string calc = copy_calc(reader.script);
        const ProgramRun run =
            run_program(calc, {"--length-of", media_test_file("programme.mpg")}, folder_);
        EXPECT_EQ(run.status, reader.status) << reader.script;
        EXPECT_NE(run.err.find(reader.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        std::remove((folder_ + "/vidomat-video-info").c_str());
    }
}

} // namespace
