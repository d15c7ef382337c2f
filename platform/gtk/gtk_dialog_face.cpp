/*
 * Provides the dialog's face, a fixed container holding every control, and a framed group box,
 * each with an accessible tree that follows where a control stands rather than GTK's own
 * containment. In GTK all controls are children of the face. vidomat_dialog_face_place tags a
 * control with its group box and its order, and sets its accessible parent to that box or to the
 * face. The accessibles of the face and the group box then count and hand out their children by
 * scanning the face's children for those tags. This lets a group box report the controls standing
 * in it although GTK holds them in the face.
 */
#include "platform/gtk/gtk_dialog_face.h"

#include <gtk/gtk-a11y.h>

struct _VidomatDialogFace {
    GtkFixed parent;
};

struct _VidomatGroupBox {
    GtkFrame parent;
};

G_DEFINE_TYPE(VidomatDialogFace, vidomat_dialog_face, GTK_TYPE_FIXED)
G_DEFINE_TYPE(VidomatGroupBox, vidomat_group_box, GTK_TYPE_FRAME)

namespace {

// Each control's place, kept on the control: the group box it stands in (compared, never
// followed) and its order, plus one.
const char* const group_key = "vidomat-group-box";
const char* const order_key = "vidomat-accessible-order";

// The accessible children of `holder` (the face or a group box): the face's children
// placed in it, in their order. The list is the caller's to free.
GList* placed_children(GtkWidget* holder) {
    // A group box stands in the face, so its parent is the face whose children are scanned; for
    // the face itself the wanted group is nullptr, which picks the controls placed straight in it.
    GtkWidget* const face = VIDOMAT_IS_DIALOG_FACE(holder) ? holder : gtk_widget_get_parent(holder);
    const gpointer group = VIDOMAT_IS_DIALOG_FACE(holder) ? nullptr : holder;
    if (face == nullptr || !GTK_IS_CONTAINER(face)) {
        return nullptr;
    }
    GList* const all = gtk_container_get_children(GTK_CONTAINER(face));
    GList* placed = nullptr;
    for (GList* child = all; child != nullptr; child = child->next) {
        GObject* const widget = G_OBJECT(child->data);
        // A child with no order tag was never placed and is left out, as is one tagged with
        // another holder.
        if (g_object_get_data(widget, order_key) != nullptr &&
            g_object_get_data(widget, group_key) == group) {
            placed = g_list_prepend(placed, widget);
        }
    }
    g_list_free(all);
    // Sorting by the stored order means controls placed with orders 2, 0 and 1 come back as 0, 1,
    // 2, whatever order GTK keeps them in.
    return g_list_sort(placed, [](gconstpointer a, gconstpointer b) -> gint {
        const guint first = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(a), order_key));
        const guint second = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(b), order_key));
        return first < second ? -1 : (first > second ? 1 : 0);
    });
}

GtkWidget* holder_of(AtkObject* accessible) {
    return gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible));
}

// The list is built afresh on each call, so the count reflects any placing done since; an
// accessible with no widget has no children.
gint placed_count(AtkObject* accessible) {
    GtkWidget* const holder = holder_of(accessible);
    if (holder == nullptr) {
        return 0;
    }
    GList* const children = placed_children(holder);
    const gint count = static_cast<gint>(g_list_length(children));
    g_list_free(children);
    return count;
}

// A negative index, or one past the last child, gives nullptr; otherwise the child's accessible
// comes back with a reference the caller owns, as ATK's ref_child expects.
AtkObject* ref_placed(AtkObject* accessible, gint index) {
    GtkWidget* const holder = holder_of(accessible);
    if (holder == nullptr || index < 0) {
        return nullptr;
    }
    GList* const children = placed_children(holder);
    GList* const child = g_list_nth(children, static_cast<guint>(index));
    AtkObject* const found =
        child != nullptr ? gtk_widget_get_accessible(GTK_WIDGET(child->data)) : nullptr;
    g_list_free(children);
    return found != nullptr ? ATK_OBJECT(g_object_ref(found)) : nullptr;
}

} // namespace

// --- The accessibles: the children placed in them, not the widget tree's ----------------

struct VidomatDialogFaceAccessible {
    GtkContainerAccessible parent;
};
struct VidomatDialogFaceAccessibleClass {
    GtkContainerAccessibleClass parent_class;
};
struct VidomatGroupBoxAccessible {
    GtkFrameAccessible parent;
};
struct VidomatGroupBoxAccessibleClass {
    GtkFrameAccessibleClass parent_class;
};

G_DEFINE_TYPE(VidomatDialogFaceAccessible, vidomat_dialog_face_accessible,
              GTK_TYPE_CONTAINER_ACCESSIBLE)
G_DEFINE_TYPE(VidomatGroupBoxAccessible, vidomat_group_box_accessible, GTK_TYPE_FRAME_ACCESSIBLE)

static void vidomat_dialog_face_accessible_class_init(VidomatDialogFaceAccessibleClass* type) {
    // Both accessible types take their children from the tags, not from the widgets GTK holds in
    // them.
    ATK_OBJECT_CLASS(type)->get_n_children = placed_count;
    ATK_OBJECT_CLASS(type)->ref_child = ref_placed;
}

static void vidomat_dialog_face_accessible_init(VidomatDialogFaceAccessible*) {}

static void vidomat_group_box_accessible_class_init(VidomatGroupBoxAccessibleClass* type) {
    ATK_OBJECT_CLASS(type)->get_n_children = placed_count;
    ATK_OBJECT_CLASS(type)->ref_child = ref_placed;
}

static void vidomat_group_box_accessible_init(VidomatGroupBoxAccessible*) {}

// --- The widgets ------------------------------------------------------------------------

static void vidomat_dialog_face_class_init(VidomatDialogFaceClass* type) {
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(type),
                                         vidomat_dialog_face_accessible_get_type());
    gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(type), ATK_ROLE_PANEL);
}

static void vidomat_dialog_face_init(VidomatDialogFace*) {}

static void vidomat_group_box_class_init(VidomatGroupBoxClass* type) {
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(type),
                                         vidomat_group_box_accessible_get_type());
    gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(type), ATK_ROLE_PANEL);
}

static void vidomat_group_box_init(VidomatGroupBox*) {}

GtkWidget* vidomat_dialog_face_new() {
    return GTK_WIDGET(g_object_new(VIDOMAT_TYPE_DIALOG_FACE, nullptr));
}

GtkWidget* vidomat_group_box_new(const char* caption) {
    return GTK_WIDGET(g_object_new(VIDOMAT_TYPE_GROUP_BOX, "label", caption, nullptr));
}

void vidomat_dialog_face_place(GtkWidget* control, GtkWidget* group_box, uint32_t order) {
    GtkWidget* const face = gtk_widget_get_parent(control);
    g_object_set_data(G_OBJECT(control), group_key, group_box);
    // The order is stored plus one because a null datum reads as untagged: order 0 is kept as 1
    // and still counts as placed.
    g_object_set_data(G_OBJECT(control), order_key, GUINT_TO_POINTER(order + 1));
    // The accessible parent is the same holder whose child list includes this control, so walking
    // up and walking down the tree agree.
    GtkWidget* const holder = group_box != nullptr ? group_box : face;
    if (holder != nullptr) {
        atk_object_set_parent(gtk_widget_get_accessible(control),
                              gtk_widget_get_accessible(holder));
    }
}
