/*
 * Wraps a GtkEntry, and for a drop-down box an arrow button and a popup list window, into one
 * widget that reports the user's actions through a VidomatComboBoxHandlers table instead of acting
 * on them. Texts cross the boundary in Windows-1252 and are converted to and from GTK's UTF-8 at
 * each call. Typing passes through "insert-text" (the width limit), "delete-text" and "changed",
 * which together turn GTK's separate deletion and insertion into one edit report. The popup only
 * shows, hides and selects when the caller says so; clicks and keys in it go to the handlers,
 * which then call popup, popdown, select_item or type_key.
 */
#include "platform/gtk/gtk_combo_box.h"

#include "platform/gtk/gtk_combo_box_accessible.h"
#include "platform/shared/combo_box.h"
#include "platform/shared/text_encoding.h"
#include "platform/shared/win32_metrics.h"

#include <cstring>
#include <string>

struct _VidomatComboBox {
    GtkBox parent;
    // Handed back unchanged as the first argument of every handler, so one table can serve several
    // boxes.
    uint32_t id;
    // Never null: init and new fall back to an all-null table, so each use only checks the one
    // callback.
    const VidomatComboBoxHandlers* handlers;
    GtkWidget* entry;
    GtkWidget* arrow;
    // Stays null for a box made without drop_down, along with arrow, popup, scroller, list and
    // renderer; the item and popup calls then do nothing.
    GtkListStore* store;
    GtkWidget* popup;
    GtkWidget* scroller;
    GtkWidget* list;
    GtkCellRenderer* renderer;
    int line_height; // of the list's lines
    // Set while the box itself writes its entry: the entry's signals are not the user's.
    bool writing;
    // The edit in progress in the entry, between GTK's signals of one change: its
    // deletion came first and its "changed" will follow; the width limit cut its
    // insertion. GtkEntry reports typing over a selection as two changes, the deletion
    // and then the insertion, where the real field reports one: a change that began
    // with a deletion is reported once GTK has finished the edit, with what it cut.
    bool deleted_in_change;
    bool cut_in_change;
    // Set from the "changed" of a change that began with a deletion until report_pending_edit
    // runs; meanwhile later "changed" signals only add their cut to pending_cut.
    bool report_pending;
    bool pending_cut;
};

G_DEFINE_TYPE(VidomatComboBox, vidomat_combo_box, GTK_TYPE_BOX)

