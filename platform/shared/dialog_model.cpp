/*
 * Keeps the one calculator dialog in a file-level DialogModel and implements the platform calls on
 * it. platform_create_dialog builds the controls from the layout table, indexes them by id and
 * sends the init message; the gestures and platform calls then change each control's ComboBox
 * through combo_box.h and the focus through dialog_focus.h. Every notification goes synchronously
 * to the dialog procedure as a command message carrying the code and the id. After a change the
 * model calls whichever DialogView functions exist, and follow_open_list brings the view's shown
 * list into line with the combo box whose list_open is set, since a notification's handler may
 * have opened or closed one meanwhile.
 */
#include "platform/shared/dialog_model.h"

#include "platform/platform.h"
#include "platform/shared/edit_width.h"
#include "platform/shared/radio_groups.h"
#include "shell/control_ids.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr int32_t no_selection = combo_no_selection;
constexpr PlatformHandle dialog_handle = resource_calculator_dialog;
constexpr PlatformHandle menu_handle = resource_menu;

// dialog_model_reset zeroes all of it; platform_create_dialog zeroes only the part before the
// controls.
DialogModel dialog;

// Where each control id below max_indexed_id sits in dialog.controls, plus one (0: no
// control), made with the controls: the dialog looks a control up by its id at every
// notification, text access and inspection.
constexpr uint32_t max_indexed_id = 2048;
uint8_t slot_of_id[max_indexed_id];
static_assert(model_max_controls < 255, "a slot plus one fits a byte");

using Control = ModelControl;

// Fills one control per layout entry, at most model_max_controls, in layout order, so that a
// control's slot equals its layout index. Every control gets a ComboBox: for a combo box it holds
// the edit text and list, for any other control only its caption, and only drop-down combo boxes
// get list rows.
void build_controls() {
    dialog.control_count = 0;
    std::memset(slot_of_id, 0, sizeof slot_of_id);
    for (uint32_t i = 0; i < calculator_dialog.control_count && i < model_max_controls; ++i) {
        const ControlLayout& layout = calculator_dialog.controls[i];
        Control& control = dialog.controls[i];
        control.layout = &layout;
        // A negative layout id becomes 0, an id that find never returns.
        control.id = layout.id > 0 ? static_cast<uint32_t>(layout.id) : 0;
        control.kind = control_kind(layout);
        control.enabled = control_enabled(layout);
        control.tab_stop = control_tab_stop(layout);
        control.checked = false;
        combo_init(control.box, control.id, combo_sorted(layout), edit_width_limit(control.id),
                   control.kind == kind_drop_down_combo ? combo_room_rows(layout.height) : 0,
                   layout.caption);
        dialog.control_count = i + 1;
        // Stored plus one so that 0 means not indexed; a later control with the same id leaves the
        // first one's entry, so find returns the first.
        if (control.id != 0 && control.id < max_indexed_id && slot_of_id[control.id] == 0) {
            slot_of_id[control.id] = static_cast<uint8_t>(i + 1);
        }
    }
}

// Ids below max_indexed_id go through the index, larger ones through a scan in layout order that
// returns the first match; id 0 never names a control.
Control* find(uint32_t id) {
    if (id == 0) {
        return nullptr;
    }
    if (id < max_indexed_id) {
        const uint8_t slot = slot_of_id[id];
        return slot != 0 ? &dialog.controls[slot - 1] : nullptr;
    }
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        if (dialog.controls[i].id == id) {
            return &dialog.controls[i];
        }
    }
    return nullptr;
}

// The control's index in dialog.controls; every caller passes a control taken from that array,
// through find or a loop over it.
uint32_t slot_of(const Control& control) {
    return static_cast<uint32_t>(&control - dialog.controls);
}

bool is_combo(const Control* control) {
    return control != nullptr && control_is_combo(control->kind);
}

// The form FocusHooks calls; an unknown id is no combo box.
bool is_combo(uint32_t id) {
    return is_combo(find(id));
}

bool dialog_alive() {
    return dialog.created && !dialog.frame_destroyed;
}

bool user_can_act() {
    return dialog_alive() && dialog.shown && !dialog.ended && !dialog.quit_posted;
}

