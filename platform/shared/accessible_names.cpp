#include "platform/shared/accessible_names.h"

#include <cstring>

namespace {

bool is_text(const ControlLayout& control) {
    return control.control_class == class_static && !control_is_icon(control);
}

bool is_field(const ControlLayout& control) {
    return control_is_combo(control_kind(control));
}

// The caption of a label as the name of what it labels: its closing colon and the
// spaces before it go.
std::string without_closing_colon(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == ':') {
        text.pop_back();
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

// Two controls whose tops lie within `line` of each other stand on one line.
bool on_one_line(const ControlLayout& a, const ControlLayout& b, int32_t line) {
    const int32_t distance = a.y > b.y ? a.y - b.y : b.y - a.y;
    return distance < line;
}

bool caption_shared_by_radios(const DialogLayout& dialog, uint32_t index) {
    const ControlLayout& control = dialog.controls[index];
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        const ControlLayout& other = dialog.controls[i];
        if (i != index && control_kind(other) == kind_auto_radio &&
            std::strcmp(other.caption, control.caption) == 0) {
            return true;
        }
    }
    return false;
}

// A field without a label that stands right of another field of its group box, on the
// same line: the unit of that field's value ("max. Datenmenge: Einheit"), so that a screen
// reader tells the two apart.
bool is_unit_of_a_field(const DialogLayout& dialog, uint32_t index) {
    constexpr int32_t field_line = 12; // the height of a field's edit part, in dialog units
    const ControlLayout& control = dialog.controls[index];
    const int32_t box = accessible_group_box(dialog, index);
    if (box == no_control || accessible_label(dialog, index) != no_control) {
        return false;
    }
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        const ControlLayout& other = dialog.controls[i];
        if (i != index && is_field(other) && other.x + other.width <= control.x &&
            on_one_line(other, control, field_line) && accessible_group_box(dialog, i) == box) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string accessible_caption(const char* caption) {
    std::string out;
    for (const char* c = caption; *c != '\0'; ++c) {
        if (*c == '&' && c[1] != '\0') {
            ++c; // "&x" is x, "&&" one "&"
        }
        out += *c;
    }
    return out;
}

int32_t accessible_group_box(const DialogLayout& dialog, uint32_t index) {
    if (index >= dialog.control_count) {
        return no_control;
    }
    const ControlLayout& control = dialog.controls[index];
    int32_t found = no_control;
    int32_t found_area = 0;
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        const ControlLayout& box = dialog.controls[i];
        if (i == index || !control_is_group_box(box)) {
            continue;
        }
        const bool inside = control.x >= box.x && control.x + control.width <= box.x + box.width &&
                            control.y >= box.y && control.y < box.y + box.height;
        const int32_t area = int32_t{box.width} * box.height;
        // A group box inside another is not also around it.
        const bool same_box = control_is_group_box(control) && control.x == box.x &&
                              control.y == box.y && control.width == box.width &&
                              control.height == box.height;
        if (inside && !same_box && (found == no_control || area < found_area)) {
            found = static_cast<int32_t>(i);
            found_area = area;
        }
    }
    return found;
}

int32_t accessible_label(const DialogLayout& dialog, uint32_t index) {
    if (index >= dialog.control_count || !is_field(dialog.controls[index])) {
        return no_control;
    }
    const ControlLayout& field = dialog.controls[index];
    int32_t found = no_control;
    int32_t found_gap = 0;
    for (uint32_t i = 0; i < dialog.control_count; ++i) {
        const ControlLayout& text = dialog.controls[i];
        if (!is_text(text)) {
            continue;
        }
        // The text's line: its top lies within the field's first line, or the other way
        // round (the field's height counts its list, the text's does not).
        const bool same_line = on_one_line(text, field, text.height);
        const int32_t gap = field.x - (text.x + text.width);
        if (same_line && gap >= 0 && (found == no_control || gap < found_gap)) {
            found = static_cast<int32_t>(i);
            found_gap = gap;
        }
    }
    return found;
}

int32_t accessible_labelled_by(const DialogLayout& dialog, uint32_t index) {
    if (index >= dialog.control_count || !is_field(dialog.controls[index])) {
        return no_control;
    }
    const int32_t label = accessible_label(dialog, index);
    return label != no_control ? label : accessible_group_box(dialog, index);
}

std::string accessible_name(const DialogLayout& dialog, uint32_t index) {
    if (index >= dialog.control_count) {
        return "";
    }
    const ControlLayout& control = dialog.controls[index];
    if (is_field(control)) {
        const int32_t by = accessible_labelled_by(dialog, index);
        if (by == no_control) {
            return "";
        }
        const std::string name =
            without_closing_colon(accessible_caption(dialog.controls[by].caption));
        return is_unit_of_a_field(dialog, index) ? name + ": Einheit" : name;
    }
    std::string name = accessible_caption(control.caption);
    if (control_kind(control) == kind_auto_radio && caption_shared_by_radios(dialog, index)) {
        const int32_t box = accessible_group_box(dialog, index);
        if (box != no_control) {
            name = without_closing_colon(accessible_caption(dialog.controls[box].caption)) + ": " +
                   name;
        }
    }
    return name;
}
