// The names, labels and group boxes a screen reader learns of the calculator dialog's
// controls, and the rules behind them on small layouts of their own.
#include "platform/shared/accessible_names.h"
#include "shell/control_ids.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The index of the control with `id`, or of the text with `caption`.
uint32_t index_of(int32_t id, const char* caption = nullptr) {
    // Scans the controls in layout order and returns the first one whose id matches; several texts
    // share `id_static_text`, so for those the caption picks out which one is meant.
    for (uint32_t i = 0; i < calculator_dialog.control_count; ++i) {
        const ControlLayout& control = calculator_dialog.controls[i];
        if (control.id == id &&
            (caption == nullptr || std::strcmp(control.caption, caption) == 0)) {
            return i;
        }
    }
    // On no match this records a non-fatal failure and returns index 0, so the caller's
    // expectations still run, each against control 0.
    ADD_FAILURE() << "no control " << id;
    return 0;
}

// Fields take the caption of their group box, or of the text before them on their line. A selector
// takes its field's name with a fixed suffix. A radio button takes its own caption, with its group
// box's caption in front where another radio shows the same caption.
TEST(AccessibleNames, EveryControlOfTheCalculatorDialogIsNamed) {
    const struct {
        int32_t id;
        const char* name;
    } controls[] = {
        // Fields: by their group box, or by the text before them on their line.
        {field_length, "L\xE4nge"},
        {field_max_size, "max. Datenmenge"},
        {selector_max_size, "max. Datenmenge: Einheit"},
        {field_audio_rate, "Audio-Datenrate"},
        {selector_audio, "Audio-Datenrate: Einheit"},
        {field_result_size, "resultierende Datenmenge"},
        {selector_result, "resultierende Datenmenge: Einheit"},
        {field_video_rate, "Video-Datenrate"},
        {selector_video, "Video-Datenrate: Einheit"},
        {field_reserve, "reservieren"},
        {selector_reserve, "reservieren: Einheit"},
        {field_medium, "Ausgabeformat"},
        {field_optimise, "optimieren f\xFCr"},
        {field_margin, "Sicherheitsreserve (%)"},
        {field_chapters, "Anzahl der Kapitel"},
        // Radio buttons: their caption, after their group box's where it is not unique.
        {radio_dvd, "DVD"},
        {radio_vcd, "VCD"},
        {radio_frames, "Frames"},
        {radio_time, "Std : Min : Sek"},
        {radio_max_size_bytes, "max. Datenmenge: Bytes"},
        {radio_max_size_bits, "max. Datenmenge: Bits"},
        {radio_audio_bytes, "Audio-Datenrate: Bytes"},
        {radio_audio_bits, "Audio-Datenrate: Bits"},
        {radio_result_bits, "resultierende Datenmenge: Bits"},
        {radio_video_bytes, "Video-Datenrate: Bytes"},
        {radio_reserve_bits, "reservieren: Bits"},
        // Buttons and group boxes: their own captions, as shown.
        {button_ok, "OK"},
        {id_close, "BEENDEN"},
        {group_optimise, "optimieren f\xFCr :"},
    };
    // Each lookup passes no caption, so it finds the first control with that id.
    for (const auto& control : controls) {
        EXPECT_EQ(accessible_name(calculator_dialog, index_of(control.id)), control.name)
            << control.id;
    }
    // A text is named by its caption as it stands. A field takes the name without a trailing
    // colon: "Sicherheitsreserve (%) :" names `field_margin` "Sicherheitsreserve (%)".
    EXPECT_EQ(accessible_name(calculator_dialog, index_of(id_static_text, "Anzahl der Kapitel")),
              "Anzahl der Kapitel");
    // `all_combo_boxes` holds unsigned ids, cast for `index_of`; every combo box has to get some
    // non-empty name.
    for (const uint32_t id : all_combo_boxes) {
        EXPECT_NE(accessible_name(calculator_dialog, index_of(static_cast<int32_t>(id))), "") << id;
    }
    // An index one past the last control yields an empty name rather than a failure.
    EXPECT_EQ(accessible_name(calculator_dialog, calculator_dialog.control_count), "");
}

