// The web driver's input backend (real_input.h): the calculator's web page in headless
// Chromium, in another process (the browser program of web_browser.h), driven with real
// input through the DevTools protocol and read from the page's elements and its
// automation hooks (window.vidomatHooks).
//
// A tick is one reading of the page: everything the engine may ask about the controls,
// the boxes and the menu, taken at one moment, with the events the page kept since the
// last reading (message boxes, the About box, the dialog's end, the quit). The reading
// stays until the next input, so that a tick costs one request. The page handles every
// input event to the end before the browser acknowledges it; what it does later (a box
// waiting for its answer) shows as busy or as an open box.
#include "tools/vidomat_script/real_input.h"

#include "platform/shared/dialog_units.h"
#include "platform/shared/text_encoding.h"
#include "shell/control_ids.h"
#include "shell/dialog_layout.h"
#include "tools/vidomat_script/web_browser.h"
#include "tools/vidomat_script/web_json.h"
#include "tools/vidomat_script/web_text.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

// An empty spot of the dialog, in dialog units from its corner, the same as the GTK
// driver's: between the left and the right column of group boxes, below the row of the
// length and the reserve.
constexpr int32_t empty_spot_x = 128;
constexpr int32_t empty_spot_y = 108;
// Clicks into an edit part land this many pixels left of its right edge: right of where
// a short text ends.
constexpr int32_t edit_click_from_right = 4;

JsonValue view;
bool view_fresh;
bool ticking;
bool quit;
uint32_t quit_exit_code;
// Each box the page opened counts one up; a box's identity for the engine.
uint32_t boxes_opened;
char box_tags[64];

std::string numbers_json(const uint32_t* begin, const uint32_t* end) {
    std::string out = "[";
    for (const uint32_t* id = begin; id != end; ++id) {
        out += (id == begin ? "" : ",") + std::to_string(*id);
    }
    return out + "]";
}

void take_events(const JsonValue& events) {
    for (const JsonValue& event : events.items) {
        const std::string& kind = event["kind"].as_string();
        if (kind == "message_box") {
            ++boxes_opened;
            real_input_message_box(page_text_to_windows1252(event["text"].as_string()).c_str(),
                                   page_text_to_windows1252(event["caption"].as_string()).c_str(),
                                   static_cast<uint32_t>(event["style"].as_unsigned()));
        } else if (kind == "about_box") {
            ++boxes_opened;
            real_input_about_box();
        } else if (kind == "dialog_destroyed") {
            real_input_remember_view();
        } else if (kind == "quit") {
            quit = true;
            quit_exit_code = static_cast<uint32_t>(event["exitCode"].as_unsigned());
        }
    }
}

// Reads the page anew and takes its events in order; a dialog that went is remembered
// from this same reading.
void read_page() {
    JsonValue answer = web_browser_request("{\"op\":\"read\"}");
    const JsonValue events = answer["events"];
    view = std::move(answer);
    view_fresh = true;
    real_input_trace("read: busy %d, box %d, started %d", view["busy"].truthy() ? 1 : 0,
                     view["boxOpen"].truthy() ? 1 : 0, view["started"].truthy() ? 1 : 0);
    take_events(events);
    if (!view["exitCode"].is_null() && !quit) {
        quit = true;
        quit_exit_code = static_cast<uint32_t>(view["exitCode"].as_unsigned());
    }
}

const JsonValue& page() {
    if (!view_fresh) {
        read_page();
    }
    return view;
}

const JsonValue& combo(uint32_t id) {
    return page()["combos"][std::to_string(id)];
}

const JsonValue& button(uint32_t id) {
    return page()["buttons"][std::to_string(id)];
}

// After input the page is read anew.
void send_input(const std::string& request) {
    view_fresh = false;
    web_browser_request(request);
}

