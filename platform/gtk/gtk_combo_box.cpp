// The combo boxes of the GTK front end: a GtkEntry, an arrow button and a popup list,
// drawn like the Win32 control and showing the state the dialog model keeps
// (platform/shared/combo_box.h), so that the dialog procedure sees what the Win32
// controls send, in the same order:
// - GtkEntry makes the user's edits itself and reports each one, a replaced selection or
//   a paste included, with one "changed"; that becomes 6 and 5. Its "changed" on the
//   program's own writes never reaches the dialog.
// - The width rule of the fields that do not scroll cuts the insertion in "insert-text",
//   before the entry takes it.
// - The list holds the pointer and keyboard while it is open, so that a click elsewhere
//   only closes it (10, 8) as on Win32, and Enter and Escape still reach the dialog.
#include "platform/gtk/gtk_view.h"

#include "platform/shared/edit_width.h"
#include "platform/shared/win32_metrics.h"

#include <cstring>

namespace {

GtkControl& control_of(gpointer data) {
    return *static_cast<GtkControl*>(data);
}

const ModelControl& model_of(uint32_t slot) {
    return dialog_model().controls[slot];
}

// The control whose list the popup shows, or nullptr.
GtkControl* popup_owner() {
    const uint32_t shown = dialog_model().list_shown;
    return shown != 0 ? &gtk_view.controls[shown - 1] : nullptr;
}

// --- The entry --------------------------------------------------------------------------

gboolean on_entry_press(GtkWidget*, GdkEventButton* event, gpointer data) {
    if (event->type == GDK_BUTTON_PRESS && event->button == 1 && dialog_model_user_can_act()) {
        dialog_model_press(gtk_id(gtk_slot(control_of(data))));
    }
    return FALSE;
}

gboolean on_arrow_press(GtkWidget*, GdkEventButton* event, gpointer data) {
    const uint32_t slot = gtk_slot(control_of(data));
    if (event->type == GDK_BUTTON_PRESS && event->button == 1 && dialog_model_user_can_act() &&
        !model_of(slot).box.list_open) {
        dialog_model_press_arrow(gtk_id(slot));
    }
    return TRUE;
}

// The width rule: the inserted text loses its last characters until the text fits.
void on_entry_insert(GtkEditable* editable, gchar* text, gint length, gint* position,
                     gpointer data) {
    GtkControl& control = control_of(data);
    const uint32_t slot = gtk_slot(control);
    const uint32_t limit = model_of(slot).box.width_limit;
    if (gtk_view.program_writes || limit == 0) {
        return;
    }
    const std::string before = gtk_from_utf8(gtk_entry_get_text(GTK_ENTRY(editable)));
    const std::string insert =
        gtk_from_utf8(std::string(text, static_cast<size_t>(length)).c_str());
    const uint32_t start = static_cast<uint32_t>(*position);
    const std::string after = before.substr(0, start) + insert + before.substr(start);
    const uint32_t count = static_cast<uint32_t>(insert.size());
    const uint32_t fitting = edit_fitting_count(after.c_str(), start, count, limit);
    if (fitting == count) {
        return;
    }
    g_signal_stop_emission_by_name(editable, "insert-text");
    control.cut_in_change = true;
    if (fitting > 0) {
        const std::string kept = gtk_to_utf8(insert.substr(0, fitting).c_str());
        g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(on_entry_insert),
                                        data);
        gtk_editable_insert_text(editable, kept.c_str(), static_cast<gint>(kept.size()), position);
        g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(on_entry_insert),
                                          data);
    } else if (control.report_pending) {
        control.pending_cut = true; // the pending report of this edit carries the refusal
    } else if (!control.deleted_in_change) {
        // Nothing changed, so the entry says nothing; the real field still reports the
        // refused change.
        control.cut_in_change = false;
        dialog_model_report_edit(gtk_id(slot), true);
    }
}

void on_entry_delete(GtkEditable*, gint, gint, gpointer data) {
    if (!gtk_view.program_writes) {
        control_of(data).deleted_in_change = true;
    }
}