namespace {

VidomatComboBox* box_of(gpointer data) {
    return static_cast<VidomatComboBox*>(data);
}

std::string from_utf8(const char* text) {
    return utf8_to_windows1252(text != nullptr ? text : "");
}

// Hands over the entry's whole text, converted back to Windows-1252, not the piece that changed.
void report_take_text(VidomatComboBox* box) {
    if (box->handlers->take_text != nullptr) {
        box->handlers->take_text(box->id,
                                 from_utf8(gtk_entry_get_text(GTK_ENTRY(box->entry))).c_str());
    }
}

void report_edit(VidomatComboBox* box, bool cut) {
    if (box->handlers->edit != nullptr) {
        box->handlers->edit(box->id, cut);
    }
}

// --- The entry and the arrow ------------------------------------------------------------

gboolean on_entry_press(GtkWidget*, GdkEventButton* event, gpointer data) {
    VidomatComboBox* const box = box_of(data);
    // Only a plain single press of the left button; double and triple presses arrive as other
    // event types and are ignored here.
    if (event->type == GDK_BUTTON_PRESS && event->button == 1 && box->handlers->press != nullptr) {
        box->handlers->press(box->id);
    }
    // FALSE lets the entry still place its cursor and take the focus.
    return FALSE;
}

gboolean on_arrow_press(GtkWidget*, GdkEventButton* event, gpointer data) {
    VidomatComboBox* const box = box_of(data);
    if (event->type == GDK_BUTTON_PRESS && event->button == 1 &&
        box->handlers->press_arrow != nullptr) {
        box->handlers->press_arrow(box->id);
    }
    // TRUE keeps the button from handling the press itself; the handler alone decides what the
    // arrow does.
    return TRUE;
}

// The width limit: the inserted text loses its last characters until the text fits.
void on_entry_insert(GtkEditable* editable, gchar* text, gint length, gint* position,
                     gpointer data) {
    VidomatComboBox* const box = box_of(data);
    if (box->writing || box->handlers->fitting == nullptr) {
        return;
    }
    // The text as it would read after the insertion is built in Windows-1252 for the fitting
    // handler. Say the entry holds "12", the cursor is at 1 and "345" is typed: after is "13452",
    // start 1, count 3. If fitting answers 1, emission stops and only "3" is inserted again.
    const std::string before = from_utf8(gtk_entry_get_text(GTK_ENTRY(editable)));
    const std::string insert = from_utf8(std::string(text, static_cast<size_t>(length)).c_str());
    const uint32_t start = static_cast<uint32_t>(*position);
    const std::string after = before.substr(0, start) + insert + before.substr(start);
    const uint32_t count = static_cast<uint32_t>(insert.size());
    const uint32_t fitting = box->handlers->fitting(box->id, after.c_str(), start, count);
    if (fitting >= count) {
        return;
    }
    // The refused original insertion must not reach the entry; the shortened one is inserted below
    // instead.
    g_signal_stop_emission_by_name(editable, "insert-text");
    box->cut_in_change = true;
    if (fitting > 0) {
        const std::string kept = windows1252_to_utf8(insert.substr(0, fitting).c_str());
        // Without blocking, the shortened insertion would come back through this handler and be
        // measured again.
        g_signal_handlers_block_by_func(editable, reinterpret_cast<gpointer>(on_entry_insert),
                                        data);
        gtk_editable_insert_text(editable, kept.c_str(), static_cast<gint>(kept.size()), position);
        g_signal_handlers_unblock_by_func(editable, reinterpret_cast<gpointer>(on_entry_insert),
                                          data);
    } else if (box->report_pending) {
        box->pending_cut = true; // the pending report of this edit carries the refusal
    } else if (!box->deleted_in_change) {
        // Nothing changed, so the entry says nothing; the real field still reports the
        // refused change.
        box->cut_in_change = false;
        // When a deletion opened this change, cut_in_change stays set and the "changed" that
        // follows reports the cut instead.
        report_edit(box, true);
    }
}

void on_entry_delete(GtkEditable*, gint, gint, gpointer data) {
    VidomatComboBox* const box = box_of(data);
    if (!box->writing) {
        // A deletion the box writes itself is not a user's edit and must not delay a report.
        box->deleted_in_change = true;
    }
}

gboolean report_pending_edit(gpointer data) {
    VidomatComboBox* const box = box_of(data);
    box->report_pending = false;
    // pending_cut is true if any step of the edit, deletion or insertion, was cut by the width
    // limit.
    report_edit(box, box->pending_cut);
    // Drops the reference taken when the idle was queued, so the box outlived the wait even if it
    // was destroyed meanwhile.
    g_object_unref(box);
    return G_SOURCE_REMOVE;
}

void on_entry_changed(GtkEditable*, gpointer data) {
    VidomatComboBox* const box = box_of(data);
    const bool cut = box->cut_in_change;
    const bool deleted = box->deleted_in_change;
    // Cleared even for the box's own writes, so a flag left by one change never leaks into the
    // next.
    box->cut_in_change = false;
    box->deleted_in_change = false;
    if (box->writing) {
        return;
    }
    // The text is reported on every user change, including the deletion half of an overtype; only
    // the edit report is merged.
    report_take_text(box);
    if (box->report_pending) {
        box->pending_cut = box->pending_cut || cut;
        return;
    }
    if (deleted) {
        // Before any further input: the idle runs ahead of the next event.
        box->report_pending = true;
        box->pending_cut = cut;
        g_idle_add_full(G_PRIORITY_HIGH, report_pending_edit, g_object_ref(box), nullptr);
        return;
    }
    report_edit(box, cut);
}

// --- The popup list ---------------------------------------------------------------------

gboolean on_popup_press(GtkWidget* popup, GdkEventButton* event, gpointer data) {
    VidomatComboBox* const box = box_of(data);
    if (event->type != GDK_BUTTON_PRESS) {
        // Double and triple clicks are swallowed wherever they land.
        return TRUE;
    }
    GtkAllocation allocation;
    gtk_widget_get_allocation(popup, &allocation);
    gint left = 0;
    gint top = 0;
    gdk_window_get_origin(gtk_widget_get_window(popup), &left, &top);
    // Compares screen coordinates with the popup's origin and size. Under the grab, presses
    // anywhere on the screen reach the popup, so this tells clicks on the list from clicks
    // elsewhere.
    const bool inside = event->x_root >= left && event->x_root < left + allocation.width &&
                        event->y_root >= top && event->y_root < top + allocation.height;
    if (inside) {
        return FALSE;
    }
    if (box->handlers->click_outside != nullptr) {
        box->handlers->click_outside(box->id); // the click itself is swallowed
    }
    return TRUE;
}

gboolean on_list_press(GtkWidget* list, GdkEventButton* event, gpointer data) {
    VidomatComboBox* const box = box_of(data);
    // Presses outside the rows' bin window, and any but a plain left press, are swallowed without
    // choosing.
    if (event->type != GDK_BUTTON_PRESS || event->button != 1 ||
        event->window != gtk_tree_view_get_bin_window(GTK_TREE_VIEW(list))) {
        return TRUE;
    }
    GtkTreePath* path = nullptr;
    if (gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(list), static_cast<gint>(event->x),
                                      static_cast<gint>(event->y), &path, nullptr, nullptr,
                                      nullptr)) {
        // A flat list, so the path's first index is the item's place in the store.
        const int32_t index = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
        if (box->handlers->choose != nullptr) {
            box->handlers->choose(box->id, index);
        }
    }
    // TRUE even for a row, so the tree view never changes its own selection; the choose handler
    // decides and calls select_item.
    return TRUE;
}

