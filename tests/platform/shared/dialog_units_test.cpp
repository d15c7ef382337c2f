#include "platform/shared/dialog_units.h"

#include <gtest/gtest.h>

#include <string>

// A dialog's units are converted with its own font's base units: the calculator dialog's
// (6 x 13 pixels, rounded to the nearest pixel) or the About box's "System" font (8 x 16,
// two pixels a unit).
TEST(DialogUnits, EachDialogInItsOwnFont) {
    struct Case {
        const DialogLayout* dialog;
        int32_t units;
        int32_t x;
        int32_t y;
    };
    const Case cases[] = {
        {&calculator_dialog, 257, 386, 418}, {&calculator_dialog, 14, 21, 23},
        {&calculator_dialog, 2, 3, 3},       {&about_box, 203, 406, 406},
        {&about_box, 69, 138, 138},          {&about_box, 7, 14, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog->font) + " " + std::to_string(c.units));
        EXPECT_EQ(dialog_x_to_pixels(*c.dialog, c.units), c.x);
        EXPECT_EQ(dialog_y_to_pixels(*c.dialog, c.units), c.y);
        if (c.dialog == &calculator_dialog) {
            EXPECT_EQ(dialog_x_to_pixels(c.units), c.x);
            EXPECT_EQ(dialog_y_to_pixels(c.units), c.y);
        }
    }
}

// A larger text grows the base units with it, rounded to whole pixels, halves up: at the
// design size they are the design's; the "System" font of the About box grows alike; a
// scale out of reason is taken at its bound.
TEST(DialogUnits, TheBaseUnitsFollowTheTextScale) {
    struct Case {
        const DialogLayout* dialog;
        uint32_t text_scale; // 1024ths
        int32_t base_x;
        int32_t base_y;
        int32_t width; // of 257 units
        int32_t line;  // a Win32 list line of 13 pixels
    };
    const Case cases[] = {
        {&calculator_dialog, 1024, 6, 13, 386, 13},
        {&calculator_dialog, 1280, 8, 16, 514, 16},
        {&calculator_dialog, 1536, 9, 20, 578, 20},
        {&calculator_dialog, 2048, 12, 26, 771, 26},
        {&about_box, 1024, 8, 16, 514, 13},
        {&about_box, 1536, 12, 24, 771, 20},
        {&calculator_dialog, 0, 2, 3, 129, 3},
        {&calculator_dialog, 100000, 48, 104, 3084, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog->font) + " " + std::to_string(c.text_scale));
        const DialogScale scale = dialog_scale(*c.dialog, c.text_scale);
        EXPECT_EQ(scale.base_x, c.base_x);
        EXPECT_EQ(scale.base_y, c.base_y);
        EXPECT_EQ(dialog_x_to_pixels(scale, 257), c.width);
        EXPECT_EQ(dialog_scaled_pixels(scale, 13), c.line);
        if (c.text_scale == text_scale_unit) {
            EXPECT_EQ(dialog_x_to_pixels(scale, 257), dialog_x_to_pixels(*c.dialog, 257));
            EXPECT_EQ(dialog_y_to_pixels(scale, 257), dialog_y_to_pixels(*c.dialog, 257));
        }
    }
}
