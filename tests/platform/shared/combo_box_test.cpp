// The combo box rules of the keyboard in drop-down lists, measured under Wine 8 on the
// audio rate's list (sorted, 7 rows): where the keys go from each kind of starting
// state, what they report, what a closed list keeps of a selection made with the keys,
// and how far the page keys step.
#include "platform/shared/combo_box.h"

#include "platform/platform.h"
#include "shell/control_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> heard; // "code text selection" at each notification
ComboBox box;

void hear(uint32_t, uint32_t code) {
    heard.push_back(std::to_string(code) + " " + box.text + " " + std::to_string(box.selection));
}

void fill(std::initializer_list<const char*> items, const char* text, uint32_t rows = 7) {
    combo_init(box, field_audio_rate, false, 0, rows, "");
    for (const char* item : items) {
        combo_add(box, item);
    }
    combo_set_text(box, text);
    heard.clear();
}

// The audio list in bits per second as the measurements had it, sorted, with the text
// the program writes at the start.
void fill_audio() {
    combo_init(box, field_audio_rate, true, 0, combo_room_rows(77), "");
    for (const char* item :
         {"0", "1 536 000", "112 000", "128 000", "192 000", "64 000", "96 000"}) {
        combo_add(box, item);
    }
    combo_set_text(box, "112 000");
    heard.clear();
}

void choose(int32_t index) {
    combo_open_list(box, hear);
    combo_choose(box, index, hear);
}

// Clicks into the field, selects the whole text and types `text` over it.
void type_over(const char* text) {
    const uint32_t length = static_cast<uint32_t>(std::strlen(box.text));
    combo_edit_text(box, 0, length, text, static_cast<uint32_t>(std::strlen(text)), hear);
}

TEST(ComboBoxKeys, RoomRowsFollowTheHeightOfTheListInTheLayout) {
    EXPECT_EQ(combo_room_rows(77), 7u);   // the audio rate
    EXPECT_EQ(combo_room_rows(132), 14u); // the medium
    EXPECT_EQ(combo_room_rows(67), 6u);   // the unit selectors
    EXPECT_EQ(combo_room_rows(12), 1u);   // no room at all: still one row
}

TEST(ComboBoxKeys, DownAndUpChooseWithinTheEndsAndShowTheItemAfterwards) {
    fill({"a", "b"}, "x");
    combo_key_step(box, combo_step_up, hear); // from no selection: the caret's item
    combo_key_step(box, combo_step_down, hear);
    combo_key_step(box, combo_step_down, hear); // at the last item: stays, still reported
    const std::vector<std::string> expected = {"9 x 0", "1 x 0", "9 a 1",
                                               "1 a 1", "9 b 1", "1 b 1"};
    EXPECT_EQ(heard, expected);
    EXPECT_STREQ(box.text, "b");
    fill({}, "x");
    combo_key_step(box, combo_step_down, hear); // an empty list: nothing
    EXPECT_TRUE(heard.empty());
}

// One starting state of the audio list and where each key takes it from there.
struct KeyCase {
    const char* state;
    std::function<void()> reach;
    int32_t down, up, page_down, page_up;
};

TEST(ComboBoxKeys, EachKeyGoesWhereTheMeasurementsSaw) {
    const KeyCase cases[] = {
        {"choice of the first item", [] { choose(0); }, 1, 0, 6, 0},
        {"choice of item 3", [] { choose(3); }, 4, 2, 6, 0},
        {"choice of the last item", [] { choose(6); }, 6, 5, 6, 0},
        {"the program's text, never selected", [] {}, 0, 0, 0, 0},
        {"typed the beginning of item 1", [] { type_over("1"); }, 1, 1, 1, 1},
        {"typed item 5 whole", [] { type_over("64 000"); }, 5, 5, 5, 5},
        {"typed what begins no item", [] { type_over("5"); }, 0, 0, 0, 0},
        {"emptied", [] { type_over(""); }, 0, 0, 0, 0},
        {"choice of item 3, then a typed character",
         [] {
             choose(3);
             type_over("5");
         },
         4, 2, 6, 0},
        {"choice of item 3, two typed changes",
         [] {
             choose(3);
             type_over("x");
             type_over("1");
         },
         1, 1, 1, 1},
    };
    const ComboStep steps[] = {combo_step_down, combo_step_up, combo_step_page_down,
                               combo_step_page_up};
    for (const KeyCase& c : cases) {
        const int32_t expected[] = {c.down, c.up, c.page_down, c.page_up};
        for (uint32_t key = 0; key < 4; ++key) {
            fill_audio();
            c.reach();
            heard.clear();
            const std::string old_text = box.text;
            combo_key_step(box, steps[key], hear);
            const std::string index = std::to_string(expected[key]);
            // Both handlers see the new index with the old text; the item follows.
            const std::vector<std::string> sequence = {"9 " + old_text + " " + index,
                                                       "1 " + old_text + " " + index};
            EXPECT_EQ(heard, sequence) << c.state << ", key " << key;
            EXPECT_STREQ(box.text, box.items[expected[key]]) << c.state << ", key " << key;
        }
    }
}

