// The GTK driver's input backend (real_input.h): the real Linux program (the same core
// and platform/gtk as vidomat) in this process, driven with real X input through the X
// test extension and read from the real widgets.
//
// The ticks are a low-priority GLib timer, and a tick counts as quiet only when the X
// server has nothing more for the program (XSync, no event waiting) and GTK has handled
// everything before it. An action ends only in the driver's own loop, with no menu open.
#include "tools/vidomat_script/real_input.h"

#include "dialog/dialog_procedure.h"
#include "platform/fault/fault_file_system.h"
#include "platform/gtk/gtk_platform.h"
#include "platform/gtk/gtk_scale.h"
#include "platform/shared/text_encoding.h"
#include "shell/control_ids.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr guint tick_milliseconds = 10;
constexpr uint32_t patience = 50; // ticks the open list may take to get its height

guint tick_timer;
// Where the open list or menu showed its items at the last tick: GTK lays them out in
// frames of its own clock, which the X server does not see, so an item is clicked only
// when it stood at the same place for two ticks.
std::string last_list_geometry;
// Ticks the open list has not had the height it asked for (see click_list_item).
uint32_t ticks_resizing;

Display* x_display() {
    return GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
}

// --- The real widgets -------------------------------------------------------------------

std::string entry_text(uint32_t id) {
    GtkWidget* const entry = gtk_platform_entry(id);
    return entry != nullptr ? utf8_to_windows1252(gtk_entry_get_text(GTK_ENTRY(entry))) : "";
}

std::vector<std::string> store_items(uint32_t id) {
    std::vector<std::string> items;
    GtkListStore* const store = gtk_platform_list_store(id);
    if (store == nullptr) {
        return items;
    }
    GtkTreeIter iter;
    for (gboolean more = gtk_tree_model_get_iter_first(GTK_TREE_MODEL(store), &iter); more;
         more = gtk_tree_model_iter_next(GTK_TREE_MODEL(store), &iter)) {
        gchar* text = nullptr;
        gtk_tree_model_get(GTK_TREE_MODEL(store), &iter, 0, &text, -1);
        items.push_back(utf8_to_windows1252(text != nullptr ? text : ""));
        g_free(text);
    }
    return items;
}

bool button_checked(uint32_t id) {
    GtkWidget* const button = gtk_platform_control(id);
    return button != nullptr && GTK_IS_TOGGLE_BUTTON(button) &&
           gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button));
}

bool menu_item_checked(uint32_t command) {
    GtkWidget* const item = gtk_platform_menu_item(command);
    return item != nullptr && GTK_IS_CHECK_MENU_ITEM(item) &&
           gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item));
}

bool menu_open() {
    for (const uint32_t command : menu_commands) {
        GtkWidget* const title = gtk_platform_menu_title(command);
        GtkWidget* const menu =
            title != nullptr ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(title)) : nullptr;
        if (menu != nullptr && gtk_widget_get_mapped(menu)) {
            return true;
        }
    }
    return false;
}

// --- Input ------------------------------------------------------------------------------

struct Point {
    int x;
    int y;
};

// The centre of a widget on the screen.
Point centre(GtkWidget* widget) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    gint left = 0;
    gint top = 0;
    gdk_window_get_origin(gtk_widget_get_window(widget), &left, &top);
    return Point{left + allocation.x + allocation.width / 2,
                 top + allocation.y + allocation.height / 2};
}

void click_at(Point at, unsigned button = 1) {
    Display* const display = x_display();
    XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}

void click_widget(GtkWidget* widget) {
    click_at(centre(widget));
}

KeyCode keycode(KeySym symbol) {
    return XKeysymToKeycode(x_display(), symbol);
}

void key_event(KeyCode code, bool press) {
    XTestFakeKeyEvent(x_display(), code, press ? True : False, CurrentTime);
}

// Keys pressed together: the first ones held while the last one is pressed.
void press_together(std::vector<KeySym> keys) {
    for (const KeySym key : keys) {
        key_event(keycode(key), true);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        key_event(keycode(*key), false);
    }
    XFlush(x_display());
}

