// The message boxes and the About box of the GTK front end: modal windows over the
// calculator dialog, which has lent its focus to them (platform/shared/dialog_model.h).
#ifndef VIDOMAT_PLATFORM_GTK_GTK_BOXES_H
#define VIDOMAT_PLATFORM_GTK_GTK_BOXES_H

#include <gtk/gtk.h>

#include <cstdint>

// The window the boxes stand over (nullptr: none).
void gtk_boxes_attach(GtkWidget* window);
// Who learns of each message box and each opening of the About box; either may be null.
void gtk_boxes_watch(void (*message_box)(const char* text, const char* caption, uint32_t style),
                     void (*about_box)());

// A message box (Windows-1252 texts, MB_ styles of platform.h): caption, text, and the
// icon and buttons the style has (message_box_layout of shell/dialog_layout.h). Returns
// answer_ok, answer_yes or answer_no.
uint32_t gtk_boxes_message_box(const char* text, const char* caption, uint32_t style);
// The About box 103 as the layout describes it: the icon, the version and its date, "OK".
void gtk_boxes_run_about_box();

// The box that is open, or nullptr.
GtkWidget* gtk_boxes_open_box();

#endif