void click(const std::string& selector, int32_t from_right = 0) {
    real_input_trace("click %s", selector.c_str());
    send_input("{\"op\":\"click\",\"selectors\":[" + json_quote(selector) +
               "],\"fromRight\":" + std::to_string(from_right) + "}");
}

// The index of the menu bar entry the command stands under.
int32_t menu_index(uint32_t command) {
    std::vector<std::string> titles;
    for (uint32_t i = 0; i < calculator_menu_count; ++i) {
        const std::string title = calculator_menu[i].popup;
        if (titles.empty() || titles.back() != title) {
            titles.push_back(title);
        }
        if (calculator_menu[i].command == command) {
            return static_cast<int32_t>(titles.size()) - 1;
        }
    }
    return -1;
}

// The name the DevTools protocol gives each key, in the order of RealKey.
const char* const key_names[] = {"Enter",     "Escape", "End",       "Home",
                                 "Backspace", "Delete", "ArrowDown", "ArrowUp",
                                 "PageDown",  "PageUp", "F4",        "Shift"};
static_assert(std::size(key_names) == real_key_count, "a name for every key");

class WebInput final : public RealInput {
  public:
    void open() override {
        web_browser_open();
        web_browser_request(
            "{\"op\":\"open\",\"controls\":{\"combos\":" +
            numbers_json(std::begin(all_combo_boxes), std::end(all_combo_boxes)) + ",\"buttons\":" +
            numbers_json(std::begin(checkable_buttons), std::end(checkable_buttons)) +
            ",\"menus\":" + numbers_json(std::begin(menu_commands), std::end(menu_commands)) +
            "}}");
    }
    bool start_program() override {
        quit = false;
        quit_exit_code = 0;
        send_input("{\"op\":\"start\",\"page\":" + json_quote(web_page_path()) + "}");
        return true;
    }
    RealSteps after_start() override {
        return {[] { return page()["started"].truthy(); }};
    }
    bool dialog_exists() override {
        return page()["dialog"].truthy();
    }
    void start_ticks() override {
        ticking = true;
    }
    void stop_ticks() override {
        ticking = false;
    }
    void pump() override {
        read_page();
        if (ticking) {
            real_input_tick();
        }
    }
    bool quit_seen(uint32_t& exit_code) override {
        if (quit) {
            exit_code = quit_exit_code;
        }
        return quit;
    }
    bool quiet() override {
        return page()["hooks"].truthy() && !page()["busy"].truthy();
    }
    bool at_rest() override {
        return !page()["boxOpen"].truthy() && page()["box"].is_null() &&
               !page()["menuOpen"].truthy();
    }
    void end_process(uint32_t) override {
        web_browser_close();
    }

    RealBox open_box() override {
        if (page()["box"].is_null()) {
            return nullptr;
        }
        return box_tags + boxes_opened % sizeof box_tags;
    }
    bool box_shown(RealBox) override {
        return page()["box"]["shown"].truthy();
    }
    bool box_asks_yes_no(RealBox) override {
        return page()["box"]["yesNo"].truthy();
    }
    bool click_box_button(RealBox, RealAnswer answer) override {
        const JsonValue& box = page()["box"];
        if (box.is_null()) {
            return false;
        }
        if (box["kind"].as_string() == "about") {
            click("#about-ok");
        } else if (box["yesNo"].truthy()) {
            click(answer == RealAnswer::yes ? "#box-yes" : "#box-no");
        } else {
            click("#box-ok");
        }
        return true;
    }

