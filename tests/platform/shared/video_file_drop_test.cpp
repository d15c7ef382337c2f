// A video file dropped onto the dialog: on the in-memory dialog, with a stand-in for
// vidomat-video-info (a script that prints a report), the drop pastes the length as a
// paste does, without moving the focus, or leaves the field alone and shows a box.
#include "platform/shared/video_file_drop.h"

#include "calculator_fixture.h"
#include "engine/calculator_state.h"
#include "platform/memory/memory_dialog.h"
#include "shell/control_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A uri-list holding one local file, with the CRLF line end a drop delivers.
const char* const dropped = "file:///v/film.mpg\r\n";

// A reading program that answers with `report` and ends with `status`.
std::string reader_answering(const std::string& folder, const std::string& report, int status = 0) {
    // This writes a shell script that prints `report` with printf and exits with `status`; chmod
    // makes it executable so the drop can run it.
    const std::string path = folder + "/reader";
    std::ofstream(path) << "#!/bin/sh\nprintf '" << report << "'\nexit " << status << "\n";
    chmod(path.c_str(), 0755);
    return path;
}

// The doubled backslash reaches the script as backslash-n, which printf turns into the line end
// that completes a report. A report without it reads as broken off.
std::string read_report(uint64_t duration_us) {
    return "read " + std::to_string(duration_us) + "\\n";
}

// --- The notifications, with a procedure that records them ------------------------------

struct Seen {
    uint32_t id;
    uint32_t code;
    std::string text;
    uint32_t focus;
    bool operator==(const Seen& other) const {
        return id == other.id && code == other.code && text == other.text && focus == other.focus;
    }
};

std::vector<Seen> seen;

// For each command notification this records the id from the low 16 bits and the code from the
// high 16, together with the field's text and the focus owner at that moment. It returns nonzero
// only for `message_init_dialog`.
intptr_t recording(PlatformHandle, uint32_t message, uintptr_t word, intptr_t) {
    if (message == message_command) {
        const uint32_t id = word & 0xFFFF;
        seen.push_back(
            {id, static_cast<uint32_t>(word >> 16), memory_field_text(id), memory_focus_owner()});
    }
    return message == message_init_dialog ? 1 : 0;
}

class DropNotifications : public TemporaryFolderTest {
  protected:
    // The dialog starts with "90 000" as a length in frames and the focus on the audio rate field.
    // `seen` is cleared last so that the setup's own notifications are not counted.
    void SetUp() override {
        TemporaryFolderTest::SetUp();
        memory_reset();
        memory_forget_messages();
        ASSERT_NE(platform_create_dialog(recording), no_handle);
        platform_set_field_text(field_length, "90 000");
        platform_check_button(radio_frames, true);
        platform_show_dialog();
        memory_focus(field_audio_rate);
        seen.clear();
    }
    void TearDown() override {
        memory_reset();
        TemporaryFolderTest::TearDown();
    }
};

TEST_F(DropNotifications, TheDropIsThePasteOfTheTextWithoutTheClick) {
    // The reader reports 90 010 000 microseconds, which is 2 250.25 frames at 25 per second and is
    // rounded up to 2 251.
    dialog_drop_files(dropped, reader_answering(folder_, read_report(90010000)));
    const std::vector<Seen> drop = seen;
    EXPECT_EQ(memory_field_text(field_length), std::string("2 251"));
    EXPECT_EQ(memory_focus_owner(), field_audio_rate);

    platform_set_field_text(field_length, "90 000");
    seen.clear();
    // A paste clicks into the field first, so only its last two notifications are compared; their
    // focus is set back to the audio rate field because that click moved it.
    memory_paste(field_length, "2 251");
    // The paste clicks into the field first; what follows is the drop's.
    ASSERT_GE(seen.size(), 2u);
    std::vector<Seen> pasted(seen.end() - 2, seen.end());
    for (Seen& s : pasted) {
        s.focus = field_audio_rate;
    }
    EXPECT_EQ(drop, pasted);
    // The drop gives exactly one update and then one change, each already carrying the new text,
    // with the focus left where it was.
    EXPECT_EQ(drop,
              (std::vector<Seen>{{field_length, notify_edit_update, "2 251", field_audio_rate},
                                 {field_length, notify_edit_change, "2 251", field_audio_rate}}));
    // A successful drop shows no message box.
    EXPECT_EQ(memory_message_count(), 0u);
}

TEST_F(DropNotifications, NothingWhileTheUserCannotActOrAListIsOpen) {
    const std::string reader = reader_answering(folder_, read_report(90010000));
    memory_focus(field_audio_rate);
    // F4 opens the audio rate's list, and while it is open the drop must do nothing at all.
    memory_key_f4();
    ASSERT_TRUE(memory_list_open());
    seen.clear();
    dialog_drop_files(dropped, reader);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(memory_field_text(field_length), std::string("90 000"));

    // The second F4 closes the list, and the dialog is then ended. The message count is taken
    // before the drops, so that neither the non-file drop nor the file drop may add a box.
    memory_key_f4();
    platform_end_dialog(id_close);
    seen.clear();
    const uint32_t boxes = memory_message_count();
    dialog_drop_files("http://example.org/film.mpg", reader);
    dialog_drop_files(dropped, reader);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(memory_message_count(), boxes);
    EXPECT_EQ(memory_field_text(field_length), std::string("90 000"));
}

// --- The calculator --------------------------------------------------------------------

