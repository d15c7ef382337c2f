/*
 * Finds the radio buttons that share a group with a control of the calculator dialog, so that
 * checking one button can uncheck the others. A group runs from a control that starts a group up
 * to the next such control; the walk stops there.
 */
#include "platform/shared/radio_groups.h"

#include "shell/dialog_layout.h"

uint32_t radio_group_start(uint32_t index) {
    uint32_t start = 0;
    for (uint32_t i = 0; i <= index && i < calculator_dialog.control_count; ++i) {
        if (control_starts_group(calculator_dialog.controls[i])) {
            start = i;
        }
    }
    return start;
}

void radio_group_walk(uint32_t id, void (*uncheck)(uint32_t other)) {
    uint32_t index = calculator_dialog.control_count;
    for (uint32_t i = 0; i < calculator_dialog.control_count; ++i) {
        if (calculator_dialog.controls[i].id == static_cast<int32_t>(id)) {
            index = i;
        }
    }
    if (index == calculator_dialog.control_count) {
        return;
    }
    const uint32_t first = radio_group_start(index);
    for (uint32_t i = first; i < calculator_dialog.control_count; ++i) {
        const ControlLayout& other = calculator_dialog.controls[i];
        if (i != first && control_starts_group(other)) {
            break;
        }
        // Only enabled auto radio buttons of the group are unchecked; the pressed control itself
        // and controls of other kinds are left alone.
        if (i != index && control_kind(other) == kind_auto_radio && control_enabled(other)) {
            uncheck(static_cast<uint32_t>(other.id));
        }
    }
}