// The key symbols of the engine's keys, in the order of RealKey.
constexpr KeySym key_symbols[] = {XK_Return,    XK_Escape,  XK_End,  XK_Home,
                                  XK_BackSpace, XK_Delete,  XK_Down, XK_Up,
                                  XK_Page_Down, XK_Page_Up, XK_F4,   XK_Shift_L};
static_assert(std::size(key_symbols) == real_key_count, "a symbol for every key");

// The key symbol of a Windows-1252 byte: Latin-1 characters are their own key symbols,
// every other character is its Unicode code point with 0x01000000.
KeySym key_symbol(char byte) {
    const std::string utf8 = windows1252_to_utf8(std::string(1, byte));
    const gunichar character = g_utf8_get_char(utf8.c_str());
    return character < 0x100 ? static_cast<KeySym>(character)
                             : static_cast<KeySym>(0x01000000 | character);
}

// A keycode the keyboard map leaves empty, which a character outside the map borrows.
KeyCode spare_keycode() {
    static KeyCode spare = 0;
    if (spare != 0) {
        return spare;
    }
    Display* const display = x_display();
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    int per_code = 0;
    KeySym* const map =
        XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &per_code);
    for (int code = last; code >= first && spare == 0; --code) {
        bool empty = true;
        for (int i = 0; i < per_code; ++i) {
            empty = empty && map[(code - first) * per_code + i] == NoSymbol;
        }
        if (empty) {
            spare = static_cast<KeyCode>(code);
        }
    }
    XFree(map);
    if (spare == 0) {
        std::fprintf(stderr, "vidomat-script: the keyboard map has no free keycode to borrow\n");
        std::exit(2);
    }
    return spare;
}

KeySym borrowed_symbol = NoSymbol;

