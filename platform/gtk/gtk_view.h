// The GTK front end's own state, shared by its files: the widgets that show the
// dialog model's controls (platform/shared/dialog_model.h), indexed like the model's
// controls, and the window and menu they stand in. Nothing here is
// state of the dialog itself: the model keeps that, and the widgets only show it.
#ifndef VIDOMAT_PLATFORM_GTK_GTK_VIEW_H
#define VIDOMAT_PLATFORM_GTK_GTK_VIEW_H

#include "platform/gtk/gtk_combo_box.h"
#include "platform/gtk/gtk_platform.h"
#include "platform/shared/dialog_model.h"

#include <gtk/gtk.h>

#include <cstdint>
#include <string>

struct GtkControl {
    GtkWidget* widget; // for a combo box a VidomatComboBox
};

struct GtkMenuEntry {
    uint32_t command;
    GtkWidget* title;
    GtkWidget* item;
};

struct GtkView {
    GtkControl controls[model_max_controls];
    uint32_t menu_count;
    GtkMenuEntry menu[model_max_menu_items];
    GtkWidget* window;
    // Set while the program itself changes a widget: its signals are the program's.
    bool program_writes;
};

extern GtkView gtk_view;
extern GtkWatcher gtk_watcher;

// The model's control a widget shows, and the id of the control in `slot`.
uint32_t gtk_slot(const GtkControl& control);
uint32_t gtk_id(uint32_t slot);

// Texts: the dialog's are Windows-1252, GTK's UTF-8.
std::string gtk_to_utf8(const char* text);
std::string gtk_from_utf8(const char* text);

// --- The combo boxes (gtk_combo_view.cpp) ---------------------------------------------
// The widget of combo box `id`, the model's gestures wired to it.
GtkWidget* gtk_combo_make(uint32_t id, ControlKind kind);
// The entry of the combo box in `slot`, or nullptr for any other control.
GtkWidget* gtk_combo_entry(uint32_t slot);
void gtk_combo_show_text(uint32_t slot, const char* text, bool select_all);
void gtk_combo_show_items(uint32_t slot);
void gtk_combo_show_item_added(uint32_t slot, int32_t index, const char* text);
void gtk_combo_open_list(uint32_t slot);
void gtk_combo_show_list_selection(uint32_t slot);
void gtk_combo_close_list();
// The keys of a drop-down list on combo box `id` (F4, Alt+Down, Alt+Up, the arrows and
// page keys): true when the key was one of them.
bool gtk_combo_list_key(uint32_t id, const GdkEventKey* event);
// The dialog's accelerators (the layout's table): true when the key was one of them.
bool gtk_accelerator(const GdkEventKey* event);
// Keys that would move GTK's focus between controls, or that GTK's widgets would act on
// where the real controls do nothing: they do nothing.
bool gtk_focus_key(const GdkEventKey* event);

// --- Dropped files (gtk_drop.cpp) -----------------------------------------------------
// The window takes files dropped from a file manager; its entries take no drops.
void gtk_drop_attach(GtkWidget* window);

#endif
