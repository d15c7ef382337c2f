// The Windows driver's input backend (real_input.h): the real program (the same core,
// platform/win32, shell and resources as vidomat.exe) in this process, driven with real
// mouse and keyboard input (SendInput) and read from the real controls.
//
// The ticks are a thread timer: a timer message comes only when no input or posted
// message is waiting, so every tick is quiet. Ticks come inside every modal loop too
// (message box, About box, menu); an action ends only at a tick that came straight from
// the program's own loop, with no menu open.
#include "tools/vidomat_script/real_input.h"

#include "dialog/dialog_procedure.h"
#include "platform/fault/fault_file_system.h"
#include "platform/win32/win32_platform.h"
#include "shell/application.h"
#include "shell/control_ids.h"
#include "tools/vidomat_script/driven_dialog.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Snapshot lines are compared byte for byte: no CR before the line breaks.
[[maybe_unused]] const int binary_output = _setmode(_fileno(stdout), _O_BINARY);

constexpr UINT tick_milliseconds = 10;

HHOOK destroy_hook;
UINT_PTR tick_timer;
// The tick being handled came straight from the program's own loop, not from inside a
// modal loop that some handler runs (where a window is about to show, or just closed).
bool tick_at_top_level;
bool quit;
uint32_t quit_exit_code;

// --- The real controls ----------------------------------------------------------------

HWND dialog() {
    return win32_main_dialog();
}

HWND control(uint32_t id) {
    return GetDlgItem(dialog(), static_cast<int>(id));
}

std::string window_text(HWND window) {
    const int length = GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], length + 1)));
    return text;
}

std::vector<std::string> combo_items(HWND combo) {
    std::vector<std::string> items;
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::string item(static_cast<size_t>(length < 0 ? 0 : length) + 1, '\0');
        SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item[0]));
        item.resize(std::char_traits<char>::length(item.c_str()));
        items.push_back(item);
    }
    return items;
}

// The calculator dialog goes with the frame window at the close: what it shows then is
// what a snapshot shows afterwards.
LRESULT CALLBACK watch_destruction(int code, WPARAM word_parameter, LPARAM long_parameter) {
    if (code == HCBT_DESTROYWND && reinterpret_cast<HWND>(word_parameter) == dialog() &&
        driven_running()) {
        real_input_remember_view();
    }
    return CallNextHookEx(destroy_hook, code, word_parameter, long_parameter);
}

// --- Input ----------------------------------------------------------------------------

INPUT key_input(WORD key, bool release) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

// A character typed as itself, whatever the keyboard layout.
INPUT character_input(wchar_t character, bool release) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = static_cast<WORD>(character);
    input.ki.dwFlags = KEYEVENTF_UNICODE | (release ? KEYEVENTF_KEYUP : 0);
    return input;
}

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Keys pressed together: the first ones held while the last one is pressed.
void press_together(std::vector<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        inputs.push_back(key_input(key, false));
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        inputs.push_back(key_input(*key, true));
    }
    send(inputs);
}

void type_text(const std::string& text) {
    std::vector<INPUT> inputs;
    for (const char byte : text) {
        wchar_t character = 0;
        MultiByteToWideChar(1252, 0, &byte, 1, &character, 1);
        inputs.push_back(character_input(character, false));
        inputs.push_back(character_input(character, true));
    }
    send(inputs);
}