// The code goes into the high 16 bits of the command parameter and the id into the low ones: code
// 1 for id 1003 (0x3EB) gives 0x103EB. Nothing is sent before creation, after the frame is
// destroyed, or without a procedure.
void notify(uint32_t id, uint32_t code) {
    if (dialog_alive() && dialog.procedure != nullptr) {
        dialog.procedure(dialog_handle, message_command, (uintptr_t{code} << 16) | id, 0);
    }
}

// --- What the view shows --------------------------------------------------------------

void show_text(const Control& control, bool select_all = false) {
    // select_all is true only after a choice from the list or a key step, so the view can select
    // the whole text then.
    if (dialog_view.show_text != nullptr) {
        dialog_view.show_text(slot_of(control), control.box.text, select_all);
    }
}

void show_checked(const Control& control) {
    if (dialog_view.show_checked != nullptr) {
        dialog_view.show_checked(slot_of(control), control.checked);
    }
}

void give_view_focus(uint32_t id) {
    if (dialog_view.give_focus == nullptr) {
        return;
    }
    const Control* const control = find(id);
    if (control != nullptr) {
        dialog_view.give_focus(slot_of(*control));
    }
}

// Tells the view only while it shows a list, so a second call does nothing; the combo box's own
// list_open is left as it is.
void hide_list() {
    if (dialog.list_shown != 0) {
        dialog.list_shown = 0;
        if (dialog_view.close_list != nullptr) {
            dialog_view.close_list();
        }
    }
}

// The combo box whose drop-down list is open, or nullptr.
Control* open_list_owner() {
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        // Only a drop-down combo box counts, and the first open one in layout order is returned.
        if (dialog.controls[i].kind == kind_drop_down_combo && dialog.controls[i].box.list_open) {
            return &dialog.controls[i];
        }
    }
    return nullptr;
}

// The view shows the list that its combo box says is open, if any, and marks its
// selected item; a list a handler closed meanwhile goes.
void follow_open_list() {
    // Without a view that can show lists this returns at once, and list_shown, set only below,
    // stays 0.
    if (dialog_view.open_list == nullptr) {
        return;
    }
    // While the user cannot act no list counts as open, so a list the view still shows is hidden.
    Control* const owner = user_can_act() ? open_list_owner() : nullptr;
    const uint32_t shown = owner != nullptr ? slot_of(*owner) + 1 : 0;
    // Another list, or none, closes the view's list before the right one opens; the same list only
    // has its selection redrawn.
    if (dialog.list_shown != shown) {
        hide_list();
        if (owner != nullptr) {
            dialog.list_shown = shown;
            dialog_view.open_list(shown - 1);
        }
    } else if (owner != nullptr && dialog_view.show_list_selection != nullptr) {
        dialog_view.show_list_selection(shown - 1);
    }
}

// --- Focus ----------------------------------------------------------------------------

// A combo box that loses the focus closes its open list.
void roll_up(uint32_t id) {
    Control* const control = find(id);
    if (!is_combo(control)) {
        return;
    }
    // The view's list is hidden only when it is this combo box's; combo_roll_up then reports 10
    // and, for an open list, 8.
    if (dialog.list_shown == slot_of(*control) + 1) {
        hide_list();
    }
    combo_roll_up(control->box, notify);
}

// The callbacks the focus rules use; is_combo here is the overload that takes an id.
const FocusHooks focus_hooks = {is_combo, notify, roll_up};

void move_focus(uint32_t id) {
    focus_move(dialog.focus, id, focus_hooks);
}

// A click anywhere into the dialog activates it again: a focus that another window took
// away comes back first.
void click_into_dialog() {
    const uint32_t before = dialog.focus.focus;
    focus_click_into_dialog(dialog.focus, focus_hooks);
    // The toolkit's focus moves only when a lent focus actually came back.
    if (dialog.focus.focus != before) {
        give_view_focus(dialog.focus.focus);
    }
}

// A message box or the About box takes the focus, the toolkit's too, so that no key
// reaches a control until the focus comes back.
void lend_focus_to_other_window() {
    focus_lend(dialog.focus, focus_hooks);
    // The model's focus goes to none, remembering the old one, and the toolkit's focus to no
    // control, so no key reaches a control until a click gives the focus back.
    if (dialog_view.give_focus != nullptr) {
        dialog_view.give_focus(model_no_slot);
    }
}

void click_into(Control& control) {
    click_into_dialog();
    move_focus(control.id);
    // A handler of the old control's loss may have moved the focus elsewhere; the view follows
    // only when it stayed on this control.
    if (dialog.focus.focus == control.id) {
        give_view_focus(control.id);
    }
}