// All three results are control indices, or `no_control`. A label is set only when a text labels
// the field. `labelled_by` falls back to the group box when there is no text. `group_box` is the
// enclosing box, whether or not it labels anything.
TEST(AccessibleNames, FieldsAreLabelledByTheirTextOrGroupBox) {
    const uint32_t margin_text = index_of(id_static_text, "Sicherheitsreserve (%) :");
    const uint32_t chapters_text = index_of(id_static_text, "Anzahl der Kapitel");
    const struct {
        int32_t id;
        int32_t label;
        int32_t labelled_by;
        int32_t group_box;
    } controls[] = {
        {field_margin, int32_t(margin_text), int32_t(margin_text), no_control},
        {field_chapters, int32_t(chapters_text), int32_t(chapters_text), no_control},
        {field_length, no_control, int32_t(index_of(group_length)),
         int32_t(index_of(group_length))},
        {selector_audio, no_control, int32_t(index_of(group_audio_rate)),
         int32_t(index_of(group_audio_rate))},
        {field_medium, no_control, int32_t(index_of(group_output_format)),
         int32_t(index_of(group_output_format))},
        // Not fields: no label, but their group box.
        {radio_svcd, no_control, no_control, int32_t(index_of(group_output_format))},
        {radio_reserve_bytes, no_control, no_control, int32_t(index_of(group_reserve))},
        {button_ok, no_control, no_control, no_control},
        {group_length, no_control, no_control, no_control},
    };
    // The index is looked up once, and the same index is passed to all three functions.
    for (const auto& control : controls) {
        const uint32_t index = index_of(control.id);
        EXPECT_EQ(accessible_label(calculator_dialog, index), control.label) << control.id;
        EXPECT_EQ(accessible_labelled_by(calculator_dialog, index), control.labelled_by)
            << control.id;
        EXPECT_EQ(accessible_group_box(calculator_dialog, index), control.group_box) << control.id;
    }
}

// A layout of its own: nested group boxes, two texts on one line, a field with neither,
// mnemonics and radio captions of the same text.
constexpr uint32_t box = 0x50000007;
constexpr uint32_t text = 0x50020200;
constexpr uint32_t field = 0x50230941;
constexpr uint32_t radio = 0x50010009;
// Rectangles are x, y, width, height. Control 2 at (20, 20) lies inside box 1 (10 to 110, 10 to
// 60) and box 0 (0 to 200, 0 to 100). Control 4 at x 120 lies only inside box 0. Control 10 at y
// 200 lies below both. The caption is split after `\xDF` because the following "e" would otherwise
// be read as a further hex digit of the escape.
const ControlLayout fixture_controls[] = {
    {10, class_button,
     "&Au\xDF"
     "en",
     0, 0, 200, 100, box, 0},                                 // 0
    {11, class_button, "Innen &&", 10, 10, 100, 50, box, 0},  // 1
    {12, class_combo_box, "", 20, 20, 40, 12, field, 0},      // 2: in both boxes
    {13, class_button, "Ja", 20, 40, 20, 8, radio, 0},        // 3
    {14, class_button, "Ja", 120, 40, 20, 8, radio, 0},       // 4: in the outer box
    {-1, class_static, "weit:", 0, 120, 30, 12, text, 0},     // 5
    {-1, class_static, "&nah :  ", 40, 121, 30, 10, text, 0}, // 6
    {15, class_combo_box, "", 80, 118, 40, 60, field, 0},     // 7: labelled by 6
    {-1, class_static, "rechts", 130, 118, 30, 12, text, 0},  // 8
    {16, class_combo_box, "", 300, 300, 40, 12, field, 0},    // 9: nothing around it
    {17, class_button, "Nein", 300, 200, 20, 8, radio, 0},    // 10
};
// The control count comes from the array's size, so a row added to `fixture_controls` needs no
// change here.
const DialogLayout fixture = {
    1,
    "Probe",
    "MS Sans Serif",
    8,
    0,
    0,
    400,
    400,
    0,
    0,
    0,
    fixture_controls,
    sizeof fixture_controls / sizeof fixture_controls[0],
};

// Control 2 takes its innermost box, 1, and no outer one. Field 7 is labelled by text 6, just to
// its left on the same line, rather than by text 5 further left or text 8 to its right; its name
// drops the mnemonic, the colon and the trailing spaces, while text 6 keeps them. Radios 3 and 4
// both read "Ja", so each gets its own box's caption in front; "Nein" is unique and stays bare.
// Field 9, with nothing around it, gets an empty name.
TEST(AccessibleNames, RulesOnALayoutOfTheirOwn) {
    const struct {
        uint32_t index;
        const char* name;
        int32_t labelled_by;
        int32_t group_box;
    } controls[] = {
        {0,
         "Au\xDF"
         "en",
         no_control, no_control},
        {1, "Innen &", no_control, 0},
        {2, "Innen &", 1, 1},
        {3, "Innen &: Ja", no_control, 1},
        {4,
         "Au\xDF"
         "en: Ja",
         no_control, 0},
        {6, "nah :  ", no_control, no_control},
        {7, "nah", 6, no_control},
        {9, "", no_control, no_control},
        {10, "Nein", no_control, no_control},
    };
    for (const auto& control : controls) {
        EXPECT_EQ(accessible_name(fixture, control.index), control.name) << control.index;
        EXPECT_EQ(accessible_labelled_by(fixture, control.index), control.labelled_by)
            << control.index;
        EXPECT_EQ(accessible_group_box(fixture, control.index), control.group_box) << control.index;
    }
    // A single `&` is a mnemonic marker and is dropped; `&&` shows as one `&`, and a lone `&` at
    // the end has nothing to mark, so it stays.
    EXPECT_EQ(accessible_caption("&Info..."), "Info...");
    EXPECT_EQ(accessible_caption("A&&B&"), "A&B&");
}

} // namespace
