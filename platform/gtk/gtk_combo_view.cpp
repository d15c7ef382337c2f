// The GTK view's combo boxes: the model's combo box state shown on VidomatComboBox
// widgets (gtk_combo_box.h), and what the user does on them turned into the model's
// gestures, so that the dialog procedure sees what the Win32 controls send, in the same
// order. The open list is the one the model says (DialogModel::list_shown).
#include "platform/gtk/gtk_view.h"

#include "platform/shared/edit_width.h"

namespace {

const ModelControl& model_of(uint32_t slot) {
    return dialog_model().controls[slot];
}

VidomatComboBox* combo_in(uint32_t slot) {
    GtkWidget* const widget = gtk_view.controls[slot].widget;
    return widget != nullptr && VIDOMAT_IS_COMBO_BOX(widget) ? VIDOMAT_COMBO_BOX(widget) : nullptr;
}

// The combo box whose list the model shows, or nullptr.
VidomatComboBox* shown_list_owner() {
    const uint32_t shown = dialog_model().list_shown;
    return shown != 0 ? combo_in(shown - 1) : nullptr;
}

void on_press(uint32_t id) {
    if (dialog_model_user_can_act()) {
        dialog_model_press(id);
    }
}

void on_press_arrow(uint32_t id) {
    const ModelControl* const control = dialog_model_find(id);
    if (control != nullptr && dialog_model_user_can_act() && !control->box.list_open) {
        dialog_model_press_arrow(id);
    }
}

void on_choose(uint32_t id, int32_t index) {
    if (shown_list_owner() != nullptr) {
        dialog_model_choose(id, index);
    }
}

void on_click_outside(uint32_t) {
    dialog_model_click_outside_list();
}

// While a list is open it holds the keyboard: its keys go to the combo box, the
// accelerators to the dialog, and typing to the edit part. An accelerator leaves the
// list open, unless its command takes the focus away.
void on_list_key(uint32_t, GdkEventKey* event) {
    VidomatComboBox* const owner = shown_list_owner();
    const uint32_t shown = dialog_model().list_shown;
    if (!gtk_accelerator(event) && owner != nullptr && dialog_model_user_can_act() &&
        !gtk_combo_list_key(gtk_id(shown - 1), event) && !gtk_focus_key(event)) {
        vidomat_combo_box_type_key(owner, event);
    }
    dialog_model_show_open_list();
}

uint32_t on_fitting(uint32_t id, const char* text, uint32_t start, uint32_t count) {
    const ModelControl* const control = dialog_model_find(id);
    const uint32_t limit = control != nullptr ? control->box.width_limit : 0;
    return limit == 0 ? count : edit_fitting_count(text, start, count, limit);
}

void on_take_text(uint32_t id, const char* text) {
    dialog_model_take_text(id, text);
}

void on_edit(uint32_t id, bool cut) {
    dialog_model_report_edit(id, cut);
}

const VidomatComboBoxHandlers handlers = {
    on_press,    on_press_arrow, on_choose,    on_click_outside,
    on_list_key, on_fitting,     on_take_text, on_edit,
};

} // namespace

GtkWidget* gtk_combo_make(uint32_t id, ControlKind kind) {
    return vidomat_combo_box_new(id, kind == kind_drop_down_combo, &handlers);
}

GtkWidget* gtk_combo_entry(uint32_t slot) {
    VidomatComboBox* const combo = combo_in(slot);
    return combo != nullptr ? vidomat_combo_box_get_entry(combo) : nullptr;
}

void gtk_combo_show_text(uint32_t slot, const char* text, bool select_all) {
    VidomatComboBox* const combo = combo_in(slot);
    if (combo != nullptr) {
        vidomat_combo_box_set_text(combo, text, select_all);
    }
}

void gtk_combo_show_items(uint32_t slot) {
    VidomatComboBox* const combo = combo_in(slot);
    if (combo == nullptr) {
        return;
    }
    const ComboBox& box = model_of(slot).box;
    vidomat_combo_box_clear_items(combo);
    for (uint32_t i = 0; i < box.item_count; ++i) {
        vidomat_combo_box_insert_item(combo, -1, box.items[i]);
    }
}

void gtk_combo_show_item_added(uint32_t slot, int32_t index, const char* text) {
    VidomatComboBox* const combo = combo_in(slot);
    if (combo != nullptr) {
        vidomat_combo_box_insert_item(combo, index, text);
    }
}

void gtk_combo_show_list_selection(uint32_t slot) {
    VidomatComboBox* const combo = combo_in(slot);
    if (combo != nullptr) {
        vidomat_combo_box_select_item(combo, model_of(slot).box.selection);
    }
}

// As many lines as the combo box says the open list shows (its items, up to its room),
// so that the page keys step by what is seen; one empty line for an empty list. A scroll
// bar only when the list holds more items than it shows.
void gtk_combo_open_list(uint32_t slot) {
    VidomatComboBox* const combo = combo_in(slot);
    if (combo == nullptr) {
        return;
    }
    const ComboBox& box = model_of(slot).box;
    const uint32_t lines = box.item_count > 0 && box.page_rows > 0 ? box.page_rows : 1;
    vidomat_combo_box_popup(combo, lines, box.item_count > box.page_rows, box.selection);
}

// The model no longer shows a list: whichever is open closes.
void gtk_combo_close_list() {
    for (uint32_t slot = 0; slot < dialog_model().control_count; ++slot) {
        VidomatComboBox* const combo = combo_in(slot);
        if (combo != nullptr) {
            vidomat_combo_box_popdown(combo);
        }
    }
}

// Down, Up, PageDown and PageUp move through the list, F4 and Alt+Down or Alt+Up open
// and close it.
bool gtk_combo_list_key(uint32_t id, const GdkEventKey* event) {
    const guint modifiers = event->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK);
    const bool down = event->keyval == GDK_KEY_Down || event->keyval == GDK_KEY_KP_Down;
    const bool up = event->keyval == GDK_KEY_Up || event->keyval == GDK_KEY_KP_Up;
    if ((event->keyval == GDK_KEY_F4 && modifiers == 0) ||
        ((down || up) && modifiers == GDK_MOD1_MASK)) {
        dialog_model_key_flip(id);
        return true;
    }
    if (modifiers != 0) {
        return false;
    }
    ComboStep step = combo_step_down;
    switch (event->keyval) {
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        step = combo_step_down;
        break;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        step = combo_step_up;
        break;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
        step = combo_step_page_down;
        break;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
        step = combo_step_page_up;
        break;
    default:
        return false;
    }
    dialog_model_key_step(id, step);
    return true;
}
