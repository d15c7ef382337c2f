/*
 * Reads a scenario script line by line and plays each line on the driver, stopping at the first
 * bad line. Each line is split into a command and the rest. "file", "fail" and "answer" only
 * prepare the driver and never start the program. "start", "dump" and the user's actions go
 * through act, which starts the program the first time one is needed. The `actions` table gives
 * each action its argument shape, the controls it may name and what it does while a drop-down list
 * is open; parse_arguments checks a line against the table before anything is played. Player
 * carries the snapshot stream and whether a start has happened across lines.
 */
#include "tools/vidomat_script/script_runner.h"

#include "platform/shared/text_encoding.h"
#include "settings/settings_file.h"
#include "shell/control_ids.h"
#include "tools/vidomat_script/driven_dialog.h"
#include "tools/vidomat_script/snapshot.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

// A script error's reason; empty when the line was fine.
using Outcome = std::string;
// The empty Outcome that every handler returns on success; callers test outcome.empty() rather
// than comparing texts.
const Outcome fine;

// started stays true after the program has quit, so a later action reports that the program is not
// running instead of starting it again; only `start` or the first action starts it.
struct Player {
    std::ostream& snapshots;
    bool started;
};

// A script line: its command word and the rest after the first space.
struct Line {
    std::string command;
    std::string rest;
    // True whenever the line held a space, even a trailing one, so "dump " is rejected as taking
    // an argument while "dump" is accepted.
    bool has_rest;
};

// Only the first space splits: "type 5 a b" gives command "type" and rest "5 a b", while "dump"
// gives rest "" with has_rest false.
Line split(const std::string& text) {
    const size_t space = text.find(' ');
    if (space == std::string::npos) {
        return Line{text, "", false};
    }
    return Line{text.substr(0, space), text.substr(space + 1), true};
}

