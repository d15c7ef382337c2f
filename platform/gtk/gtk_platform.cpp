// The accessors of gtk_platform.h, which only a tool driving the program from outside
// uses: the real widgets that show the dialog model's controls.
#include "platform/gtk/gtk_platform.h"

#include "platform/gtk/gtk_boxes.h"
#include "platform/gtk/gtk_view.h"

namespace {

// The window is handed out only from the model's creation until its frame is destroyed.
bool dialog_alive() {
    return dialog_model().created && !dialog_model().frame_destroyed;
}

// The view's controls are indexed like the model's, so the model's slot picks the widget. An
// unknown id gives nullptr.
const GtkControl* widgets_of(uint32_t id) {
    const ModelControl* const control = dialog_model_find(id);
    return control != nullptr ? &gtk_view.controls[dialog_model_slot(*control)] : nullptr;
}

// Only a VidomatComboBox qualifies, so the entry, arrow, list and store accessors give nullptr for
// any other control.
VidomatComboBox* combo_of(uint32_t id) {
    const GtkControl* const control = widgets_of(id);
    GtkWidget* const widget = control != nullptr ? control->widget : nullptr;
    return widget != nullptr && VIDOMAT_IS_COMBO_BOX(widget) ? VIDOMAT_COMBO_BOX(widget) : nullptr;
}

// This is a linear search of the filled menu entries, and the first entry with the command wins.
const GtkMenuEntry* menu_entry(uint32_t command) {
    for (uint32_t i = 0; i < gtk_view.menu_count; ++i) {
        if (gtk_view.menu[i].command == command) {
            return &gtk_view.menu[i];
        }
    }
    return nullptr;
}

// The title bar's close box is one of its internal children.
void look_for_close_box(GtkWidget* widget, gpointer data) {
    // Once set, `found` stops the rest of the walk. gtk_container_forall also visits internal
    // children, which the close box is.
    GtkWidget*& found = *static_cast<GtkWidget**>(data);
    if (found != nullptr) {
        return;
    }
    if (GTK_IS_BUTTON(widget) &&
        gtk_style_context_has_class(gtk_widget_get_style_context(widget), "close")) {
        found = widget;
    } else if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), look_for_close_box, data);
    }
}

} // namespace

// The view keeps the whole watcher, while the boxes get only their two callbacks.
void gtk_platform_watch(const GtkWatcher& tool) {
    gtk_watcher = tool;
    gtk_boxes_watch(tool.message_box, tool.about_box);
}

GtkWidget* gtk_platform_window() {
    return dialog_alive() ? gtk_view.window : nullptr;
}

GtkWidget* gtk_platform_control(uint32_t id) {
    const GtkControl* const control = widgets_of(id);
    return control != nullptr ? control->widget : nullptr;
}

GtkWidget* gtk_platform_entry(uint32_t id) {
    VidomatComboBox* const combo = combo_of(id);
    return combo != nullptr ? vidomat_combo_box_get_entry(combo) : nullptr;
}

GtkWidget* gtk_platform_arrow(uint32_t id) {
    VidomatComboBox* const combo = combo_of(id);
    return combo != nullptr ? vidomat_combo_box_get_arrow(combo) : nullptr;
}

// When combo_of finds a combo, dialog_model_find has already found the control, so `control` is
// not null there. The list is returned only while the model says it is open.
GtkWidget* gtk_platform_open_list(uint32_t id) {
    const ModelControl* const control = dialog_model_find(id);
    VidomatComboBox* const combo = combo_of(id);
    return combo != nullptr && control->box.list_open ? vidomat_combo_box_get_list(combo) : nullptr;
}

GtkListStore* gtk_platform_list_store(uint32_t id) {
    VidomatComboBox* const combo = combo_of(id);
    return combo != nullptr ? vidomat_combo_box_get_store(combo) : nullptr;
}

// The selection is taken as the platform layer keeps it, not from the tree view's cursor.
int32_t gtk_platform_selection(uint32_t id) {
    return platform_list_selection(id);
}

GtkWidget* gtk_platform_menu_title(uint32_t command) {
    const GtkMenuEntry* const entry = menu_entry(command);
    return entry != nullptr ? entry->title : nullptr;
}

GtkWidget* gtk_platform_menu_item(uint32_t command) {
    const GtkMenuEntry* const entry = menu_entry(command);
    return entry != nullptr ? entry->item : nullptr;
}

GtkWidget* gtk_platform_close_box() {
    // The title bar makes its buttons when it is shown.
    GtkWidget* const bar =
        dialog_alive() ? gtk_window_get_titlebar(GTK_WINDOW(gtk_view.window)) : nullptr;
    // The result stays nullptr while there is no window or title bar, or before the bar has made
    // its buttons.
    GtkWidget* found = nullptr;
    if (bar != nullptr) {
        look_for_close_box(bar, &found);
    }
    return found;
}

GtkWidget* gtk_platform_open_box() {
    return gtk_boxes_open_box();
}

// This is the model's focus, which may differ from GTK's focus widget.
uint32_t gtk_platform_focus_owner() {
    return dialog_model().focus.focus;
}
