// The look of the GTK front end: the toolkit's settings the dialog wants and the style
// sheet gtk_theme.css, compiled in by cmake/gtk.cmake.
#include "platform/gtk/gtk_theme.h"

#include "platform/gtk/gtk_theme_css.h"

#include <gtk/gtk.h>

void gtk_theme_load() {
    GtkSettings* const settings = gtk_settings_get_default();
    g_object_set(settings, "gtk-entry-select-on-focus", FALSE, "gtk-enable-animations", FALSE,
                 "gtk-dialogs-use-header", FALSE, nullptr);
    GtkCssProvider* const provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, gtk_theme_css, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}
