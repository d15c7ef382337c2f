// The in-memory dialog: the dialog model (platform/shared/dialog_model.h) with a view
// that draws nothing, and the user's actions of memory_dialog.h played as its gestures.
#include "platform/memory/memory_dialog.h"

#include "platform/memory/memory_fault_hookup.h"
#include "platform/platform.h"
#include "platform/shared/dialog_model.h"
#include "shell/control_ids.h"
#include "shell/dialog_layout.h"

#include <cstring>
#include <vector>

namespace {

static_assert(memory_no_focus == focus_none, "the same 'no control'");

// What outlives a restart of the calculator.
std::vector<MemoryMessageBox> message_log;
uint32_t about_count = 0;
bool answer_yes_next = false;

// The in-memory dialog draws nothing: its view only closes the files an earlier run
// left open, logs the boxes and answers them as prepared.
void begin_run() {
    // A new calculator run: whatever an earlier run left open ends with it.
    memory_close_files();
}

uint32_t log_message_box(const char* text, const char* caption, uint32_t style) {
    message_log.push_back(MemoryMessageBox{caption, text, style});
    if ((style & 0xF) != box_yes_no) {
        return answer_ok;
    }
    const bool yes = answer_yes_next;
    answer_yes_next = false;
    return yes ? answer_yes : answer_no;
}

void count_about_box() {
    ++about_count;
}

const ModelControl* find(uint32_t id) {
    return dialog_model_find(id);
}

// The user is still typing into the control.
bool typing_into(uint32_t id) {
    return dialog_model().focus.focus == id && dialog_model_user_can_act();
}

// The user's edit of the text (dialog_model_edit); typing a byte at the end of the text,
// where a field of 255 characters takes nothing and says nothing.
void type_byte(uint32_t id, char c) {
    const uint32_t length = static_cast<uint32_t>(std::strlen(find(id)->box.text));
    if (length + 1 >= combo_text_capacity) {
        return;
    }
    dialog_model_edit(id, length, length, &c, 1);
}

// Replacing the selected whole text by one typed byte, or by nothing (Delete).
void replace_all(uint32_t id, const char* insert, uint32_t count) {
    dialog_model_edit(id, 0, static_cast<uint32_t>(std::strlen(find(id)->box.text)), insert, count);
}

void type_text(uint32_t id, const char* text) {
    for (; *text != '\0' && typing_into(id); ++text) {
        type_byte(id, *text);
    }
}

} // namespace

extern const DialogView dialog_view = {
    begin_run, nullptr, nullptr, nullptr, nullptr, nullptr,         nullptr,         nullptr,
    nullptr,   nullptr, nullptr, nullptr, nullptr, log_message_box, count_about_box,
};

// --- User actions ---------------------------------------------------------------------

void memory_focus(uint32_t id) {
    dialog_model_press(id);
}

void memory_type(uint32_t id, const char* text) {
    if (dialog_model_press_field(id)) {
        type_text(id, text);
    }
}

void memory_backspace(uint32_t id, uint32_t count) {
    if (!dialog_model_press_field(id)) {
        return;
    }
    for (; count > 0 && typing_into(id); --count) {
        const uint32_t length = static_cast<uint32_t>(std::strlen(find(id)->box.text));
        if (length == 0) {
            return; // Backspace on an empty text changes nothing and says nothing
        }
        dialog_model_edit(id, length - 1, length, "", 0);
    }
}

void memory_replace(uint32_t id, const char* text) {
    if (!dialog_model_press_field(id) || dialog_model().focus.focus != id) {
        return;
    }
    // Selecting says nothing; the first byte typed (or Delete) replaces the selection.
    if (*text == '\0') {
        if (find(id)->box.text[0] != '\0') {
            replace_all(id, "", 0);
        }
        return;
    }
    replace_all(id, text, 1);
    type_text(id, text + 1);
}

void memory_paste(uint32_t id, const char* text) {
    if (dialog_model_press_field(id) && dialog_model().focus.focus == id) {
        dialog_model_paste(id, text);
    }
}

