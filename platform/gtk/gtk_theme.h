// The look of the GTK front end (gtk_theme.css): its font and compact controls.
#ifndef VIDOMAT_PLATFORM_GTK_GTK_THEME_H
#define VIDOMAT_PLATFORM_GTK_GTK_THEME_H

// For the default screen; after the toolkit has started.
void gtk_theme_load();

#endif