// --- Reaching controls ----------------------------------------------------------------

// A control the user can reach, or nullptr.
Control* reachable(uint32_t id) {
    // Unknown and disabled controls, and any control while the user cannot act, are unreachable.
    Control* const control = user_can_act() ? find(id) : nullptr;
    return control != nullptr && control->enabled ? control : nullptr;
}

// A mouse press while a list is open closes the list as a click outside it does, and
// does nothing else (measured under Wine 8: not even a click into another field).
// Returns true when it did.
bool click_closes_open_list() {
    // Closes as the mouse does, so the list selects again what it selected when it opened; the
    // edit text is redrawn, and follow_open_list brings the view into line with whatever the
    // handlers of 10 and 8 left.
    Control* const owner = user_can_act() ? open_list_owner() : nullptr;
    if (owner == nullptr) {
        return false;
    }
    hide_list();
    combo_close_unchosen(owner->box, true, notify);
    show_text(*owner);
    follow_open_list();
    return true;
}

// The user can reach the control and the mouse press is not taken by an open list.
Control* clickable(uint32_t id) {
    Control* const control = reachable(id);
    // Reachability is checked first, so a press on an unreachable control leaves an open list
    // open; a reachable press while a list is open is used up closing it and yields nullptr.
    return control != nullptr && !click_closes_open_list() ? control : nullptr;
}

// Called by radio_group_walk for each id of the group; only auto radio buttons are unchecked,
// without a notification.
void uncheck_radio(uint32_t id) {
    Control* const other = find(id);
    if (other != nullptr && other->kind == kind_auto_radio) {
        other->checked = false;
        show_checked(*other);
    }
}

void check_button(Control& control, bool checked) {
    // Controls of kind_inert and combo boxes ignore the check mark; any other kind takes it and
    // the view redraws it.
    if (control.kind != kind_inert && !is_combo(&control)) {
        control.checked = checked;
        show_checked(control);
    }
}

} // namespace

// --- State ----------------------------------------------------------------------------

const DialogModel& dialog_model() {
    return dialog;
}

const ModelControl* dialog_model_find(uint32_t id) {
    return find(id);
}

uint32_t dialog_model_slot(const ModelControl& control) {
    return slot_of(control);
}

// The same owner open_list_owner finds, but none while the user cannot act.
const ModelControl* dialog_model_open_list() {
    return user_can_act() ? open_list_owner() : nullptr;
}

const ModelControl* dialog_model_focused_drop_down() {
    Control* const control = user_can_act() ? find(dialog.focus.focus) : nullptr;
    return control != nullptr && control->kind == kind_drop_down_combo && control->enabled
               ? control
               : nullptr;
}