// The display outlives the driver, so the borrowed keycode is left empty again when the
// driver ends: otherwise every run would take one more keycode from the map until none
// is free.
void give_back_spare_keycode() {
    if (borrowed_symbol == NoSymbol) {
        return;
    }
    KeySym empty[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(x_display(), spare_keycode(), 2, empty, 1);
    XSync(x_display(), False);
    borrowed_symbol = NoSymbol;
}

// How a character is typed: its keycode, and whether Shift goes with it; a keycode of 0
// when the keyboard map does not hold it.
struct Typing {
    KeyCode code;
    bool shift;
};

Typing typing_of(KeySym symbol) {
    Display* const display = x_display();
    const KeyCode code = XKeysymToKeycode(display, symbol);
    if (code != 0) {
        if (XkbKeycodeToKeysym(display, code, 0, 0) == symbol) {
            return Typing{code, false};
        }
        if (XkbKeycodeToKeysym(display, code, 0, 1) == symbol) {
            return Typing{code, true};
        }
    }
    return Typing{0, false};
}

void type_symbol(const Typing& typing) {
    const KeyCode shift = keycode(XK_Shift_L);
    if (typing.shift) {
        key_event(shift, true);
    }
    key_event(typing.code, true);
    key_event(typing.code, false);
    if (typing.shift) {
        key_event(shift, false);
    }
}

// Steps that type a text: runs of characters the keyboard map holds go in one step; a
// character outside it first has the spare keycode remapped to it (the program must
// see the new map before the key comes), then is typed.
RealSteps typing_steps(const std::string& text) {
    RealSteps out;
    std::vector<KeySym> run;
    auto flush = [&out, &run] {
        if (run.empty()) {
            return;
        }
        out.push_back([symbols = run] {
            for (const KeySym symbol : symbols) {
                type_symbol(typing_of(symbol));
            }
            XFlush(x_display());
            return true;
        });
        run.clear();
    };
    // The character the spare keycode will hold when each step runs: a borrowing step
    // planned here changes it for every step after it.
    KeySym borrowed_then = borrowed_symbol;
    for (const char byte : text) {
        const KeySym symbol = key_symbol(byte);
        const KeyCode code = typing_of(symbol).code;
        if ((code != 0 && code != spare_keycode()) || symbol == borrowed_then) {
            run.push_back(symbol);
            continue;
        }
        borrowed_then = symbol;
        flush();
        out.push_back([symbol] {
            KeySym symbols[2] = {symbol, symbol};
            XChangeKeyboardMapping(x_display(), spare_keycode(), 2, symbols, 1);
            XSync(x_display(), False);
            borrowed_symbol = symbol;
            return true;
        });
        out.push_back([symbol] {
            if (typing_of(symbol).code == 0) {
                return false; // the new map has not arrived yet
            }
            type_symbol(typing_of(symbol));
            XFlush(x_display());
            return true;
        });
    }
    flush();
    return out;
}

// --- The open list ------------------------------------------------------------------

// The widget stands where it stood at the last tick (see last_list_geometry).
bool standing_still(GtkWidget* widget) {
    const Point at = centre(widget);
    const std::string geometry = std::to_string(at.x) + " " + std::to_string(at.y);
    if (geometry != last_list_geometry) {
        last_list_geometry = geometry;
        return false;
    }
    return true;
}

// Clicks the item in the open list; scrolls it into view first with the mouse wheel.
bool click_list_item(GtkWidget* list, int32_t index) {
    // The popup, shown last for another list, takes this list's height a frame after it
    // shows: until then its rows may still scroll into place. (A while at most, should
    // the popup never take the height asked for.)
    GtkWidget* const popup = gtk_widget_get_toplevel(list);
    gint wanted = -1;
    gtk_widget_get_size_request(popup, nullptr, &wanted);
    real_input_trace("list height %d, asked for %d", gtk_widget_get_allocated_height(popup),
                     wanted);
    if (wanted > 0 && gtk_widget_get_allocated_height(popup) != wanted &&
        ticks_resizing < patience) {
        ++ticks_resizing;
        last_list_geometry.clear();
        return false;
    }
    GtkTreePath* start = nullptr;
    GtkTreePath* end = nullptr;
    if (!gtk_tree_view_get_visible_range(GTK_TREE_VIEW(list), &start, &end)) {
        return false;
    }
    const int first = gtk_tree_path_get_indices(start)[0];
    const int last = gtk_tree_path_get_indices(end)[0];
    gtk_tree_path_free(start);
    gtk_tree_path_free(end);
    GtkTreePath* const path = gtk_tree_path_new_from_indices(index, -1);
    GdkRectangle cell;
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(list), path, nullptr, &cell);
    gtk_tree_path_free(path);
    gint left = 0;
    gint top = 0;
    gdk_window_get_origin(gtk_tree_view_get_bin_window(GTK_TREE_VIEW(list)), &left, &top);
    GtkAllocation allocation;
    gtk_widget_get_allocation(list, &allocation);
    const std::string geometry = std::to_string(first) + " " + std::to_string(last) + " " +
                                 std::to_string(cell.y) + " " + std::to_string(cell.height) + " " +
                                 std::to_string(left) + " " + std::to_string(top) + " " +
                                 std::to_string(allocation.height);
    if (geometry != last_list_geometry) {
        last_list_geometry = geometry;
        return false;
    }
    real_input_trace("item %d: rows %d-%d, cell %d+%d, list %d", index, first, last, cell.y,
                     cell.height, allocation.height);
    const bool whole = index > first && index < last;
    if (!whole && !(index >= first && index <= last && cell.y >= 0 &&
                    cell.y + cell.height <= allocation.height)) {
        click_at(centre(list), index <= first ? 4 : 5);
        last_list_geometry.clear();
        return false;
    }
    click_at(Point{left + cell.x + cell.width / 2, top + cell.y + cell.height / 2});
    return true;
}

// An empty spot of the dialog: in the gap between the left and the right column of
// group boxes, below the row of the length and the reserve (128, 108 in dialog units),
// where no control, no group box frame or text and no open list lies.
constexpr int32_t empty_spot_x = 128;
constexpr int32_t empty_spot_y = 108;

