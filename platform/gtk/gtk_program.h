// What the Linux program needs of the GTK front end besides platform/platform.h: the
// toolkit's start and the end of its message loop.
#ifndef VIDOMAT_PLATFORM_GTK_GTK_PROGRAM_H
#define VIDOMAT_PLATFORM_GTK_GTK_PROGRAM_H

#include <cstdint>

// Sets up the process for the toolkit, starts it and loads the dialog's look (font,
// compact controls). False when there is no display to show windows on.
bool gtk_platform_open();

// The desktop ends the program (SIGTERM, SIGINT or SIGHUP at the end of the session):
// the dialog closes as at its title bar's close box, an open list first, so that the
// settings are kept as at any close and the program ends with status 0. While a message
// box holds the dialog, the box goes and the program ends with status 0.
void gtk_platform_end_session();

// The quit message was posted, and its exit code.
bool gtk_platform_quit_posted();
uint32_t gtk_platform_exit_code();

#endif
