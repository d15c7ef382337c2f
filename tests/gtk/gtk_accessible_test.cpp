// What a screen reader does through VidomatComboBox's accessible (ATK, in process) reaches
// the dialog as the user's own input would: an edit of its text as a paste, its action
// "press" as a press on the arrow; and it reads the text, the open list and its marked
// item as the box shows them.
#include "platform/gtk/gtk_platform.h"
#include "platform/platform.h"
#include "shell/control_ids.h"
#include "tests/gtk/gtk_settle.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace {

struct Notification {
    uint32_t id;
    uint32_t code;
    std::string text; // the control's text when the notification came
    bool operator==(const Notification& other) const {
        return id == other.id && code == other.code && text == other.text;
    }
};

std::vector<Notification> received;

std::ostream& operator<<(std::ostream& out, const Notification& n) {
    return out << "{" << n.id << ", " << n.code << ", \"" << n.text << "\"}";
}

intptr_t record(PlatformHandle, uint32_t message, uintptr_t word, intptr_t) {
    if (message == message_command) {
        const uint32_t id = static_cast<uint32_t>(word & 0xFFFF);
        char text[256];
        platform_get_field_text(id, text, sizeof text);
        received.push_back({id, static_cast<uint32_t>(word >> 16), text});
    }
    return message == message_init_dialog ? 1 : 0;
}

AtkObject* accessible_of(uint32_t id) {
    return gtk_widget_get_accessible(gtk_platform_control(id));
}

std::string text_of(AtkObject* object) {
    gchar* const text = atk_text_get_text(ATK_TEXT(object), 0, -1);
    const std::string copy = text != nullptr ? text : "";
    g_free(text);
    return copy;
}

bool expanded(AtkObject* object) {
    AtkStateSet* const states = atk_object_ref_state_set(object);
    const bool result = atk_state_set_contains_state(states, ATK_STATE_EXPANDED) != FALSE;
    g_object_unref(states);
    return result;
}

class GtkAccessibleTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(gtk_platform_open()) << "no X display";
    }

    void SetUp() override {
        ASSERT_NE(platform_create_dialog(record), no_handle);
        platform_list_add(field_audio_rate, "64 000");
        platform_list_add(field_audio_rate, "128 000");
        platform_set_field_text(field_audio_rate, "96 000");
        platform_show_dialog();
        settle();
        received.clear();
    }

    void TearDown() override {
        platform_destroy_frame_window();
        settle();
    }
};

TEST_F(GtkAccessibleTest, AnEditThroughTheAccessibleIsThePastesEdit) {
    AtkObject* const box = accessible_of(field_audio_rate);
    ASSERT_TRUE(ATK_IS_EDITABLE_TEXT(box));
    EXPECT_EQ(atk_object_get_role(box), ATK_ROLE_COMBO_BOX);
    EXPECT_EQ(text_of(box), "96 000");
    atk_editable_text_set_text_contents(ATK_EDITABLE_TEXT(box), "128 000");
    settle();
    const std::vector<Notification> expected = {
        {field_audio_rate, notify_edit_update, "128 000"},
        {field_audio_rate, notify_edit_change, "128 000"},
    };
    EXPECT_EQ(received, expected);
    EXPECT_EQ(text_of(box), "128 000");
    // The program's own writes are read back, and raise nothing.
    received.clear();
    platform_set_field_text(field_audio_rate, "1");
    settle();
    EXPECT_EQ(text_of(box), "1");
    EXPECT_TRUE(received.empty()) << received.front();
}

TEST_F(GtkAccessibleTest, ThePressOpensAndClosesTheListAsTheArrowDoes) {
    AtkObject* const box = accessible_of(field_audio_rate);
    ASSERT_TRUE(ATK_IS_ACTION(box));
    ASSERT_EQ(atk_action_get_n_actions(ATK_ACTION(box)), 1);
    EXPECT_STREQ(atk_action_get_name(ATK_ACTION(box), 0), "press");
    EXPECT_FALSE(expanded(box));
    ASSERT_TRUE(atk_action_do_action(ATK_ACTION(box), 0));
    settle();
    ASSERT_NE(gtk_platform_open_list(field_audio_rate), nullptr);
    EXPECT_TRUE(expanded(box));
    // The list is the box's second child; its items are the box's, the marked one its
    // selection ("96 000" is in neither: none).
    AtkObject* const list = atk_object_ref_accessible_child(box, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(atk_object_get_role(list), ATK_ROLE_LIST);
    ASSERT_EQ(atk_object_get_n_accessible_children(list), 2);
    AtkObject* const first = atk_object_ref_accessible_child(list, 0);
    EXPECT_STREQ(atk_object_get_name(first), "128 000");
    g_object_unref(first);
    EXPECT_EQ(atk_selection_get_selection_count(ATK_SELECTION(box)), 0);
    g_object_unref(list);
    ASSERT_TRUE(atk_action_do_action(ATK_ACTION(box), 0));
    settle();
    EXPECT_EQ(gtk_platform_open_list(field_audio_rate), nullptr);
    EXPECT_FALSE(expanded(box));
    const std::vector<Notification> expected = {
        {field_audio_rate, notify_set_focus, "96 000"},
        {field_audio_rate, notify_drop_down, "96 000"},
        // The second press is outside the open list: it closes without a choice.
        {field_audio_rate, notify_sel_end_cancel, "96 000"},
        {field_audio_rate, notify_close_up, "96 000"},
    };
    EXPECT_EQ(received, expected);
}

TEST_F(GtkAccessibleTest, TheOpenListsMarkedItemIsTheSelection) {
    platform_set_field_text(field_audio_rate, "64 000");
    AtkObject* const box = accessible_of(field_audio_rate);
    ASSERT_TRUE(atk_action_do_action(ATK_ACTION(box), 0));
    settle();
    ASSERT_EQ(atk_selection_get_selection_count(ATK_SELECTION(box)), 1);
    AtkObject* const marked = atk_selection_ref_selection(ATK_SELECTION(box), 0);
    ASSERT_NE(marked, nullptr);
    EXPECT_STREQ(atk_object_get_name(marked), "64 000");
    AtkStateSet* const states = atk_object_ref_state_set(marked);
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_SELECTED));
    EXPECT_TRUE(atk_state_set_contains_state(states, ATK_STATE_FOCUSED));
    g_object_unref(states);
    g_object_unref(marked);
    // A box without a list has no action and no selection.
    AtkObject* const length = accessible_of(field_length);
    EXPECT_EQ(atk_action_get_n_actions(ATK_ACTION(length)), 0);
    EXPECT_EQ(atk_selection_get_selection_count(ATK_SELECTION(length)), 0);
    EXPECT_EQ(atk_object_get_n_accessible_children(length), 1);
}

} // namespace
