// The GTK dialog's notifications in a real window on the test display: what the dialog
// procedure receives, in which order and with which text visible at that moment, for the
// program's own calls, a focus change, typing and a list choice. Input is made with
// GDK's test events, sent through the X server to the window.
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
    int32_t selection;
    bool operator==(const Notification& other) const {
        return id == other.id && code == other.code && text == other.text &&
               selection == other.selection;
    }
};

std::vector<Notification> received;
// The command at which the dialog procedure shows a message box, as the calculator's
// does at Enter for a value it cannot take; 0 for none.
uint32_t message_box_at;

std::ostream& operator<<(std::ostream& out, const Notification& n) {
    return out << "{" << n.id << ", " << n.code << ", \"" << n.text << "\", " << n.selection << "}";
}

intptr_t record(PlatformHandle, uint32_t message, uintptr_t word, intptr_t) {
    if (message == message_command) {
        const uint32_t id = static_cast<uint32_t>(word & 0xFFFF);
        char text[256];
        platform_get_field_text(id, text, sizeof text);
        received.push_back(
            {id, static_cast<uint32_t>(word >> 16), text, platform_list_selection(id)});
        if (id == message_box_at && message_box_at != 0) {
            platform_message_box("Falsche Eingabe", "FEHLER !", 0);
        }
    }
    return message == message_init_dialog ? 1 : 0;
}

// A mouse press and release at the middle of a widget (at `dx` from its right edge when
// dx > 0).
void click(GtkWidget* widget, int dx = 0) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    GtkWidget* const top = gtk_widget_get_toplevel(widget);
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, top,
                                     dx > 0 ? allocation.width - dx : allocation.width / 2,
                                     allocation.height / 2, &x, &y);
    GdkWindow* const window = gtk_widget_get_window(top);
    gdk_test_simulate_button(window, x, y, 1, GdkModifierType(0), GDK_BUTTON_PRESS);
    gdk_test_simulate_button(window, x, y, 1, GdkModifierType(0), GDK_BUTTON_RELEASE);
    settle();
}

void type(GtkWidget* widget, guint key) {
    gdk_test_simulate_key(gtk_widget_get_window(gtk_widget_get_toplevel(widget)), -1, -1, key,
                          GdkModifierType(0), GDK_KEY_PRESS);
    gdk_test_simulate_key(gtk_widget_get_window(gtk_widget_get_toplevel(widget)), -1, -1, key,
                          GdkModifierType(0), GDK_KEY_RELEASE);
    settle();
}

class GtkDialogTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // GDK's test events are core X events, which GDK reads only without XInput 2.
        g_setenv("GDK_CORE_DEVICE_EVENTS", "1", TRUE);
        gdk_set_allowed_backends("x11");
        ASSERT_TRUE(gtk_platform_open()) << "no X display";
    }

    void SetUp() override {
        ASSERT_NE(platform_create_dialog(record), no_handle);
        platform_list_add(field_audio_rate, "64 000");
        platform_list_add(field_audio_rate, "128 000");
        platform_set_field_text(field_audio_rate, "96 000");
        platform_set_field_text(field_length, "90 000");
        platform_show_dialog();
        settle();
        received.clear();
    }

    void TearDown() override {
        platform_destroy_frame_window();
        settle();
    }
};

TEST_F(GtkDialogTest, TheProgramsOwnCallsRaiseNothing) {
    click(gtk_platform_entry(field_audio_rate), 4);
    received.clear();
    platform_set_field_text(field_audio_rate, "1");
    platform_list_reset(field_audio_rate);
    platform_list_add(field_audio_rate, "0");
    platform_set_field_text(field_length, "12");
    platform_check_button(radio_time, true);
    platform_check_radio_button(radio_max_size_bytes, radio_max_size_bits, radio_max_size_bits);
    platform_check_menu_item(platform_get_menu(), cmd_remember_values, menu_checked);
    settle();
    EXPECT_TRUE(received.empty()) << received.front();
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(gtk_platform_entry(field_length))), "12");
}

