// VidomatComboBox, the combo box of the GTK front end: a GtkEntry, for a drop-down one
// an arrow button beside it, and a popup list of its own, drawn like the Win32 control.
// It keeps no state of the dialog: it shows the texts, items and selection it is given
// and tells its handlers what the user does, so that whoever owns the truth (the dialog
// model, through the GTK view) decides what follows:
// - GtkEntry makes the user's edits itself and reports each one, a replaced selection or
//   a paste included, with one "changed"; the box reports it as the new text and then
//   the edit, once. Its "changed" on the box's own writes is not reported.
// - A width limit cuts an insertion in "insert-text", before the entry takes it.
// - The open list holds the pointer and keyboard, so that a click elsewhere is only
//   reported, never delivered, and every key goes to the handlers.
// - A screen reader learns of the box through its own accessible
//   (gtk_combo_box_accessible.h): a combo box with its text and its list.
// Texts are Windows-1252, like the dialog's.
#ifndef VIDOMAT_PLATFORM_GTK_GTK_COMBO_BOX_H
#define VIDOMAT_PLATFORM_GTK_GTK_COMBO_BOX_H

#include <gtk/gtk.h>

#include <cstdint>

G_BEGIN_DECLS
#define VIDOMAT_TYPE_COMBO_BOX (vidomat_combo_box_get_type())
G_DECLARE_FINAL_TYPE(VidomatComboBox, vidomat_combo_box, VIDOMAT, COMBO_BOX, GtkBox)
G_END_DECLS

// What the box reports, each with the id it was made with. Any of them may be null.
struct VidomatComboBoxHandlers {
    // A press of the first button on the edit part, before the entry takes it.
    void (*press)(uint32_t id);
    // A press of the first button on the arrow (which never takes the focus).
    void (*press_arrow)(uint32_t id);
    // A click on item `index` of the open list.
    void (*choose)(uint32_t id, int32_t index);
    // A press outside the open list; the press itself is swallowed.
    void (*click_outside)(uint32_t id);
    // A key while the list is open (vidomat_combo_box_type_key gives it to the entry).
    void (*list_key)(uint32_t id, GdkEventKey* event);
    // How many of `count` bytes inserted at `start` may stay in `text` (the text after
    // the insertion); null or returning count: all.
    uint32_t (*fitting)(uint32_t id, const char* text, uint32_t start, uint32_t count);
    // The user's edit: first the text it left, then the edit itself; `cut` when the
    // width limit refused some of it. A refused edit that changed nothing is reported
    // without a text.
    void (*take_text)(uint32_t id, const char* text);
    void (*edit)(uint32_t id, bool cut);
};

// A combo box, with an arrow and a list when `drop_down`, else only the edit part.
GtkWidget* vidomat_combo_box_new(uint32_t id, bool drop_down,
                                 const VidomatComboBoxHandlers* handlers);

// The width of the arrow and the height of the list's lines, in pixels (at first those
// of the Win32 dialog at its design size).
void vidomat_combo_box_set_sizes(VidomatComboBox* box, int arrow_width, int line_height);
// The edit part shows `text`; the change is the program's, not the user's. With
// `select_all` the whole text is selected, so that typing replaces it.
void vidomat_combo_box_set_text(VidomatComboBox* box, const char* text, bool select_all);
// The list's items: none, or one more at `index` (-1: at the end).
void vidomat_combo_box_clear_items(VidomatComboBox* box);
void vidomat_combo_box_insert_item(VidomatComboBox* box, int32_t index, const char* text);
// The list marks item `index` (none for -1) and scrolls it into view.
void vidomat_combo_box_select_item(VidomatComboBox* box, int32_t index);
// Opens the list below the box, `lines` lines high, with a scroll bar when
// `scroll_bar`, item `selected` marked, and the edit text selected; it holds the input
// until vidomat_combo_box_popdown.
void vidomat_combo_box_popup(VidomatComboBox* box, uint32_t lines, bool scroll_bar,
                             int32_t selected);
void vidomat_combo_box_popdown(VidomatComboBox* box);
// Gives a key to the edit part, as if typed there.
void vidomat_combo_box_type_key(VidomatComboBox* box, GdkEventKey* event);
// A press on the arrow, reported as the mouse's would be: with the list closed to
// press_arrow, with it open (it holds the pointer) to click_outside. False without a list.
bool vidomat_combo_box_press_arrow(VidomatComboBox* box);

// The parts, for the view and for a tool that drives the program: the entry, the arrow
// (nullptr without a list), the tree view of the list and the store of its items
// (nullptr without a list).
GtkWidget* vidomat_combo_box_get_entry(VidomatComboBox* box);
GtkWidget* vidomat_combo_box_get_arrow(VidomatComboBox* box);
GtkWidget* vidomat_combo_box_get_list(VidomatComboBox* box);
GtkListStore* vidomat_combo_box_get_store(VidomatComboBox* box);

#endif
