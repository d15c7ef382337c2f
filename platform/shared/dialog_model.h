// The calculator dialog as every front end that draws its own controls keeps it: the
// controls of the layout table with their state (text, list, selection, check, enabled,
// focus, open list), the menu's check marks and the dialog's lifetime, the
// notifications the dialog procedure receives, and the user's gestures in the order of
// the real controls. It implements platform/platform.h once for all such front ends.
//
// The model holds the truth; a front end shows it through a DialogView, a table of
// functions the front end defines as `dialog_view` (chosen at link time, like the
// platform itself). A view keeps no state the model lacks: it draws what the model
// says, and turns its toolkit's input into the gestures below. Any function of the
// view may be null: the in-memory dialog draws nothing at all.
//
// Every notification is delivered synchronously through the dialog procedure given to
// platform_create_dialog. A gesture does something only while the dialog is shown and
// the program has not posted its quit message.
#ifndef VIDOMAT_PLATFORM_SHARED_DIALOG_MODEL_H
#define VIDOMAT_PLATFORM_SHARED_DIALOG_MODEL_H

#include "platform/platform.h"
#include "platform/shared/combo_box.h"
#include "platform/shared/dialog_focus.h"
#include "shell/dialog_layout.h"

#include <cstdint>

constexpr uint32_t model_max_controls = 48;
constexpr uint32_t model_max_menu_items = 8;

struct ModelControl {
    const ControlLayout* layout;
    uint32_t id; // 0 for the texts without one
    ControlKind kind;
    bool enabled;
    bool tab_stop;
    bool checked;
    // A combo box's text, list, selection and open list; for every other control its
    // caption.
    ComboBox box;
};

struct DialogModel {
    DialogProcedure procedure;
    bool created;
    bool shown;
    bool ended;
    bool frame_destroyed;
    bool quit_posted;
    uint32_t exit_code;
    DialogFocus focus;
    // The control whose open list the view shows, plus one (0: none).
    uint32_t list_shown;
    bool menu_checks[model_max_menu_items];
    uint32_t control_count;
    // Last, so that a new dialog need not clear the controls' texts (most of its size).
    ModelControl controls[model_max_controls];
};

// What a front end draws. `slot` is a control's index in the layout table (and in
// DialogModel::controls).
struct DialogView {
    // The dialog was made: the view builds its windows from the model's controls.
    void (*create)();
    // The dialog goes (its frame window is destroyed): the view's windows go too.
    void (*destroy)();
    // The dialog's window shows (true) or hides.
    void (*show_dialog)(bool shown);
    // A control's text as the model holds it; `select_all`: all of it selected, as after
    // a choice from the list or a key that moved through it.
    void (*show_text)(uint32_t slot, const char* text, bool select_all);
    // A combo box's list, all of it anew, or one item the program added at `index`.
    void (*show_items)(uint32_t slot);
    void (*show_item_added)(uint32_t slot, int32_t index, const char* text);
    void (*show_checked)(uint32_t slot, bool checked);
    void (*show_enabled)(uint32_t slot, bool enabled);
    // The toolkit's keyboard focus goes to the control (model_no_slot: to no control).
    void (*give_focus)(uint32_t slot);
    // The open list of a drop-down combo box shows, marking its selection; the selection
    // changed while it shows; it closes.
    void (*open_list)(uint32_t slot);
    void (*show_list_selection)(uint32_t slot);
    void (*close_list)();
    // The check mark of menu item `index` of the layout's menu.
    void (*show_menu_check)(uint32_t index, bool checked);
    // The boxes, once the model has let another window take the focus: the answer
    // (answer_ok, answer_yes, answer_no), and the About box.
    uint32_t (*run_message_box)(const char* text, const char* caption, uint32_t style);
    void (*run_about_box)();
};

constexpr uint32_t model_no_slot = UINT32_MAX;

// Each front end that uses the model defines its view.
extern const DialogView dialog_view;

