#include "platform/gtk/gtk_combo_box_accessible.h"

#include "platform/gtk/gtk_combo_box.h"

#include <gtk/gtk-a11y.h>

#include <initializer_list>

// --- The types --------------------------------------------------------------------------

// The list of a drop-down box: its items, made when first asked for and dropped when
// the items change.
struct VidomatComboListAccessible {
    AtkObject parent;
    GtkWidget* box; // the combo box (not held: the box's accessible holds the list)
    // Cached item accessibles, indexed like the store's rows; a slot stays null until `ref_item`
    // makes that item, and each non-null slot holds one reference that `drop_items` releases.
    GPtrArray* items;
    // It is -1 after the list's init and again whenever the list maps or unmaps;
    // `on_selection_changed` compares the current mark against it so that only real changes are
    // announced.
    gint selected; // as last reported
};
struct VidomatComboListAccessibleClass {
    AtkObjectClass parent_class;
};

struct VidomatComboItemAccessible {
    AtkObject parent;
    VidomatComboListAccessible* list; // nullptr once the item is gone from the list
    // The row this item stands for, fixed when it is made; because it is never renumbered, any row
    // insertion or deletion drops every cached item instead.
    gint index;
    // An owned copy of the row's text, handed out by `item_get_name`; it is replaced on each call
    // and freed in `item_finalize`, so a returned name is good until the next call.
    gchar* text;
};
struct VidomatComboItemAccessibleClass {
    AtkObjectClass parent_class;
};

struct VidomatComboBoxAccessible {
    GtkContainerAccessible parent;
    // When set, this field holds the box's one reference to its list, made in `box_initialize` and
    // released in `box_finalize`.
    VidomatComboListAccessible* list; // nullptr without a list
};
struct VidomatComboBoxAccessibleClass {
    GtkContainerAccessibleClass parent_class;
};

namespace {
// Declared ahead because the type-definition macros below name them.
void text_interface_init(AtkTextIface* iface);
void editable_text_interface_init(AtkEditableTextIface* iface);
void box_selection_interface_init(AtkSelectionIface* iface);
void list_selection_interface_init(AtkSelectionIface* iface);
void action_interface_init(AtkActionIface* iface);
} // namespace

// Items and list derive from plain AtkObject; the box derives from GTK's container accessible,
// which keeps the link to the widget that `combo_of` reads.
G_DEFINE_TYPE(VidomatComboItemAccessible, vidomat_combo_item_accessible, ATK_TYPE_OBJECT)
G_DEFINE_TYPE_WITH_CODE(VidomatComboListAccessible, vidomat_combo_list_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, list_selection_interface_init))
G_DEFINE_TYPE_WITH_CODE(
    VidomatComboBoxAccessible, vidomat_combo_box_accessible, GTK_TYPE_CONTAINER_ACCESSIBLE,
    G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, text_interface_init)
        G_IMPLEMENT_INTERFACE(ATK_TYPE_EDITABLE_TEXT, editable_text_interface_init)
            G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, box_selection_interface_init)
                G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, action_interface_init))

