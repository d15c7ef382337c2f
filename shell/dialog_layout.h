// The one description of the calculator dialog (template 130), its menu and its
// accelerators. Every front end renders it: the dialog model (platform/shared) that the
// in-memory and the GTK front ends show is built from it, and the Windows resources are
// generated from it, so they can never drift apart. Texts are Windows-1252.
#ifndef VIDOMAT_SHELL_DIALOG_LAYOUT_H
#define VIDOMAT_SHELL_DIALOG_LAYOUT_H

#include <cstdint>

// Window and control styles the layout uses (the window system's values).
constexpr uint32_t style_disabled = 0x08000000; // WS_DISABLED
constexpr uint32_t style_group = 0x00020000;    // WS_GROUP
constexpr uint32_t style_tab_stop = 0x00010000; // WS_TABSTOP
constexpr uint32_t button_type_mask = 0x0000000F;
constexpr uint32_t button_auto_check_box = 0x3; // BS_AUTOCHECKBOX
constexpr uint32_t button_group_box = 0x7;      // BS_GROUPBOX
constexpr uint32_t button_auto_radio = 0x9;     // BS_AUTORADIOBUTTON
constexpr uint32_t combo_type_mask = 0x00000003;
constexpr uint32_t combo_simple = 0x1;              // CBS_SIMPLE
constexpr uint32_t combo_drop_down = 0x2;           // CBS_DROPDOWN
constexpr uint32_t combo_auto_hscroll = 0x00000040; // CBS_AUTOHSCROLL
constexpr uint32_t combo_sort = 0x00000100;         // CBS_SORT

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
    uint32_t menu_id;
    const ControlLayout* controls;
    uint32_t control_count;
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

#endif