bool memory_choose(uint32_t id, const char* text) {
    const ModelControl* const control = find(id);
    if (control == nullptr || control->kind != kind_drop_down_combo ||
        combo_find_item(control->box, text) == combo_no_selection) {
        return false;
    }
    if (dialog_model_press_arrow(id)) {
        // The user clicks the item as the open list shows it.
        dialog_model_choose(id, combo_find_item(control->box, text));
    }
    return true;
}

void memory_dropdown(uint32_t id) {
    if (dialog_model_press_arrow(id)) {
        dialog_model_choose(id, combo_no_selection);
    }
}

void memory_click(uint32_t id) {
    if (dialog_model_press_button(id)) {
        dialog_model_release_button(id);
    }
}

void memory_menu(uint32_t command) {
    dialog_model_menu(command);
}

void memory_key_enter() {
    dialog_model_key(virtual_key_return, true, 0);
}

void memory_key_escape() {
    dialog_model_key(virtual_key_escape, true, 0);
}

void memory_key_about() {
    dialog_model_key('/', false, accelerator_alt);
}

void memory_close_box() {
    dialog_model_close_box();
}

void memory_key_step(ComboStep step) {
    const ModelControl* const control = dialog_model_focused_drop_down();
    if (control != nullptr) {
        dialog_model_key_step(control->id, step);
    }
}

void memory_key_f4() {
    const ModelControl* const control = dialog_model_focused_drop_down();
    if (control != nullptr) {
        dialog_model_key_flip(control->id);
    }
}

void memory_click_empty_spot() {
    if (dialog_model_user_can_act() && !dialog_model_click_outside_list()) {
        dialog_model_click_into_dialog();
    }
}

// --- Inspection -----------------------------------------------------------------------

const char* memory_field_text(uint32_t id) {
    const ModelControl* const control = find(id);
    return control != nullptr ? control->box.text : "";
}

uint32_t memory_list_count(uint32_t id) {
    const ModelControl* const control = find(id);
    return control != nullptr ? control->box.item_count : 0;
}

const char* memory_list_item(uint32_t id, uint32_t index) {
    const ModelControl* const control = find(id);
    return control != nullptr && index < control->box.item_count ? control->box.items[index]
                                                                 : nullptr;
}

int32_t memory_selection(uint32_t id) {
    const ModelControl* const control = find(id);
    return control != nullptr ? control->box.selection : combo_no_selection;
}

bool memory_checked(uint32_t id) {
    const ModelControl* const control = find(id);
    return control != nullptr && control->checked;
}

bool memory_enabled(uint32_t id) {
    const ModelControl* const control = find(id);
    return control != nullptr && control->enabled;
}

bool memory_menu_checked(uint32_t command) {
    const int32_t index = dialog_model_menu_index(command);
    return index >= 0 && dialog_model().menu_checks[index];
}

bool memory_list_open() {
    return dialog_model_open_list() != nullptr;
}

uint32_t memory_focus_owner() {
    return dialog_model().focus.focus;
}

bool memory_written_by_program(uint32_t id) {
    const ModelControl* const control = find(id);
    return control != nullptr && control->box.text_by_program;
}

uint32_t memory_message_count() {
    return static_cast<uint32_t>(message_log.size());
}

const MemoryMessageBox& memory_message(uint32_t index) {
    return message_log.at(index);
}

uint32_t memory_about_count() {
    return about_count;
}

bool memory_running() {
    return dialog_model().created && !dialog_model().quit_posted;
}

uint32_t memory_exit_code() {
    return dialog_model().exit_code;
}

bool memory_dialog_shown() {
    return dialog_model().shown;
}

bool memory_dialog_ended() {
    return dialog_model().ended;
}

// --- Preparation ----------------------------------------------------------------------

void memory_answer_next_yes_no(bool yes) {
    answer_yes_next = yes;
}

void memory_forget_messages() {
    message_log.clear();
}

void memory_reset() {
    memory_close_files();
    dialog_model_reset();
}