namespace {

// Plain casts rather than checked GObject casts: each struct begins with its parent instance, and
// the callers pass objects of the matching type.
VidomatComboListAccessible* list_of(gpointer object) {
    return reinterpret_cast<VidomatComboListAccessible*>(object);
}

VidomatComboItemAccessible* item_of(gpointer object) {
    return reinterpret_cast<VidomatComboItemAccessible*>(object);
}

VidomatComboBoxAccessible* box_accessible_of(gpointer object) {
    return reinterpret_cast<VidomatComboBoxAccessible*>(object);
}

// The widget is null once GTK has unset it from the accessible, and every forwarding call below
// checks that before touching the box.
VidomatComboBox* combo_of(gpointer accessible) {
    GtkWidget* const widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
    return widget != nullptr ? VIDOMAT_COMBO_BOX(widget) : nullptr;
}

// --- The list and its items -------------------------------------------------------------

GtkTreeModel* model_of(VidomatComboListAccessible* list) {
    // Null once `box_widget_unset` or `box_finalize` has cleared `list->box`; `item_count` then
    // gives 0, so a cut-off list reports no children.
    return list->box != nullptr
               ? GTK_TREE_MODEL(vidomat_combo_box_get_store(VIDOMAT_COMBO_BOX(list->box)))
               : nullptr;
}

gint item_count(VidomatComboListAccessible* list) {
    GtkTreeModel* const model = model_of(list);
    return model != nullptr ? gtk_tree_model_iter_n_children(model, nullptr) : 0;
}

// The list counts as shown while its tree view is mapped, that is while the popup is open;
// `on_list_mapped` watches the same flag.
bool list_shown(VidomatComboListAccessible* list) {
    if (list->box == nullptr) {
        return false;
    }
    GtkWidget* const view = vidomat_combo_box_get_list(VIDOMAT_COMBO_BOX(list->box));
    return view != nullptr && gtk_widget_get_mapped(view);
}

// The item the open list marks, or -1. A closed list marks none: the box is told the
// selection only while its list shows, and its text says what was chosen.
gint selected_index(VidomatComboListAccessible* list) {
    // The tree selection is read directly instead of `list->selected`, so this always gives the
    // current mark rather than the last one reported.
    if (list->box == nullptr || !list_shown(list)) {
        return -1;
    }
    GtkWidget* const view = vidomat_combo_box_get_list(VIDOMAT_COMBO_BOX(list->box));
    GtkTreeSelection* const selection = gtk_tree_view_get_selection(GTK_TREE_VIEW(view));
    GtkTreeModel* model = nullptr;
    GtkTreeIter iter;
    if (!gtk_tree_selection_get_selected(selection, &model, &iter)) {
        return -1;
    }
    GtkTreePath* const path = gtk_tree_model_get_path(model, &iter);
    // Paths of a list store have depth one, so the first index is the row number; a path of "3"
    // gives 3.
    const gint index = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return index;
}

bool box_sensitive(VidomatComboListAccessible* list) {
    return list->box != nullptr && gtk_widget_is_sensitive(list->box);
}

// The items go: whoever still holds one finds it defunct.
void drop_items(VidomatComboListAccessible* list) {
    // Each cached item loses its link to the list before the defunct notice, so a listener that
    // asks at once already gets an empty name and a defunct state set.
    for (guint i = 0; i < list->items->len; ++i) {
        VidomatComboItemAccessible* const item = item_of(g_ptr_array_index(list->items, i));
        if (item != nullptr) {
            item->list = nullptr;
            atk_object_notify_state_change(ATK_OBJECT(item), ATK_STATE_DEFUNCT, TRUE);
            g_object_unref(item);
        }
    }
    // Emptying the array lets `ref_item` regrow it to the store's current row count, with every
    // slot made afresh on demand.
    g_ptr_array_set_size(list->items, 0);
}

// Returns a new reference to the item at `index`, making and caching it on first use, and null for
// an index outside the store, -1 for no mark included. With 5 rows and nothing cached, asking for
// 3 sizes the array to 5 with null slots and fills slot 3 only.
AtkObject* ref_item(VidomatComboListAccessible* list, gint index) {
    if (index < 0 || index >= item_count(list)) {
        return nullptr;
    }
    if (list->items->len < static_cast<guint>(item_count(list))) {
        g_ptr_array_set_size(list->items, item_count(list));
    }
    gpointer& slot = g_ptr_array_index(list->items, index);
    if (slot == nullptr) {
        VidomatComboItemAccessible* const item =
            item_of(g_object_new(vidomat_combo_item_accessible_get_type(), nullptr));
        item->list = list;
        item->index = index;
        atk_object_set_role(ATK_OBJECT(item), ATK_ROLE_LIST_ITEM);
        // With the list as parent, the item's own parent query leads back to the list and from
        // there to the box.
        atk_object_set_parent(ATK_OBJECT(item), ATK_OBJECT(list));
        slot = item;
    }
    // The array keeps the reference from g_object_new; the one taken here belongs to the caller.
    return ATK_OBJECT(g_object_ref(slot));
}

// An insertion or deletion shifts the rows after it, so all cached items are dropped and the
// signal carries the index with a freshly made item. A list store emits row-deleted after the row
// is gone, so for a deleted last row the index names no row and the item is null.
void on_rows_changed(VidomatComboListAccessible* list, gint index, const char* change) {
    drop_items(list);
    AtkObject* const item = ref_item(list, index);
    g_signal_emit_by_name(list, change, index, item);
    if (item != nullptr) {
        g_object_unref(item);
    }
}

// Connected by `box_initialize` with the list accessible as `data`; these two handlers differ only
// in the signal detail they pass on.
void on_row_inserted(GtkTreeModel*, GtkTreePath* path, GtkTreeIter*, gpointer data) {
    on_rows_changed(list_of(data), gtk_tree_path_get_indices(path)[0], "children-changed::add");
}

void on_row_deleted(GtkTreeModel*, GtkTreePath* path, gpointer data) {
    on_rows_changed(list_of(data), gtk_tree_path_get_indices(path)[0], "children-changed::remove");
}

// While the list shows, its marked item has the focus, as the list of a Win32 combo box
// has: the keys move through the list while the edit part keeps GTK's focus.
void announce_active_item(VidomatComboListAccessible* list) {
    // With no mark, `selected_index` gives -1, `ref_item` gives null, and the signal carries null
    // for "no active item".
    AtkObject* const item = ref_item(list, selected_index(list));
    g_signal_emit_by_name(list, "active-descendant-changed", item);
    if (item != nullptr) {
        g_object_unref(item);
    }
}

// The marked item changed: the items' states and the selection say so.
void on_selection_changed(GtkTreeSelection*, gpointer data) {
    // The tree selection can emit "changed" without the mark moving, and comparing against the
    // last reported index keeps those silent. While the list is closed `selected_index` gives -1,
    // so the tree's changes then either do nothing or report the mark going away.
    VidomatComboListAccessible* const list = list_of(data);
    const gint before = list->selected;
    const gint now = selected_index(list);
    if (before == now) {
        return;
    }
    list->selected = now;
    const bool shown = list_shown(list);
    // For a move from 2 to 4, item 2 gets selected and focused false and item 4 gets both true; a
    // -1 on either side makes no item, and that side is skipped.
    for (const gint index : {before, now}) {
        AtkObject* const item = ref_item(list, index);
        if (item != nullptr) {
            atk_object_notify_state_change(item, ATK_STATE_SELECTED, index == now);
            // Focus is announced only while the popup shows, matching `item_ref_state_set`, which
            // never gives a closed list's item the focused state.
            if (shown) {
                atk_object_notify_state_change(item, ATK_STATE_FOCUSED, index == now);
            }
            g_object_unref(item);
        }
    }
    if (shown) {
        announce_active_item(list);
    }
    // The box's own selection interface reads through its list, so its selection changes too and
    // it is told separately.
    g_signal_emit_by_name(list, "selection-changed");
    AtkObject* const box = atk_object_get_parent(ATK_OBJECT(list));
    if (box != nullptr) {
        g_signal_emit_by_name(box, "selection-changed");
    }
}

// The list opens or closes.
void on_list_mapped(GtkWidget* view, gpointer data) {
    // Runs after the default map and unmap handlers (connected with G_CONNECT_AFTER), so
    // `gtk_widget_get_mapped` already gives the new state; `shown` is TRUE on map and FALSE on
    // unmap.
    VidomatComboListAccessible* const list = list_of(data);
    const gboolean shown = gtk_widget_get_mapped(view);
    atk_object_notify_state_change(ATK_OBJECT(list), ATK_STATE_VISIBLE, shown);
    atk_object_notify_state_change(ATK_OBJECT(list), ATK_STATE_SHOWING, shown);
    AtkObject* const box = atk_object_get_parent(ATK_OBJECT(list));
    if (box != nullptr) {
        atk_object_notify_state_change(box, ATK_STATE_EXPANDED, shown);
        atk_object_notify_state_change(box, ATK_STATE_COLLAPSED, !shown);
    }
    // The list marks its item once it shows (on_selection_changed); a closed one none.
    AtkObject* const item = ref_item(list, list->selected);
    if (item != nullptr) {
        atk_object_notify_state_change(item, ATK_STATE_SELECTED, FALSE);
        atk_object_notify_state_change(item, ATK_STATE_FOCUSED, FALSE);
        g_object_unref(item);
    }
    // With -1 stored, the next mark that `on_selection_changed` sees counts as a change, so the
    // item is announced afresh each time the list opens.
    list->selected = -1;
}

gint list_get_n_children(AtkObject* object) {
    return item_count(list_of(object));
}

AtkObject* list_ref_child(AtkObject* object, gint index) {
    return ref_item(list_of(object), index);
}

gint list_get_index_in_parent(AtkObject*) {
    return 1; // after the edit part
}

// The states are worked out from the widget on each call rather than kept: defunct once the box is
// gone, enabled and sensitive with the box, visible and showing only while the popup is mapped.
AtkStateSet* list_ref_state_set(AtkObject* object) {
    VidomatComboListAccessible* const list = list_of(object);
    AtkStateSet* const states =
        ATK_OBJECT_CLASS(vidomat_combo_list_accessible_parent_class)->ref_state_set(object);
    if (list->box == nullptr) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    if (box_sensitive(list)) {
        atk_state_set_add_state(states, ATK_STATE_ENABLED);
        atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
    }
    if (list_shown(list)) {
        atk_state_set_add_state(states, ATK_STATE_VISIBLE);
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    }
    return states;
}

// The items are dropped first, so any that a tool still holds answer as defunct instead of
// reaching this list after it is freed.
void list_finalize(GObject* object) {
    VidomatComboListAccessible* const list = list_of(object);
    drop_items(list);
    g_ptr_array_unref(list->items);
    G_OBJECT_CLASS(vidomat_combo_list_accessible_parent_class)->finalize(object);
}

// Reads column 0 of the row at the item's index on each call, so the name follows the store; an
// item cut off from its list, or whose row no longer exists, gets no text.
const gchar* item_get_name(AtkObject* object) {
    VidomatComboItemAccessible* const item = item_of(object);
    GtkTreeModel* const model = item->list != nullptr ? model_of(item->list) : nullptr;
    GtkTreeIter iter;
    if (model == nullptr || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, item->index)) {
        return "";
    }
    // The previous copy is freed only now, because the pointer returned by the last call must stay
    // valid until this one.
    g_free(item->text);
    item->text = nullptr;
    gtk_tree_model_get(model, &iter, 0, &item->text, -1);
    return item->text != nullptr ? item->text : "";
}