// --- The state, for views and inspection ----------------------------------------------
const DialogModel& dialog_model();
// A control by its id, or nullptr.
const ModelControl* dialog_model_find(uint32_t id);
uint32_t dialog_model_slot(const ModelControl& control);
// The control with an open drop-down list, or nullptr (also while the user cannot act).
const ModelControl* dialog_model_open_list();
// The enabled drop-down combo box with the focus, while the user can act, or nullptr:
// the keys of a list go there.
const ModelControl* dialog_model_focused_drop_down();
// The menu item index of a command, or -1.
int32_t dialog_model_menu_index(uint32_t command);
// Created, shown, not ended, not destroyed and no quit posted.
bool dialog_model_user_can_act();
// Back to the state before any dialog was created, as for a new process.
void dialog_model_reset();

// --- Gestures -------------------------------------------------------------------------
// A gesture on a control the user cannot reach (unknown, disabled, or the dialog not
// usable) does nothing. While a drop-down list is open, the mouse press of a gesture
// only closes the list (10, 8, and the list selects again what it selected when it
// opened), and the gesture ends there; `dialog_model_press` and the other pressing
// gestures return false then.

// The mouse is pressed on a control: a click into the dialog (a focus another window
// took comes back), then the focus moves to the control.
bool dialog_model_press(uint32_t id);
// The same on the edit part of a combo box; false for any other control.
bool dialog_model_press_field(uint32_t id);
// The mouse is pressed on a radio button or check box and released: the focus moves on
// the press; on the release an auto radio button checks itself and unchecks the others
// of its group, a check box flips, and the dialog hears of the click (0).
bool dialog_model_press_button(uint32_t id);
void dialog_model_release_button(uint32_t id);
// The arrow of a drop-down combo box is pressed: the focus moves there and the list opens.
bool dialog_model_press_arrow(uint32_t id);
// An item of the open list is clicked, or the mouse goes down outside it, which closes
// it without a choice.
void dialog_model_choose(uint32_t id, int32_t index);
// True when a list was open.
bool dialog_model_click_outside_list();
// A click into the dialog's empty face, title or menu bar.
void dialog_model_click_into_dialog();
// A menu item is chosen, the close box clicked: each first a click into the dialog.
void dialog_model_menu(uint32_t command);
void dialog_model_close_box();
// The view shows the open list as the model has it, after input the toolkit handled
// itself (a key the open list passed on to its edit part).
void dialog_model_show_open_list();
// A key pressed wherever the focus is (accelerator_command): true when it is one of the
// accelerator table's keys, which the dialog hears of (1) unless it stands for a menu
// item while a list is open.
bool dialog_model_key(uint16_t key, bool virtual_key, uint8_t modifiers);
// The keys of a drop-down list on combo box `id`: a step through the list, and F4,
// Alt+Down or Alt+Up, which opens the list or closes it keeping what the keys selected.
void dialog_model_key_step(uint32_t id, ComboStep step);
void dialog_model_key_flip(uint32_t id);
// The user's edit of a combo box's text: the bytes from `start` to `end` give way to
// `count` bytes of `insert` (combo_edit_text).
void dialog_model_edit(uint32_t id, uint32_t start, uint32_t end, const char* insert,
                       uint32_t count);
// The user pastes `text` over the whole text of combo box `id` in one edit, without a
// click into it: from the clipboard after a click that selected all (memory_paste), or
// as a file dropped onto the dialog, which leaves the focus where it is. The edit is
// reported as any other (combo_edit_text) and the view shows the text. False, doing
// nothing, when the user cannot reach the control or a list is open; an empty text over
// an empty one changes nothing and says nothing.
bool dialog_model_paste(uint32_t id, const char* text);
// A toolkit that edits the text itself: the text is now `text` (Windows-1252); the
// report of the change (combo_report_edit, `cut` by the width rule) may come later.
void dialog_model_take_text(uint32_t id, const char* text);
void dialog_model_report_edit(uint32_t id, bool cut);

#endif
