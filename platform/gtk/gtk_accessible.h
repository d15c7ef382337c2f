// What a screen reader learns of the GTK view through ATK, as of the Win32 dialog's
// standard controls: each control's name, label and group box from the layout
// (platform/shared/accessible_names.h), the radio buttons as radio buttons and members
// of their group, the push-like "OK" and "BEENDEN" as push buttons, the group boxes as
// panels holding their controls (gtk_dialog_face.h), the combo boxes through their own
// accessible (gtk_combo_box_accessible.h). Nothing here changes what the widgets show or
// do. Disabled controls are insensitive widgets, which ATK reports without "enabled".
#ifndef VIDOMAT_PLATFORM_GTK_GTK_ACCESSIBLE_H
#define VIDOMAT_PLATFORM_GTK_GTK_ACCESSIBLE_H

#include <gtk/gtk.h>

// Describes the dialog's controls, once the view has made them (GtkView::controls);
// nothing when the accessibility bridge is off (NO_AT_BRIDGE=1).
void gtk_accessible_describe_dialog();
// A message box (an alert) or the About box (a dialog): its role, and for a message box
// its text (UTF-8) as the description.
void gtk_accessible_describe_box(GtkWidget* box, bool alert, const char* text);

#endif
