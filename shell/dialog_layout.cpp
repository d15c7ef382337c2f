/*
 * Describes the calculator dialog, its About box, its menu and its accelerators as data: positions
 * in dialog units and window-system style words. From these it answers what the rest of the
 * program asks: a control's kind from its class and style bits, a command from a key press, a
 * dialog control from its identifier, and a message box's icon, buttons and default button from a
 * message-box style word. Each lookup walks its array in order and returns the first match.
 */
#include "shell/dialog_layout.h"

#include "platform/platform.h"
#include "shell/control_ids.h"

namespace {

// Style words of the dialog's controls. Every control is a visible child window.
constexpr uint32_t radio_group_start = 0x50030009; // auto radio button, WS_GROUP, tab stop
// 0x50000000 is WS_CHILD | WS_VISIBLE, 0x00010000 is WS_TABSTOP, 0x00020000 is WS_GROUP, and the
// low 0x9 is BS_AUTORADIOBUTTON.
constexpr uint32_t radio = 0x50010009;             // auto radio button, tab stop
// The same as radio plus WS_DISABLED (0x08000000). Each *_disabled word differs from its partner
// by only that bit.
constexpr uint32_t radio_disabled = 0x58010009;
// Type 7 is BS_GROUPBOX. control_kind finds no active kind for it, so it stays inert.
constexpr uint32_t group_box = 0x50000007;
// The low bits choose the combo type: 1 is CBS_SIMPLE here and 2 is CBS_DROPDOWN below.
// control_kind compares them through combo_type_mask.
constexpr uint32_t entry_field = 0x50230941; // CBS_SIMPLE, sorted, only the edit part shows
constexpr uint32_t entry_field_disabled = 0x58230941;
constexpr uint32_t sorted_drop_down = 0x50230942;
// Differs from sorted_drop_down only by 0x100 (CBS_SORT), so field_optimise keeps its items in the
// order they were added.
constexpr uint32_t drop_down_scrolled = 0x50230842;
// A drop-down with no extra list styles, and it starts a group.
constexpr uint32_t drop_down = 0x50030002;
constexpr uint32_t push_like_check_box = 0x50031003; // BS_AUTOCHECKBOX | BS_PUSHLIKE
constexpr uint32_t text = 0x50020200;                // left-aligned, vertically centred
constexpr uint32_t text_disabled = 0x58020200;
// Only the combo box entries carry this word in the last column; every other control has 0.
constexpr uint32_t accepts_files = 0x00000010; // WS_EX_ACCEPTFILES, carried by every combo box

// In creation order, which is also the order of the radio groups and tab stops.
const ControlLayout controls[] = {
    {radio_dvd, class_button, "DVD", 13, 19, 34, 8, radio_group_start, 0},
    {radio_vcd, class_button, "VCD", 14, 41, 34, 8, radio_disabled, 0},
    {radio_svcd, class_button, "SVCD", 49, 19, 34, 8, radio_disabled, 0},
    {radio_free, class_button, "frei", 89, 19, 31, 8, radio, 0},
    {group_output_format, class_button, "Ausgabeformat", 7, 7, 117, 51, group_box, 0},
    {group_length, class_button, "L\xE4nge", 7, 62, 117, 43, group_box, 0},
    {radio_frames, class_button, "Frames", 13, 92, 38, 8, radio_group_start, 0},
    {radio_time, class_button, "Std : Min : Sek", 55, 92, 67, 8, radio, 0},
    {field_length, class_combo_box, "", 14, 75, 74, 12, entry_field, accepts_files},
    {group_max_size, class_button, "max. Datenmenge", 7, 112, 117, 43, group_box, 0},
    {field_max_size, class_combo_box, "", 14, 125, 74, 12, entry_field, accepts_files},
    {selector_max_size, class_combo_box, "", 92, 125, 27, 67, drop_down, accepts_files},
    {group_audio_rate, class_button, "Audio-Datenrate", 133, 112, 117, 43, group_box, 0},
    {field_audio_rate, class_combo_box, "", 140, 124, 74, 77, sorted_drop_down, accepts_files},
    {selector_audio, class_combo_box, "", 218, 124, 27, 67, drop_down, accepts_files},
    {group_result_size, class_button, "resultierende Datenmenge", 7, 162, 117, 43, group_box, 0},
    {field_result_size, class_combo_box, "", 14, 175, 74, 12, entry_field, accepts_files},
    {selector_result, class_combo_box, "", 92, 175, 27, 67, drop_down, accepts_files},
    {group_video_rate, class_button, "Video-Datenrate", 133, 162, 117, 43, group_box, 0},
    {field_video_rate, class_combo_box, "", 140, 175, 74, 12, entry_field, accepts_files},
    {selector_video, class_combo_box, "", 218, 175, 27, 67, drop_down, accepts_files},
    {radio_max_size_bytes, class_button, "Bytes", 21, 142, 29, 8, radio_group_start, 0},
    {radio_max_size_bits, class_button, "Bits", 57, 142, 25, 8, radio, 0},
    {radio_result_bytes, class_button, "Bytes", 21, 193, 29, 8, radio_group_start, 0},
    {radio_result_bits, class_button, "Bits", 57, 193, 29, 8, radio, 0},
    {radio_audio_bytes, class_button, "Bytes", 146, 142, 29, 8, radio_group_start, 0},
    {radio_audio_bits, class_button, "Bits", 183, 142, 29, 8, radio, 0},
    {radio_video_bytes, class_button, "Bytes", 146, 193, 29, 8, radio_group_start, 0},
    {radio_video_bits, class_button, "Bits", 183, 193, 29, 8, radio, 0},
    {field_medium, class_combo_box, "", 50, 39, 71, 132, drop_down, accepts_files},
    {group_reserve, class_button, "reservieren", 133, 62, 117, 43, group_box, 0},
    {field_reserve, class_combo_box, "", 140, 74, 74, 12, entry_field, accepts_files},
    {id_close, class_button, "BEENDEN", 127, 213, 54, 18, push_like_check_box, 0},
    {selector_reserve, class_combo_box, "", 218, 74, 27, 67, drop_down, accepts_files},
    {radio_reserve_bytes, class_button, "Bytes", 146, 92, 29, 8, radio_group_start, 0},
    {radio_reserve_bits, class_button, "Bits", 183, 92, 29, 8, radio, 0},
    {group_optimise, class_button, "optimieren f\xFCr :", 133, 7, 117, 30, group_box, 0},
    {field_optimise, class_combo_box, "", 140, 18, 105, 72, drop_down_scrolled, accepts_files},
    {field_chapters, class_combo_box, "", 75, 213, 38, 12, entry_field_disabled, accepts_files},
    {id_static_text, class_static, "Anzahl der Kapitel", 7, 213, 62, 12, text_disabled, 0},
    {button_ok, class_button, "OK", 196, 213, 54, 18, push_like_check_box, 0},
    {field_margin, class_combo_box, "", 214, 44, 36, 12, entry_field, accepts_files},
    {id_static_text, class_static, "Sicherheitsreserve (%) :", 133, 44, 75, 12, text, 0},
};

} // namespace