Point empty_spot() {
    // The controls stand on the dialog's face, in dialog units from its corner.
    GtkWidget* const face = gtk_widget_get_parent(gtk_platform_control(id_close));
    GtkAllocation allocation;
    gtk_widget_get_allocation(face, &allocation);
    gint left = 0;
    gint top = 0;
    gdk_window_get_origin(gtk_widget_get_window(face), &left, &top);
    return Point{left + allocation.x + dialog_x_to_pixels(gtk_dialog_scale(), empty_spot_x),
                 top + allocation.y + dialog_y_to_pixels(gtk_dialog_scale(), empty_spot_y)};
}

// --- The backend ----------------------------------------------------------------------

class GtkInput final : public RealInput {
  public:
    void open() override {
        // The input comes through the X test extension: the driver, and the program in
        // it, run on X11 even on a Wayland desktop.
        gdk_set_allowed_backends("x11");
        if (!gtk_platform_open()) {
            std::fprintf(stderr, "vidomat-script: no X display to run on\n");
            std::exit(2);
        }
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        if (!XTestQueryExtension(x_display(), &event, &error, &major, &minor)) {
            std::fprintf(stderr, "vidomat-script: the X display has no XTEST extension\n");
            std::exit(2);
        }
        g_object_set(gtk_settings_get_default(), "gtk-cursor-blink", FALSE, nullptr);
        gtk_platform_watch(
            GtkWatcher{real_input_message_box, real_input_about_box, real_input_remember_view});
        std::atexit(give_back_spare_keycode);
    }
    bool start_program() override {
        // A new process: whatever the program before left open ends with it.
        fault_file_system_wrap();
        fault_close_files();
        return start_calculator();
    }
    RealSteps after_start() override {
        return {[] {
            GtkWidget* const window = gtk_platform_window();
            return window == nullptr || gtk_widget_get_mapped(window);
        }};
    }
    bool dialog_exists() override {
        return gtk_platform_window() != nullptr;
    }
    void start_ticks() override {
        last_list_geometry.clear();
        ticks_resizing = 0;
        tick_timer = g_timeout_add_full(
            G_PRIORITY_LOW, tick_milliseconds,
            [](gpointer) {
                real_input_tick();
                return gboolean{G_SOURCE_CONTINUE};
            },
            nullptr, nullptr);
    }
    void stop_ticks() override {
        g_source_remove(tick_timer);
    }
    void pump() override {
        g_main_context_iteration(nullptr, TRUE);
    }
    bool quit_seen(uint32_t& exit_code) override {
        if (!gtk_platform_quit_posted()) {
            return false;
        }
        exit_code = gtk_platform_exit_code();
        return true;
    }
    bool quiet() override {
        Display* const display = x_display();
        XSync(display, False);
        return XPending(display) == 0 && !gdk_display_has_pending(gdk_display_get_default());
    }
    bool at_rest() override {
        return g_main_depth() == 1 && !menu_open();
    }
    void end_process(uint32_t exit_code) override {
        std::exit(static_cast<int>(exit_code));
    }

    RealBox open_box() override {
        return gtk_platform_open_box();
    }
    bool box_shown(RealBox box) override {
        return gtk_widget_get_mapped(widget(box));
    }
    bool box_asks_yes_no(RealBox box) override {
        return gtk_dialog_get_widget_for_response(GTK_DIALOG(widget(box)), GTK_RESPONSE_YES) !=
               nullptr;
    }
    bool click_box_button(RealBox box, RealAnswer answer) override {
        GtkDialog* const dialog = GTK_DIALOG(widget(box));
        GtkWidget* button = nullptr;
        if (answer != RealAnswer::close) {
            button = gtk_dialog_get_widget_for_response(
                dialog, answer == RealAnswer::yes ? GTK_RESPONSE_YES : GTK_RESPONSE_NO);
        } else {
            button = gtk_window_get_default_widget(GTK_WINDOW(dialog));
            if (button == nullptr) {
                button = gtk_dialog_get_widget_for_response(dialog, GTK_RESPONSE_OK);
            }
        }
        if (button == nullptr) {
            return false;
        }
        click_widget(button);
        return true;
    }