TEST_F(GtkDialogTest, FocusChangeTypingAndAListChoiceNotifyAsWin32) {
    click(gtk_platform_entry(field_length), 4);
    click(gtk_platform_entry(field_audio_rate), 4);
    type(gtk_platform_entry(field_audio_rate), GDK_KEY_5);
    click(gtk_platform_arrow(field_audio_rate));
    GtkWidget* const list = gtk_platform_open_list(field_audio_rate);
    ASSERT_NE(list, nullptr);
    // The second item, "64 000" (sorted: "128 000" first).
    GdkRectangle cell;
    GtkTreePath* const path = gtk_tree_path_new_from_indices(1, -1);
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(list), path, nullptr, &cell);
    gtk_tree_path_free(path);
    int x = 0;
    int y = 0;
    gtk_tree_view_convert_bin_window_to_widget_coords(GTK_TREE_VIEW(list), cell.x + cell.width / 2,
                                                      cell.y + cell.height / 2, &x, &y);
    GtkWidget* const popup = gtk_widget_get_toplevel(list);
    gtk_widget_translate_coordinates(list, popup, x, y, &x, &y);
    gdk_test_simulate_button(gtk_widget_get_window(popup), x, y, 1, GdkModifierType(0),
                             GDK_BUTTON_PRESS);
    gdk_test_simulate_button(gtk_widget_get_window(popup), x, y, 1, GdkModifierType(0),
                             GDK_BUTTON_RELEASE);
    settle();

    const std::vector<Notification> expected = {
        {field_length, notify_set_focus, "90 000", -1},
        {field_length, notify_sel_end_cancel, "90 000", -1},
        {field_length, notify_kill_focus, "90 000", -1},
        {field_audio_rate, notify_set_focus, "96 000", -1},
        {field_audio_rate, notify_edit_update, "96 0005", -1}, // the text already changed
        {field_audio_rate, notify_edit_change, "96 0005", -1},
        {field_audio_rate, notify_drop_down, "96 0005", -1},
        {field_audio_rate, notify_sel_end_ok, "96 0005", 1}, // the old text, the new index
        {field_audio_rate, notify_close_up, "96 0005", 1},
        {field_audio_rate, notify_sel_change, "96 0005", 1},
    };
    EXPECT_EQ(received, expected);
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(gtk_platform_entry(field_audio_rate))), "64 000");
    EXPECT_EQ(gtk_platform_open_list(field_audio_rate), nullptr);
}

TEST_F(GtkDialogTest, EnterAndEscapeActWithTheListOpen) {
    click(gtk_platform_arrow(field_audio_rate));
    ASSERT_NE(gtk_platform_open_list(field_audio_rate), nullptr);
    received.clear();
    type(gtk_platform_entry(field_audio_rate), GDK_KEY_Return);
    type(gtk_platform_entry(field_audio_rate), GDK_KEY_Escape);
    const std::vector<Notification> expected = {{cmd_apply, 1, "", -1}, {cmd_close, 1, "", -1}};
    EXPECT_EQ(received, expected);
    EXPECT_NE(gtk_platform_open_list(field_audio_rate), nullptr); // the list stays open
}

