// What the user does on the page, as the dialog model's gestures: the page's JavaScript
// calls these for its input events (pointer presses and clicks, keys, edits of a combo
// box's text), each to its end before the event returns, unless a message box or the
// About box waits for its answer meanwhile. Texts come as UTF-8 and go in as
// Windows-1252.
#include "platform/shared/dialog_model.h"
#include "platform/shared/text_encoding.h"
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <cstring>
#include <string>

extern "C" {

EMSCRIPTEN_KEEPALIVE int web_press_field(uint32_t id) {
    return dialog_model_press_field(id) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int web_press_arrow(uint32_t id) {
    const ModelControl* const control = dialog_model_find(id);
    return control != nullptr && dialog_model_user_can_act() && !control->box.list_open &&
                   dialog_model_press_arrow(id)
               ? 1
               : 0;
}

EMSCRIPTEN_KEEPALIVE int web_press_button(uint32_t id) {
    return dialog_model_press_button(id) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_release_button(uint32_t id) {
    if (dialog_model_user_can_act()) {
        dialog_model_release_button(id);
    }
}

EMSCRIPTEN_KEEPALIVE void web_choose(uint32_t id, int32_t index) {
    if (dialog_model_open_list() != nullptr) {
        dialog_model_choose(id, index);
    }
}

EMSCRIPTEN_KEEPALIVE int web_click_outside_list() {
    return dialog_model_click_outside_list() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void web_click_into_dialog() {
    dialog_model_click_into_dialog();
}

EMSCRIPTEN_KEEPALIVE void web_menu(uint32_t command) {
    dialog_model_menu(command);
}

EMSCRIPTEN_KEEPALIVE void web_close_box() {
    dialog_model_close_box();
}

// A key of the accelerator table, wherever the focus is: true when it was one.
EMSCRIPTEN_KEEPALIVE int web_key(uint32_t key, int virtual_key, uint32_t modifiers) {
    return dialog_model_key(static_cast<uint16_t>(key), virtual_key != 0,
                            static_cast<uint8_t>(modifiers))
               ? 1
               : 0;
}

// The drop-down combo box whose list the keys move through: the one with the focus,
// or 0.
EMSCRIPTEN_KEEPALIVE uint32_t web_focused_drop_down() {
    const ModelControl* const control = dialog_model_focused_drop_down();
    return control != nullptr ? control->id : 0;
}

EMSCRIPTEN_KEEPALIVE void web_key_step(uint32_t id, uint32_t step) {
    if (step <= combo_step_page_up) {
        dialog_model_key_step(id, static_cast<ComboStep>(step));
    }
}

EMSCRIPTEN_KEEPALIVE void web_key_flip(uint32_t id) {
    dialog_model_key_flip(id);
}

// The user's edit of a combo box's text: the characters from `start` to `end` (one
// byte each in Windows-1252) give way to `insert`. The page then shows the text the
// model holds, the caret after what went in.
EMSCRIPTEN_KEEPALIVE void web_edit(uint32_t id, uint32_t start, uint32_t end, const char* insert) {
    const ModelControl* const control = dialog_model_find(id);
    if (control == nullptr || !control_is_combo(control->kind) || !control->enabled ||
        !dialog_model_user_can_act()) {
        return;
    }
    const std::string text = utf8_to_windows1252(insert != nullptr ? insert : "");
    const uint32_t before = static_cast<uint32_t>(std::strlen(control->box.text));
    end = end < before ? end : before;
    start = start < end ? start : end;
    dialog_model_edit(id, start, end, text.data(), static_cast<uint32_t>(text.size()));
    const uint32_t after = static_cast<uint32_t>(std::strlen(control->box.text));
    const uint32_t kept = before - (end - start);
    const uint32_t caret = start + (after > kept ? after - kept : 0);
    web_show_edited_text(dialog_model_slot(*control), caret < after ? caret : after);
    dialog_model_show_open_list();
}

} // extern "C"
