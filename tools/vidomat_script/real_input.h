// The engine of the drivers that play scenario scripts as real input on a real front end
// (driven_real.cpp), and the input backend each such front end writes for it.
//
// The engine does everything a real-input driver does the same way on every front end:
// the scenario actions as lists of steps, waiting until the program has handled each
// step, answering message boxes and the About box, remembering what the controls
// showed when the program ends, and what driven_dialog.h reads of the controls. A
// backend (driven_gtk.cpp, driven_win32.cpp, driven_web.cpp) gives it the input
// primitives on its window, its event pump and what its controls show.
//
// An action is a list of steps. While it runs, the engine pumps the program's events and
// the backend calls real_input_tick() on every tick of a timer that runs at low priority:
// a tick runs the next step only when the program has nothing left to handle (quiet), so
// each step finds the input of the one before handled. Ticks come inside the modal loops
// of the message boxes and the About box too, where those are answered. The action is
// over at the first tick of the program's own loop (at_rest) with no step left and no
// box or menu open.
#ifndef VIDOMAT_TOOLS_VIDOMAT_SCRIPT_REAL_INPUT_H
#define VIDOMAT_TOOLS_VIDOMAT_SCRIPT_REAL_INPUT_H

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// One step of an action: true when it has done its part, false to be run again at the
// next tick (what it waits for is not there yet).
using RealStep = std::function<bool()>;
using RealSteps = std::deque<RealStep>;

// The keys the engine presses.
enum class RealKey : uint32_t {
    enter,
    escape,
    end,
    home,
    backspace,
    del,
    down,
    up,
    page_down,
    page_up,
    f4,
    shift,
};
constexpr uint32_t real_key_count = static_cast<uint32_t>(RealKey::shift) + 1;

// The button that answers a box: Yes or No of a question, or the one that closes any
// other box (OK).
enum class RealAnswer : uint32_t { yes, no, close };

// A message box or the About box, as the backend knows it.
using RealBox = const void*;

// The input backend of one front end. Control ids are the dialog's; the input and the
// reading of the controls are asked for only while the dialog exists, unless said
// otherwise.
class RealInput {
  public:
    // --- The program and its events ---------------------------------------------------
    // Once, before the first start: connects to the window system and watches the
    // program (real_input_message_box, real_input_about_box, real_input_remember_view).
    virtual void open() = 0;
    // Starts the program as a new process would (its window and start_calculator(), the
    // files an earlier run left open closed); false when it did not start. Ticks run
    // meanwhile (message boxes of the start are answered).
    virtual bool start_program() = 0;
    // What the start waits for once the program has started (the window on the screen).
    virtual RealSteps after_start() {
        return {};
    }
    // The calculator dialog's window exists.
    virtual bool dialog_exists() = 0;
    // From now on real_input_tick() is called at every tick; until stop_ticks().
    virtual void start_ticks() = 0;
    virtual void stop_ticks() = 0;
    // Handles the program's next event, waiting for one when there is none.
    virtual void pump() = 0;
    // The program's quit message has been seen, and its exit code (then in `exit_code`).
    virtual bool quit_seen(uint32_t& exit_code) = 0;
    // The window system and the toolkit hold nothing more for the program.
    virtual bool quiet() = 0;
    // This tick comes from the program's own loop, not from a modal loop, and no menu is
    // open: an action can end here.
    virtual bool at_rest() = 0;
    // Ends the process at once with this exit code, as when an action never ends.
    virtual void end_process(uint32_t exit_code) = 0;

    // --- Message boxes and the About box ----------------------------------------------
    // The box now open, or nullptr; it may be still on its way to the screen.
    virtual RealBox open_box() = 0;
    virtual bool box_shown(RealBox box) = 0;
    // It asks Yes or No.
    virtual bool box_asks_yes_no(RealBox box) = 0;
    // Clicks its button that gives this answer; false when it has none.
    virtual bool click_box_button(RealBox box, RealAnswer answer) = 0;

    // --- Input ------------------------------------------------------------------------
    // Clicks into the edit part of a combo box, right of where a short text ends.
    virtual void click_edit(uint32_t id) = 0;
    // Clicks the arrow of a drop-down combo box.
    virtual void click_arrow(uint32_t id) = 0;
    // Clicks item `index` of the open list of combo box `id`: false when it could not yet
    // (the list is still moving, or the item had to be scrolled into view first).
    virtual bool click_item(uint32_t id, int32_t index) = 0;
    // Clicks a button.
    virtual void click_button(uint32_t id) = 0;
    // The menu bar holds the command; clicks its menu's title in the bar; clicks its item
    // in the open menu (false while the menu is not ready for it).
    virtual bool has_menu_item(uint32_t command) = 0;
    virtual void click_menu_title(uint32_t command) = 0;
    virtual bool click_menu_item(uint32_t command) = 0;
    // The title bar has a close box; clicks it.
    virtual bool has_close_box() = 0;
    virtual void click_close_box() = 0;
    // Clicks the empty spot of the dialog (see driven_click_empty_spot).
    virtual void click_empty_spot() = 0;
    // Keys pressed together: the first ones held while the last one is pressed.
    virtual void press(const std::vector<RealKey>& keys) = 0;
    // Alt with "/" or "?", made as the keyboard makes that character.
    virtual void press_alt(char key) = 0;
    // Steps that type a Windows-1252 text where the caret is; that paste it in one go.
    virtual RealSteps typing(const std::string& text) = 0;
    virtual RealSteps pasting(const std::string& text) = 0;
    // Steps before a key of a drop-down list is pressed.
    virtual RealSteps before_list_key() {
        return {};
    }

    // --- What the user sees -----------------------------------------------------------
    // The control exists and takes input.
    virtual bool enabled(uint32_t id) = 0;
    // Texts are Windows-1252.
    virtual std::string field_text(uint32_t id) = 0;
    virtual std::vector<std::string> list_items(uint32_t id) = 0;
    virtual int32_t selection(uint32_t id) = 0;
    virtual bool checked(uint32_t id) = 0;
    virtual bool menu_checked(uint32_t command) = 0;
    // The control with the keyboard focus (a combo box for its edit part), or
    // driven_no_focus.
    virtual uint32_t focus_owner() = 0;
    // The drop-down list of combo box `id` is open; and also shown on the screen.
    virtual bool list_open(uint32_t id) = 0;
    virtual bool list_shown(uint32_t id) = 0;

  protected:
    ~RealInput() = default;
};

// The backend of the front end this driver is built for.
RealInput& real_input();

// --- What a backend calls -------------------------------------------------------------
// At every tick of its timer.
void real_input_tick();
// Just before a message box shows; whenever the About box opens.
void real_input_message_box(const char* text, const char* caption, uint32_t style);
void real_input_about_box();
// Just before the dialog's window goes: what it shows then, snapshots show afterwards.
void real_input_remember_view();

// VIDOMAT_SCRIPT_TRACE=1 in the environment: what the driver does goes to standard
// error, one line each.
bool real_input_tracing();
void real_input_trace_line(const std::string& line);
template <typename... Values> void real_input_trace(const char* format, Values... values) {
    if (real_input_tracing()) {
        char line[256];
        std::snprintf(line, sizeof line, format, values...);
        real_input_trace_line(line);
    }
}

#endif