    void click_edit(uint32_t id) override {
        GtkWidget* const entry = gtk_platform_entry(id);
        GtkAllocation allocation;
        gtk_widget_get_allocation(entry, &allocation);
        const Point middle = centre(entry);
        click_at(Point{middle.x + allocation.width / 2 - 4, middle.y});
    }
    void click_arrow(uint32_t id) override {
        click_widget(gtk_platform_arrow(id));
    }
    bool click_item(uint32_t id, int32_t index) override {
        return click_list_item(gtk_platform_open_list(id), index);
    }
    void click_button(uint32_t id) override {
        click_widget(gtk_platform_control(id));
    }
    bool has_menu_item(uint32_t command) override {
        return gtk_platform_menu_item(command) != nullptr;
    }
    void click_menu_title(uint32_t command) override {
        click_widget(gtk_platform_menu_title(command));
    }
    bool click_menu_item(uint32_t command) override {
        GtkWidget* const item = gtk_platform_menu_item(command);
        if (!gtk_widget_get_mapped(item) || !standing_still(item)) {
            return false;
        }
        click_widget(item);
        return true;
    }
    bool has_close_box() override {
        real_input_trace("close box %p", static_cast<void*>(gtk_platform_close_box()));
        return gtk_platform_close_box() != nullptr;
    }
    void click_close_box() override {
        click_widget(gtk_platform_close_box());
    }
    void click_empty_spot() override {
        const Point at = empty_spot();
        real_input_trace("click the empty spot at %d, %d", at.x, at.y);
        click_at(at);
    }
    void press(const std::vector<RealKey>& keys) override {
        std::vector<KeySym> symbols;
        for (const RealKey key : keys) {
            symbols.push_back(key_symbols[static_cast<uint32_t>(key)]);
        }
        press_together(symbols);
    }
    void press_alt(char key) override {
        // The key as this keyboard map makes it: "?" needs Shift on most.
        const Typing typing = typing_of(key == '?' ? XK_question : XK_slash);
        const KeyCode alt = keycode(XK_Alt_L);
        key_event(alt, true);
        type_symbol(typing);
        key_event(alt, false);
        XFlush(x_display());
    }
    RealSteps typing(const std::string& text) override {
        return typing_steps(text);
    }
    RealSteps pasting(const std::string& text) override {
        return {[text] {
                    const std::string utf8 = windows1252_to_utf8(text);
                    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(),
                                           -1);
                    return true;
                },
                [] {
                    press_together({XK_Control_L, XK_v});
                    return true;
                }};
    }

    bool enabled(uint32_t id) override {
        GtkWidget* const widget = gtk_platform_control(id);
        return widget != nullptr && gtk_widget_is_sensitive(widget);
    }
    std::string field_text(uint32_t id) override {
        return entry_text(id);
    }
    std::vector<std::string> list_items(uint32_t id) override {
        return store_items(id);
    }
    int32_t selection(uint32_t id) override {
        return gtk_platform_selection(id);
    }
    bool checked(uint32_t id) override {
        return button_checked(id);
    }
    bool menu_checked(uint32_t command) override {
        return menu_item_checked(command);
    }
    uint32_t focus_owner() override {
        return gtk_platform_focus_owner();
    }
    bool list_open(uint32_t id) override {
        return gtk_platform_open_list(id) != nullptr;
    }
    bool list_shown(uint32_t id) override {
        GtkWidget* const list = gtk_platform_open_list(id);
        return list != nullptr && gtk_widget_get_mapped(list);
    }

  private:
    static GtkWidget* widget(RealBox box) {
        return GTK_WIDGET(const_cast<void*>(box));
    }
};

} // namespace

RealInput& real_input() {
    static GtkInput input;
    return input;
}