gboolean report_pending_edit(gpointer data) {
    GtkControl& control = control_of(data);
    control.report_pending = false;
    dialog_model_report_edit(gtk_id(gtk_slot(control)), control.pending_cut);
    return G_SOURCE_REMOVE;
}

void on_entry_changed(GtkEditable* editable, gpointer data) {
    GtkControl& control = control_of(data);
    const bool cut = control.cut_in_change;
    const bool deleted = control.deleted_in_change;
    control.cut_in_change = false;
    control.deleted_in_change = false;
    if (gtk_view.program_writes) {
        return;
    }
    const uint32_t id = gtk_id(gtk_slot(control));
    dialog_model_take_text(id, gtk_from_utf8(gtk_entry_get_text(GTK_ENTRY(editable))).c_str());
    if (control.report_pending) {
        control.pending_cut = control.pending_cut || cut;
        return;
    }
    if (deleted) {
        // Before any further input: the idle runs ahead of the next event.
        control.report_pending = true;
        control.pending_cut = cut;
        g_idle_add_full(G_PRIORITY_HIGH, report_pending_edit, &control, nullptr);
        return;
    }
    dialog_model_report_edit(id, cut);
}

GtkWidget* make_entry(GtkControl& control) {
    GtkWidget* const entry = gtk_entry_new();
    gtk_entry_set_max_length(GTK_ENTRY(entry), static_cast<gint>(combo_text_capacity - 1));
    gtk_entry_set_width_chars(GTK_ENTRY(entry), 1);
    gtk_entry_set_has_frame(GTK_ENTRY(entry), TRUE);
    g_signal_connect(entry, "button-press-event", G_CALLBACK(on_entry_press), &control);
    g_signal_connect(entry, "insert-text", G_CALLBACK(on_entry_insert), &control);
    g_signal_connect(entry, "delete-text", G_CALLBACK(on_entry_delete), &control);
    g_signal_connect(entry, "changed", G_CALLBACK(on_entry_changed), &control);
    return entry;
}

// --- The popup list ---------------------------------------------------------------------

gboolean on_popup_press(GtkWidget* popup, GdkEventButton* event, gpointer) {
    if (event->type != GDK_BUTTON_PRESS) {
        return TRUE;
    }
    GtkAllocation allocation;
    gtk_widget_get_allocation(popup, &allocation);
    gint left = 0;
    gint top = 0;
    gdk_window_get_origin(gtk_widget_get_window(popup), &left, &top);
    const bool inside = event->x_root >= left && event->x_root < left + allocation.width &&
                        event->y_root >= top && event->y_root < top + allocation.height;
    if (inside) {
        return FALSE;
    }
    dialog_model_click_outside_list(); // the click itself is swallowed
    return TRUE;
}

gboolean on_list_press(GtkWidget* list, GdkEventButton* event, gpointer) {
    GtkControl* const control = popup_owner();
    if (event->type != GDK_BUTTON_PRESS || event->button != 1 || control == nullptr ||
        event->window != gtk_tree_view_get_bin_window(GTK_TREE_VIEW(list))) {
        return TRUE;
    }
    GtkTreePath* path = nullptr;
    if (gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(list), static_cast<gint>(event->x),
                                      static_cast<gint>(event->y), &path, nullptr, nullptr,
                                      nullptr)) {
        const int32_t index = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
        dialog_model_choose(gtk_id(gtk_slot(*control)), index);
    }
    return TRUE;
}

// While a list is open it holds the keyboard: its keys go to the combo box, the
// accelerators to the dialog, and typing to the edit part.
gboolean on_popup_key(GtkWidget*, GdkEventKey* event, gpointer) {
    GtkControl* const control = popup_owner();
    // An accelerator leaves the list open, unless its command takes the focus away.
    if (!gtk_accelerator(event) && control != nullptr && control->entry != nullptr &&
        dialog_model_user_can_act() && !gtk_combo_list_key(gtk_id(gtk_slot(*control)), event) &&
        !gtk_focus_key(event)) {
        gtk_widget_event(control->entry, reinterpret_cast<GdkEvent*>(event));
    }
    dialog_model_show_open_list();
    return TRUE;
}

