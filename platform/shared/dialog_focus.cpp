/*
 * Moves the keyboard focus and raises the combo box notifications a move causes: the new focus is
 * recorded before the old combo box rolls up and reports its loss, and a focus lent to another
 * window is kept for the next click into the dialog.
 */
#include "platform/shared/dialog_focus.h"

#include "platform/platform.h"

void focus_move(DialogFocus& focus, uint32_t id, const FocusHooks& hooks) {
    const uint32_t old = focus.focus;
    focus.saved_focus = focus_none;
    if (old == id) {
        return;
    }
    focus.focus = id;
    if (hooks.is_combo(old)) {
        hooks.roll_up(old);
        hooks.notify(old, notify_kill_focus);
    }
    // A handler of the loss may have moved the focus on already.
    if (hooks.is_combo(id) && focus.focus == id) {
        hooks.notify(id, notify_set_focus);
    }
}

void focus_lend(DialogFocus& focus, const FocusHooks& hooks) {
    const uint32_t old = focus.focus;
    if (old == focus_none) {
        return;
    }
    focus_move(focus, focus_none, hooks);
    // Set after the move, because focus_move clears saved_focus.
    focus.saved_focus = old;
}

void focus_click_into_dialog(DialogFocus& focus, const FocusHooks& hooks) {
    if (focus.focus == focus_none && focus.saved_focus != focus_none) {
        focus_move(focus, focus.saved_focus, hooks);
    }
}