// Down and Up choose with the list closed (9, 1), F4 opens the list, Down in the open list
// only changes the selection (1), and F4 closes it keeping that (10, 8); the edit shows
// an item only after its notifications.
TEST_F(GtkDialogTest, KeysStepThroughTheList) {
    GtkWidget* const entry = gtk_platform_entry(field_audio_rate);
    click(entry, 4);
    received.clear();
    for (const guint key :
         {GDK_KEY_Down, GDK_KEY_Down, GDK_KEY_Up, GDK_KEY_F4, GDK_KEY_Down, GDK_KEY_F4}) {
        type(entry, key);
    }
    const std::vector<Notification> expected = {
        {field_audio_rate, notify_sel_end_ok, "96 000", 0},
        {field_audio_rate, notify_sel_change, "96 000", 0},
        {field_audio_rate, notify_sel_end_ok, "128 000", 1},
        {field_audio_rate, notify_sel_change, "128 000", 1},
        {field_audio_rate, notify_sel_end_ok, "64 000", 0},
        {field_audio_rate, notify_sel_change, "64 000", 0},
        {field_audio_rate, notify_drop_down, "128 000", 0},
        {field_audio_rate, notify_sel_change, "128 000", 1},
        {field_audio_rate, notify_sel_end_cancel, "64 000", 1},
        {field_audio_rate, notify_close_up, "64 000", 1},
    };
    EXPECT_EQ(received, expected);
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entry)), "64 000");
    EXPECT_EQ(gtk_platform_open_list(field_audio_rate), nullptr);
}

// The page keys step by the open list's rows less one, closed (9, 1) and open (1); from
// no selection they go to the list caret (the first item here). The popup shows what the
// combo box says: opened by F4 with the item it selected marked, following the keys.
// Alt+"/" is swallowed while the list is open; a message box at Enter takes the focus,
// which rolls the list up (10, 8, 4), and the popup goes.
TEST_F(GtkDialogTest, PageKeysAndARollUpFollowTheComboBox) {
    for (const char* item :
         {"0", "112 000", "160 000", "192 000", "224 000", "256 000", "320 000"}) {
        platform_list_add(field_audio_rate, item);
    }
    // Sorted: "0", "112 000", "128 000", "160 000", "192 000", "224 000", "256 000",
    // "320 000", "64 000"; the open list shows 7 of them.
    GtkWidget* const entry = gtk_platform_entry(field_audio_rate);
    click(entry, 4);
    received.clear();
    type(entry, GDK_KEY_Page_Down);
    type(entry, GDK_KEY_Page_Down);
    type(entry, GDK_KEY_F4);
    GtkWidget* const list = gtk_platform_open_list(field_audio_rate);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(gtk_widget_get_mapped(list));
    type(entry, GDK_KEY_Page_Up);
    GtkTreeModel* model = nullptr;
    GList* const marked = gtk_tree_selection_get_selected_rows(
        gtk_tree_view_get_selection(GTK_TREE_VIEW(list)), &model);
    ASSERT_EQ(g_list_length(marked), 1U);
    EXPECT_EQ(gtk_tree_path_get_indices(static_cast<GtkTreePath*>(marked->data))[0], 0);
    g_list_free_full(marked, reinterpret_cast<GDestroyNotify>(gtk_tree_path_free));

    GdkWindow* const popup = gtk_widget_get_window(gtk_widget_get_toplevel(list));
    gdk_test_simulate_key(popup, -1, -1, GDK_KEY_slash, GDK_MOD1_MASK, GDK_KEY_PRESS);
    gdk_test_simulate_key(popup, -1, -1, GDK_KEY_slash, GDK_MOD1_MASK, GDK_KEY_RELEASE);
    settle();
    EXPECT_TRUE(gtk_widget_get_mapped(list));
    g_timeout_add(
        50,
        [](gpointer) -> gboolean {
            GtkWidget* const box = gtk_platform_open_box();
            if (box != nullptr) {
                gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
            }
            return G_SOURCE_REMOVE;
        },
        nullptr);
    message_box_at = cmd_apply;
    type(list, GDK_KEY_Return);
    message_box_at = 0;
    const std::vector<Notification> expected = {
        {field_audio_rate, notify_sel_end_ok, "96 000", 0},
        {field_audio_rate, notify_sel_change, "96 000", 0},
        {field_audio_rate, notify_sel_end_ok, "0", 6},
        {field_audio_rate, notify_sel_change, "0", 6},
        {field_audio_rate, notify_drop_down, "256 000", 6},
        {field_audio_rate, notify_sel_change, "256 000", 0},
        {cmd_apply, 1, "", -1},
        {field_audio_rate, notify_sel_end_cancel, "0", 0},
        {field_audio_rate, notify_close_up, "0", 0},
        {field_audio_rate, notify_kill_focus, "0", 0},
    };
    EXPECT_EQ(received, expected);
    EXPECT_EQ(gtk_platform_open_list(field_audio_rate), nullptr);
    EXPECT_FALSE(gtk_widget_get_mapped(list));
}