class DropOnCalculator : public CalculatorTest {
  protected:
    void TearDown() override {
        memory_reset();
        CalculatorTest::TearDown();
    }
    // Collects the seven value fields in a fixed order, so that the result of a drop and of a hand
    // paste compare as two equal vectors.
    static std::vector<std::string> value_fields() {
        std::vector<std::string> out;
        for (const uint32_t id : {field_length, field_max_size, field_audio_rate, field_reserve,
                                  field_margin, field_video_rate, field_result_size}) {
            out.push_back(field(id));
        }
        return out;
    }
    // Starts the calculator anew in the same folder.
    static void restart() {
        memory_reset();
        memory_forget_messages();
        ASSERT_TRUE(start_calculator());
    }
};

// `frames` and `seconds` are the calculator's length after the drop.
struct CalculatorCase {
    bool as_time;
    uint64_t duration_us;
    const char* text;
    uint64_t frames;
    uint32_t seconds;
};

TEST_F(DropOnCalculator, TheLengthGoesInAsAPasteOfItsTextWouldPutIt) {
    // In frames, 90 010 000 microseconds gives 2 251 frames, which is 90 whole seconds. As time it
    // rounds up to 91 seconds, which is 91 × 25 = 2 275 frames.
    const CalculatorCase cases[] = {
        {false, 90010000, "2 251", 2251, 90},
        {false, 200000, "5", 5, 0},
        {true, 90010000, "0 : 01 : 31", 2275, 91},
        {true, 5400000000, "1 : 30 : 00", 135000, 5400},
        // The longest lengths the field reads back.
        {false, 99999999999u * 40000, "99 999 999 999", 99999999999u, 4000000000u},
        {true, uint64_t{UINT32_MAX} * 1000000, "1193046 : 28 : 15", uint64_t{UINT32_MAX} * 25,
         UINT32_MAX},
    };
    for (const CalculatorCase& c : cases) {
        SCOPED_TRACE(c.text);
        restart();
        if (c.as_time) {
            memory_click(radio_time);
        }
        memory_focus(field_audio_rate);
        const std::string reader = reader_answering(folder_, read_report(c.duration_us));
        dialog_drop_files(dropped, reader);
        EXPECT_EQ(field(field_length), c.text);
        EXPECT_EQ(calc.length_frames, c.frames);
        EXPECT_EQ(calc.length_seconds, c.seconds);
        // The drop leaves the same pending-length edit that typing into the field would leave.
        EXPECT_EQ(calc.edit_state & pending_edit_mask, uint32_t{pending_length});
        EXPECT_EQ(memory_focus_owner(), field_audio_rate);
        EXPECT_EQ(memory_message_count(), 0u);
        const std::vector<std::string> after_drop = value_fields();

        // The same text pasted by hand after the same steps computes the same.
        restart();
        if (c.as_time) {
            memory_click(radio_time);
        }
        memory_focus(field_audio_rate);
        memory_paste(field_length, c.text);
        EXPECT_EQ(value_fields(), after_drop);
    }
}

struct ProblemCase {
    std::string report;
    int status;
    const char* why; // the end of the message
};

// A nonzero exit with no report, and a report missing its line end, both count as reading broken
// off. A length one microsecond past the frames limit gives the limit message.
TEST_F(DropOnCalculator, AFileWithoutALengthLeavesTheFieldAloneAndSaysWhy) {
    const ProblemCase cases[] = {
        {"no-duration\\n", 0, "die Datei gibt ihre Dauer nicht an."},
        {"not-media\\n", 0, "keine Video- oder Audiodatei, die FFmpeg lesen kann."},
        {"unreadable 2\\n", 0, "die Datei gibt es nicht."},
        {"", 1, "das Lesen der Datei brach ab."},
        {"read 90010000", 0, "das Lesen der Datei brach ab."}, // no whole report
        {read_report(99999999999u * 40000 + 1), 0,
         "die Datei dauert l\xE4nger, als das Feld in Frames fassen kann (h\xF6"
         "chstens "
         "99 999 999 999 Frames)."},
    };
    for (const ProblemCase& c : cases) {
        SCOPED_TRACE(c.why);
        restart();
        // These capture the field text and frame count before the drop; afterwards neither may
        // change, no edit may be pending, and exactly one error box must appear.
        const std::string before = field(field_length);
        const uint64_t frames = calc.length_frames;
        dialog_drop_files(dropped, reader_answering(folder_, c.report, c.status));
        EXPECT_EQ(field(field_length), before);
        EXPECT_EQ(calc.length_frames, frames);
        EXPECT_EQ(calc.edit_state & pending_edit_mask, uint32_t{pending_none});
        ASSERT_EQ(memory_message_count(), 1u);
        EXPECT_EQ(memory_message(0).caption, "FEHLER !");
        EXPECT_EQ(memory_message(0).text,
                  std::string("Die L\xE4nge von \204film.mpg\x93 l\xE4sst sich nicht "
                              "\374bernehmen:\n") +
                      c.why);
    }

    // No reading program, and a drop that holds no file of this computer.
    restart();
    // A reader path that does not exist is quoted in parentheses at the end of the message. The
    // http drop's message quotes its first item. Neither drop touches the length field.
    dialog_drop_files(dropped, folder_ + "/missing");
    dialog_drop_files("http://example.org/film.mpg\r\n", folder_ + "/missing");
    ASSERT_EQ(memory_message_count(), 2u);
    EXPECT_NE(memory_message(0).text.find("(" + folder_ + "/missing)."), std::string::npos);
    EXPECT_NE(memory_message(1).text.find("nicht aus \x84http://example.org/film.mpg\x93"),
              std::string::npos);
    EXPECT_EQ(field(field_length), "90 000");
}

} // namespace