gboolean on_popup_key(GtkWidget*, GdkEventKey* event, gpointer data) {
    VidomatComboBox* const box = box_of(data);
    if (box->handlers->list_key != nullptr) {
        box->handlers->list_key(box->id, event);
    }
    // Every key is swallowed; the handler forwards what the entry should get through
    // vidomat_combo_box_type_key.
    return TRUE;
}

void make_popup(VidomatComboBox* box) {
    box->popup = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_type_hint(GTK_WINDOW(box->popup), GDK_WINDOW_TYPE_HINT_COMBO);
    gtk_style_context_add_class(gtk_widget_get_style_context(box->popup), "drop-down-list");
    box->scroller = gtk_scrolled_window_new(nullptr, nullptr);
    GtkScrolledWindow* const scroller = GTK_SCROLLED_WINDOW(box->scroller);
    gtk_scrolled_window_set_policy(scroller, GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_overlay_scrolling(scroller, FALSE);
    gtk_scrolled_window_set_shadow_type(scroller, GTK_SHADOW_IN);
    // Nothing in the popup takes the focus: its keys go to its handler, and a screen
    // reader hears of the marked item (gtk_combo_box_accessible.h).
    gtk_widget_set_can_focus(box->scroller, FALSE);
    box->list = gtk_tree_view_new_with_model(GTK_TREE_MODEL(box->store));
    GtkTreeView* const list = GTK_TREE_VIEW(box->list);
    gtk_tree_view_set_headers_visible(list, FALSE);
    gtk_tree_view_set_enable_search(list, FALSE);
    gtk_tree_view_set_show_expanders(list, FALSE);
    gtk_widget_set_can_focus(box->list, FALSE);
    box->renderer = gtk_cell_renderer_text_new();
    gtk_cell_renderer_set_padding(box->renderer, 2, 0);
    // Lines of the list's height, known before the list first shows.
    gtk_cell_renderer_set_fixed_size(box->renderer, -1, box->line_height);
    // One text column drawn from column 0 of the store, which holds the items as UTF-8.
    gtk_tree_view_insert_column_with_attributes(list, -1, "", box->renderer, "text", 0, nullptr);
    gtk_container_add(GTK_CONTAINER(box->scroller), box->list);
    gtk_container_add(GTK_CONTAINER(box->popup), box->scroller);
    g_signal_connect(box->list, "button-press-event", G_CALLBACK(on_list_press), box);
    g_signal_connect(box->popup, "button-press-event", G_CALLBACK(on_popup_press), box);
    g_signal_connect(box->popup, "key-press-event", G_CALLBACK(on_popup_key), box);
}

void set_list_size(VidomatComboBox* box, int width, int height) {
    GtkScrolledWindow* const scroller = GTK_SCROLLED_WINDOW(box->scroller);
    // GTK refuses a maximum below the current minimum, so the minimum is dropped first and then
    // set equal to the maximum to fix the height. For five lines of, say, 16 pixels and a border
    // of 2, height is 82 and the content 80.
    gtk_scrolled_window_set_min_content_height(scroller, -1);
    gtk_scrolled_window_set_max_content_height(scroller, height - win32_list_border_height);
    gtk_scrolled_window_set_min_content_height(scroller, height - win32_list_border_height);
    gtk_widget_set_size_request(box->popup, width, height);
    // Resizing as well as requesting lets the popup shrink after a taller list was shown.
    gtk_window_resize(GTK_WINDOW(box->popup), width, height);
}

// --- The type ---------------------------------------------------------------------------

// The popup is a window of its own, not a child: it goes with the box.
void vidomat_combo_box_destroy(GtkWidget* widget) {
    VidomatComboBox* const box = VIDOMAT_COMBO_BOX(widget);
    // The check and the cleared fields let destroy run more than once, and make the popup calls
    // return early afterwards.
    if (box->popup != nullptr) {
        gtk_widget_destroy(box->popup);
        box->popup = box->scroller = box->list = nullptr;
    }
    GTK_WIDGET_CLASS(vidomat_combo_box_parent_class)->destroy(widget);
}

void vidomat_combo_box_finalize(GObject* object) {
    VidomatComboBox* const box = VIDOMAT_COMBO_BOX(object);
    if (box->store != nullptr) {
        // The box holds the store's reference from gtk_list_store_new; the tree view keeps its
        // own.
        g_object_unref(box->store);
    }
    G_OBJECT_CLASS(vidomat_combo_box_parent_class)->finalize(object);
}

const VidomatComboBoxHandlers no_handlers = {};

} // namespace