// While the list is open it holds the keyboard: the keys reach the combo box and typing
// reaches the edit part. The first typed change after a key move keeps the index, the
// next one follows the text (here to no item), and F4 closes keeping that.
TEST_F(GtkDialogTest, TheOpenListTakesKeysAndTyping) {
    GtkWidget* const entry = gtk_platform_entry(field_audio_rate);
    click(entry, 4);
    type(entry, GDK_KEY_F4);
    GtkWidget* const list = gtk_platform_open_list(field_audio_rate);
    ASSERT_NE(list, nullptr);
    GtkWidget* const popup = gtk_widget_get_toplevel(list);
    received.clear();
    for (const guint key : {GDK_KEY_Down, GDK_KEY_5, GDK_KEY_0, GDK_KEY_F4}) {
        type(popup, key);
    }
    const std::vector<Notification> expected = {
        {field_audio_rate, notify_sel_change, "96 000", 0}, // from no item to the caret's
        {field_audio_rate, notify_edit_update, "5", 0},
        {field_audio_rate, notify_edit_change, "5", 0},
        {field_audio_rate, notify_edit_update, "50", 0},
        {field_audio_rate, notify_edit_change, "50", -1},
        {field_audio_rate, notify_sel_end_cancel, "50", -1},
        {field_audio_rate, notify_close_up, "50", -1},
    };
    EXPECT_EQ(received, expected);
    EXPECT_EQ(gtk_platform_open_list(field_audio_rate), nullptr);
    EXPECT_FALSE(gtk_widget_get_mapped(popup));
}

// The About box takes the focus (10, 4) but leaves the dialog usable while it is open: a
// click into another field gives the focus back first (3), then moves it (10, 4, 3).
TEST_F(GtkDialogTest, TheAboutBoxLeavesTheDialogUsable) {
    click(gtk_platform_entry(field_length), 4);
    received.clear();
    bool box_was_open = false;
    struct Visit {
        bool* box_was_open;
    } visit = {&box_was_open};
    g_timeout_add(
        50,
        [](gpointer data) -> gboolean {
            GtkWidget* const box = gtk_platform_open_box();
            *static_cast<Visit*>(data)->box_was_open = box != nullptr;
            click(gtk_platform_entry(field_result_size), 4);
            if (box != nullptr) {
                gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
            }
            return G_SOURCE_REMOVE;
        },
        &visit);
    platform_run_about_box();
    settle();
    EXPECT_TRUE(box_was_open);
    const std::vector<Notification> expected = {
        {field_length, notify_sel_end_cancel, "90 000", -1},
        {field_length, notify_kill_focus, "90 000", -1},
        {field_length, notify_set_focus, "90 000", -1},
        {field_length, notify_sel_end_cancel, "90 000", -1},
        {field_length, notify_kill_focus, "90 000", -1},
        {field_result_size, notify_set_focus, "", -1},
    };
    EXPECT_EQ(received, expected);
    EXPECT_EQ(gtk_platform_open_box(), nullptr);
}

// What a box looks like once it shows, and how it was answered.
struct BoxSeen {
    bool shown = false;
    std::vector<std::string> buttons; // the labels of the buttons, default first
    std::vector<int> sizes;           // the widths and heights they ask for
    std::vector<int> places;          // their places in the box's face, for the About box
    bool deletable = false;
    int answer = GTK_RESPONSE_NONE;
};