TEST(ComboBoxKeys, PageKeysStepByTheRowsLessOne) {
    fill({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "0");
    choose(0);
    std::vector<int32_t> seen;
    for (const ComboStep step : {combo_step_page_down, combo_step_page_down, combo_step_page_down,
                                 combo_step_page_up, combo_step_page_up}) {
        combo_key_step(box, step, hear);
        seen.push_back(box.selection);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{6, 12, 12, 6, 0}));
}

TEST(ComboBoxKeys, AnOpeningMakesThePageAsHighAsTheListWasThen) {
    fill({"a", "b", "c"}, "a", 14);
    combo_open_list(box, hear);
    combo_close_unchosen(box, false, hear); // the list showed 3 rows
    for (const char* item : {"d", "e", "f", "g", "h", "i", "j", "k", "l"}) {
        combo_add(box, item);
    }
    combo_key_step(box, combo_step_page_down, hear); // from 0 by 2, not by 13
    EXPECT_EQ(box.selection, 2);
}

TEST(ComboBoxKeys, OpeningSelectsTheItemTheTextBeginsWithOrNothing) {
    fill_audio();
    choose(3);
    type_over("5"); // keeps 3: the first change after a choice
    combo_open_list(box, hear);
    EXPECT_EQ(box.selection, combo_no_selection); // "5" begins no item
    EXPECT_STREQ(box.text, "5");
    combo_close_unchosen(box, false, hear);
    combo_key_step(box, combo_step_down, hear); // to the caret, the first item
    EXPECT_EQ(box.selection, 0);

    fill_audio();
    type_over("1");
    combo_open_list(box, hear); // the item's own text replaces the typed one
    EXPECT_EQ(box.selection, 1);
    EXPECT_STREQ(box.text, "1 536 000");
}

TEST(ComboBoxKeys, AClosedListKeepsTheKeysChoiceOnlyWhenClosedWithTheKeyboard) {
    for (const bool with_mouse : {true, false}) {
        fill({"a", "b", "c"}, "a");
        combo_open_list(box, hear);                 // selects "a", 0
        combo_key_step(box, combo_step_down, hear); // open: only 1, then "b"
        EXPECT_TRUE(box.list_open);
        combo_close_unchosen(box, with_mouse, hear);
        EXPECT_FALSE(box.list_open);
        EXPECT_EQ(box.selection, with_mouse ? 0 : 1) << with_mouse;
        EXPECT_STREQ(box.text, "b") << with_mouse; // the text stays either way
        const std::string close = with_mouse ? " b 0" : " b 1";
        const std::vector<std::string> expected = {"7 a -1", "1 a 1", "10" + close, "8" + close};
        EXPECT_EQ(heard, expected) << with_mouse;
        // The next key goes on from the selection the close left.
        combo_key_step(box, combo_step_down, hear);
        EXPECT_EQ(box.selection, with_mouse ? 1 : 2) << with_mouse;
    }
}

TEST(ComboBoxKeys, TypingInTheOpenListFollowsTheTextExceptJustAfterAKey) {
    fill_audio();
    choose(3);
    combo_open_list(box, hear);
    type_over("1"); // after the opening the first change already follows the text
    EXPECT_EQ(box.selection, 1);
    EXPECT_STREQ(box.text, "1");
    combo_key_step(box, combo_step_down, hear); // 2 "112 000"
    type_over("5");                             // kept: the first change after a key
    EXPECT_EQ(box.selection, 2);
    type_over("50"); // begins no item: nothing selected, the caret on the first item
    EXPECT_EQ(box.selection, combo_no_selection);
    EXPECT_EQ(box.list_caret, 0);
}

TEST(ComboBoxKeys, LosingTheFocusClosesAnOpenListKeepingItsSelection) {
    fill_audio();
    combo_open_list(box, hear); // "112 000" selects 2
    combo_key_step(box, combo_step_down, hear);
    heard.clear();
    combo_roll_up(box, hear);
    const std::vector<std::string> expected = {"10 128 000 3", "8 128 000 3"};
    EXPECT_EQ(heard, expected);
    EXPECT_FALSE(box.list_open);
    heard.clear();
    combo_roll_up(box, hear); // closed already: only the cancel
    EXPECT_EQ(heard, std::vector<std::string>{"10 128 000 3"});
}

} // namespace