static void vidomat_combo_box_class_init(VidomatComboBoxClass* type) {
    G_OBJECT_CLASS(type)->finalize = vidomat_combo_box_finalize;
    GTK_WIDGET_CLASS(type)->destroy = vidomat_combo_box_destroy;
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(type),
                                         vidomat_combo_box_accessible_get_type());
    gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(type), ATK_ROLE_COMBO_BOX);
}

static void vidomat_combo_box_init(VidomatComboBox* box) {
    box->handlers = &no_handlers;
    // The default lets make_popup fix the line height before set_sizes is ever called.
    box->line_height = win32_list_line_height;
}

GtkWidget* vidomat_combo_box_new(uint32_t id, bool drop_down,
                                 const VidomatComboBoxHandlers* handlers) {
    VidomatComboBox* const box = VIDOMAT_COMBO_BOX(
        g_object_new(VIDOMAT_TYPE_COMBO_BOX, "orientation", GTK_ORIENTATION_HORIZONTAL, nullptr));
    box->id = id;
    box->handlers = handlers != nullptr ? handlers : &no_handlers;
    box->entry = gtk_entry_new();
    GtkEntry* const entry = GTK_ENTRY(box->entry);
    // The entry takes at most one character fewer than combo_text_capacity.
    gtk_entry_set_max_length(entry, static_cast<gint>(combo_text_capacity - 1));
    // A one-character natural width keeps the entry from asking for more room than the box is
    // given.
    gtk_entry_set_width_chars(entry, 1);
    gtk_entry_set_has_frame(entry, TRUE);
    g_signal_connect(entry, "button-press-event", G_CALLBACK(on_entry_press), box);
    g_signal_connect(entry, "insert-text", G_CALLBACK(on_entry_insert), box);
    g_signal_connect(entry, "delete-text", G_CALLBACK(on_entry_delete), box);
    g_signal_connect(entry, "changed", G_CALLBACK(on_entry_changed), box);
    gtk_widget_set_hexpand(box->entry, TRUE);
    gtk_box_pack_start(GTK_BOX(box), box->entry, TRUE, TRUE, 0);
    if (drop_down) {
        gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(box)), "combo");
        box->arrow = gtk_button_new_from_icon_name("pan-down-symbolic", GTK_ICON_SIZE_MENU);
        gtk_widget_set_size_request(box->arrow, win32_combo_arrow_width, -1);
        gtk_widget_set_can_focus(box->arrow, FALSE);
        g_signal_connect(box->arrow, "button-press-event", G_CALLBACK(on_arrow_press), box);
        gtk_box_pack_start(GTK_BOX(box), box->arrow, FALSE, FALSE, 0);
        box->store = gtk_list_store_new(1, G_TYPE_STRING);
        make_popup(box);
    }
    return GTK_WIDGET(box);
}