void look_at_box(GtkWidget* button, BoxSeen& seen) {
    int width = 0;
    int height = 0;
    gtk_widget_get_size_request(button, &width, &height);
    seen.buttons.emplace_back(gtk_button_get_label(GTK_BUTTON(button)));
    seen.sizes.push_back(width);
    seen.sizes.push_back(height);
}

// Waits until the open box is mapped, looks at its default button and the others that
// answer `responses`, and answers with the first of them.
BoxSeen seen_box;
std::vector<int> box_responses;

gboolean look_and_answer(gpointer) {
    GtkWidget* const box = gtk_platform_open_box();
    if (box == nullptr || !gtk_widget_get_mapped(box)) {
        return G_SOURCE_CONTINUE;
    }
    seen_box.shown = true;
    seen_box.deletable = gtk_window_get_deletable(GTK_WINDOW(box)) != FALSE;
    GtkWidget* const default_button = gtk_window_get_default_widget(GTK_WINDOW(box));
    if (default_button != nullptr) {
        look_at_box(default_button, seen_box);
        GtkAllocation button;
        GtkAllocation face;
        gtk_widget_get_allocation(default_button, &button);
        gtk_widget_get_allocation(gtk_widget_get_parent(default_button), &face);
        seen_box.places = {button.x - face.x, button.y - face.y};
    }
    for (const int response : box_responses) {
        GtkWidget* const button = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), response);
        if (button != nullptr && button != default_button) {
            look_at_box(button, seen_box);
        }
    }
    gtk_dialog_response(GTK_DIALOG(box), box_responses.front());
    return G_SOURCE_REMOVE;
}

// The boxes are drawn from their descriptions: the About box's OK button at its place
// and size in the units of the "System" font, and the message boxes' buttons in the
// standard size (50 x 14 units of the dialog's font), "Nein" the default of a question,
// which has no close box.
TEST_F(GtkDialogTest, TheBoxesFollowTheirDescriptions) {
    seen_box = BoxSeen{};
    box_responses = {GTK_RESPONSE_OK};
    g_timeout_add(20, look_and_answer, nullptr);
    platform_run_about_box();
    settle();
    EXPECT_TRUE(seen_box.shown);
    EXPECT_EQ(seen_box.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(seen_box.sizes, (std::vector<int>{60, 22}));
    EXPECT_EQ(seen_box.places, (std::vector<int>{332, 10}));

    struct Case {
        uint32_t style;
        std::vector<int> responses; // the first answers the box
        std::vector<std::string> buttons;
        bool deletable;
        uint32_t answer;
    };
    const Case cases[] = {
        {box_yes_no | box_icon_question | box_default_button2 | box_task_modal,
         {GTK_RESPONSE_YES, GTK_RESPONSE_NO},
         {"Nein", "Ja"},
         false,
         answer_yes},
        {box_yes_no | box_icon_question | box_default_button2 | box_task_modal,
         {GTK_RESPONSE_NO, GTK_RESPONSE_YES},
         {"Nein", "Ja"},
         false,
         answer_no},
        {box_ok | box_task_modal, {GTK_RESPONSE_OK}, {"OK"}, true, answer_ok},
        // Closed by its close box: the answer of its only button.
        {box_ok | box_task_modal, {GTK_RESPONSE_DELETE_EVENT}, {"OK"}, true, answer_ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        seen_box = BoxSeen{};
        box_responses = c.responses;
        g_timeout_add(20, look_and_answer, nullptr);
        EXPECT_EQ(platform_message_box("Fehler", "FEHLER !", c.style), c.answer);
        settle();
        EXPECT_TRUE(seen_box.shown);
        EXPECT_EQ(seen_box.buttons, c.buttons);
        std::vector<int> sizes;
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            sizes.insert(sizes.end(), {75, 23});
        }
        EXPECT_EQ(seen_box.sizes, sizes);
        EXPECT_EQ(seen_box.deletable, c.deletable);
    }
}

} // namespace