// Scans no further than the menu table's count and the model's eight check slots, so a returned
// index is always in range for menu_checks.
int32_t dialog_model_menu_index(uint32_t command) {
    for (uint32_t i = 0; i < calculator_menu_count && i < model_max_menu_items; ++i) {
        if (calculator_menu[i].command == command) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool dialog_model_user_can_act() {
    return user_can_act();
}

// Zeroes the whole model, controls included; slot_of_id is refilled by build_controls when the
// next dialog is created.
void dialog_model_reset() {
    std::memset(&dialog, 0, sizeof dialog);
}

// --- Gestures -------------------------------------------------------------------------

bool dialog_model_press(uint32_t id) {
    Control* const control = clickable(id);
    if (control == nullptr) {
        return false;
    }
    click_into(*control);
    return true;
}

bool dialog_model_press_field(uint32_t id) {
    Control* const control = clickable(id);
    // is_combo is false for nullptr, so an unreachable control and a press that only closed a list
    // both give false.
    if (!is_combo(control)) {
        return false;
    }
    click_into(*control);
    return true;
}

bool dialog_model_press_button(uint32_t id) {
    Control* const control = clickable(id);
    if (control == nullptr ||
        (control->kind != kind_auto_radio && control->kind != kind_auto_check_box)) {
        return false;
    }
    // Unlike click_into, only the model's focus moves; give_view_focus is not called here.
    click_into_dialog();
    move_focus(id);
    return true;
}

// The check changes even when the user cannot act; only the notification is held back then, and
// controls other than auto radio buttons and check boxes are left alone.
void dialog_model_release_button(uint32_t id) {
    Control* const control = find(id);
    if (control == nullptr) {
        return;
    }
    if (control->kind == kind_auto_radio) {
        // The whole group, possibly this button too, is unchecked first, so the button ends
        // checked whatever order the walk takes.
        radio_group_walk(control->id, uncheck_radio);
        check_button(*control, true);
    } else if (control->kind == kind_auto_check_box) {
        check_button(*control, !control->checked);
    } else {
        return;
    }
    if (user_can_act()) {
        notify(id, notify_clicked);
    }
}

bool dialog_model_press_arrow(uint32_t id) {
    Control* const control = clickable(id);
    if (control == nullptr || control->kind != kind_drop_down_combo) {
        return false;
    }
    // The focus moves before the list opens, so a combo box losing the focus reports its loss
    // before this one's CBN_DROPDOWN.
    click_into(*control);
    combo_open_list(control->box, notify);
    // Redrawn because opening may replace the text with the matched item's own text, as "MB"
    // becomes "Mb".
    show_text(*control);
    follow_open_list();
    return true;
}

// Not gated by reachability, as the view calls it for the list it shows. The view's list is hidden
// first; no_selection closes as with the mouse, bringing back the selection from the opening,
// while a choice shows the new text all selected.
void dialog_model_choose(uint32_t id, int32_t index) {
    Control* const control = find(id);
    if (!is_combo(control)) {
        return;
    }
    hide_list();
    if (index == no_selection) {
        combo_close_unchosen(control->box, true, notify);
        show_text(*control);
    } else {
        combo_choose(control->box, index, notify);
        show_text(*control, true);
    }
    follow_open_list();
}

bool dialog_model_click_outside_list() {
    return click_closes_open_list();
}

void dialog_model_show_open_list() {
    follow_open_list();
}

void dialog_model_click_into_dialog() {
    if (user_can_act()) {
        click_into_dialog();
    }
}

void dialog_model_menu(uint32_t command) {
    // An unknown command, or a press that only closed an open list, does nothing; otherwise a lent
    // focus comes back before the command is sent.
    if (!user_can_act() || dialog_model_menu_index(command) < 0 || click_closes_open_list()) {
        return;
    }
    click_into_dialog();
    notify(command, notify_menu);
}

void dialog_model_close_box() {
    // The same order as a menu choice: an open list only closes, and a lent focus comes back
    // first.
    if (!user_can_act() || click_closes_open_list()) {
        return;
    }
    click_into_dialog();
    notify(id_close, notify_menu); // the default handling of the close request posts this command
}

// The key of a menu item is not translated while a window holds the mouse, as an open
// list does (measured under Wine 8): the key is swallowed and the list stays open.
bool dialog_model_key(uint16_t key, bool virtual_key, uint8_t modifiers) {
    // True for any key of the accelerator table, even when nothing is sent: a menu item's key
    // while a list is open is swallowed and the list stays open, while other accelerators still
    // reach the dialog. follow_open_list runs afterwards, as a handler may have changed the list.
    const uint32_t command = accelerator_command(key, virtual_key, modifiers);
    if (command == 0) {
        return false;
    }
    if (user_can_act() &&
        !(open_list_owner() != nullptr && dialog_model_menu_index(command) >= 0)) {
        notify(command, notify_accelerator);
    }
    follow_open_list();
    return true;
}

// A key moved the selection: the edit shows the item, all of it selected.
void dialog_model_key_step(uint32_t id, ComboStep step) {
    Control* const control = find(id);
    if (!is_combo(control)) {
        return;
    }
    combo_key_step(control->box, step, notify);
    // The whole text is selected only when this combo box has the focus; a step on another one
    // still moves its selection.
    show_text(*control, dialog.focus.focus == control->id);
    follow_open_list();
}

void dialog_model_key_flip(uint32_t id) {
    Control* const control = find(id);
    if (!is_combo(control)) {
        return;
    }
    // Closing by key keeps what the keys selected; opening may rewrite the text to the matched
    // item's own, hence show_text either way.
    if (control->box.list_open) {
        hide_list();
        combo_close_unchosen(control->box, false, notify);
    } else {
        combo_open_list(control->box, notify);
    }
    show_text(*control);
    follow_open_list();
}

void dialog_model_edit(uint32_t id, uint32_t start, uint32_t end, const char* insert,
                       uint32_t count) {
    Control* const control = find(id);
    if (is_combo(control)) {
        // Unlike a paste, neither reachability nor an open list stops the edit, and show_text is
        // not called here.
        combo_edit_text(control->box, start, end, insert, count, notify);
    }
}

bool dialog_model_paste(uint32_t id, const char* text) {
    Control* const control = reachable(id);
    if (!is_combo(control) || open_list_owner() != nullptr) {
        return false;
    }
    // Replaces the whole text, 0 to its length, as one edit so the change is reported once; empty
    // over empty is skipped, so nothing is reported, yet true is returned.
    if (*text != '\0' || control->box.text[0] != '\0') {
        combo_edit_text(control->box, 0, static_cast<uint32_t>(std::strlen(control->box.text)),
                        text, static_cast<uint32_t>(std::strlen(text)), notify);
        show_text(*control);
    }
    return true;
}

void dialog_model_take_text(uint32_t id, const char* text) {
    Control* const control = find(id);
    if (control != nullptr) {
        // Only copies, at most 255 bytes; nothing is reported until dialog_model_report_edit.
        combo_copy_text(control->box.text, text);
    }
}

void dialog_model_report_edit(uint32_t id, bool cut) {
    Control* const control = find(id);
    if (control == nullptr) {
        return;
    }
    // The report and its notifications come only while the user can act, yet the view is redrawn
    // either way, so a text taken while the dialog could not act still shows.
    if (user_can_act()) {
        combo_report_edit(control->box, cut, notify);
    }
    show_text(*control);
    follow_open_list();
}

// --- The platform ---------------------------------------------------------------------

PlatformHandle platform_create_dialog(DialogProcedure procedure) {
    // A null procedure makes no dialog and leaves the model as it was.
    if (procedure == nullptr) {
        return no_handle;
    }
    // The controls are made anew by build_controls; their texts and lists need no
    // clearing, as nothing reads past a terminator or an item count.
    std::memset(&dialog, 0, offsetof(DialogModel, controls));
    build_controls();
    if (dialog_view.create != nullptr) {
        dialog_view.create();
    }
    if (dialog_view.show_enabled != nullptr) {
        for (uint32_t i = 0; i < dialog.control_count; ++i) {
            dialog_view.show_enabled(i, dialog.controls[i].enabled);
        }
    }
    // Set after the view is built and before the init message, so notify already reaches the
    // procedure from within the init handler.
    dialog.procedure = procedure;
    dialog.created = true;
    procedure(dialog_handle, message_init_dialog, 0, 0);
    return dialog_handle;
}

void platform_show_dialog() {
    // Shown once per dialog, and never after it ended or its frame went.
    if (dialog.shown || dialog.ended || !dialog_alive()) {
        return;
    }
    dialog.shown = true;
    if (dialog_view.show_dialog != nullptr) {
        dialog_view.show_dialog(true);
    }
    // Activation puts the focus on the first control with a tab stop; for a button that
    // raises no notification.
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        const Control& control = dialog.controls[i];
        // A control without an id is skipped, because moving the focus to 0 means to no control.
        if (control.tab_stop && control.enabled && control.id != 0) {
            move_focus(control.id);
            give_view_focus(control.id);
            return;
        }
    }
}

// The exit value is not kept. The view's list closes, and a focused combo box reports its focus
// loss through move_focus before the dialog counts as ended and hides.
void platform_end_dialog(uint32_t) {
    hide_list();
    move_focus(focus_none);
    dialog.ended = true;
    dialog.shown = false;
    if (dialog_alive() && dialog_view.show_dialog != nullptr) {
        dialog_view.show_dialog(false);
    }
}

void platform_destroy_frame_window() {
    // The frame window's destruction posts the quit message with 0 and takes the dialog
    // it owns with it.
    platform_post_quit(0);
    // The quit is posted on every call; a later call keeps the exit code of the first post, as
    // platform_post_quit does.
    if (dialog.frame_destroyed) {
        return;
    }
    if (dialog_view.destroy != nullptr) {
        dialog_view.destroy();
    }
    // Cleared without close_list, as the view's windows went with destroy.
    dialog.list_shown = 0;
    dialog.frame_destroyed = true;
}

void platform_post_quit(uint32_t exit_code) {
    // Only the first exit code is kept: posting 3 and then 0 leaves 3.
    if (!dialog.quit_posted) {
        dialog.quit_posted = true; // the message loop ends at the first quit message
        dialog.exit_code = exit_code;
    }
}

void platform_run_about_box() {
    // The focus is lent before the box runs, so the next click into the dialog gives it back.
    lend_focus_to_other_window();
    if (dialog_view.run_about_box != nullptr) {
        dialog_view.run_about_box();
    }
}

// Copies at most size - 1 bytes and always writes a terminator, even for an unknown id, which
// yields an empty text; e.g. "12345" with size 4 gives "123" and returns 3. buffer[0] is written
// even when size is 0.
uint32_t platform_get_field_text(uint32_t id, char* buffer, uint32_t size) {
    const Control* const control = find(id);
    uint32_t length = 0;
    if (control != nullptr) {
        for (; length + 1 < size && control->box.text[length] != '\0'; ++length) {
            buffer[length] = control->box.text[length];
        }
    }
    buffer[length] = '\0';
    return length;
}

void platform_set_field_text(uint32_t id, const char* text) {
    Control* const control = find(id);
    if (control != nullptr) {
        // Any control's text can be set this way, and no notification is raised.
        combo_set_text(control->box, text);
        show_text(*control);
    }
}

void platform_list_reset(uint32_t id) {
    Control* const control = find(id);
    if (!is_combo(control)) {
        return;
    }
    // The view redraws the empty list and the cleared text; the shown list is brought into line
    // only while this combo box's list is open.
    combo_reset(control->box);
    if (dialog_view.show_items != nullptr) {
        dialog_view.show_items(slot_of(*control));
    }
    show_text(*control);
    if (control->box.list_open) {
        follow_open_list();
    }
}

void platform_list_add(uint32_t id, const char* text) {
    Control* const control = find(id);
    if (!is_combo(control)) {
        return;
    }
    // A full list returns -1 and the view is not told; otherwise the view gets the index, which
    // for a sorted list may lie before the last item.
    const int32_t index = combo_add(control->box, text);
    if (index >= 0 && dialog_view.show_item_added != nullptr) {
        dialog_view.show_item_added(slot_of(*control), index, text);
    }
    if (control->box.list_open) {
        follow_open_list();
    }
}

int32_t platform_list_selection(uint32_t id) {
    const Control* const control = find(id);
    // An unknown id reads as no selection.
    return control != nullptr ? control->box.selection : no_selection;
}

bool platform_list_item_text(uint32_t id, int32_t index, char* buffer) {
    const Control* const control = find(id);
    // False for an unknown id or an index outside the list; buffer needs room for 256 bytes, as
    // combo_copy_text writes up to 255 bytes and a terminator.
    if (control == nullptr || index < 0 ||
        static_cast<uint32_t>(index) >= control->box.item_count) {
        return false;
    }
    combo_copy_text(buffer, control->box.items[index]);
    return true;
}

bool platform_is_button_checked(uint32_t id) {
    const Control* const control = find(id);
    return control != nullptr && control->checked;
}

void platform_check_button(uint32_t id, bool checked) {
    Control* const control = find(id);
    if (control != nullptr) {
        check_button(*control, checked);
    }
}

void platform_check_radio_button(uint32_t first, uint32_t last, uint32_t id) {
    // Each control whose id lies in first..last is checked when it is `id` and unchecked
    // otherwise, in layout order and without a notification; an `id` outside the range unchecks
    // them all.
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        const uint32_t other = dialog.controls[i].id;
        if (other >= first && other <= last) {
            platform_check_button(other, other == id);
        }
    }
}

PlatformHandle platform_get_menu() {
    return menu_handle;
}

void platform_check_menu_item(PlatformHandle menu, uint32_t id, uint32_t check) {
    const int32_t index = dialog_model_menu_index(id);
    // Another menu handle, or a command that is not in the menu, changes nothing; only the
    // menu_checked bit of `check` counts.
    if (menu != menu_handle || index < 0) {
        return;
    }
    dialog.menu_checks[index] = (check & menu_checked) != 0;
    if (dialog_view.show_menu_check != nullptr) {
        dialog_view.show_menu_check(static_cast<uint32_t>(index), dialog.menu_checks[index]);
    }
}

uint32_t platform_message_box(const char* text, const char* caption, uint32_t style) {
    // The focus is lent before the box runs; without a view function the answer is answer_ok.
    lend_focus_to_other_window();
    return dialog_view.run_message_box != nullptr
               ? dialog_view.run_message_box(text, caption, style)
               : answer_ok;
}
