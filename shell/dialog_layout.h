// The one description of the calculator dialog (template 130), its menu and its
// accelerators, the About box (template 103) and the fixed parts of the message boxes.
// Every front end renders it: the dialog model (platform/shared) that the in-memory and
// the GTK front ends show is built from it, the GTK front end builds its boxes from it,
// and the Windows resources are generated from it, so they can never drift apart. Texts
// are Windows-1252.
#ifndef VIDOMAT_SHELL_DIALOG_LAYOUT_H
#define VIDOMAT_SHELL_DIALOG_LAYOUT_H

#include <cstdint>

// Window and control styles the layout uses (the window system's values).
constexpr uint32_t style_disabled = 0x08000000; // WS_DISABLED
constexpr uint32_t style_group = 0x00020000;    // WS_GROUP
constexpr uint32_t style_tab_stop = 0x00010000; // WS_TABSTOP
constexpr uint32_t button_type_mask = 0x0000000F;
constexpr uint32_t button_default_push = 0x1;   // BS_DEFPUSHBUTTON
constexpr uint32_t button_auto_check_box = 0x3; // BS_AUTOCHECKBOX
constexpr uint32_t button_group_box = 0x7;      // BS_GROUPBOX
constexpr uint32_t button_auto_radio = 0x9;     // BS_AUTORADIOBUTTON
constexpr uint32_t combo_type_mask = 0x00000003;
constexpr uint32_t combo_simple = 0x1;              // CBS_SIMPLE
constexpr uint32_t combo_drop_down = 0x2;           // CBS_DROPDOWN
constexpr uint32_t combo_auto_hscroll = 0x00000040; // CBS_AUTOHSCROLL
constexpr uint32_t combo_sort = 0x00000100;         // CBS_SORT
constexpr uint32_t static_type_mask = 0x0000001F;
constexpr uint32_t static_icon = 0x3; // SS_ICON

enum ControlClass : uint32_t { class_button, class_combo_box, class_static };

struct ControlLayout {
    int32_t id; // -1 for the texts that need none
    ControlClass control_class;
    const char* caption; // "" when the control has none
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
    uint32_t style;
    uint32_t extended_style;
    // An icon (SS_ICON): the number of the icon resource it shows in place of a caption.
    uint16_t icon = 0;
};

struct DialogLayout {
    uint32_t id;
    const char* caption;
    const char* font;
    uint32_t point_size;
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
    uint32_t style;
    uint32_t extended_style;
    uint32_t menu_id; // 0: none
    const ControlLayout* controls;
    uint32_t control_count;
    // A classic template (DIALOG) rather than an extended one (DIALOGEX): no font
    // weight, and 16-bit control ids.
    bool classic = false;
};

struct MenuItemLayout {
    const char* popup; // the menu bar entry the item stands under
    const char* caption;
    uint32_t command;
};

// Stored flag bits of an accelerator entry.
constexpr uint8_t accelerator_virtual_key = 0x01; // FVIRTKEY
constexpr uint8_t accelerator_no_invert = 0x02;   // FNOINVERT
constexpr uint8_t accelerator_shift = 0x04;       // FSHIFT
constexpr uint8_t accelerator_control = 0x08;     // FCONTROL
constexpr uint8_t accelerator_alt = 0x10;         // FALT
constexpr uint8_t accelerator_last = 0x80;        // the end mark of the table
constexpr uint8_t accelerator_modifiers = accelerator_shift | accelerator_control | accelerator_alt;

// Virtual key codes of the table.
constexpr uint16_t virtual_key_return = 0x0D; // VK_RETURN
constexpr uint16_t virtual_key_escape = 0x1B; // VK_ESCAPE

struct AcceleratorLayout {
    uint8_t flags; // as stored, the bits above
    uint16_t key;  // a virtual key code, or the character of an ASCII entry
    uint16_t command;
};