INPUT mouse_input(DWORD flags, POINT at) {
    // Absolute positions run from 0 to 65535 across the screen.
    const LONG width = GetSystemMetrics(SM_CXSCREEN);
    const LONG height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = (at.x * 65536 + width - 1) / width;
    input.mi.dy = (at.y * 65536 + height - 1) / height;
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

void click_at(POINT at) {
    send({mouse_input(0, at), mouse_input(MOUSEEVENTF_LEFTDOWN, at),
          mouse_input(MOUSEEVENTF_LEFTUP, at)});
}

POINT centre(const RECT& rect) {
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void click_window(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    click_at(centre(rect));
}

COMBOBOXINFO combo_info(uint32_t id) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    GetComboBoxInfo(control(id), &info);
    return info;
}

// The spot between the group boxes "max. Datenmenge" and "Audio-Datenrate": no control,
// no group box's text, and no list drops over it (the medium's list ends left of it, the
// audio rate's list begins right of it).
POINT empty_spot() {
    RECT left;
    RECT right;
    GetWindowRect(control(group_max_size), &left);
    GetWindowRect(control(group_audio_rate), &right);
    return POINT{(left.right + right.left) / 2, (left.top + left.bottom) / 2};
}

// Moves the pointer there without a click, when it is not there already.
void rest_pointer(POINT at) {
    POINT now;
    if (GetCursorPos(&now) == FALSE || now.x != at.x || now.y != at.y) {
        send({mouse_input(0, at)});
    }
}

// A point of the title bar where the close box is: the dialog itself says where.
POINT close_box() {
    RECT rect;
    GetWindowRect(dialog(), &rect);
    const LONG y =
        rect.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    LONG first = -1;
    LONG last = -1;
    for (LONG x = rect.right - 1; x > rect.left; --x) {
        const LRESULT hit = SendMessageA(dialog(), WM_NCHITTEST, 0, MAKELPARAM(x, y));
        if (hit == HTCLOSE) {
            last = last < 0 ? x : last;
            first = x;
        } else if (last >= 0) {
            break;
        }
    }
    return POINT{(first + last) / 2, y};
}

struct OpenWindows {
    HWND box;  // a message box or the About box
    bool menu; // a menu is open
};

BOOL CALLBACK look_at_window(HWND window, LPARAM parameter) {
    OpenWindows& open = *reinterpret_cast<OpenWindows*>(parameter);
    char window_class[32] = {};
    GetClassNameA(window, window_class, sizeof window_class);
    if (IsWindowVisible(window) == FALSE || window == dialog()) {
        return TRUE;
    }
    if (lstrcmpA(window_class, "#32770") == 0) {
        open.box = window;
    } else if (lstrcmpA(window_class, "#32768") == 0) {
        open.menu = true;
    }
    return TRUE;
}

OpenWindows open_windows() {
    OpenWindows open = {nullptr, false};
    EnumThreadWindows(GetCurrentThreadId(), look_at_window, reinterpret_cast<LPARAM>(&open));
    return open;
}

HWND popup_menu() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) -> BOOL {
            char window_class[32] = {};
            GetClassNameA(window, window_class, sizeof window_class);
            if (IsWindowVisible(window) != FALSE && lstrcmpA(window_class, "#32768") == 0) {
                *reinterpret_cast<HWND*>(parameter) = window;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void put_on_clipboard(const std::string& text) {
    if (OpenClipboard(dialog()) == FALSE) {
        return;
    }
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (memory != nullptr) {
        char* const bytes = static_cast<char*>(GlobalLock(memory));
        std::copy(text.begin(), text.end(), bytes);
        bytes[text.size()] = '\0';
        GlobalUnlock(memory);
        SetClipboardData(CF_TEXT, memory);
    }
    CloseClipboard();
}

// The virtual keys of the engine's keys, in the order of RealKey.
constexpr WORD virtual_keys[] = {VK_RETURN, VK_ESCAPE, VK_END,  VK_HOME,  VK_BACK, VK_DELETE,
                                 VK_DOWN,   VK_UP,     VK_NEXT, VK_PRIOR, VK_F4,   VK_SHIFT};
static_assert(std::size(virtual_keys) == real_key_count, "a virtual key for every key");

WORD virtual_key(RealKey key) {
    return virtual_keys[static_cast<uint32_t>(key)];
}

// Where the command stands in the menu bar: its menu and its place there; false when
// the bar does not hold it.
struct MenuPlace {
    HMENU bar;
    int popup;
    HMENU items;
    int item;
};

bool find_menu_item(uint32_t command, MenuPlace& place) {
    const HMENU bar = GetMenu(dialog());
    for (int popup = 0; popup < GetMenuItemCount(bar); ++popup) {
        const HMENU items = GetSubMenu(bar, popup);
        for (int item = 0; item < GetMenuItemCount(items); ++item) {
            if (GetMenuItemID(items, item) == command) {
                place = MenuPlace{bar, popup, items, item};
                return true;
            }
        }
    }
    return false;
}

void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    real_input_tick();
}

HWND window_of(RealBox box) {
    return static_cast<HWND>(const_cast<void*>(box));
}

// --- The backend ----------------------------------------------------------------------

class Win32Input final : public RealInput {
  public:
    void open() override {
        win32_platform_watch(Win32Watcher{real_input_message_box, real_input_about_box});
    }
    bool start_program() override {
        // A new process: whatever the program before left open ends with it.
        fault_file_system_wrap();
        fault_close_files();
        quit = false;
        destroy_hook = SetWindowsHookExA(WH_CBT, watch_destruction, nullptr, GetCurrentThreadId());
        if (open_application(GetModuleHandleA(nullptr)) && start_calculator()) {
            return true;
        }
        UnhookWindowsHookEx(destroy_hook);
        return false;
    }
    bool dialog_exists() override {
        return IsWindow(dialog()) != FALSE;
    }
    void start_ticks() override {
        tick_timer = SetTimer(nullptr, 0, tick_milliseconds, tick);
    }
    void stop_ticks() override {
        KillTimer(nullptr, tick_timer);
    }
    void pump() override {
        MSG message;
        if (GetMessageA(&message, nullptr, 0, 0) == 0) {
            quit = true;
            quit_exit_code = static_cast<uint32_t>(message.wParam);
            UnhookWindowsHookEx(destroy_hook);
            return;
        }
        tick_at_top_level =
            message.message == WM_TIMER && message.hwnd == nullptr && message.wParam == tick_timer;
        handle_application_message(&message);
        tick_at_top_level = false;
    }
    bool quit_seen(uint32_t& exit_code) override {
        exit_code = quit_exit_code;
        return quit;
    }
    bool quiet() override {
        return true;
    }
    bool at_rest() override {
        return !open_windows().menu && tick_at_top_level;
    }
    void end_process(uint32_t exit_code) override {
        ExitProcess(exit_code);
    }

    RealBox open_box() override {
        return open_windows().box;
    }
    bool box_shown(RealBox) override {
        return true; // only visible ones are open boxes
    }
    bool box_asks_yes_no(RealBox box) override {
        return GetDlgItem(window_of(box), IDYES) != nullptr;
    }
    bool click_box_button(RealBox box, RealAnswer answer) override {
        HWND button = nullptr;
        if (answer != RealAnswer::close) {
            button = GetDlgItem(window_of(box), answer == RealAnswer::yes ? IDYES : IDNO);
        } else {
            button = GetDlgItem(window_of(box), IDOK);
            if (button == nullptr) {
                button = GetDlgItem(window_of(box), IDCANCEL);
            }
        }
        if (button == nullptr) {
            return false;
        }
        real_input_trace("button %d", GetDlgCtrlID(button));
        click_window(button);
        return true;
    }

    void click_edit(uint32_t id) override {
        RECT rect;
        GetWindowRect(combo_info(id).hwndItem, &rect);
        click_at(POINT{rect.right - 4, (rect.top + rect.bottom) / 2});
    }
    void click_arrow(uint32_t id) override {
        const COMBOBOXINFO info = combo_info(id);
        POINT at = centre(info.rcButton);
        ClientToScreen(control(id), &at);
        click_at(at);
    }
    bool click_item(uint32_t id, int32_t index) override {
        // Scrolled into view first with the list's scroll bar arrows, one line a tick.
        const HWND list = combo_info(id).hwndList;
        RECT item;
        RECT client;
        SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&item));
        GetClientRect(list, &client);
        if (item.top < client.top || item.bottom > client.bottom) {
            RECT frame;
            GetWindowRect(list, &frame);
            const LONG arrow = GetSystemMetrics(SM_CYVSCROLL);
            const LONG x = frame.right - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2;
            click_at(item.top < client.top ? POINT{x, frame.top + 1 + arrow / 2}
                                           : POINT{x, frame.bottom - 1 - arrow / 2});
            return false;
        }
        POINT at = centre(item);
        ClientToScreen(list, &at);
        click_at(at);
        return true;
    }
    void click_button(uint32_t id) override {
        click_window(control(id));
    }
    bool has_menu_item(uint32_t command) override {
        MenuPlace place;
        return find_menu_item(command, place);
    }
    void click_menu_title(uint32_t command) override {
        MenuPlace place;
        if (find_menu_item(command, place)) {
            RECT rect;
            GetMenuItemRect(dialog(), place.bar, static_cast<UINT>(place.popup), &rect);
            click_at(centre(rect));
        }
    }
    bool click_menu_item(uint32_t command) override {
        const HWND menu_window = popup_menu();
        MenuPlace place;
        if (menu_window == nullptr || !find_menu_item(command, place)) {
            return false;
        }
        RECT rect;
        GetMenuItemRect(menu_window, place.items, static_cast<UINT>(place.item), &rect);
        click_at(centre(rect));
        return true;
    }
    bool has_close_box() override {
        return true;
    }
    void click_close_box() override {
        click_at(close_box());
    }
    void click_empty_spot() override {
        click_at(empty_spot());
    }
    void press(const std::vector<RealKey>& keys) override {
        std::vector<INPUT> inputs;
        for (const RealKey key : keys) {
            inputs.push_back(key_input(virtual_key(key), false));
        }
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
            inputs.push_back(key_input(virtual_key(*key), true));
        }
        send(inputs);
    }
    void press_alt(char key) override {
        // The key as this keyboard layout makes it: "?" needs Shift on most.
        const SHORT scan = VkKeyScanA(key);
        std::vector<WORD> keys = {VK_MENU};
        if ((scan & 0x100) != 0) {
            keys.push_back(VK_SHIFT);
        }
        keys.push_back(static_cast<WORD>(scan & 0xFF));
        press_together(keys);
    }
    RealSteps typing(const std::string& text) override {
        return {[text] {
            type_text(text);
            return true;
        }};
    }
    RealSteps pasting(const std::string& text) override {
        return {[text] {
            put_on_clipboard(text);
            press_together({VK_CONTROL, 'V'});
            return true;
        }};
    }
    RealSteps before_list_key() override {
        // The pointer rests on the empty spot while the key goes down: a list that opens
        // under the pointer would follow it.
        return {[] {
            rest_pointer(empty_spot());
            return true;
        }};
    }

    bool enabled(uint32_t id) override {
        return IsWindowEnabled(control(id)) != FALSE;
    }
    std::string field_text(uint32_t id) override {
        return window_text(control(id));
    }
    std::vector<std::string> list_items(uint32_t id) override {
        return combo_items(control(id));
    }
    int32_t selection(uint32_t id) override {
        return static_cast<int32_t>(SendMessageA(control(id), CB_GETCURSEL, 0, 0));
    }
    bool checked(uint32_t id) override {
        return IsDlgButtonChecked(dialog(), static_cast<int>(id)) == BST_CHECKED;
    }
    bool menu_checked(uint32_t command) override {
        return (GetMenuState(GetMenu(dialog()), command, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    uint32_t focus_owner() override {
        const HWND focus = GetFocus();
        if (focus == nullptr) {
            return driven_no_focus;
        }
        // The edit part of a combo box stands for the combo box.
        const HWND parent = GetParent(focus);
        const HWND owner = parent == dialog() ? focus : parent;
        return GetParent(owner) == dialog() ? static_cast<uint32_t>(GetDlgCtrlID(owner))
                                            : driven_no_focus;
    }
    bool list_open(uint32_t id) override {
        return SendMessageA(control(id), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    }
    bool list_shown(uint32_t id) override {
        return list_open(id);
    }
};

} // namespace

RealInput& real_input() {
    static Win32Input input;
    return input;
}