// The control count comes from the array's size, so an entry added to controls needs no other
// change here.
const DialogLayout calculator_dialog = {
    resource_calculator_dialog,
    "Berechnung von Video-Datenraten",
    "MS Sans Serif",
    8,
    0,
    0,
    257,
    238,
    0x00CA0060, // caption, system menu, minimise box, DS_SETFONT, DS_LOCALEDIT; hidden
    0x00020000, // WS_EX_STATICEDGE
    resource_menu,
    controls,
    sizeof controls / sizeof controls[0],
};

namespace {

// Style words of the About box's controls, visible child windows too.
constexpr uint32_t icon_picture = 0x50000003;   // SS_ICON
// Type 0 is SS_LEFT.
constexpr uint32_t plain_text = 0x50020000;     // left-aligned, WS_GROUP
constexpr uint32_t literal_text = 0x50020080;   // the same, SS_NOPREFIX
// Type 1 is BS_DEFPUSHBUTTON.
constexpr uint32_t default_button = 0x50030001; // BS_DEFPUSHBUTTON, WS_GROUP, tab stop

// Only the icon entry fills the extra member with resource_large_icon. run_about_box tells it from
// the texts through control_is_icon.
const ControlLayout about_controls[] = {
    {about_icon, class_static, "", 7, 22, 20, 20, icon_picture, 0, resource_large_icon},
    {id_static_text, class_static, "Vidomat Version 0.1", 34, 5, 114, 8, literal_text, 0},
    {id_static_text, class_static, "10.03.2006", 34, 16, 114, 8, plain_text, 0},
    {about_ok, class_button, "OK", 166, 5, 30, 11, default_button, 0},
};

} // namespace

const DialogLayout about_box = {
    resource_about_box,
    "Info",
    "System",
    8,
    22,
    17,
    203,
    69,
    0x00C800C0, // caption, system menu, DS_MODALFRAME, DS_SETFONT
    0,
    0,
    about_controls,
    sizeof about_controls / sizeof about_controls[0],
    true,
};

// One entry per item in menu order, matching menu_commands. The popup caption repeats for the
// items under the same popup.
const MenuItemLayout calculator_menu[] = {
    {"&Datei", "&Beenden", cmd_exit},
    {"&Hilfe", "&Info...", cmd_about},
    {"&Optionen", "&Einstellungen merken", cmd_remember_settings},
    {"&Optionen", "&Werte merken", cmd_remember_values},
};
const uint32_t calculator_menu_count = sizeof calculator_menu / sizeof calculator_menu[0];