extern const DialogLayout calculator_dialog;
// The About box: the large icon, the version and its date, and "OK". It uses the
// "System" font, not the calculator dialog's.
extern const DialogLayout about_box;
extern const MenuItemLayout calculator_menu[];
extern const uint32_t calculator_menu_count;
extern const AcceleratorLayout calculator_accelerators[];
extern const uint32_t calculator_accelerator_count;

// The layout of one control, or nullptr when the dialog has no control with that id.
const ControlLayout* find_control(int32_t id);

// --- The style words, decoded ---------------------------------------------------------
// What a control of the layout is to a front end that draws its own controls.
enum ControlKind : uint32_t {
    kind_inert, // group boxes and texts
    kind_auto_radio,
    kind_auto_check_box,
    kind_simple_combo,
    kind_drop_down_combo,
};

ControlKind control_kind(const ControlLayout& layout);
inline bool control_is_combo(ControlKind kind) {
    return kind >= kind_simple_combo;
}
inline bool control_is_group_box(const ControlLayout& layout) {
    return layout.control_class == class_button &&
           (layout.style & button_type_mask) == button_group_box;
}
inline bool control_enabled(const ControlLayout& layout) {
    return (layout.style & style_disabled) == 0;
}
inline bool control_tab_stop(const ControlLayout& layout) {
    return (layout.style & style_tab_stop) != 0;
}
inline bool control_starts_group(const ControlLayout& layout) {
    return (layout.style & style_group) != 0;
}
inline bool control_is_icon(const ControlLayout& layout) {
    return layout.control_class == class_static && (layout.style & static_type_mask) == static_icon;
}
// The push button that Enter presses (BS_DEFPUSHBUTTON).
inline bool control_is_default_button(const ControlLayout& layout) {
    return layout.control_class == class_button &&
           (layout.style & button_type_mask) == button_default_push;
}
// A combo box that keeps its list sorted (CBS_SORT).
inline bool combo_sorted(const ControlLayout& layout) {
    return control_is_combo(control_kind(layout)) && (layout.style & combo_sort) != 0;
}
// A drop-down combo box whose edit field does not scroll (no CBS_AUTOHSCROLL).
inline bool combo_fixed_width(const ControlLayout& layout) {
    return control_kind(layout) == kind_drop_down_combo && (layout.style & combo_auto_hscroll) == 0;
}

// The command of the accelerator a key stands for, or 0. `key` is a virtual key code
// when `virtual_key` is true, else the character typed; `modifiers` are the
// accelerator_shift, accelerator_control and accelerator_alt bits of the keys held.
// A virtual-key entry wants exactly its modifiers; a character entry its Control and
// Alt (Shift is part of the character).
uint32_t accelerator_command(uint16_t key, bool virtual_key, uint8_t modifiers);

// --- The message boxes ----------------------------------------------------------------
// What a message box shows besides its text and caption, as the window system draws it
// for a style (the box_ bits of platform/platform.h). The Windows front end leaves it
// to MessageBoxA; the front ends that draw their own boxes render it from here.
enum MessageBoxIcon : uint32_t {
    message_icon_none,
    message_icon_error,       // MB_ICONHAND
    message_icon_question,    // MB_ICONQUESTION
    message_icon_warning,     // MB_ICONEXCLAMATION
    message_icon_information, // MB_ICONASTERISK
};

struct MessageButtonLayout {
    const char* caption;
    uint32_t answer; // answer_ok, answer_yes or answer_no of platform/platform.h
};

struct MessageBoxLayout {
    MessageBoxIcon icon;
    const MessageButtonLayout* buttons; // left to right
    uint32_t button_count;
    uint32_t default_button; // the index of the button Enter presses
    bool closable;           // the title bar's close box answers it (not a Yes/No box)
};

// The buttons' size in dialog units of the box's font (the calculator dialog's).
constexpr int16_t message_button_width = 50;
constexpr int16_t message_button_height = 14;

// The box of a style: "OK" (box_ok), or "Ja" and "Nein" (box_yes_no), the default
// button from box_default_button2, the icon from the icon bits.
MessageBoxLayout message_box_layout(uint32_t style);

#endif
