// What the in-process GTK tests wait with: GTK has handled, and drawn, everything the X
// server has for it.
#ifndef VIDOMAT_TESTS_GTK_GTK_SETTLE_H
#define VIDOMAT_TESTS_GTK_GTK_SETTLE_H

#include <gtk/gtk.h>

inline void settle() {
    GdkDisplay* const display = gdk_display_get_default();
    for (int round = 0; round < 20; ++round) {
        gdk_display_sync(display);
        while (gtk_events_pending()) {
            gtk_main_iteration();
        }
        g_usleep(5000);
    }
}

#endif
