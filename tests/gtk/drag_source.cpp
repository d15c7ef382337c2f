// A file manager's drag, for the drop tests: a small window at X, Y that offers LIST as
// "text/uri-list" when the first button drags from it. It prints "ready X Y" (the root
// coordinates of its middle) once it shows, and "dropped" (status 0) or "refused"
// (status 2) when the drag has ended; after 30 s without a drag it ends with status 1.
// Usage: vidomat_drag_source LIST X Y
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string list;
bool dragged = false;
bool refused = false;

void on_data_get(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint, gpointer) {
    gtk_selection_data_set(data, gdk_atom_intern_static_string("text/uri-list"), 8,
                           reinterpret_cast<const guchar*>(list.data()),
                           static_cast<gint>(list.size()));
}

void on_drag_end(GtkWidget*, GdkDragContext*, gpointer) {
    dragged = true;
    gtk_main_quit();
}

gboolean on_failed(GtkWidget*, GdkDragContext*, GtkDragResult, gpointer) {
    refused = true;
    return FALSE;
}

gboolean on_drawn(gpointer window) {
    GdkWindow* const gdk_window = gtk_widget_get_window(GTK_WIDGET(window));
    int x = 0;
    int y = 0;
    gdk_window_get_origin(gdk_window, &x, &y);
    std::printf("ready %d %d\n", x + gdk_window_get_width(gdk_window) / 2,
                y + gdk_window_get_height(gdk_window) / 2);
    std::fflush(stdout);
    return G_SOURCE_REMOVE;
}

gboolean on_map(GtkWidget* window, GdkEvent*, gpointer) {
    g_timeout_add(100, on_drawn, window);
    return FALSE;
}

gboolean give_up(gpointer) {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || !gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "usage: vidomat_drag_source LIST X Y (on an X display)\n");
        return 64;
    }
    list = argv[1];
    GtkWidget* const window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Dateien");
    gtk_window_set_default_size(GTK_WINDOW(window), 120, 80);
    gtk_window_move(GTK_WINDOW(window), std::atoi(argv[2]), std::atoi(argv[3]));
    GtkWidget* const label = gtk_label_new("Film");
    GtkWidget* const events = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(events), label);
    gtk_container_add(GTK_CONTAINER(window), events);
    static const GtkTargetEntry uri_list = {const_cast<gchar*>("text/uri-list"), 0, 0};
    gtk_drag_source_set(events, GDK_BUTTON1_MASK, &uri_list, 1, GDK_ACTION_COPY);
    g_signal_connect(events, "drag-data-get", G_CALLBACK(on_data_get), nullptr);
    g_signal_connect(events, "drag-end", G_CALLBACK(on_drag_end), nullptr);
    g_signal_connect(events, "drag-failed", G_CALLBACK(on_failed), nullptr);
    g_signal_connect(window, "map-event", G_CALLBACK(on_map), nullptr);
    g_timeout_add(30000, give_up, nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    if (dragged) {
        std::printf(refused ? "refused\n" : "dropped\n");
    }
    return !dragged ? 1 : refused ? 2 : 0;
}