// As many lines as the combo box says the open list shows (its items, up to its room),
// so that the page keys step by what is seen; one empty line for an empty list.
int list_height(const ComboBox& box) {
    const int lines = box.item_count > 0 && box.page_rows > 0 ? static_cast<int>(box.page_rows) : 1;
    return lines * win32_list_line_height + win32_list_border_height;
}

void set_list_size(int width, int height) {
    GtkScrolledWindow* const scroller = GTK_SCROLLED_WINDOW(gtk_view.popup_scroller);
    gtk_scrolled_window_set_min_content_height(scroller, -1);
    gtk_scrolled_window_set_max_content_height(scroller, height - win32_list_border_height);
    gtk_scrolled_window_set_min_content_height(scroller, height - win32_list_border_height);
    gtk_widget_set_size_request(gtk_view.popup, width, height);
    gtk_window_resize(GTK_WINDOW(gtk_view.popup), width, height);
}

} // namespace

GtkWidget* gtk_combo_make(GtkControl& control, ControlKind kind) {
    control.entry = make_entry(control);
    if (kind != kind_drop_down_combo) {
        return control.entry;
    }
    GtkWidget* const widget = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_style_context_add_class(gtk_widget_get_style_context(widget), "combo");
    gtk_widget_set_hexpand(control.entry, TRUE);
    control.arrow = gtk_button_new_from_icon_name("pan-down-symbolic", GTK_ICON_SIZE_MENU);
    gtk_widget_set_size_request(control.arrow, win32_combo_arrow_width, -1);
    gtk_widget_set_can_focus(control.arrow, FALSE);
    g_signal_connect(control.arrow, "button-press-event", G_CALLBACK(on_arrow_press), &control);
    gtk_box_pack_start(GTK_BOX(widget), control.entry, TRUE, TRUE, 0);
    gtk_box_pack_start(GTK_BOX(widget), control.arrow, FALSE, FALSE, 0);
    control.store = gtk_list_store_new(1, G_TYPE_STRING);
    return widget;
}

void gtk_combo_make_popup() {
    gtk_view.popup = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_type_hint(GTK_WINDOW(gtk_view.popup), GDK_WINDOW_TYPE_HINT_COMBO);
    gtk_window_set_transient_for(GTK_WINDOW(gtk_view.popup), GTK_WINDOW(gtk_view.window));
    gtk_style_context_add_class(gtk_widget_get_style_context(gtk_view.popup), "drop-down-list");
    GtkWidget* const scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_view.popup_scroller = scrolled;
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled), FALSE);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    GtkWidget* const list = gtk_tree_view_new();
    gtk_view.popup_list = list;
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(list), FALSE);
    gtk_tree_view_set_enable_search(GTK_TREE_VIEW(list), FALSE);
    gtk_tree_view_set_show_expanders(GTK_TREE_VIEW(list), FALSE);
    gtk_widget_set_can_focus(list, FALSE);
    GtkCellRenderer* const renderer = gtk_cell_renderer_text_new();
    gtk_cell_renderer_set_padding(renderer, 2, 0);
    // Lines of the Win32 list's height, known before the list first shows.
    gtk_cell_renderer_set_fixed_size(renderer, -1, win32_list_line_height);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(list), -1, "", renderer, "text", 0,
                                                nullptr);
    gtk_container_add(GTK_CONTAINER(scrolled), list);
    gtk_container_add(GTK_CONTAINER(gtk_view.popup), scrolled);
    g_signal_connect(list, "button-press-event", G_CALLBACK(on_list_press), nullptr);
    g_signal_connect(gtk_view.popup, "button-press-event", G_CALLBACK(on_popup_press), nullptr);
    g_signal_connect(gtk_view.popup, "key-press-event", G_CALLBACK(on_popup_key), nullptr);
}

