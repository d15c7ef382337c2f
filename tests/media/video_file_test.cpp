// Reading video files with libavformat, on files made by ffmpeg (make_media_files.sh),
// and the report that carries a reading from vidomat-video-info to its caller.
#include "media/media_test_files.h"
#include "media/video_file.h"
#include "media/video_file_report.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(VideoFileTest, GivesTheDurationAndEveryAudioStreamsRate) {
    VideoFile file;
    // read_video_file returns the outcome and fills the VideoFile; the same object is read into
    // again further down, and the later size check of 1 shows that a new reading replaces the
    // audio list rather than adding to it.
    ASSERT_EQ(read_video_file(media_test_file("programme.mpg").c_str(), file), video_file_read);
    // 90000000 microseconds is 90 seconds.
    EXPECT_EQ(file.duration_us, 90000000u);
    ASSERT_EQ(file.audio.size(), 2u);
    // index is the stream's position in the file, not in the audio list, so the first audio stream
    // here reports 1.
    EXPECT_EQ(file.audio[0].index, 1u);
    EXPECT_EQ(file.audio[0].codec, "ac3");
    EXPECT_EQ(file.audio[0].bit_rate, 192000u);
    EXPECT_EQ(file.audio[1].index, 2u);
    EXPECT_EQ(file.audio[1].codec, "mp2");
    EXPECT_EQ(file.audio[1].bit_rate, 224000u);

    ASSERT_EQ(read_video_file(media_test_file("little_longer.wav").c_str(), file), video_file_read);
    // 90010000 microseconds is 90.01 seconds.
    EXPECT_EQ(file.duration_us, 90010000u);
    ASSERT_EQ(file.audio.size(), 1u);
    EXPECT_EQ(file.audio[0].bit_rate, 768000u);
}

TEST(VideoFileTest, ARateTheFileDoesNotStateIsZero) {
    VideoFile file;
    ASSERT_EQ(read_video_file(media_test_file("opus.mkv").c_str(), file), video_file_read);
    ASSERT_EQ(file.audio.size(), 1u);
    EXPECT_EQ(file.audio[0].index, 1u);
    EXPECT_EQ(file.audio[0].codec, "opus");
    // A bit rate of 0 stands for a rate the file does not state.
    EXPECT_EQ(file.audio[0].bit_rate, 0u);
}

TEST(VideoFileTest, FilesThatCannotBeReadOrAreNoMedia) {
    VideoFile file;
    EXPECT_EQ(read_video_file(media_test_file("missing.mpg").c_str(), file), video_file_unreadable);
    // error keeps the errno of the failed open.
    EXPECT_EQ(file.error, ENOENT);
    // video_file_problem turns the outcome and its error into the German message shown to the
    // user, here "the file does not exist".
    EXPECT_EQ(video_file_problem(video_file_unreadable, file), "die Datei gibt es nicht");
    EXPECT_EQ(read_video_file(VIDOMAT_MEDIA_TEST_FILES, file), video_file_unreadable);
    EXPECT_EQ(file.error, EISDIR);
    // A file that opens but holds no media gives its own outcome, apart from unreadable.
    EXPECT_EQ(read_video_file(media_test_file("notes.txt").c_str(), file), video_file_not_media);
}

TEST(VideoFileReportTest, CarriesEveryOutcomeWhole) {
    VideoFile read;
    read.duration_us = 90010000;
    // Stream index 5 and rate 0 check that gaps and missing rates survive the trip.
    read.audio = {{1, "ac3", 192000}, {2, "mp2", 224000}, {5, "opus", 0}};
    VideoFile unreadable;
    unreadable.error = EACCES;
    const std::pair<VideoFileOutcome, VideoFile> readings[] = {
        {video_file_read, read},
        {video_file_read, VideoFile{}},
        {video_file_unreadable, unreadable},
        {video_file_not_media, VideoFile{}},
        {video_file_no_duration, VideoFile{}},
    };
    for (const auto& [outcome, file] : readings) {
        // The outcome starts as broke_off, so a parse that never sets it cannot pass by chance.
        VideoFileOutcome parsed_outcome = video_file_broke_off;
        VideoFile parsed;
        ASSERT_TRUE(
            parse_video_file_report(video_file_report(outcome, file), parsed_outcome, parsed))
            << video_file_report(outcome, file);
        EXPECT_EQ(parsed_outcome, outcome);
        EXPECT_EQ(parsed.duration_us, file.duration_us);
        EXPECT_EQ(parsed.error, file.error);
        ASSERT_EQ(parsed.audio.size(), file.audio.size());
        for (size_t i = 0; i < file.audio.size(); ++i) {
            EXPECT_EQ(parsed.audio[i].index, file.audio[i].index);
            EXPECT_EQ(parsed.audio[i].codec, file.audio[i].codec);
            EXPECT_EQ(parsed.audio[i].bit_rate, file.audio[i].bit_rate);
        }
    }
}

// A reader that died halfway or wrote something else is not believed.
TEST(VideoFileReportTest, RefusesWhatIsNotAWholeReport) {
    // Each text lacks a final newline or a field, overflows (2^63 for the duration, 2^32 for the
    // index), puts a space in the codec, has an empty line or a double blank, leaves out the error
    // number, gives two outcomes or an unknown word.
    for (const char* text :
         {"", "read 90000000", "read 90000000\naudio 1 192000", "read 90000000\naudio 1 192000 ac3",
          "read -1\n", "read 9223372036854775808\n", "read 90000000\naudio 4294967296 1 ac3\n",
          "read 90000000\naudio 1 192000 a c3\n", "read 90000000\n\n", "read  90000000\n",
          "unreadable\n", "not-media\nread 1\n", "bogus\n"}) {
        VideoFileOutcome outcome = video_file_broke_off;
        VideoFile file;
        EXPECT_FALSE(parse_video_file_report(text, outcome, file)) << text;
    }
}

} // namespace
