/*
 * Converts dialog units to pixels by multiplying by a font's base units and dividing by 4
 * horizontally or 8 vertically. The result is rounded to the nearest pixel, with halves rounded
 * away from zero. Three overload sets choose the base units: the dialog font's constants, the
 * constants for the layout's own font ("System" or the dialog font), or a DialogScale whose base
 * units dialog_scale has already scaled by the clamped text scale.
 */
#include "platform/shared/dialog_units.h"

#include <cstring>

namespace {

// The product is formed in 64 bits, so a large value times the base unit cannot overflow. Halves
// are rounded away from zero: 5 * 6 / 4 = 7.5 gives 8, and -5 * 6 / 4 = -7.5 gives -8.
int32_t mul_div_rounded(int32_t value, int32_t numerator, int32_t denominator) {
    const int64_t product = int64_t{value} * numerator;
    const int64_t half = denominator / 2;
    return static_cast<int32_t>(product >= 0 ? (product + half) / denominator
                                             : -((-product + half) / denominator));
}

bool in_system_font(const DialogLayout& dialog) {
    return std::strcmp(dialog.font, "System") == 0;
}

// From a quarter to eight times the design size: beyond, no dialog fits a screen.
constexpr uint32_t min_text_scale = text_scale_unit / 4;
constexpr uint32_t max_text_scale = text_scale_unit * 8;

} // namespace

int32_t dialog_x_to_pixels(int32_t units) {
    return mul_div_rounded(units, dialog_base_unit_x, 4);
}

int32_t dialog_y_to_pixels(int32_t units) {
    return mul_div_rounded(units, dialog_base_unit_y, 8);
}

int32_t dialog_x_to_pixels(const DialogLayout& dialog, int32_t units) {
    return mul_div_rounded(
        units, in_system_font(dialog) ? system_font_base_unit_x : dialog_base_unit_x, 4);
}

int32_t dialog_y_to_pixels(const DialogLayout& dialog, int32_t units) {
    return mul_div_rounded(
        units, in_system_font(dialog) ? system_font_base_unit_y : dialog_base_unit_y, 8);
}

DialogScale dialog_scale(const DialogLayout& dialog, uint32_t text_scale) {
    const bool system = in_system_font(dialog);
    // The text scale is clamped before the base units are scaled, because dialog_scaled_pixels
    // reads it from this same struct. At 1280, 6 * 1280 / 1024 = 7.5 rounds to 8. At 1024 the base
    // units stay unchanged.
    DialogScale scale = {system ? system_font_base_unit_x : dialog_base_unit_x,
                         system ? system_font_base_unit_y : dialog_base_unit_y,
                         text_scale < min_text_scale   ? min_text_scale
                         : text_scale > max_text_scale ? max_text_scale
                                                       : text_scale};
    scale.base_x = dialog_scaled_pixels(scale, scale.base_x);
    scale.base_y = dialog_scaled_pixels(scale, scale.base_y);
    return scale;
}

int32_t dialog_x_to_pixels(const DialogScale& scale, int32_t units) {
    return mul_div_rounded(units, scale.base_x, 4);
}

int32_t dialog_y_to_pixels(const DialogScale& scale, int32_t units) {
    return mul_div_rounded(units, scale.base_y, 8);
}

int32_t dialog_scaled_pixels(const DialogScale& scale, int32_t pixels) {
    return mul_div_rounded(pixels, static_cast<int32_t>(scale.text_scale),
                           static_cast<int32_t>(text_scale_unit));
}
