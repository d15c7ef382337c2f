// Files dropped onto the dialog's window from a file manager (XDND, "text/uri-list"):
// the whole window takes the drop, as a Win32 dialog that accepts files does whatever
// control lies under the pointer, and platform/shared/video_file_drop.h does the rest.
// The entries take no drops of their own: GtkEntry would insert a dragged text itself,
// which the real fields never do.
#include "platform/gtk/gtk_view.h"

#include "media/video_file_process.h"
#include "platform/gtk/gtk_boxes.h"
#include "platform/shared/video_file_drop.h"

#include <string>

namespace {

// The list of the last drop, handled once the drag has ended.
std::string dropped;
guint handling = 0;

gboolean handle_drop(gpointer) {
    handling = 0;
    const std::string list = dropped;
    dropped.clear();
    if (gtk_boxes_open_box() == nullptr) {
        dialog_drop_files(list, video_file_reader());
    }
    return G_SOURCE_REMOVE;
}

// Not while a message box or the About box is open: like the real ones, they keep the
// dialog from taking input until they close.
bool dialog_free() {
    return gtk_boxes_open_box() == nullptr && dialog_takes_drop();
}

bool takes(GtkWidget* window, GdkDragContext* context) {
    return dialog_free() && gtk_drag_dest_find_target(window, context, nullptr) != GDK_NONE;
}

// The pointer shows whether a drop would be taken.
gboolean on_motion(GtkWidget* window, GdkDragContext* context, gint, gint, guint time, gpointer) {
    gdk_drag_status(context, takes(window, context) ? GDK_ACTION_COPY : GdkDragAction(0), time);
    return TRUE;
}

gboolean on_drop(GtkWidget* window, GdkDragContext* context, gint, gint, guint time, gpointer) {
    if (takes(window, context)) {
        gtk_drag_get_data(window, context, gtk_drag_dest_find_target(window, context, nullptr),
                          time);
    } else {
        gtk_drag_finish(context, FALSE, FALSE, time);
    }
    return TRUE;
}

// The drag ends at once; the file is read and a message box shown afterwards, so that
// the program that dragged it is not kept waiting for them.
void on_data_received(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data,
                      guint, guint time, gpointer) {
    const gint length = gtk_selection_data_get_length(data);
    const bool taken = length >= 0 && dialog_free();
    if (taken) {
        dropped.assign(reinterpret_cast<const char*>(gtk_selection_data_get_data(data)),
                       static_cast<size_t>(length));
        if (handling == 0) {
            handling = g_idle_add(handle_drop, nullptr);
        }
    }
    gtk_drag_finish(context, taken ? TRUE : FALSE, FALSE, time);
}

} // namespace

void gtk_drop_attach(GtkWidget* window) {
    static const GtkTargetEntry uri_list = {const_cast<gchar*>("text/uri-list"), 0, 0};
    gtk_drag_dest_set(window, GTK_DEST_DEFAULT_HIGHLIGHT, &uri_list, 1, GDK_ACTION_COPY);
    g_signal_connect(window, "drag-motion", G_CALLBACK(on_motion), nullptr);
    g_signal_connect(window, "drag-drop", G_CALLBACK(on_drop), nullptr);
    g_signal_connect(window, "drag-data-received", G_CALLBACK(on_data_received), nullptr);
    for (uint32_t slot = 0; slot < dialog_model().control_count; ++slot) {
        GtkWidget* const entry = gtk_combo_entry(slot);
        if (entry != nullptr) {
            gtk_drag_dest_unset(entry);
        }
    }
}