gint item_get_index_in_parent(AtkObject* object) {
    return item_of(object)->index;
}

// A linked item is always selectable and focusable; it is selected only as the mark of the open
// list, since `selected_index` gives -1 while the list is closed, and it is focused only then too.
AtkStateSet* item_ref_state_set(AtkObject* object) {
    VidomatComboItemAccessible* const item = item_of(object);
    AtkStateSet* const states =
        ATK_OBJECT_CLASS(vidomat_combo_item_accessible_parent_class)->ref_state_set(object);
    VidomatComboListAccessible* const list = item->list;
    // Either link gone means the item is stale: its list was dropped or the box's widget went.
    if (list == nullptr || list->box == nullptr) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
    atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
    const bool selected = selected_index(list) == item->index;
    if (box_sensitive(list)) {
        atk_state_set_add_state(states, ATK_STATE_ENABLED);
        atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
    }
    if (list_shown(list)) {
        atk_state_set_add_state(states, ATK_STATE_VISIBLE);
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    }
    if (selected) {
        atk_state_set_add_state(states, ATK_STATE_SELECTED);
    }
    if (selected && list_shown(list)) {
        atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    }
    return states;
}

// Only the cached name text needs freeing; the item holds no reference to its list.
void item_finalize(GObject* object) {
    g_free(item_of(object)->text);
    G_OBJECT_CLASS(vidomat_combo_item_accessible_parent_class)->finalize(object);
}

