// Dialog units to pixels, as the dialog manager converts a dialog template's positions
// and sizes: horizontal units are quarters, vertical units eighths of the base units of
// the dialog's font. Every front end builds the calculator dialog with the same base
// units, so the same texts fit the same fields everywhere.
#ifndef VIDOMAT_PLATFORM_SHARED_DIALOG_UNITS_H
#define VIDOMAT_PLATFORM_SHARED_DIALOG_UNITS_H

#include "platform/shared/win32_metrics.h"
#include "shell/dialog_layout.h"

#include <cstdint>

// MulDiv(units, base, 4) and MulDiv(units, base, 8): rounded to the nearest pixel,
// halves away from zero.
int32_t dialog_x_to_pixels(int32_t units);
int32_t dialog_y_to_pixels(int32_t units);
// The same for a dialog of the layout in its own font: the calculator dialog's, or the
// "System" font's base units.
int32_t dialog_x_to_pixels(const DialogLayout& dialog, int32_t units);
int32_t dialog_y_to_pixels(const DialogLayout& dialog, int32_t units);

#endif
