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

// A dialog whose font the desktop shows larger or smaller than its design size (the text
// scale, in 1024ths: 1024 is the design size) grows with its font, as the dialog manager
// lays out a dialog in its font's base units: the base units (and every pixel size the
// front end takes from the Win32 dialog) scaled and rounded to whole pixels, halves up.
// At 1024 they are the design's; the scale is taken between 256 and 8192. What fits a field
// (edit_width.h) is not scaled: it is measured in the Win32 font's metrics.
constexpr uint32_t text_scale_unit = 1024;
struct DialogScale {
    int32_t base_x; // pixels of 4 horizontal units
    int32_t base_y; // pixels of 8 vertical units
    uint32_t text_scale;
};
// The scale of `dialog` (the calculator dialog or the About box) at `text_scale`.
DialogScale dialog_scale(const DialogLayout& dialog, uint32_t text_scale);
int32_t dialog_x_to_pixels(const DialogScale& scale, int32_t units);
int32_t dialog_y_to_pixels(const DialogScale& scale, int32_t units);
// A size in pixels of the Win32 dialog (a line's height, an arrow's width) at the scale.
int32_t dialog_scaled_pixels(const DialogScale& scale, int32_t pixels);

#endif