// The selection of the list, and of the box through its list.
AtkObject* selection_ref(VidomatComboListAccessible* list, gint i) {
    return list != nullptr && i == 0 ? ref_item(list, selected_index(list)) : nullptr;
}

gint selection_count(VidomatComboListAccessible* list) {
    return list != nullptr && selected_index(list) >= 0 ? 1 : 0;
}

gboolean selection_has(VidomatComboListAccessible* list, gint index) {
    return list != nullptr && index >= 0 && selected_index(list) == index ? TRUE : FALSE;
}

// The selection cannot be changed through ATK: the box only shows the selection it is given, so
// add, remove, clear and select-all all fail.
gboolean selection_refused(AtkSelection*, gint) {
    return FALSE;
}

gboolean selection_refused_all(AtkSelection*) {
    return FALSE;
}

void list_selection_interface_init(AtkSelectionIface* iface) {
    iface->ref_selection = [](AtkSelection* selection, gint i) {
        return selection_ref(list_of(selection), i);
    };
    iface->get_selection_count = [](AtkSelection* selection) {
        return selection_count(list_of(selection));
    };
    iface->is_child_selected = [](AtkSelection* selection, gint index) {
        return selection_has(list_of(selection), index);
    };
    iface->add_selection = selection_refused;
    iface->remove_selection = selection_refused;
    iface->clear_selection = selection_refused_all;
    iface->select_all_selection = selection_refused_all;
}

