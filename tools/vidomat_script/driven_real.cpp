// The real-input drivers' side of driven_dialog.h: the program in this process, driven
// with real mouse and keyboard input through the front end's backend (real_input.h).
#include "tools/vidomat_script/driven_dialog.h"

#include "shell/control_ids.h"
#include "tools/vidomat_script/real_input.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds action_time_limit{20};
constexpr uint32_t patience = 50; // ticks before a click on a box is made again

bool opened;
bool running;
uint32_t last_exit_code;
bool next_answer_yes;
std::vector<DrivenMessageBox> messages;
uint32_t about_count;

// What the controls showed when the dialog went, for the snapshots after the end.
struct ControlView {
    std::string text;
    std::vector<std::string> items;
    int32_t selection = -1;
    bool checked = false;
};
std::map<uint32_t, ControlView> last_view;
std::map<uint32_t, bool> last_menu;

RealSteps steps;
bool action_over;
Clock::time_point action_deadline;
RealBox answered_box;
uint32_t ticks_since_answer;

const bool tracing = std::getenv("VIDOMAT_SCRIPT_TRACE") != nullptr;

RealInput& input() {
    return real_input();
}

bool dialog_alive() {
    return running && input().dialog_exists();
}

// A message box is answered with a click on OK, or on Yes or No as the script prepared;
// the About box with a click on its OK button. A click that did not close the box is
// made again after a while.
void answer(RealBox box) {
    if (!input().box_shown(box) || (box == answered_box && ++ticks_since_answer < patience)) {
        return;
    }
    RealAnswer button = RealAnswer::close;
    if (input().box_asks_yes_no(box)) {
        button = next_answer_yes ? RealAnswer::yes : RealAnswer::no;
        next_answer_yes = false;
    }
    real_input_trace("answer a box");
    if (input().click_box_button(box, button)) {
        answered_box = box;
        ticks_since_answer = 0;
    }
}

void begin_action() {
    action_over = false;
    action_deadline = Clock::now() + action_time_limit;
    input().start_ticks();
}

void end_action() {
    input().stop_ticks();
    steps.clear();
}

// Runs the program's loop until the action is over or the program ended.
void run(RealSteps action) {
    steps = std::move(action);
    begin_action();
    uint32_t exit_code = 0;
    while (!action_over && !input().quit_seen(exit_code)) {
        input().pump();
    }
    if (running && input().quit_seen(exit_code)) {
        running = false;
        last_exit_code = exit_code;
    }
    end_action();
}

// A user reaches only enabled controls of a running program.
bool reachable(uint32_t id) {
    return dialog_alive() && input().enabled(id);
}

RealStep step(std::function<void()> act) {
    return [act] {
        act();
        return true;
    };
}

