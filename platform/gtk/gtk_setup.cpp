// The process set-up of the GTK front end: the environment the toolkit reads at its
// start, then the toolkit itself with the dialog's theme (gtk_theme.cpp).
#include "platform/gtk/gtk_program.h"

#include "platform/gtk/gtk_theme.h"

#include <gtk/gtk.h>

#include <string>

bool gtk_platform_open() {
    // The dialog draws nothing with OpenGL; without this GDK loads the OpenGL driver (a
    // software one on many machines) to choose the windows' visuals, which takes longer
    // than all the rest of the start.
    g_setenv("GDK_GL", "disable", FALSE);
    // Assistive technologies reach a program through the session's message bus. Without
    // one there is nobody to talk to, and the accessibility bridge would only spend the
    // start trying to launch a bus.
    const char* const runtime = g_getenv("XDG_RUNTIME_DIR");
    const std::string bus = runtime != nullptr ? std::string(runtime) + "/bus" : "";
    if (g_getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr &&
        (bus.empty() || !g_file_test(bus.c_str(), G_FILE_TEST_EXISTS))) {
        g_setenv("NO_AT_BRIDGE", "1", FALSE);
    }
    // GDK takes the desktop's own display: Wayland's, else X11's (GDK_BACKEND chooses).
    if (!gtk_init_check(nullptr, nullptr)) {
        return false;
    }
    gtk_theme_load();
    return true;
}