// The same answers as the list's, reached through the box's list field; the indexes are those of
// the list's items, and a box without a list has none selected.
void box_selection_interface_init(AtkSelectionIface* iface) {
    iface->ref_selection = [](AtkSelection* selection, gint i) {
        return selection_ref(box_accessible_of(selection)->list, i);
    };
    iface->get_selection_count = [](AtkSelection* selection) {
        return selection_count(box_accessible_of(selection)->list);
    };
    iface->is_child_selected = [](AtkSelection* selection, gint index) {
        return selection_has(box_accessible_of(selection)->list, index);
    };
    iface->add_selection = selection_refused;
    iface->remove_selection = selection_refused;
    iface->clear_selection = selection_refused_all;
    iface->select_all_selection = selection_refused_all;
}

// --- The edit part's text, through the entry's accessible -------------------------------

AtkText* entry_text(AtkText* text) {
    VidomatComboBox* const box = combo_of(text);
    return box != nullptr ? ATK_TEXT(gtk_widget_get_accessible(vidomat_combo_box_get_entry(box)))
                          : nullptr;
}

AtkEditableText* entry_editable(AtkEditableText* text) {
    VidomatComboBox* const box = combo_of(text);
    return box != nullptr
               ? ATK_EDITABLE_TEXT(gtk_widget_get_accessible(vidomat_combo_box_get_entry(box)))
               : nullptr;
}

// A piece of the entry's text with its bounds, or an empty one where there is no entry.
template <typename Ask> gchar* entry_text_piece(AtkText* text, gint* start, gint* end, Ask ask) {
    AtkText* const entry = entry_text(text);
    if (entry == nullptr) {
        *start = *end = 0;
        return g_strdup("");
    }
    return ask(entry);
}

