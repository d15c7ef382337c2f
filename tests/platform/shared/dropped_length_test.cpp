// The text a dropped video file pastes into the length field, and the messages when it
// gives none.
#include "platform/shared/dropped_length.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct LengthCase {
    uint64_t duration_us;
    bool as_time;
    const char* text; // nullptr: longer than the field reads back
};

TEST(DroppedLength, RoundsUpToAWholeFrameOrSecondAndWritesTheFieldsText) {
    const LengthCase cases[] = {
        // Frames at 25 per second, grouped as the field shows them.
        {1, false, "1"},
        {40000, false, "1"},
        {40001, false, "2"},
        {90000000, false, "2 250"},
        {90010000, false, "2 251"}, // 2 250,25 frames
        {200000, false, "5"},
        {3600000000, false, "90 000"},
        {99999999999u * 40000, false, "99 999 999 999"},
        {99999999999u * 40000 + 1, false, nullptr},
        {UINT64_MAX, false, nullptr},
        // Hours : minutes : seconds, as the field shows them below 1000 hours.
        {1, true, "0 : 00 : 01"},
        {1000000, true, "0 : 00 : 01"},
        {1000001, true, "0 : 00 : 02"},
        {59000001, true, "0 : 01 : 00"},
        {3599000001, true, "1 : 00 : 00"},
        {5400000000, true, "1 : 30 : 00"},
        {90010000, true, "0 : 01 : 31"},
        {35999000000, true, "9 : 59 : 59"},
        {359999000000, true, "99 : 59 : 59"},
        {3599999000000, true, "999 : 59 : 59"},
        // From 1000 hours on the field shows "#", but reads the hours a user types.
        {3600000000000, true, "1000 : 00 : 00"},
        {uint64_t{UINT32_MAX} * 1000000, true, "1193046 : 28 : 15"},
        {uint64_t{UINT32_MAX} * 1000000 + 1, true, nullptr},
        {UINT64_MAX, true, nullptr},
    };
    for (const LengthCase& c : cases) {
        std::string text = "untouched";
        const bool fits = dropped_length_text(c.duration_us, c.as_time, text);
        EXPECT_EQ(fits, c.text != nullptr) << c.duration_us << (c.as_time ? " time" : " frames");
        EXPECT_EQ(text, c.text != nullptr ? c.text : "untouched")
            << c.duration_us << (c.as_time ? " time" : " frames");
    }
}

struct MessageCase {
    VideoFileOutcome outcome;
    int32_t error;
    bool as_time;
    const char* text;
};

TEST(DroppedLength, TheMessageNamesTheFileAndWhyItGivesNoLength) {
    // (\204 is "„", \366 "ö", \374 "ü": octal, before a letter that is a hexadecimal digit.)
    const std::string start =
        "Die L\xE4nge von \204Film \374ber.mpg\x93 l\xE4sst sich nicht \374bernehmen:\n";
    const MessageCase cases[] = {
        {video_file_unreadable, ENOENT, false, "die Datei gibt es nicht."},
        {video_file_unreadable, EACCES, false, "die Datei darf nicht gelesen werden."},
        {video_file_unreadable, EISDIR, false,
         "das ist keine Datei (ein Ordner, eine Pipe oder ein Ger\xE4t)."},
        {video_file_not_media, 0, false, "keine Video- oder Audiodatei, die FFmpeg lesen kann."},
        {video_file_no_duration, 0, true, "die Datei gibt ihre Dauer nicht an."},
        {video_file_broke_off, 0, false, "das Lesen der Datei brach ab."},
        {video_file_no_reader, 0, false,
         "vidomat-video-info, das Videodateien liest, l\xE4sst sich nicht starten "
         "(/usr/libexec/vidomat/vidomat-video-info)."},
        {video_file_read, 0, false,
         "die Datei dauert l\xE4nger, als das Feld in Frames fassen kann (h\366chstens 99 999 "
         "999 999 Frames)."},
        {video_file_read, 0, true,
         "die Datei dauert l\xE4nger, als das Feld in Std : Min : Sek fassen kann (h\366chstens "
         "1193046 : 28 : 15)."},
    };
    for (const MessageCase& c : cases) {
        VideoFile file;
        file.error = c.error;
        EXPECT_EQ(dropped_file_message("/v/Film \303\274ber.mpg", c.outcome, file, c.as_time,
                                       "/usr/libexec/vidomat/vidomat-video-info"),
                  start + c.text);
    }
    EXPECT_STREQ(dropped_file_caption, "FEHLER !");
}

TEST(DroppedLength, NamesFromOutsideAreShownInWindows1252AndCut) {
    VideoFile file;
    // A name that is no UTF-8 shows "?" for the bytes; a very long one is cut; a path
    // without a name after its last "/" shows whole.
    const std::string odd =
        dropped_file_message("/v/\xFF.mpg", video_file_not_media, file, false, "");
    EXPECT_NE(odd.find("\x84?.mpg\x93"), std::string::npos) << odd;
    const std::string long_name = "/v/" + std::string(1000, 'a');
    const std::string cut = dropped_file_message(long_name, video_file_not_media, file, false, "");
    EXPECT_NE(cut.find("\x84" + std::string(300, 'a') + "\x85\x93"), std::string::npos);
    const std::string folder = dropped_file_message("/v/", video_file_unreadable, file, false, "");
    EXPECT_NE(folder.find("\x84/v/\x93"), std::string::npos) << folder;

    EXPECT_EQ(dropped_no_file_message("http://example.org/film.mpg"),
              "Die L\xE4nge l\xE4sst sich nur aus einer Videodatei dieses Rechners "
              "\xFC"
              "bernehmen, nicht aus \x84http://example.org/film.mpg\x93.");
    EXPECT_EQ(dropped_no_file_message(""), "Die L\xE4nge l\xE4sst sich nur aus einer Videodatei "
                                           "dieses Rechners \xFC"
                                           "bernehmen; das Gezogene "
                                           "nennt keine Datei.");
}

} // namespace
