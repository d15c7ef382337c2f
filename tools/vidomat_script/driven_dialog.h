// The calculator as a scenario script drives it: the start of the program, the user's
// actions, what the user sees, what the program keeps, and what a script prepares. The
// script reading and the snapshot are the same for every driver; this part is per
// driver: the headless driver drives the in-memory dialog (driven_memory.cpp); the
// drivers of the real front ends play real mouse and keyboard input on the real window,
// all through one engine (driven_real.cpp) over an input backend per front end
// (real_input.h): Windows with SendInput (driven_win32.cpp), GTK with the X test
// extension (driven_gtk.cpp), the web page with the DevTools protocol's input events in
// headless Chromium (driven_web.cpp). The program's state and settings file are asked of
// the driver too, so that a driver can drive a program in another process; the drivers
// whose program runs in their own process share driven_in_process.cpp, the web driver
// asks the page (driven_web_program.cpp).
//
// Texts are Windows-1252. An action on a control first clicks into the dialog; an action
// on a disabled control does nothing at all. Every action returns when the program has
// handled all of it, message boxes and the About box answered.
#ifndef VIDOMAT_TOOLS_VIDOMAT_SCRIPT_DRIVEN_DIALOG_H
#define VIDOMAT_TOOLS_VIDOMAT_SCRIPT_DRIVEN_DIALOG_H

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t driven_no_focus = 0;

struct DrivenMessageBox {
    std::string caption;
    std::string text;
    uint32_t style;
};

// --- The program ----------------------------------------------------------------------
// Starts the program as a new process would: every quantity at its initial value, the
// settings file read anew. Only while it is not running.
void driven_start();
// Started, and its quit message not yet seen.
bool driven_running();
// The exit code of the program that ended last; 0 before any has ended.
uint32_t driven_exit_code();

// --- What the program keeps ------------------------------------------------------------
// The calculator's state as a snapshot shows it.
struct DrivenState {
    uint32_t mode_flags;
    uint32_t edit_state;
    uint64_t max_size_bits;
    uint64_t reserve_bits;
    int64_t payload_bits;
    uint64_t frames_overhead_bits;
    uint32_t length_seconds;
    uint64_t length_frames;
    uint32_t audio_rate;
    uint32_t audio_rate_shown;
    uint32_t video_rate;
    uint32_t video_rate_shown;
    uint64_t result_size_bits;
    uint32_t video_factor_num;
    uint32_t video_factor_den;
    uint32_t chapter_count;
    // The medium text last applied for each output format (DVD, VCD, SVCD, free).
    std::vector<std::string> media_choice;
};
// As it is now; after the program ended, as it was last.
DrivenState driven_state();
// The bytes of the program's settings file; false when there is no such file.
bool driven_settings_file(std::string& bytes);
// Only while the program is not running: the settings file written anew with these
// bytes (false when it cannot be), or deleted.
bool driven_write_settings_file(const std::string& bytes);
void driven_delete_settings_file();

// --- Preparation ----------------------------------------------------------------------
// How the next Yes/No message box is answered; after that box it is "no" again.
void driven_answer_next_yes_no(bool yes);
// The next such operation on the settings file fails, whenever it comes.
void driven_fail_next_open();
void driven_fail_next_read();
void driven_fail_next_write();

// --- What the user does ---------------------------------------------------------------
// Clicks into the edit part of a combo box.
void driven_focus(uint32_t id);
// Clicks into the edit part, puts the caret at the end and types the text.
void driven_type(uint32_t id, const std::string& text);
// As driven_type, then presses Backspace `count` times.
void driven_backspace(uint32_t id, uint32_t count);
// Clicks into the edit part, selects the whole text and types the text over it (an
// empty text: presses Delete).
void driven_replace(uint32_t id, const std::string& text);
// Clicks into the edit part, selects the whole text and pastes the text in one go.
void driven_paste(uint32_t id, const std::string& text);
// Opens the drop-down list with the mouse and clicks the first item whose text is
// `text`. False when the list holds no such item; nothing has happened then.
bool driven_choose(uint32_t id, const std::string& text);
// Opens the drop-down list and closes it again without a choice.
void driven_dropdown(uint32_t id);
// Clicks a button.
void driven_click(uint32_t id);
// Chooses a menu item with the mouse.
void driven_menu(uint32_t command);
// Keys, wherever the focus is: Enter, Escape, Alt+"/" (or Alt+"?", the same command).
void driven_key_enter();
void driven_key_escape();
void driven_key_about(char key);
// The keys of a drop-down list, wherever the focus is: in a drop-down combo box's edit
// part they move through its list, closed or open, and F4 opens the list or closes it
// again; anywhere else they do what the real control does with them (nothing).
enum DrivenKey : uint32_t {
    driven_key_down,
    driven_key_up,
    driven_key_page_down,
    driven_key_page_up,
    driven_key_f4,
};
void driven_key(DrivenKey key);
// A drop-down list is open: F4 opened it and nothing closed it yet.
bool driven_list_open();
// Clicks an empty spot of the dialog; with a list open, that click only closes the list.
void driven_click_empty_spot();
// Clicks the close box of the title bar.
void driven_close_box();

// --- What the user sees ---------------------------------------------------------------
// While the program runs, the controls as they are; after it ended, as they were last.
std::string driven_field_text(uint32_t id);
uint32_t driven_list_count(uint32_t id);
std::string driven_list_item(uint32_t id, uint32_t index);
int32_t driven_selection(uint32_t id);
bool driven_checked(uint32_t id);
bool driven_menu_checked(uint32_t command);
// The control with the keyboard focus (a combo box for its edit part), or driven_no_focus.
uint32_t driven_focus_owner();
// Every message box since the driver began, in order; how often the About box opened.
uint32_t driven_message_count();
DrivenMessageBox driven_message(uint32_t index);
uint32_t driven_about_count();

#endif