void text_interface_init(AtkTextIface* iface) {
    iface->get_text = [](AtkText* text, gint start, gint end) -> gchar* {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_get_text(entry, start, end) : g_strdup("");
    };
    iface->get_character_at_offset = [](AtkText* text, gint offset) -> gunichar {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_get_character_at_offset(entry, offset) : 0;
    };
    iface->get_string_at_offset = [](AtkText* text, gint offset, AtkTextGranularity granularity,
                                     gint* start, gint* end) -> gchar* {
        return entry_text_piece(text, start, end, [=](AtkText* entry) {
            return atk_text_get_string_at_offset(entry, offset, granularity, start, end);
        });
    };
    // The boundary-based calls are deprecated in ATK but are still slots of the interface, so they
    // are forwarded too, with the warnings silenced.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    iface->get_text_at_offset = [](AtkText* text, gint offset, AtkTextBoundary boundary,
                                   gint* start, gint* end) -> gchar* {
        return entry_text_piece(text, start, end, [=](AtkText* entry) {
            return atk_text_get_text_at_offset(entry, offset, boundary, start, end);
        });
    };
    iface->get_text_before_offset = [](AtkText* text, gint offset, AtkTextBoundary boundary,
                                       gint* start, gint* end) -> gchar* {
        return entry_text_piece(text, start, end, [=](AtkText* entry) {
            return atk_text_get_text_before_offset(entry, offset, boundary, start, end);
        });
    };
    iface->get_text_after_offset = [](AtkText* text, gint offset, AtkTextBoundary boundary,
                                      gint* start, gint* end) -> gchar* {
        return entry_text_piece(text, start, end, [=](AtkText* entry) {
            return atk_text_get_text_after_offset(entry, offset, boundary, start, end);
        });
    };
    G_GNUC_END_IGNORE_DEPRECATIONS
    iface->get_caret_offset = [](AtkText* text) -> gint {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_get_caret_offset(entry) : 0;
    };
    iface->set_caret_offset = [](AtkText* text, gint offset) -> gboolean {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_set_caret_offset(entry, offset) : FALSE;
    };
    iface->get_character_count = [](AtkText* text) -> gint {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_get_character_count(entry) : 0;
    };
    iface->get_n_selections = [](AtkText* text) -> gint {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_get_n_selections(entry) : 0;
    };
    // Without an entry there is no selection, so no text is returned and both bounds are 0.
    iface->get_selection = [](AtkText* text, gint number, gint* start, gint* end) -> gchar* {
        AtkText* const entry = entry_text(text);
        if (entry == nullptr) {
            *start = *end = 0;
            return nullptr;
        }
        return atk_text_get_selection(entry, number, start, end);
    };
    iface->add_selection = [](AtkText* text, gint start, gint end) -> gboolean {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_add_selection(entry, start, end) : FALSE;
    };
    iface->remove_selection = [](AtkText* text, gint number) -> gboolean {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_remove_selection(entry, number) : FALSE;
    };
    iface->set_selection = [](AtkText* text, gint number, gint start, gint end) -> gboolean {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_set_selection(entry, number, start, end) : FALSE;
    };
    iface->get_run_attributes = [](AtkText* text, gint offset, gint* start,
                                   gint* end) -> AtkAttributeSet* {
        AtkText* const entry = entry_text(text);
        if (entry == nullptr) {
            *start = *end = 0;
            return nullptr;
        }
        return atk_text_get_run_attributes(entry, offset, start, end);
    };
    iface->get_default_attributes = [](AtkText* text) -> AtkAttributeSet* {
        AtkText* const entry = entry_text(text);
        return entry != nullptr ? atk_text_get_default_attributes(entry) : nullptr;
    };
    iface->get_character_extents = [](AtkText* text, gint offset, gint* x, gint* y, gint* width,
                                      gint* height, AtkCoordType coords) {
        // The outputs are zeroed before anything else, so a missing entry still leaves every one
        // of them set.
        AtkText* const entry = entry_text(text);
        *x = *y = *width = *height = 0;
        if (entry != nullptr) {
            atk_text_get_character_extents(entry, offset, x, y, width, height, coords);
        }
    };
    iface->get_offset_at_point = [](AtkText* text, gint x, gint y, AtkCoordType coords) -> gint {
        AtkText* const entry = entry_text(text);
        // -1 when there is no entry, which a caller reads as no character at that point.
        return entry != nullptr ? atk_text_get_offset_at_point(entry, x, y, coords) : -1;
    };
}

// An edit through the accessible is an edit of the entry: the box reports it as the
// user's, like typing.
void editable_text_interface_init(AtkEditableTextIface* iface) {
    iface->set_text_contents = [](AtkEditableText* text, const gchar* contents) {
        AtkEditableText* const entry = entry_editable(text);
        if (entry != nullptr) {
            atk_editable_text_set_text_contents(entry, contents);
        }
    };
    iface->insert_text = [](AtkEditableText* text, const gchar* string, gint length,
                            gint* position) {
        AtkEditableText* const entry = entry_editable(text);
        if (entry != nullptr) {
            atk_editable_text_insert_text(entry, string, length, position);
        }
    };
    iface->copy_text = [](AtkEditableText* text, gint start, gint end) {
        AtkEditableText* const entry = entry_editable(text);
        if (entry != nullptr) {
            atk_editable_text_copy_text(entry, start, end);
        }
    };
    iface->cut_text = [](AtkEditableText* text, gint start, gint end) {
        AtkEditableText* const entry = entry_editable(text);
        if (entry != nullptr) {
            atk_editable_text_cut_text(entry, start, end);
        }
    };
    iface->delete_text = [](AtkEditableText* text, gint start, gint end) {
        AtkEditableText* const entry = entry_editable(text);
        if (entry != nullptr) {
            atk_editable_text_delete_text(entry, start, end);
        }
    };
    iface->paste_text = [](AtkEditableText* text, gint position) {
        AtkEditableText* const entry = entry_editable(text);
        if (entry != nullptr) {
            atk_editable_text_paste_text(entry, position);
        }
    };
}

// --- The action "press": the arrow's --------------------------------------------------