// The entry shows the combo box's text; the change is the program's, not the user's.
void gtk_combo_show_text(uint32_t slot, const char* text, bool select_all) {
    GtkWidget* const entry = gtk_view.controls[slot].entry;
    if (entry == nullptr) {
        return;
    }
    const std::string shown = gtk_to_utf8(text);
    if (std::strcmp(gtk_entry_get_text(GTK_ENTRY(entry)), shown.c_str()) != 0) {
        const bool writes = gtk_view.program_writes;
        gtk_view.program_writes = true;
        gtk_entry_set_text(GTK_ENTRY(entry), shown.c_str());
        gtk_view.program_writes = writes;
    }
    if (select_all) {
        gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
    }
}

void gtk_combo_show_items(uint32_t slot) {
    GtkListStore* const store = gtk_view.controls[slot].store;
    if (store == nullptr) {
        return;
    }
    const ComboBox& box = model_of(slot).box;
    gtk_list_store_clear(store);
    for (uint32_t i = 0; i < box.item_count; ++i) {
        gtk_list_store_insert_with_values(store, nullptr, -1, 0, gtk_to_utf8(box.items[i]).c_str(),
                                          -1);
    }
}

void gtk_combo_show_item_added(uint32_t slot, int32_t index, const char* text) {
    GtkListStore* const store = gtk_view.controls[slot].store;
    if (store != nullptr) {
        gtk_list_store_insert_with_values(store, nullptr, index, 0, gtk_to_utf8(text).c_str(), -1);
    }
}

// The list marks the selected item and scrolls it into view.
void gtk_combo_show_list_selection(uint32_t slot) {
    const int32_t selected = model_of(slot).box.selection;
    GtkTreeSelection* const selection =
        gtk_tree_view_get_selection(GTK_TREE_VIEW(gtk_view.popup_list));
    gtk_tree_selection_unselect_all(selection);
    if (selected >= 0) {
        GtkTreePath* const path = gtk_tree_path_new_from_indices(selected, -1);
        gtk_tree_selection_select_path(selection, path);
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(gtk_view.popup_list), path, nullptr, FALSE, 0,
                                     0);
        gtk_tree_path_free(path);
    }
}

void gtk_combo_open_list(uint32_t slot) {
    GtkControl& control = gtk_view.controls[slot];
    const ComboBox& box = model_of(slot).box;
    if (gtk_view.popup == nullptr || control.widget == nullptr) {
        return;
    }
    GtkAllocation allocation;
    gtk_widget_get_allocation(control.widget, &allocation);
    gint left = 0;
    gint top = 0;
    gdk_window_get_origin(gtk_widget_get_window(control.widget), &left, &top);
    gtk_tree_view_set_model(GTK_TREE_VIEW(gtk_view.popup_list), GTK_TREE_MODEL(control.store));
    // A scroll bar only when the list holds more items than it shows: a hidden one would
    // still make a short list higher than its lines.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(gtk_view.popup_scroller), GTK_POLICY_NEVER,
                                   box.item_count > box.page_rows ? GTK_POLICY_AUTOMATIC
                                                                  : GTK_POLICY_NEVER);
    set_list_size(allocation.width, list_height(box));
    gtk_window_move(GTK_WINDOW(gtk_view.popup), left + allocation.x,
                    top + allocation.y + allocation.height);
    gtk_widget_show_all(gtk_view.popup);
    gtk_combo_show_list_selection(slot);
    // The open list's edit text is selected, so that typing replaces it.
    gtk_editable_select_region(GTK_EDITABLE(control.entry), 0, -1);
    gtk_grab_add(gtk_view.popup);
    GdkDisplay* const display = gtk_widget_get_display(gtk_view.popup);
    gdk_seat_grab(gdk_display_get_default_seat(display), gtk_widget_get_window(gtk_view.popup),
                  GDK_SEAT_CAPABILITY_ALL, TRUE, nullptr, nullptr, nullptr, nullptr);
}

void gtk_combo_close_list() {
    if (gtk_view.popup == nullptr) {
        return;
    }
    gtk_grab_remove(gtk_view.popup);
    GdkDisplay* const display = gtk_widget_get_display(gtk_view.popup);
    gdk_seat_ungrab(gdk_display_get_default_seat(display));
    gtk_widget_hide(gtk_view.popup);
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
