// The web page's view of the calculator dialog (platform/shared/dialog_model.h): the
// model's state handed to the page's JavaScript (page/vidomat.js), which draws it in
// HTML. The page builds the dialog from a description in JSON made here from the one
// dialog layout, in pixels of the dialog's base units. The message boxes and the About
// box are modal: the core waits for their answer while the page goes on running
// (Asyncify), and the page lets no other input reach the program meanwhile.
#include "platform/web/web_page.h"

#include "platform/shared/accessible_names.h"
#include "platform/shared/dialog_model.h"
#include "platform/shared/dialog_units.h"
#include "platform/shared/text_encoding.h"
#include "platform/shared/win32_metrics.h"
#include "shell/control_ids.h"
#include "shell/resources/icon_pictures.h"

#include <emscripten.h>

#include <cstdio>
#include <vector>

// clang-format off
EM_JS(void, page_create, (const char* json), { vidomatPage.create(JSON.parse(UTF8ToString(json))); });
EM_JS(void, page_destroy, (), { vidomatPage.destroy(); });
EM_JS(void, page_show_dialog, (int shown), { vidomatPage.showDialog(shown != 0); });
EM_JS(void, page_show_text, (int slot, const char* text, int select_all, int caret),
      { vidomatPage.showText(slot, UTF8ToString(text), select_all != 0, caret); });
EM_JS(void, page_show_items, (int slot, const char* json), { vidomatPage.showItems(slot, JSON.parse(UTF8ToString(json))); });
EM_JS(void, page_show_item_added, (int slot, int index, const char* text),
      { vidomatPage.showItemAdded(slot, index, UTF8ToString(text)); });
EM_JS(void, page_show_checked, (int slot, int checked), { vidomatPage.showChecked(slot, checked != 0); });
EM_JS(void, page_show_enabled, (int slot, int enabled), { vidomatPage.showEnabled(slot, enabled != 0); });
EM_JS(void, page_give_focus, (int slot), { vidomatPage.giveFocus(slot); });
EM_JS(void, page_open_list, (int slot, int rows, int scrolled, int selection),
      { vidomatPage.openList(slot, rows, scrolled != 0, selection); });
EM_JS(void, page_show_list_selection, (int slot, int selection), { vidomatPage.showListSelection(slot, selection); });
EM_JS(void, page_close_list, (), { vidomatPage.closeList(); });
EM_JS(void, page_show_menu_check, (int index, int checked), { vidomatPage.showMenuCheck(index, checked != 0); });
EM_JS(void, page_quit, (int exit_code), { vidomatPage.quit(exit_code); });
// With Asyncify the C++ caller waits here until the page's promise settles, and it gets the page's
// answer as an int.
EM_ASYNC_JS(int, page_message_box, (const char* json), {
    return await vidomatPage.messageBox(JSON.parse(UTF8ToString(json)));
});
// Returns only once the page has finished with the About box.
EM_ASYNC_JS(void, page_about_box, (const char* json), {
    await vidomatPage.aboutBox(JSON.parse(UTF8ToString(json)));
});
// clang-format on