// Pressed once the screen reader's call has returned, as a click would come.
gboolean press_later(gpointer data) {
    // The widget may have gone or become insensitive between the request and this idle run, so
    // both are checked again before the press.
    GtkWidget* const widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(data));
    if (widget != nullptr && gtk_widget_is_sensitive(widget)) {
        vidomat_combo_box_press_arrow(VIDOMAT_COMBO_BOX(widget));
    }
    // Releases the reference that `do_action` took, which kept the accessible alive until this
    // callback ran.
    g_object_unref(data);
    return G_SOURCE_REMOVE;
}

// The action exists only for a drop-down box whose widget is still there, so a box with only the
// edit part has no actions.
bool has_list(AtkAction* action) {
    return box_accessible_of(action)->list != nullptr && combo_of(action) != nullptr;
}

void action_interface_init(AtkActionIface* iface) {
    iface->get_n_actions = [](AtkAction* action) -> gint { return has_list(action) ? 1 : 0; };
    // Only index 0 exists. The press is queued instead of made here so that the handlers it
    // reaches run outside the screen reader's call; TRUE means it was queued.
    iface->do_action = [](AtkAction* action, gint index) -> gboolean {
        if (index != 0 || !has_list(action)) {
            return FALSE;
        }
        g_idle_add(press_later, g_object_ref(action));
        return TRUE;
    };
    iface->get_name = [](AtkAction* action, gint index) -> const gchar* {
        return index == 0 && has_list(action) ? "press" : nullptr;
    };
}

// --- The box ----------------------------------------------------------------------------

void box_initialize(AtkObject* object, gpointer data) {
    // `data` is the widget this accessible belongs to. A box with only the edit part has no tree
    // view, keeps its list field null, and ends up with the entry as its only child.
    ATK_OBJECT_CLASS(vidomat_combo_box_accessible_parent_class)->initialize(object, data);
    atk_object_set_role(object, ATK_ROLE_COMBO_BOX);
    VidomatComboBox* const box = VIDOMAT_COMBO_BOX(data);
    GtkWidget* const view = vidomat_combo_box_get_list(box);
    if (view == nullptr) {
        return;
    }
    VidomatComboListAccessible* const list =
        list_of(g_object_new(vidomat_combo_list_accessible_get_type(), nullptr));
    list->box = GTK_WIDGET(box);
    // Taken from the current tree selection, so it stays -1 unless the list is already open when
    // the accessible is made.
    list->selected = selected_index(list);
    atk_object_set_role(ATK_OBJECT(list), ATK_ROLE_LIST);
    // The list is this child, not a window of the application's: GTK leaves a window of
    // this role out of the application's windows.
    atk_object_set_role(gtk_widget_get_accessible(gtk_widget_get_toplevel(view)),
                        ATK_ROLE_REDUNDANT_OBJECT);
    atk_object_set_parent(ATK_OBJECT(list), object);
    box_accessible_of(object)->list = list;
    // Connected with g_signal_connect_object so each handler goes away when the list accessible is
    // finalized; map and unmap run after the default handlers so the mapped flag is already up to
    // date.
    GtkTreeModel* const model = model_of(list);
    g_signal_connect_object(model, "row-inserted", G_CALLBACK(on_row_inserted), list,
                            GConnectFlags(0));
    g_signal_connect_object(model, "row-deleted", G_CALLBACK(on_row_deleted), list,
                            GConnectFlags(0));
    g_signal_connect_object(gtk_tree_view_get_selection(GTK_TREE_VIEW(view)), "changed",
                            G_CALLBACK(on_selection_changed), list, GConnectFlags(0));
    g_signal_connect_object(view, "map", G_CALLBACK(on_list_mapped), list, G_CONNECT_AFTER);
    g_signal_connect_object(view, "unmap", G_CALLBACK(on_list_mapped), list, G_CONNECT_AFTER);
}

// The edit part, then the list; the arrow is the box's own.
gint box_get_n_children(AtkObject* object) {
    // The box has no children once its widget is gone; the list, even when present, is not counted
    // then.
    VidomatComboBox* const box = combo_of(object);
    if (box == nullptr) {
        return 0;
    }
    return box_accessible_of(object)->list != nullptr ? 2 : 1;
}