void vidomat_combo_box_set_sizes(VidomatComboBox* box, int arrow_width, int line_height) {
    if (box->arrow != nullptr) {
        gtk_widget_set_size_request(box->arrow, arrow_width, -1);
    }
    box->line_height = line_height;
    if (box->renderer != nullptr) {
        gtk_cell_renderer_set_fixed_size(box->renderer, -1, line_height);
    }
}

void vidomat_combo_box_set_text(VidomatComboBox* box, const char* text, bool select_all) {
    const std::string shown = windows1252_to_utf8(text);
    // Writing only when the text differs avoids signals and leaves the cursor and selection of an
    // unchanged text where they were.
    if (std::strcmp(gtk_entry_get_text(GTK_ENTRY(box->entry)), shown.c_str()) != 0) {
        const bool writing = box->writing;
        // Saved and restored, not just cleared, so a write inside another write keeps the outer
        // one marked.
        box->writing = true;
        gtk_entry_set_text(GTK_ENTRY(box->entry), shown.c_str());
        box->writing = writing;
    }
    if (select_all) {
        gtk_editable_select_region(GTK_EDITABLE(box->entry), 0, -1);
    }
}

void vidomat_combo_box_clear_items(VidomatComboBox* box) {
    if (box->store != nullptr) {
        gtk_list_store_clear(box->store);
    }
}

void vidomat_combo_box_insert_item(VidomatComboBox* box, int32_t index, const char* text) {
    if (box->store != nullptr) {
        gtk_list_store_insert_with_values(box->store, nullptr, index, 0,
                                          windows1252_to_utf8(text).c_str(), -1);
    }
}

void vidomat_combo_box_select_item(VidomatComboBox* box, int32_t index) {
    if (box->list == nullptr) {
        return;
    }
    GtkTreeSelection* const selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(box->list));
    // An index below zero leaves no item selected.
    gtk_tree_selection_unselect_all(selection);
    if (index >= 0) {
        GtkTreePath* const path = gtk_tree_path_new_from_indices(index, -1);
        gtk_tree_selection_select_path(selection, path);
        // With no alignment the list scrolls only as far as needed to show the row.
        gtk_tree_view_scroll_to_cell(GTK_TREE_VIEW(box->list), path, nullptr, FALSE, 0, 0);
        gtk_tree_path_free(path);
    }
}

