// Writes the resource script of the calculator dialog 130, its menu 109, its accelerator
// table 109 and the About box 103 from the one description in shell/dialog_layout.cpp,
// so that the Windows resources and the other front ends can never drift apart.
//
// Usage: write_dialog_resource OUTPUT.rc
// The output is Windows-1252 like the layout's texts; the including script sets the code
// page and the language.
#include "shell/dialog_layout.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr uint8_t accelerator_known = accelerator_virtual_key | accelerator_no_invert |
                                      accelerator_shift | accelerator_control | accelerator_alt |
                                      accelerator_last;

std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// A resource-script string literal. The compiler reads backslash escapes and a doubled
// quote; every other byte stands for itself in the script's code page.
std::string quoted(const char* text) {
    std::string result = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"') {
            result += "\"\"";
        } else if (*c == '\\') {
            result += "\\\\";
        } else {
            result += *c;
        }
    }
    return result + "\"";
}

// Predefined window classes are written as their ordinals, as the template stores them.
const char* class_ordinal(ControlClass control_class) {
    switch (control_class) {
    case class_button:
        return "0x0080";
    case class_static:
        return "0x0082";
    case class_combo_box:
        return "0x0085";
    }
    return nullptr;
}

// An extended template states every field; a classic one leaves out what it does not
// use (no extended styles, no menu) and has no font weight, italics or character set.
bool write_dialog(std::ostream& out, const DialogLayout& dialog) {
    const bool extended = !dialog.classic;
    out << dialog.id << (extended ? " DIALOGEX " : " DIALOG ") << dialog.x << ", " << dialog.y
        << ", " << dialog.width << ", " << dialog.height << "\n"
        << "STYLE " << hex(dialog.style) << "\n";
    if (extended || dialog.extended_style != 0) {
        out << "EXSTYLE " << hex(dialog.extended_style) << "\n";
    }
    out << "CAPTION " << quoted(dialog.caption) << "\n";
    if (extended || dialog.menu_id != 0) {
        out << "MENU " << dialog.menu_id << "\n";
    }
    out << "FONT " << dialog.point_size << ", " << quoted(dialog.font);
    // Default weight, not italic, default character set.
    out << (extended ? ", 0, 0, 1\n" : "\n") << "BEGIN\n";
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        const ControlLayout& control = dialog.controls[i];
        const char* const window_class = class_ordinal(control.control_class);
        if (window_class == nullptr) {
            std::cerr << "control " << control.id << ": unknown class\n";
            return false;
        }
        // An icon names its icon resource by number, which the template stores as an
        // ordinal in place of the caption.
        out << "    CONTROL "
            << (control.icon != 0 ? std::to_string(control.icon) : quoted(control.caption)) << ", "
            << control.id << ", " << window_class << ", " << hex(control.style) << ", " << control.x
            << ", " << control.y << ", " << control.width << ", " << control.height;
        if (extended || control.extended_style != 0) {
            out << ", " << hex(control.extended_style);
        }
        out << "\n";
    }
    out << "END\n";
    return true;
}

// The menu bar entries in the order they first appear, each with its items.
void write_menu(std::ostream& out, uint32_t menu_id) {
    out << menu_id << " MENU\nBEGIN\n";
    for (uint32_t i = 0; i < calculator_menu_count; ++i) {
        const char* const popup = calculator_menu[i].popup;
        bool seen = false;
        for (uint32_t j = 0; j < i; ++j) {
            seen = seen || std::strcmp(calculator_menu[j].popup, popup) == 0;
        }
        if (seen) {
            continue;
        }
        out << "    POPUP " << quoted(popup) << "\n    BEGIN\n";
        for (uint32_t j = i; j < calculator_menu_count; ++j) {
            if (std::strcmp(calculator_menu[j].popup, popup) == 0) {
                out << "        MENUITEM " << quoted(calculator_menu[j].caption) << ", "
                    << calculator_menu[j].command << "\n";
            }
        }
        out << "    END\n";
    }
    out << "END\n";
}

// The compiler sets the end mark on the last entry itself; the table must carry it
// there and nowhere else, or the compiled table would differ from it.
bool write_accelerators(std::ostream& out, uint32_t table_id) {
    out << table_id << " ACCELERATORS\nBEGIN\n";
    for (uint32_t i = 0; i < calculator_accelerator_count; ++i) {
        const AcceleratorLayout& entry = calculator_accelerators[i];
        const bool last = i + 1 == calculator_accelerator_count;
        if ((entry.flags & ~accelerator_known) != 0 ||
            ((entry.flags & accelerator_last) != 0) != last) {
            std::cerr << "accelerator " << i << ": flags " << hex(entry.flags)
                      << " cannot be compiled as they stand\n";
            return false;
        }
        out << "    " << entry.key << ", " << entry.command << ", "
            << ((entry.flags & accelerator_virtual_key) != 0 ? "VIRTKEY" : "ASCII");
        if ((entry.flags & accelerator_shift) != 0) {
            out << ", SHIFT";
        }
        if ((entry.flags & accelerator_control) != 0) {
            out << ", CONTROL";
        }
        if ((entry.flags & accelerator_alt) != 0) {
            out << ", ALT";
        }
        if ((entry.flags & accelerator_no_invert) != 0) {
            out << ", NOINVERT";
        }
        out << "\n";
    }
    out << "END\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_dialog_resource OUTPUT.rc\n";
        return 2;
    }
    std::ostringstream script;
    script << "// Written by write_dialog_resource from shell/dialog_layout.cpp.\n\n";
    if (!write_dialog(script, calculator_dialog)) {
        return 1;
    }
    script << "\n";
    write_menu(script, calculator_dialog.menu_id);
    script << "\n";
    // The accelerator table has the number of the menu it serves.
    if (!write_accelerators(script, calculator_dialog.menu_id)) {
        return 1;
    }
    script << "\n";
    if (!write_dialog(script, about_box)) {
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << script.str();
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