std::string web_json_text(const char* text) {
    std::string out = "\"";
    for (const char c : windows1252_to_utf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void web_report_quit() {
    // web_start, web_check_quit and destroy all call this, and the flag makes page_quit happen at
    // most once.
    static bool reported = false;
    if (dialog_model().quit_posted && !reported) {
        reported = true;
        page_quit(static_cast<int>(dialog_model().exit_code));
    }
}

namespace {

std::string number(int64_t value) {
    return std::to_string(value);
}

// The icon as its 16 colours and a palette index per pixel (icon_transparent: none).
std::string icon_json(bool large) {
    // The palette goes out as 16 "#rrggbb" strings, each index's three bytes in hexadecimal.
    std::string out = "{\"size\":" + number(icon_picture_size(large)) + ",\"palette\":[";
    for (uint32_t i = 0; i < 16; ++i) {
        char colour[16];
        std::snprintf(colour, sizeof colour, "%s\"#%02x%02x%02x\"", i == 0 ? "" : ",",
                      icon_palette[i][0], icon_palette[i][1], icon_palette[i][2]);
        out += colour;
    }
    out += "],\"pixels\":[";
    const std::vector<uint8_t> pixels = draw_icon_picture(large);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // A transparent pixel becomes -1; any other pixel goes out as its palette index.
        out += (i == 0 ? "" : ",") + number(pixels[i] == icon_transparent ? -1 : pixels[i]);
    }
    return out + "]}";
}

// The dialog's auto check boxes are push-like (BEENDEN and OK), so the page draws them as "push"
// buttons. Controls of no active kind become group boxes or plain texts.
std::string kind_name(const ModelControl& control) {
    switch (control.kind) {
    case kind_auto_radio:
        return "radio";
    case kind_auto_check_box:
        return "push";
    case kind_simple_combo:
        return "field";
    case kind_drop_down_combo:
        return "dropdown";
    case kind_inert:
        break;
    }
    return control_is_group_box(*control.layout) ? "group" : "text";
}

// The dialog as the page builds it: its title and face in pixels, the controls in the
// layout's order (their slots), the menu and the combo boxes' metrics.
std::string dialog_json() {
    // Every position and size goes out in pixels, converted from the layout's dialog units.
    const DialogModel& model = dialog_model();
    std::string out = "{\"title\":" + web_json_text(calculator_dialog.caption) +
                      ",\"width\":" + number(dialog_x_to_pixels(calculator_dialog.width)) +
                      ",\"height\":" + number(dialog_y_to_pixels(calculator_dialog.height)) +
                      ",\"comboHeight\":" + number(win32_closed_combo_height) +
                      ",\"arrowWidth\":" + number(win32_combo_arrow_width) +
                      ",\"lineHeight\":" + number(win32_list_line_height) +
                      ",\"listBorder\":" + number(win32_list_border_height) +
                      ",\"icon\":" + icon_json(false) + ",\"controls\":[";
    // Controls go out in model order. An index into this array is the slot that every later page
    // call passes.
    for (uint32_t i = 0; i < model.control_count; ++i) {
        const ModelControl& control = model.controls[i];
        const ControlLayout& layout = *control.layout;
        out += std::string(i == 0 ? "" : ",") + "{\"id\":" + number(control.id) + ",\"kind\":\"" +
               kind_name(control) + "\",\"caption\":" + web_json_text(layout.caption) +
               ",\"x\":" + number(dialog_x_to_pixels(layout.x)) +
               ",\"y\":" + number(dialog_y_to_pixels(layout.y)) +
               ",\"width\":" + number(dialog_x_to_pixels(layout.width)) +
               ",\"height\":" + number(dialog_y_to_pixels(layout.height)) +
               ",\"groupStart\":" + (control_starts_group(layout) ? "true" : "false") +
               ",\"group\":" + std::to_string(accessible_group_box(calculator_dialog, i)) +
               ",\"name\":" + web_json_text(accessible_name(calculator_dialog, i).c_str()) + "}";
    }
    out += "],\"menu\":[";
    // Stops at whichever is smaller: the layout's menu or the model's room for menu items.
    for (uint32_t i = 0; i < calculator_menu_count && i < model_max_menu_items; ++i) {
        const MenuItemLayout& item = calculator_menu[i];
        bool checkable = false;
        // A menu item is checkable when its command appears in checked_menu_commands.
        for (const uint32_t command : checked_menu_commands) {
            checkable = checkable || command == item.command;
        }
        out += std::string(i == 0 ? "" : ",") + "{\"popup\":" + web_json_text(item.popup) +
               ",\"caption\":" + web_json_text(item.caption) +
               ",\"command\":" + number(item.command) +
               ",\"checkable\":" + (checkable ? "true" : "false") + "}";
    }
    return out + "]}";
}

void create() {
    page_create(dialog_json().c_str());
}

void destroy() {
    web_report_quit(); // the frame window's end posts the quit message first
    page_destroy();
}

void show_dialog(bool shown) {
    page_show_dialog(shown ? 1 : 0);
}

void show_text(uint32_t slot, const char* text, bool select_all) {
    // Caret -1 tells the page that no caret position is given, unlike web_show_edited_text.
    page_show_text(static_cast<int>(slot), windows1252_to_utf8(text).c_str(), select_all ? 1 : 0,
                   -1);
}

void show_items(uint32_t slot) {
    // Sends every item of the list at once, in the model's order, as a JSON array.
    const ComboBox& box = dialog_model().controls[slot].box;
    std::string out = "[";
    for (uint32_t i = 0; i < box.item_count; ++i) {
        out += (i == 0 ? "" : ",") + web_json_text(box.items[i]);
    }
    page_show_items(static_cast<int>(slot), (out + "]").c_str());
}

void show_item_added(uint32_t slot, int32_t index, const char* text) {
    page_show_item_added(static_cast<int>(slot), index, windows1252_to_utf8(text).c_str());
}

void show_checked(uint32_t slot, bool checked) {
    page_show_checked(static_cast<int>(slot), checked ? 1 : 0);
}

void show_enabled(uint32_t slot, bool enabled) {
    page_show_enabled(static_cast<int>(slot), enabled ? 1 : 0);
}

void give_focus(uint32_t slot) {
    // model_no_slot is sent as -1.
    page_give_focus(slot == model_no_slot ? -1 : static_cast<int>(slot));
}

// As many lines as the combo box says the open list shows, one empty line for an empty
// list; a scroll bar only when it holds more items than it shows.
void open_list(uint32_t slot) {
    const ComboBox& box = dialog_model().controls[slot].box;
    // For example, 20 items with page_rows 8 give 8 rows with a scroll bar, 3 items give 8 rows
    // without one, and 0 items give 1 row.
    const uint32_t rows = box.item_count > 0 && box.page_rows > 0 ? box.page_rows : 1;
    page_open_list(static_cast<int>(slot), static_cast<int>(rows),
                   box.item_count > box.page_rows ? 1 : 0, box.selection);
}

void show_list_selection(uint32_t slot) {
    page_show_list_selection(static_cast<int>(slot), dialog_model().controls[slot].box.selection);
}

void close_list() {
    page_close_list();
}

void show_menu_check(uint32_t index, bool checked) {
    page_show_menu_check(static_cast<int>(index), checked ? 1 : 0);
}

// message_icon_none, like any value not listed here, gives the empty string.
const char* icon_class(MessageBoxIcon icon) {
    switch (icon) {
    case message_icon_error:
        return "error";
    case message_icon_question:
        return "question";
    case message_icon_warning:
        return "warning";
    case message_icon_information:
        return "information";
    case message_icon_none:
        break;
    }
    return "";
}

// A message box as the window system draws one (shell/dialog_layout.h); the page
// answers with the answer of the button pressed.
uint32_t run_message_box(const char* text, const char* caption, uint32_t style) {
    // The style word alone decides the icon, the buttons, the default button and whether the box
    // can be closed.
    const MessageBoxLayout layout = message_box_layout(style);
    std::string out =
        "{\"text\":" + web_json_text(text) + ",\"caption\":" + web_json_text(caption) +
        ",\"style\":" + number(style) + ",\"icon\":\"" + icon_class(layout.icon) +
        "\",\"defaultButton\":" + number(layout.default_button) +
        ",\"closable\":" + (layout.closable ? "true" : "false") +
        ",\"buttonWidth\":" + number(dialog_x_to_pixels(message_button_width)) +
        ",\"buttonHeight\":" + number(dialog_y_to_pixels(message_button_height)) + ",\"buttons\":[";
    for (uint32_t i = 0; i < layout.button_count; ++i) {
        out += std::string(i == 0 ? "" : ",") +
               "{\"caption\":" + web_json_text(layout.buttons[i].caption) +
               ",\"answer\":" + number(layout.buttons[i].answer) + "}";
    }
    // The page's answer is an int and is compared as unsigned with each button's answer.
    const int answer = page_message_box((out + "]}").c_str());
    // The page's answer counts only when it equals one of this box's button answers.
    for (uint32_t i = 0; i < layout.button_count; ++i) {
        if (static_cast<uint32_t>(answer) == layout.buttons[i].answer) {
            return layout.buttons[i].answer;
        }
    }
    // Closed: the last button's answer (OK, or No).
    return layout.buttons[layout.button_count - 1].answer;
}

// The About box 103 from its template, in the units of its "System" font.
void run_about_box() {
    // The About box converts its units with its own template (its "System" font), unlike the
    // calculator dialog. It also sends its x and y position.
    std::string out = "{\"title\":" + web_json_text(about_box.caption) +
                      ",\"width\":" + number(dialog_x_to_pixels(about_box, about_box.width)) +
                      ",\"height\":" + number(dialog_y_to_pixels(about_box, about_box.height)) +
                      ",\"x\":" + number(dialog_x_to_pixels(about_box, about_box.x)) +
                      ",\"y\":" + number(dialog_y_to_pixels(about_box, about_box.y)) +
                      ",\"icon\":" + icon_json(true) + ",\"controls\":[";
    for (uint32_t i = 0; i < about_box.control_count; ++i) {
        const ControlLayout& control = about_box.controls[i];
        // The icon is recognised by control_is_icon. Any other static is text, and everything else
        // is a button.
        const char* const kind = control_is_icon(control)                ? "icon"
                                 : control.control_class == class_static ? "text"
                                                                         : "button";
        out += std::string(i == 0 ? "" : ",") + "{\"id\":" + number(control.id) + ",\"kind\":\"" +
               kind + "\",\"caption\":" + web_json_text(control.caption) +
               ",\"x\":" + number(dialog_x_to_pixels(about_box, control.x)) +
               ",\"y\":" + number(dialog_y_to_pixels(about_box, control.y)) +
               ",\"width\":" + number(dialog_x_to_pixels(about_box, control.width)) +
               ",\"height\":" + number(dialog_y_to_pixels(about_box, control.height)) + "}";
    }
    // Returns once the page has closed the box; there is no answer to read.
    page_about_box((out + "]}").c_str());
}

} // namespace

// Sends the model's current text rather than a given one, never selects it all, and places the
// caret at `caret`.
void web_show_edited_text(uint32_t slot, uint32_t caret) {
    page_show_text(static_cast<int>(slot),
                   windows1252_to_utf8(dialog_model().controls[slot].box.text).c_str(), 0,
                   static_cast<int>(caret));
}

// The functions in the order DialogView's members expect them; a change of order hands calls to
// the wrong function.
extern const DialogView dialog_view = {
    create,          destroy,         show_dialog,         show_text,
    show_items,      show_item_added, show_checked,        show_enabled,
    give_focus,      open_list,       show_list_selection, close_list,
    show_menu_check, run_message_box, run_about_box,
};
