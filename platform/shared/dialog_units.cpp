#include "platform/shared/dialog_units.h"

#include <cstring>

namespace {

int32_t mul_div_rounded(int32_t value, int32_t numerator, int32_t denominator) {
    const int64_t product = int64_t{value} * numerator;
    const int64_t half = denominator / 2;
    return static_cast<int32_t>(product >= 0 ? (product + half) / denominator
                                             : -((-product + half) / denominator));
}

bool in_system_font(const DialogLayout& dialog) {
    return std::strcmp(dialog.font, "System") == 0;
}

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
