// The surface the calculator dialog's controls stand on (VidomatDialogFace, a GtkFixed)
// and its group boxes (VidomatGroupBox, a GtkFrame), drawn as GtkFixed and GtkFrame are.
// All controls are children of the face, where the layout puts them; to a screen reader
// (ATK) a group box holds the controls that stand in it, as a Win32 group box does,
// and the face only the rest, each in the order the view gives.
#ifndef VIDOMAT_PLATFORM_GTK_GTK_DIALOG_FACE_H
#define VIDOMAT_PLATFORM_GTK_GTK_DIALOG_FACE_H

#include <gtk/gtk.h>

#include <cstdint>

G_BEGIN_DECLS
#define VIDOMAT_TYPE_DIALOG_FACE (vidomat_dialog_face_get_type())
G_DECLARE_FINAL_TYPE(VidomatDialogFace, vidomat_dialog_face, VIDOMAT, DIALOG_FACE, GtkFixed)
#define VIDOMAT_TYPE_GROUP_BOX (vidomat_group_box_get_type())
G_DECLARE_FINAL_TYPE(VidomatGroupBox, vidomat_group_box, VIDOMAT, GROUP_BOX, GtkFrame)
G_END_DECLS

GtkWidget* vidomat_dialog_face_new();
// A group box with its caption (UTF-8).
GtkWidget* vidomat_group_box_new(const char* caption);

// Where a screen reader finds `control`, a child of the face: inside `group_box` (a
// VidomatGroupBox on the same face), or on the face itself for nullptr; `order` sorts
// the children of each. The control's accessible is made now and told its parent.
void vidomat_dialog_face_place(GtkWidget* control, GtkWidget* group_box, uint32_t order);

#endif