// Child 0 is the entry's own accessible and child 1 the list, matching the list's index in parent
// of 1; any other index, or a gone widget, gives null.
AtkObject* box_ref_child(AtkObject* object, gint index) {
    VidomatComboBox* const box = combo_of(object);
    if (box == nullptr) {
        return nullptr;
    }
    AtkObject* child = nullptr;
    if (index == 0) {
        child = gtk_widget_get_accessible(vidomat_combo_box_get_entry(box));
    } else if (index == 1 && box_accessible_of(object)->list != nullptr) {
        child = ATK_OBJECT(box_accessible_of(object)->list);
    }
    return child != nullptr ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

// Only a drop-down box with its widget is expandable; it is expanded while the popup is mapped and
// collapsed otherwise, the same states `on_list_mapped` announces.
AtkStateSet* box_ref_state_set(AtkObject* object) {
    AtkStateSet* const states =
        ATK_OBJECT_CLASS(vidomat_combo_box_accessible_parent_class)->ref_state_set(object);
    VidomatComboListAccessible* const list = box_accessible_of(object)->list;
    if (list != nullptr && combo_of(object) != nullptr) {
        atk_state_set_add_state(states, ATK_STATE_EXPANDABLE);
        atk_state_set_add_state(states,
                                list_shown(list) ? ATK_STATE_EXPANDED : ATK_STATE_COLLAPSED);
    }
    return states;
}

// `list->box` is cleared before the unref, so a list that a tool still holds answers as defunct;
// the list keeps no reference to the box, so there is nothing else to cut.
void box_finalize(GObject* object) {
    VidomatComboListAccessible* const list = box_accessible_of(object)->list;
    if (list != nullptr) {
        list->box = nullptr;
        g_object_unref(list);
    }
    G_OBJECT_CLASS(vidomat_combo_box_accessible_parent_class)->finalize(object);
}

// The box's widget goes: the list and its items become defunct.
void box_widget_unset(GtkAccessible* accessible) {
    VidomatComboListAccessible* const list = box_accessible_of(accessible)->list;
    if (list != nullptr) {
        drop_items(list);
        list->box = nullptr;
    }
    GTK_ACCESSIBLE_CLASS(vidomat_combo_box_accessible_parent_class)->widget_unset(accessible);
}

} // namespace

// Only these methods differ from AtkObject's: the name, index and states of an item come from the
// store and the box's list.
static void vidomat_combo_item_accessible_class_init(VidomatComboItemAccessibleClass* type) {
    G_OBJECT_CLASS(type)->finalize = item_finalize;
    ATK_OBJECT_CLASS(type)->get_name = item_get_name;
    ATK_OBJECT_CLASS(type)->get_index_in_parent = item_get_index_in_parent;
    ATK_OBJECT_CLASS(type)->ref_state_set = item_ref_state_set;
}

static void vidomat_combo_item_accessible_init(VidomatComboItemAccessible*) {}

static void vidomat_combo_list_accessible_class_init(VidomatComboListAccessibleClass* type) {
    G_OBJECT_CLASS(type)->finalize = list_finalize;
    ATK_OBJECT_CLASS(type)->get_n_children = list_get_n_children;
    ATK_OBJECT_CLASS(type)->ref_child = list_ref_child;
    ATK_OBJECT_CLASS(type)->get_index_in_parent = list_get_index_in_parent;
    ATK_OBJECT_CLASS(type)->ref_state_set = list_ref_state_set;
}

// An empty cache and nothing reported selected, until `box_initialize` reads the current mark.
static void vidomat_combo_list_accessible_init(VidomatComboListAccessible* list) {
    list->items = g_ptr_array_new();
    list->selected = -1;
}

// Both widget_unset and finalize are overridden, because the widget can go well before the
// accessible does and the list must be cut off at either point.
static void vidomat_combo_box_accessible_class_init(VidomatComboBoxAccessibleClass* type) {
    G_OBJECT_CLASS(type)->finalize = box_finalize;
    ATK_OBJECT_CLASS(type)->initialize = box_initialize;
    ATK_OBJECT_CLASS(type)->get_n_children = box_get_n_children;
    ATK_OBJECT_CLASS(type)->ref_child = box_ref_child;
    ATK_OBJECT_CLASS(type)->ref_state_set = box_ref_state_set;
    GTK_ACCESSIBLE_CLASS(type)->widget_unset = box_widget_unset;
}

static void vidomat_combo_box_accessible_init(VidomatComboBoxAccessible*) {}