    void click_edit(uint32_t id) override {
        click("#c" + std::to_string(id) + "-edit", edit_click_from_right);
    }
    void click_arrow(uint32_t id) override {
        click("#c" + std::to_string(id) + "-arrow");
    }
    bool click_item(uint32_t id, int32_t index) override {
        view_fresh = false;
        return web_browser_request("{\"op\":\"clickItem\",\"id\":" + std::to_string(id) +
                                   ",\"index\":" + std::to_string(index) + "}")["done"]
            .truthy();
    }
    void click_button(uint32_t id) override {
        // A radio button or check box is clicked on its label, as a user does.
        const std::string name = "#c" + std::to_string(id);
        real_input_trace("click %s", name.c_str());
        send_input("{\"op\":\"click\",\"selectors\":[" + json_quote(name + "-label") + "," +
                   json_quote(name) + "]}");
    }
    bool has_menu_item(uint32_t command) override {
        return menu_index(command) >= 0;
    }
    void click_menu_title(uint32_t command) override {
        click("#menu-" + std::to_string(menu_index(command)));
    }
    bool click_menu_item(uint32_t command) override {
        view_fresh = false;
        return web_browser_request("{\"op\":\"click\",\"selectors\":[\"#m" +
                                   std::to_string(command) + "\"],\"ifVisible\":true}")["done"]
            .truthy();
    }
    bool has_close_box() override {
        return true;
    }
    void click_close_box() override {
        click("#close-box");
    }
    void click_empty_spot() override {
        real_input_trace("click the empty spot");
        send_input("{\"op\":\"clickAt\",\"selector\":\"#dialog\",\"x\":" +
                   std::to_string(dialog_x_to_pixels(empty_spot_x)) +
                   ",\"y\":" + std::to_string(dialog_y_to_pixels(empty_spot_y)) + "}");
    }
    void press(const std::vector<RealKey>& keys) override {
        std::string names;
        for (const RealKey key : keys) {
            names += (names.empty() ? "" : ",") + json_quote(key_names[static_cast<uint32_t>(key)]);
        }
        real_input_trace("press %s", names.c_str());
        send_input("{\"op\":\"press\",\"keys\":[" + names + "]}");
    }
    void press_alt(char key) override {
        // As the keyboard makes the character: "?" is Shift with the "/" key.
        send_input(key == '?' ? "{\"op\":\"press\",\"keys\":[\"Alt\",\"Shift\",\"?\"]}"
                              : "{\"op\":\"press\",\"keys\":[\"Alt\",\"/\"]}");
    }
    RealSteps typing(const std::string& text) override {
        return {[text] {
            send_input("{\"op\":\"type\",\"text\":" + json_quote(windows1252_to_utf8(text)) + "}");
            return true;
        }};
    }
    RealSteps pasting(const std::string& text) override {
        return {[text] {
            send_input("{\"op\":\"paste\",\"text\":" + json_quote(windows1252_to_utf8(text)) + "}");
            return true;
        }};
    }

    bool enabled(uint32_t id) override {
        const JsonValue& control = has_combo(id) ? combo(id) : button(id);
        return control["enabled"].truthy();
    }
    std::string field_text(uint32_t id) override {
        return page_text_to_windows1252(combo(id)["text"].as_string());
    }
    std::vector<std::string> list_items(uint32_t id) override {
        std::vector<std::string> items;
        for (const JsonValue& item : combo(id)["items"].items) {
            items.push_back(page_text_to_windows1252(item.as_string()));
        }
        return items;
    }
    int32_t selection(uint32_t id) override {
        return static_cast<int32_t>(combo(id)["selection"].as_signed());
    }
    bool checked(uint32_t id) override {
        return button(id)["checked"].truthy();
    }
    bool menu_checked(uint32_t command) override {
        return page()["menus"][std::to_string(command)].truthy();
    }
    uint32_t focus_owner() override {
        return static_cast<uint32_t>(page()["focus"].as_unsigned());
    }
    bool list_open(uint32_t id) override {
        return page()["listOpen"].as_unsigned() == id;
    }
    bool list_shown(uint32_t id) override {
        return list_open(id) && combo(id)["listShown"].truthy();
    }

  private:
    static bool has_combo(uint32_t id) {
        for (const uint32_t combo_id : all_combo_boxes) {
            if (combo_id == id) {
                return true;
            }
        }
        return false;
    }
};

} // namespace

RealInput& real_input() {
    static WebInput input;
    return input;
}