void vidomat_combo_box_popup(VidomatComboBox* box, uint32_t lines, bool scroll_bar,
                             int32_t selected) {
    if (box->popup == nullptr) {
        return;
    }
    GtkWidget* const widget = GTK_WIDGET(box);
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    gint left = 0;
    gint top = 0;
    gdk_window_get_origin(gtk_widget_get_window(widget), &left, &top);
    GtkWidget* const toplevel = gtk_widget_get_toplevel(widget);
    if (GTK_IS_WINDOW(toplevel)) {
        gtk_window_set_transient_for(GTK_WINDOW(box->popup), GTK_WINDOW(toplevel));
    }
    // A hidden scroll bar would still make a short list higher than its lines.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(box->scroller), GTK_POLICY_NEVER,
                                   scroll_bar ? GTK_POLICY_AUTOMATIC : GTK_POLICY_NEVER);
    // The list is as wide as the whole box and lines rows high, plus its border.
    set_list_size(box, allocation.width,
                  static_cast<int>(lines) * box->line_height + win32_list_border_height);
    // Placed in screen coordinates directly below the box, from the box's window origin plus its
    // allocation.
    gtk_window_move(GTK_WINDOW(box->popup), left + allocation.x,
                    top + allocation.y + allocation.height);
    gtk_widget_show_all(box->popup);
    vidomat_combo_box_select_item(box, selected);
    // The entry's whole text is selected each time the list opens.
    gtk_editable_select_region(GTK_EDITABLE(box->entry), 0, -1);
    // gtk_grab_add routes the program's own events to the popup; the seat grab below brings it
    // clicks and keys from outside the program too, so a click elsewhere closes it through
    // click_outside.
    gtk_grab_add(box->popup);
    // A display without a seat (a compositor without input devices) has nothing to grab.
    GdkSeat* const seat = gdk_display_get_default_seat(gtk_widget_get_display(box->popup));
    if (seat != nullptr) {
        gdk_seat_grab(seat, gtk_widget_get_window(box->popup), GDK_SEAT_CAPABILITY_ALL, TRUE,
                      nullptr, nullptr, nullptr, nullptr);
    }
}

void vidomat_combo_box_popdown(VidomatComboBox* box) {
    // Nothing for a simple box or a hidden popup, so a grab is never removed twice.
    if (box->popup == nullptr || !gtk_widget_get_visible(box->popup)) {
        return;
    }
    gtk_grab_remove(box->popup);
    GdkSeat* const seat = gdk_display_get_default_seat(gtk_widget_get_display(box->popup));
    if (seat != nullptr) {
        gdk_seat_ungrab(seat);
    }
    gtk_widget_hide(box->popup);
}

void vidomat_combo_box_type_key(VidomatComboBox* box, GdkEventKey* event) {
    // Delivers a key taken by the popup to the entry as if it had been typed there, through the
    // same insert and change handlers.
    gtk_widget_event(box->entry, reinterpret_cast<GdkEvent*>(event));
}

bool vidomat_combo_box_press_arrow(VidomatComboBox* box) {
    if (box->popup == nullptr) {
        return false;
    }
    // The arrow toggles: with the list open it goes the way of a click outside, otherwise the
    // press_arrow handler decides.
    if (gtk_widget_get_visible(box->popup)) {
        if (box->handlers->click_outside != nullptr) {
            box->handlers->click_outside(box->id);
        }
    } else if (box->handlers->press_arrow != nullptr) {
        box->handlers->press_arrow(box->id);
    }
    // False only for a box without a list, telling the caller nothing happened.
    return true;
}

GtkWidget* vidomat_combo_box_get_entry(VidomatComboBox* box) {
    return box->entry;
}

GtkWidget* vidomat_combo_box_get_arrow(VidomatComboBox* box) {
    return box->arrow;
}

GtkWidget* vidomat_combo_box_get_list(VidomatComboBox* box) {
    return box->list;
}

GtkListStore* vidomat_combo_box_get_store(VidomatComboBox* box) {
    return box->store;
}