RealSteps then(RealSteps first, const RealSteps& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void press(RealKey key) {
    input().press({key});
}

// Clicks into the edit part, caret to the end of the text.
RealSteps into_edit_at_end(uint32_t id) {
    return {step([id] { input().click_edit(id); }), step([] { press(RealKey::end); })};
}

// The whole text selected: Shift+Home from its end (Ctrl+A selects nothing in an edit
// field of the age the real control has).
RealSteps select_all(uint32_t id) {
    return then(into_edit_at_end(id), {step([] {
                    input().press({RealKey::shift, RealKey::home});
                })});
}

int32_t find_item(uint32_t id, const std::string& text) {
    const std::vector<std::string> items = input().list_items(id);
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Runs one key press, when the dialog is there to take it.
void run_key(RealKey key) {
    if (dialog_alive()) {
        run({step([key] { press(key); })});
    }
}

} // namespace

// --- What a backend calls ---------------------------------------------------------------

void real_input_tick() {
    if (Clock::now() > action_deadline) {
        std::fprintf(stderr, "vidomat-script: the program did not finish an action within %lld s\n",
                     static_cast<long long>(action_time_limit.count()));
        std::cout.flush();
        input().end_process(3);
        std::exit(3);
    }
    if (!input().quiet()) {
        return;
    }
    const RealBox box = input().open_box();
    if (box != nullptr) {
        answer(box);
        return;
    }
    if (!steps.empty()) {
        real_input_trace("step (%u left)", static_cast<unsigned>(steps.size()));
        if (steps.front()()) {
            steps.pop_front();
        }
        return;
    }
    if (input().at_rest()) {
        real_input_trace("action over");
        action_over = true;
    }
}

void real_input_message_box(const char* text, const char* caption, uint32_t style) {
    messages.push_back(DrivenMessageBox{caption, text, style});
}

void real_input_about_box() {
    ++about_count;
}

void real_input_remember_view() {
    for (const uint32_t id : all_combo_boxes) {
        ControlView& view = last_view[id];
        view.text = input().field_text(id);
        view.items = input().list_items(id);
        view.selection = input().selection(id);
    }
    for (const uint32_t id : checkable_buttons) {
        last_view[id].checked = input().checked(id);
    }
    for (const uint32_t command : checked_menu_commands) {
        last_menu[command] = input().menu_checked(command);
    }
}

bool real_input_tracing() {
    return tracing;
}

void real_input_trace_line(const std::string& line) {
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
    std::fprintf(stderr, "[%lld] %s\n", static_cast<long long>(now.count()), line.c_str());
}

// --- The program ------------------------------------------------------------------------

void driven_start() {
    if (!opened) {
        input().open();
        opened = true;
    }
    last_view.clear();
    last_menu.clear();
    running = true;
    // Message boxes of the start (a settings file that cannot be read) are answered by
    // the ticks inside their own loops.
    steps = input().after_start();
    begin_action();
    running = input().start_program();
    end_action();
    if (running) {
        run(input().after_start());
    }
}

bool driven_running() {
    return running;
}

uint32_t driven_exit_code() {
    return last_exit_code;
}

void driven_answer_next_yes_no(bool yes) {
    next_answer_yes = yes;
}

// --- What the user does -----------------------------------------------------------------

void driven_focus(uint32_t id) {
    if (reachable(id)) {
        run({step([id] { input().click_edit(id); })});
    }
}

void driven_type(uint32_t id, const std::string& text) {
    if (reachable(id)) {
        run(then(into_edit_at_end(id), input().typing(text)));
    }
}

void driven_backspace(uint32_t id, uint32_t count) {
    if (reachable(id)) {
        run(then(into_edit_at_end(id), {step([count] {
                     for (uint32_t i = 0; i < count; ++i) {
                         press(RealKey::backspace);
                     }
                 })}));
    }
}

void driven_replace(uint32_t id, const std::string& text) {
    if (!reachable(id)) {
        return;
    }
    if (text.empty()) {
        run(then(select_all(id), {step([] { press(RealKey::del); })}));
    } else {
        run(then(select_all(id), input().typing(text)));
    }
}

void driven_paste(uint32_t id, const std::string& text) {
    if (reachable(id)) {
        run(then(select_all(id), input().pasting(text)));
    }
}

bool driven_choose(uint32_t id, const std::string& text) {
    if (!running || find_item(id, text) < 0) {
        return false;
    }
    if (!reachable(id)) {
        return true;
    }
    run({step([id] { input().click_arrow(id); }), [id, text] {
             if (!input().list_shown(id)) {
                 return false;
             }
             const int32_t index = find_item(id, text);
             if (index < 0) {
                 input().click_arrow(id); // the item went when the list opened: closed unchosen
                 return true;
             }
             return input().click_item(id, index);
         }});
    return true;
}

void driven_dropdown(uint32_t id) {
    if (reachable(id)) {
        run({step([id] { input().click_arrow(id); }), [id] {
                 if (!input().list_shown(id)) {
                     return false;
                 }
                 input().click_arrow(id);
                 return true;
             }});
    }
}

void driven_click(uint32_t id) {
    if (reachable(id)) {
        run({step([id] { input().click_button(id); })});
    }
}

void driven_menu(uint32_t command) {
    if (dialog_alive() && input().has_menu_item(command)) {
        run({step([command] { input().click_menu_title(command); }),
             [command] { return input().click_menu_item(command); }});
    }
}

void driven_key_enter() {
    run_key(RealKey::enter);
}

void driven_key_escape() {
    run_key(RealKey::escape);
}

void driven_key_about(char key) {
    if (dialog_alive()) {
        run({step([key] { input().press_alt(key); })});
    }
}

void driven_key(DrivenKey key) {
    if (!dialog_alive()) {
        return;
    }
    RealKey real = RealKey::f4;
    switch (key) {
    case driven_key_down:
        real = RealKey::down;
        break;
    case driven_key_up:
        real = RealKey::up;
        break;
    case driven_key_page_down:
        real = RealKey::page_down;
        break;
    case driven_key_page_up:
        real = RealKey::page_up;
        break;
    case driven_key_f4:
        real = RealKey::f4;
        break;
    }
    // The key goes where the window system sends it: to the dialog, or to the open list.
    run(then(input().before_list_key(), {step([real] { press(real); })}));
}

bool driven_list_open() {
    return dialog_alive() &&
           std::any_of(std::begin(drop_down_combo_boxes), std::end(drop_down_combo_boxes),
                       [](uint32_t id) { return input().list_open(id); });
}

void driven_click_empty_spot() {
    if (dialog_alive()) {
        run({step([] { input().click_empty_spot(); })});
    }
}

void driven_close_box() {
    if (dialog_alive() && input().has_close_box()) {
        run({step([] { input().click_close_box(); })});
    }
}

// --- What the user sees -----------------------------------------------------------------

std::string driven_field_text(uint32_t id) {
    return dialog_alive() ? input().field_text(id) : last_view[id].text;
}

uint32_t driven_list_count(uint32_t id) {
    return static_cast<uint32_t>(dialog_alive() ? input().list_items(id).size()
                                                : last_view[id].items.size());
}

std::string driven_list_item(uint32_t id, uint32_t index) {
    const std::vector<std::string> items =
        dialog_alive() ? input().list_items(id) : last_view[id].items;
    return index < items.size() ? items[index] : "";
}

int32_t driven_selection(uint32_t id) {
    return dialog_alive() ? input().selection(id) : last_view[id].selection;
}

bool driven_checked(uint32_t id) {
    return dialog_alive() ? input().checked(id) : last_view[id].checked;
}

bool driven_menu_checked(uint32_t command) {
    return dialog_alive() ? input().menu_checked(command) : last_menu[command];
}

uint32_t driven_focus_owner() {
    return dialog_alive() ? input().focus_owner() : driven_no_focus;
}

uint32_t driven_message_count() {
    return static_cast<uint32_t>(messages.size());
}

DrivenMessageBox driven_message(uint32_t index) {
    return messages.at(index);
}

uint32_t driven_about_count() {
    return about_count;
}