// At most ten digits keeps std::stoull well inside 64 bits, and the range check then refuses
// 4294967296 and above; signs, spaces and empty text never pass the digit test, and `value` is
// written before the range is checked.
bool parse_number(const std::string& text, uint32_t& value) {
    if (text.empty() || text.size() > 10 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const uint64_t wide = std::stoull(text);
    value = static_cast<uint32_t>(wide);
    return wide <= UINT32_MAX;
}

// Each pair of hex digits, in either case, becomes one byte: "0aFF" appends 0x0A and 0xFF. Empty
// text appends nothing and succeeds; `bytes` is appended to, not cleared.
bool parse_hex(const std::string& text, std::string& bytes) {
    if (text.size() % 2 != 0 || !std::all_of(text.begin(), text.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return false;
    }
    for (size_t i = 0; i < text.size(); i += 2) {
        bytes += static_cast<char>(std::stoul(text.substr(i, 2), nullptr, 16));
    }
    return true;
}

// --- Lines that prepare a start -----------------------------------------------------

Outcome prepare_file(const Player& player, const Line& line) {
    // The settings file may be changed before the first start or after the program has ended, but
    // never under a running program.
    if (player.started && driven_running()) {
        return "file: only while the program is not running";
    }
    if (line.rest == "delete") {
        driven_delete_settings_file();
        return fine;
    }
    if (line.rest != "hex" && line.rest.compare(0, 4, "hex ") != 0) {
        return "file: expected 'delete' or 'hex HEX'";
    }
    std::string bytes;
    // A bare "file hex" passes empty text and so writes an empty file; "file hex 0a" passes "0a".
    if (!parse_hex(line.rest.size() > 4 ? line.rest.substr(4) : "", bytes)) {
        return "file hex: expected an even number of hex digits";
    }
    if (!driven_write_settings_file(bytes)) {
        return std::string("file hex: cannot write ") + settings_file_name;
    }
    return fine;
}

// Arms the driver so that its next open, read or write fails; the line itself plays no input.
Outcome prepare_failure(const Line& line) {
    if (line.rest == "open") {
        driven_fail_next_open();
    } else if (line.rest == "read") {
        driven_fail_next_read();
    } else if (line.rest == "write") {
        driven_fail_next_write();
    } else {
        return "fail: expected 'open', 'read' or 'write'";
    }
    return fine;
}

// Only the exact words "yes" and "no" pass; the driver is told which answer its next Yes/No
// question gets.
Outcome prepare_answer(const Line& line) {
    if (line.rest != "yes" && line.rest != "no") {
        return "answer: expected 'yes' or 'no'";
    }
    driven_answer_next_yes_no(line.rest == "yes");
    return fine;
}

// --- The user's actions -------------------------------------------------------------

// The keys a `key` line presses, by name.
struct ListKeyName {
    const char* name;
    DrivenKey key;
};
// Keys for an open drop-down list, looked up by name after the fixed names enter, escape, alt+/
// and alt+?.
const ListKeyName list_keys[] = {
    {"down", driven_key_down},      {"up", driven_key_up}, {"pagedown", driven_key_page_down},
    {"pageup", driven_key_page_up}, {"f4", driven_key_f4},
};

bool known_key(const std::string& name) {
    return name == "enter" || name == "escape" || name == "alt+/" || name == "alt+?" ||
           std::any_of(std::begin(list_keys), std::end(list_keys),
                       [&name](const ListKeyName& key) { return name == key.name; });
}

void press_key(const std::string& name) {
    if (name == "enter") {
        driven_key_enter();
    } else if (name == "escape") {
        driven_key_escape();
    } else if (name == "alt+/" || name == "alt+?") {
        // name.back() is the '/' or '?' that the Alt key is pressed with.
        driven_key_about(name.back());
    } else {
        for (const ListKeyName& key : list_keys) {
            if (name == key.name) {
                driven_key(key.key);
            }
        }
    }
}

// The argument shape that parse_arguments enforces for an action.
enum Argument : uint32_t {
    argument_none,
    argument_id,       // ID
    argument_id_text,  // ID TEXT
    argument_id_count, // ID N
    argument_key,      // a key name
};

// What an action does while a drop-down list is open.
enum WithListOpen : uint32_t {
    list_stays,          // a key: it goes to the open list or to the accelerators
    list_closed_first,   // a mouse action: its first click closes the list, then it goes on
    list_open_forbidden, // an action a script may not play while a list is open
};

// One playable command. act finds it in `actions` by name, and ids/id_count limit which controls
// its id argument may name.
struct Action {
    const char* name;
    Argument argument;
    WithListOpen with_list_open;
    const uint32_t* ids; // the control ids it takes
    size_t id_count;
    const char* id_kind; // what those controls are, for the error message
    // Plays the action; `text` is in Windows-1252. False only when a list holds no item
    // of that text.
    bool (*play)(uint32_t id, const std::string& text, uint32_t count);
};

// Typing, focus and click actions close an open list first; choose, dropdown, menu and close are
// refused while a list is open; only key goes to the open list.
const Action actions[] = {
    {"focus", argument_id, list_closed_first, all_combo_boxes, std::size(all_combo_boxes),
     "combo box",
     [](uint32_t id, const std::string&, uint32_t) {
         driven_focus(id);
         return true;
     }},
    {"type", argument_id_text, list_closed_first, all_combo_boxes, std::size(all_combo_boxes),
     "combo box",
     [](uint32_t id, const std::string& text, uint32_t) {
         driven_type(id, text);
         return true;
     }},
    {"backspace", argument_id_count, list_closed_first, all_combo_boxes, std::size(all_combo_boxes),
     "combo box",
     [](uint32_t id, const std::string&, uint32_t count) {
         driven_backspace(id, count);
         return true;
     }},
    {"replace", argument_id_text, list_closed_first, all_combo_boxes, std::size(all_combo_boxes),
     "combo box",
     [](uint32_t id, const std::string& text, uint32_t) {
         driven_replace(id, text);
         return true;
     }},
    {"paste", argument_id_text, list_closed_first, all_combo_boxes, std::size(all_combo_boxes),
     "combo box",
     [](uint32_t id, const std::string& text, uint32_t) {
         driven_paste(id, text);
         return true;
     }},
    {"choose", argument_id_text, list_open_forbidden, drop_down_combo_boxes,
     std::size(drop_down_combo_boxes), "drop-down list",
     [](uint32_t id, const std::string& text, uint32_t) { return driven_choose(id, text); }},
    {"dropdown", argument_id, list_open_forbidden, drop_down_combo_boxes,
     std::size(drop_down_combo_boxes), "drop-down list",
     [](uint32_t id, const std::string&, uint32_t) {
         driven_dropdown(id);
         return true;
     }},
    {"click", argument_id, list_closed_first, checkable_buttons, std::size(checkable_buttons),
     "button",
     [](uint32_t id, const std::string&, uint32_t) {
         driven_click(id);
         return true;
     }},
    {"menu", argument_id, list_open_forbidden, menu_commands, std::size(menu_commands), "menu item",
     [](uint32_t id, const std::string&, uint32_t) {
         driven_menu(id);
         return true;
     }},
    {"key", argument_key, list_stays, nullptr, 0, "",
     [](uint32_t, const std::string& key, uint32_t) {
         press_key(key);
         return true;
     }},
    {"close", argument_none, list_open_forbidden, nullptr, 0, "",
     [](uint32_t, const std::string&, uint32_t) {
         driven_close_box();
         return true;
     }},
};

// Reads the action's arguments from the line: a key name, or a control id followed by
// TEXT or N after exactly one space.
Outcome parse_arguments(const Action& action, const Line& line, uint32_t& id, std::string& text,
                        uint32_t& count) {
    const std::string name = action.name;
    if (action.argument == argument_none) {
        return line.has_rest ? name + ": takes no argument" : fine;
    }
    // For a key, the whole rest is the name, so a bare "key" checks the empty name and fails as an
    // unknown key ''.
    if (action.argument == argument_key) {
        text = line.rest;
        return known_key(text) ? fine : name + ": unknown key '" + text + "'";
    }
    // For ID TEXT only the first space splits: "type 5 a b" gives id 5 and text "a b", and "type
    // 5" gives empty text.
    const size_t space = line.rest.find(' ');
    const std::string word = line.rest.substr(0, space);
    const bool more = space != std::string::npos;
    text = more ? line.rest.substr(space + 1) : "";
    if (word.empty()) {
        return name + ": control id missing";
    }
    if (!parse_number(word, id)) {
        return name + ": bad control id '" + word + "'";
    }
    // The id must be one of this action's own controls, for example a menu command for `menu` and
    // a checkable button for `click`.
    if (std::find(action.ids, action.ids + action.id_count, id) == action.ids + action.id_count) {
        return name + ": " + word + " is not a " + action.id_kind;
    }
    // Plain ID actions take nothing after the id, not even a trailing space.
    if (action.argument == argument_id && more) {
        return name + ": unexpected text after the control id";
    }
    // The count goes through parse_number as well, so it must be present and lie from 0 to
    // UINT32_MAX.
    if (action.argument == argument_id_count && !parse_number(text, count)) {
        return name + ": bad count '" + text + "'";
    }
    return fine;
}

// The program starts as a new process would.
void start(Player& player) {
    driven_start();
    player.started = true;
}

// `start`, `dump` and the user's actions; the first of them starts the program.
Outcome act(Player& player, const Line& line) {
    // Before any start the program counts as not running, whatever driven_running reports.
    const bool running = player.started && driven_running();
    if (line.command == "start" || line.command == "dump") {
        if (line.has_rest) {
            return line.command + ": takes no argument";
        }
        if (line.command == "start" && running) {
            return "start: the program is still running";
        }
        // A dump before any start first starts the program so the snapshot shows it; a start after
        // the program has ended starts it anew.
        if (line.command == "start" || !player.started) {
            start(player);
        }
        if (line.command == "dump") {
            player.snapshots << snapshot_json() << '\n' << std::flush;
        }
        return fine;
    }
    for (const Action& action : actions) {
        if (line.command != action.name) {
            continue;
        }
        uint32_t id = 0;
        uint32_t count = 0;
        std::string text;
        // Arguments are checked before anything starts, so a bad first action starts no program.
        const Outcome outcome = parse_arguments(action, line, id, text, count);
        if (!outcome.empty()) {
            return outcome;
        }
        if (!player.started) {
            start(player);
        } else if (!running) {
            return line.command + ": the program is not running";
        }
        // With a list open, a mouse action first clicks the dialog's empty spot to close it, and
        // then plays as it would with no list open.
        if (driven_list_open()) {
            if (action.with_list_open == list_open_forbidden) {
                return line.command + ": a drop-down list is open";
            }
            if (action.with_list_open == list_closed_first) {
                driven_click_empty_spot();
            }
        }
        // Script text is UTF-8 and the driver takes Windows-1252, while the error message quotes
        // the script's own text.
        if (!action.play(id, utf8_to_windows1252(text), count)) {
            return line.command + ": the list of " + std::to_string(id) + " holds no item '" +
                   text + "'";
        }
        return fine;
    }
    // A line that begins with a space splits into an empty command and ends up here.
    if (line.command.empty()) {
        return "a line must not begin with a space";
    }
    return "unknown command '" + line.command + "'";
}

// file, fail and answer only prepare the driver; every other command goes to act.
Outcome play(Player& player, const Line& line) {
    if (line.command == "file") {
        return prepare_file(player, line);
    }
    if (line.command == "fail") {
        return prepare_failure(line);
    }
    if (line.command == "answer") {
        return prepare_answer(line);
    }
    return act(player, line);
}

bool is_blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

int run_script(std::istream& script, std::ostream& snapshots, std::ostream& errors) {
    Player player{snapshots, false};
    std::string text;
    // `number` counts every line read, blank and comment lines too, so an error names the script's
    // own line.
    for (uint32_t number = 1; std::getline(script, text); ++number) {
        // A script with CRLF line ends plays the same as one with LF.
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        if (is_blank(text) || text[0] == '#') {
            continue;
        }
        const Outcome outcome = play(player, split(text));
        if (!outcome.empty()) {
            // Flushing the snapshots first keeps every earlier dump ahead of the error message
            // when both streams end up in the same place.
            snapshots << std::flush;
            errors << "line " << number << ": " << outcome << '\n';
            return 2;
        }
    }
    return 0;
}
