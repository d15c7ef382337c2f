#include "platform/gtk/gtk_accessible.h"

#include "platform/gtk/gtk_dialog_face.h"
#include "platform/gtk/gtk_view.h"
#include "platform/shared/accessible_names.h"
#include "platform/shared/radio_groups.h"

#include <cstdlib>

namespace {

GtkWidget* widget_in(int32_t slot) {
    return slot >= 0 && static_cast<uint32_t>(slot) < dialog_model().control_count
               ? gtk_view.controls[slot].widget
               : nullptr;
}

AtkObject* accessible_in(int32_t slot) {
    GtkWidget* const widget = widget_in(slot);
    return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}

// Every auto radio button of the radio group of `slot`, itself included, as GTK's own
// radio buttons report their group.
void add_group_members(AtkObject* accessible, uint32_t slot) {
    const DialogModel& model = dialog_model();
    const uint32_t first = radio_group_start(slot);
    for (uint32_t i = first; i < model.control_count && i < model_max_controls; ++i) {
        const ModelControl& control = model.controls[i];
        if (i != first && control_starts_group(*control.layout)) {
            break;
        }
        GtkWidget* const member = gtk_view.controls[i].widget;
        if (control.kind == kind_auto_radio && member != nullptr) {
            atk_object_add_relationship(accessible, ATK_RELATION_MEMBER_OF,
                                        gtk_widget_get_accessible(member));
        }
    }
}

} // namespace

void gtk_accessible_describe_dialog() {
    // Without the accessibility bridge (the process set-up turns it off when there is no
    // session bus) no screen reader can ask, and the start makes none of this.
    const char* const no_bridge = g_getenv("NO_AT_BRIDGE");
    if (no_bridge != nullptr && std::atoi(no_bridge) == 1) { // the bridge's own test
        return;
    }
    const DialogModel& model = dialog_model();
    for (uint32_t slot = 0; slot < model.control_count; ++slot) {
        GtkWidget* const widget = gtk_view.controls[slot].widget;
        if (widget == nullptr) {
            continue;
        }
        const ModelControl& control = model.controls[slot];
        const int32_t group = accessible_group_box(calculator_dialog, slot);
        vidomat_dialog_face_place(widget, widget_in(group), slot);
        AtkObject* const accessible = gtk_widget_get_accessible(widget);
        const std::string name = gtk_to_utf8(accessible_name(calculator_dialog, slot).c_str());
        if (!name.empty()) {
            atk_object_set_name(accessible, name.c_str());
        }
        switch (control.kind) {
        case kind_auto_radio:
            atk_object_set_role(accessible, ATK_ROLE_RADIO_BUTTON);
            add_group_members(accessible, slot);
            break;
        case kind_auto_check_box:
            // BS_PUSHLIKE: it looks and acts as a push button.
            atk_object_set_role(accessible, ATK_ROLE_PUSH_BUTTON);
            break;
        case kind_simple_combo:
        case kind_drop_down_combo: {
            // The edit part, which takes the focus, carries the name too.
            AtkObject* const entry = gtk_widget_get_accessible(gtk_combo_entry(slot));
            if (!name.empty()) {
                atk_object_set_name(entry, name.c_str());
            }
            AtkObject* const label = accessible_in(accessible_labelled_by(calculator_dialog, slot));
            if (label != nullptr) {
                atk_object_add_relationship(accessible, ATK_RELATION_LABELLED_BY, label);
                atk_object_add_relationship(entry, ATK_RELATION_LABELLED_BY, label);
                atk_object_add_relationship(label, ATK_RELATION_LABEL_FOR, accessible);
            }
            break;
        }
        case kind_inert:
            break;
        }
    }
}

void gtk_accessible_describe_box(GtkWidget* box, bool alert, const char* text) {
    AtkObject* const accessible = gtk_widget_get_accessible(box);
    atk_object_set_role(accessible, alert ? ATK_ROLE_ALERT : ATK_ROLE_DIALOG);
    if (text != nullptr) {
        atk_object_set_description(accessible, text);
    }
}
