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
