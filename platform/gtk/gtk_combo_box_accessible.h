// What a screen reader (ATK) learns of a VidomatComboBox, as of a Win32 combo box: the
// combo box role, its name (the view gives it), its edit part's text (AtkText,
// AtkEditableText, through the entry), and for a drop-down box whether its list is open
// (expandable, expanded or collapsed) and the list itself, a child of the box with the
// items as list items, the selected one marked (AtkSelection on the box and the list),
// and the action "press", which opens or closes the list as a press on the arrow does.
// The selection is the program's: a screen reader reads it and hears of its changes, but
// cannot set it.
#ifndef VIDOMAT_PLATFORM_GTK_GTK_COMBO_BOX_ACCESSIBLE_H
#define VIDOMAT_PLATFORM_GTK_GTK_COMBO_BOX_ACCESSIBLE_H

#include <glib-object.h>

// The accessible type of VidomatComboBox (gtk_widget_class_set_accessible_type).
GType vidomat_combo_box_accessible_get_type();

#endif
