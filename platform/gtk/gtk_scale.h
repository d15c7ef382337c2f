// The size of the GTK dialog for the desktop's text size: the font the style sheet gives
// (gtk_theme.css, 10 pixels at 96 dots per inch) grows with Xft.dpi, GDK_DPI_SCALE and the
// desktop's text-scaling setting, and the dialog, its lists and its boxes grow with it in
// the base units of platform/shared/dialog_units.h.
#ifndef VIDOMAT_PLATFORM_GTK_GTK_SCALE_H
#define VIDOMAT_PLATFORM_GTK_GTK_SCALE_H

#include "platform/shared/dialog_units.h"

#include <gtk/gtk.h>

// The text scale of the font `widget` is drawn in (1024ths of the design size).
uint32_t gtk_scale_of(GtkWidget* widget);

// Measures the text scale on `window` (the calculator dialog's, before its controls are
// placed); the scales below are those of that measurement, the design's before it.
void gtk_scale_measure(GtkWidget* window);
const DialogScale& gtk_dialog_scale();
const DialogScale& gtk_about_scale();

#endif