// accelerator_command walks these in order. Escape gives cmd_close and Enter gives cmd_apply.
const AcceleratorLayout calculator_accelerators[] = {
    {accelerator_no_invert | accelerator_alt, '/', cmd_about}, // Alt+"/": About box
    {accelerator_no_invert | accelerator_alt, '?', cmd_about}, // Alt+"?": About box
    {accelerator_virtual_key | accelerator_no_invert, virtual_key_escape, cmd_close}, // Escape
    // Enter: apply the pending edit; the last entry
    {accelerator_last | accelerator_virtual_key | accelerator_no_invert, virtual_key_return,
     cmd_apply},
};
const uint32_t calculator_accelerator_count =
    sizeof calculator_accelerators / sizeof calculator_accelerators[0];

// For example, push_like_check_box (0x50031003) has button type 3, the auto check box, so
// BS_PUSHLIKE does not change its kind. Group boxes, statics and any other class give kind_inert.
ControlKind control_kind(const ControlLayout& layout) {
    if (layout.control_class == class_combo_box) {
        return (layout.style & combo_type_mask) == combo_simple ? kind_simple_combo
                                                                : kind_drop_down_combo;
    }
    if (layout.control_class == class_button) {
        switch (layout.style & button_type_mask) {
        case button_auto_radio:
            return kind_auto_radio;
        case button_auto_check_box:
            return kind_auto_check_box;
        default:
            break;
        }
    }
    return kind_inert;
}

// Virtual-key entries compare every modifier bit, and character entries compare only Control and
// Alt. So Alt with '?' matches whether or not Shift is reported. No match gives 0.
uint32_t accelerator_command(uint16_t key, bool virtual_key, uint8_t modifiers) {
    for (uint32_t i = 0; i < calculator_accelerator_count; ++i) {
        const AcceleratorLayout& entry = calculator_accelerators[i];
        const bool entry_virtual = (entry.flags & accelerator_virtual_key) != 0;
        const uint8_t compared =
            entry_virtual ? accelerator_modifiers : (accelerator_control | accelerator_alt);
        if (entry_virtual == virtual_key && entry.key == key &&
            (entry.flags & compared) == (modifiers & compared)) {
            return entry.command;
        }
    }
    return 0;
}

// Searches the calculator dialog's controls only. id_static_text is never found, because both
// texts share it.
const ControlLayout* find_control(int32_t id) {
    for (const ControlLayout& control : controls) {
        if (control.id == id && id != id_static_text) {
            return &control;
        }
    }
    return nullptr;
}

namespace {

// The masks and icon values are the window system's MB_* numbers, so callers pass style words as
// they would to the window system.
constexpr uint32_t box_type_mask = 0x000F;     // MB_TYPEMASK
constexpr uint32_t box_icon_mask = 0x00F0;     // MB_ICONMASK
constexpr uint32_t box_default_mask = 0x0F00;  // MB_DEFMASK
constexpr uint32_t box_icon_hand = 0x0010;     // MB_ICONHAND
constexpr uint32_t box_icon_warning = 0x0030;  // MB_ICONEXCLAMATION
constexpr uint32_t box_icon_asterisk = 0x0040; // MB_ICONASTERISK

// The answers of the buttons are what run_message_box hands back to the core.
const MessageButtonLayout ok_buttons[] = {{"OK", answer_ok}};
const MessageButtonLayout yes_no_buttons[] = {{"Ja", answer_yes}, {"Nein", answer_no}};

// For example, 0x0040 gives message_icon_information. Any icon value other than these four gives
// message_icon_none.
MessageBoxIcon message_icon(uint32_t style) {
    switch (style & box_icon_mask) {
    case box_icon_hand:
        return message_icon_error;
    case box_icon_question:
        return message_icon_question;
    case box_icon_warning:
        return message_icon_warning;
    case box_icon_asterisk:
        return message_icon_information;
    default:
        return message_icon_none;
    }
}

} // namespace

// Only the yes/no type gets two buttons; every other type shows a single OK and can be closed. A
// yes/no box cannot be closed.
MessageBoxLayout message_box_layout(uint32_t style) {
    const bool yes_no = (style & box_type_mask) == box_yes_no;
    MessageBoxLayout layout = {message_icon(style), ok_buttons, 1, 0, !yes_no};
    if (yes_no) {
        layout.buttons = yes_no_buttons;
        layout.button_count = 2;
    }
    // A default beyond the last button is the first, as the window system has it.
    const uint32_t default_button = (style & box_default_mask) >> 8;
    layout.default_button = default_button < layout.button_count ? default_button : 0;
    return layout;
}
