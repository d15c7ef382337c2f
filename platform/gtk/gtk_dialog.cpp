// The GTK view of the calculator dialog (platform/shared/dialog_model.h): a GTK window
// built from the layout table in pixels of the dialog's base units, with its menu, its
// title bar and the combo boxes of gtk_combo_box.h (shown through gtk_combo_view.cpp). The model
// keeps the dialog's state and implements platform/platform.h; this file draws that state and turns
// GTK's input into the model's gestures:
// - The focus is the model's: a mouse press into a control moves it, before GTK moves
//   its own; GTK's focus events raise nothing, and GTK's focus follows the model's.
// - The keys of the accelerator table act wherever the focus is.
#include "platform/gtk/gtk_view.h"

#include "platform/gtk/gtk_accessible.h"
#include "platform/gtk/gtk_boxes.h"
#include "platform/gtk/gtk_dialog_face.h"
#include "platform/gtk/gtk_icons.h"
#include "platform/gtk/gtk_scale.h"
#include "platform/shared/dialog_units.h"
#include "platform/shared/text_encoding.h"
#include "platform/shared/win32_metrics.h"
#include "shell/control_ids.h"

#include <cstring>

GtkView gtk_view;
GtkWatcher gtk_watcher;

uint32_t gtk_slot(const GtkControl& control) {
    return static_cast<uint32_t>(&control - gtk_view.controls);
}

uint32_t gtk_id(uint32_t slot) {
    return dialog_model().controls[slot].id;
}

std::string gtk_to_utf8(const char* text) {
    return windows1252_to_utf8(text);
}

std::string gtk_from_utf8(const char* text) {
    return utf8_to_windows1252(text != nullptr ? text : "");
}

namespace {

// "&Datei" becomes "_Datei": the same mnemonic in GTK's notation.
std::string mnemonic(const char* caption) {
    std::string out;
    for (const char* c = caption; *c != '\0'; ++c) {
        if (*c == '&' && c[1] == '&') {
            out += '&';
            ++c;
        } else if (*c == '&') {
            out += '_';
        } else if (*c == '_') {
            out += "__";
        } else {
            out += *c;
        }
    }
    return gtk_to_utf8(out.c_str());
}

GtkControl& control_of(gpointer data) {
    return *static_cast<GtkControl*>(data);
}

// --- Keys -------------------------------------------------------------------------------

gboolean on_window_key(GtkWidget*, GdkEventKey* event, gpointer) {
    if (gtk_accelerator(event)) {
        return TRUE;
    }
    // The keys of a list go to the drop-down combo box whose edit part has the focus.
    const ModelControl* const focused = dialog_model_focused_drop_down();
    GtkWidget* const entry =
        focused != nullptr ? gtk_combo_entry(dialog_model_slot(*focused)) : nullptr;
    if (entry != nullptr && gtk_widget_has_focus(entry) && gtk_combo_list_key(focused->id, event)) {
        return TRUE;
    }
    return gtk_focus_key(event) ? TRUE : FALSE;
}

// --- Signals of the buttons, the menu and the window ------------------------------------

gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer data) {
    if (event->type == GDK_BUTTON_PRESS && event->button == 1 && dialog_model_user_can_act()) {
        dialog_model_press_button(gtk_id(gtk_slot(control_of(data)))); // the focus moves
    }
    return FALSE;
}

// GTK has toggled the button already; the model checks it as the real one does and the
// dialog hears of it on the release.
void on_button_clicked(GtkButton*, gpointer data) {
    if (!gtk_view.program_writes) {
        dialog_model_release_button(gtk_id(gtk_slot(control_of(data))));
    }
}

gboolean on_menu_bar_press(GtkWidget*, GdkEventButton*, gpointer) {
    dialog_model_click_into_dialog();
    return FALSE;
}

// A check mark is the program's to set: GTK's own toggling of the item is undone first.
void on_menu_activate(GtkMenuItem* item, gpointer data) {
    if (gtk_view.program_writes) {
        return;
    }
    if (GTK_IS_CHECK_MENU_ITEM(item)) {
        gtk_view.program_writes = true;
        GtkCheckMenuItem* const check = GTK_CHECK_MENU_ITEM(item);
        gtk_check_menu_item_set_active(check, !gtk_check_menu_item_get_active(check));
        gtk_view.program_writes = false;
    }
    dialog_model_menu(static_cast<uint32_t>(GPOINTER_TO_UINT(data)));
}

gboolean on_delete(GtkWidget*, GdkEvent*, gpointer) {
    dialog_model_close_box();
    return TRUE;
}

gboolean on_dialog_press(GtkWidget*, GdkEventButton* event, gpointer) {
    if (event->type == GDK_BUTTON_PRESS) {
        dialog_model_click_into_dialog();
    }
    return FALSE;
}

// --- Building the window ----------------------------------------------------------------

GtkWidget* make_widget(const ModelControl& model, GtkControl& control) {
    const ControlLayout& layout = *model.layout;
    const std::string caption = gtk_to_utf8(layout.caption);
    GtkWidget* widget = nullptr;
    switch (model.kind) {
    case kind_simple_combo:
        widget = gtk_combo_make(model.id, model.kind);
        break;
    case kind_drop_down_combo:
        widget = gtk_combo_make(model.id, model.kind);
        break;
    case kind_auto_radio:
        widget = gtk_check_button_new_with_label(caption.c_str());
        gtk_style_context_add_class(gtk_widget_get_style_context(widget), "radio-look");
        break;
    case kind_auto_check_box:
        widget = gtk_toggle_button_new_with_label(caption.c_str());
        break;
    case kind_inert:
        if (layout.control_class == class_static) {
            widget = gtk_label_new(caption.c_str());
            gtk_label_set_xalign(GTK_LABEL(widget), 0.0F);
            gtk_label_set_yalign(GTK_LABEL(widget), 0.5F);
        } else {
            widget = vidomat_group_box_new(caption.c_str());
            gtk_frame_set_label_align(GTK_FRAME(widget), 0.0F, 0.5F);
        }
        break;
    }
    // A text keeps to its control's size, as on Win32, where a longer one is cut.
    if (GTK_IS_LABEL(widget)) {
        gtk_label_set_ellipsize(GTK_LABEL(widget), PANGO_ELLIPSIZE_END);
    }
    if (model.kind == kind_auto_radio || model.kind == kind_auto_check_box) {
        g_signal_connect(widget, "button-press-event", G_CALLBACK(on_button_press), &control);
        g_signal_connect(widget, "clicked", G_CALLBACK(on_button_clicked), &control);
        gtk_widget_set_focus_on_click(widget, TRUE);
    }
    return widget;
}

// The face and every control in their sizes and places in the base units of the
// dialog's text scale (gtk_scale.h); a drop-down combo box is as high as the Win32 one
// closed, with its arrow and the lines of its list, at that scale.
void lay_out(GtkWidget* face) {
    const DialogScale& scale = gtk_dialog_scale();
    gtk_widget_set_size_request(face, dialog_x_to_pixels(scale, calculator_dialog.width),
                                dialog_y_to_pixels(scale, calculator_dialog.height));
    const DialogModel& model = dialog_model();
    for (uint32_t i = 0; i < model.control_count; ++i) {
        const ControlLayout& layout = *model.controls[i].layout;
        GtkWidget* const widget = gtk_view.controls[i].widget;
        int height = dialog_y_to_pixels(scale, layout.height);
        if (model.controls[i].kind == kind_drop_down_combo) {
            height = dialog_scaled_pixels(scale, win32_closed_combo_height);
            vidomat_combo_box_set_sizes(VIDOMAT_COMBO_BOX(widget),
                                        dialog_scaled_pixels(scale, win32_combo_arrow_width),
                                        dialog_scaled_pixels(scale, win32_list_line_height));
        }
        gtk_widget_set_size_request(widget, dialog_x_to_pixels(scale, layout.width), height);
        gtk_fixed_move(GTK_FIXED(face), widget, dialog_x_to_pixels(scale, layout.x),
                       dialog_y_to_pixels(scale, layout.y));
    }
}

// The desktop's text size changed while the dialog shows (its text-scaling setting):
// the dialog grows or shrinks with its font.
void on_window_style_updated(GtkWidget* window, gpointer face) {
    if (gtk_scale_of(window) != gtk_dialog_scale().text_scale) {
        gtk_scale_measure(window);
        lay_out(static_cast<GtkWidget*>(face));
    }
}

GtkWidget* make_menu_bar() {
    GtkWidget* const bar = gtk_menu_bar_new();
    GtkWidget* menu = nullptr;
    GtkWidget* title = nullptr;
    const char* popup = nullptr;
    gtk_view.menu_count = 0;
    for (uint32_t i = 0; i < calculator_menu_count && i < model_max_menu_items; ++i) {
        const MenuItemLayout& layout = calculator_menu[i];
        if (popup == nullptr || std::strcmp(popup, layout.popup) != 0) {
            popup = layout.popup;
            title = gtk_menu_item_new_with_mnemonic(mnemonic(popup).c_str());
            menu = gtk_menu_new();
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(title), menu);
            gtk_menu_shell_append(GTK_MENU_SHELL(bar), title);
        }
        bool checkable = false;
        for (const uint32_t command : checked_menu_commands) {
            checkable = checkable || command == layout.command;
        }
        GtkWidget* const item =
            checkable ? gtk_check_menu_item_new_with_mnemonic(mnemonic(layout.caption).c_str())
                      : gtk_menu_item_new_with_mnemonic(mnemonic(layout.caption).c_str());
        g_signal_connect(item, "activate", G_CALLBACK(on_menu_activate),
                         GUINT_TO_POINTER(layout.command));
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
        gtk_view.menu[gtk_view.menu_count++] = GtkMenuEntry{layout.command, title, item};
    }
    g_signal_connect(bar, "button-press-event", G_CALLBACK(on_menu_bar_press), nullptr);
    return bar;
}

// A title bar of the window's own, with the dialog's title, the window icon as its
// system menu and a minimise and a close box: the same on every desktop and on a bare
// X display.
GtkWidget* make_title_bar(const char* title) {
    GtkWidget* const bar = gtk_header_bar_new();
    gtk_header_bar_set_title(GTK_HEADER_BAR(bar), gtk_to_utf8(title).c_str());
    gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(bar), TRUE);
    gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(bar), "icon:minimize,close");
    return bar;
}

void build_window() {
    gtk_view.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* const window = GTK_WINDOW(gtk_view.window);
    gtk_window_set_title(window, gtk_to_utf8(calculator_dialog.caption).c_str());
    gtk_window_set_resizable(window, FALSE);
    GList* icons = nullptr;
    icons = g_list_append(icons, gtk_icon_picture(true));
    icons = g_list_append(icons, gtk_icon_picture(false));
    gtk_window_set_icon_list(window, icons);
    g_list_free_full(icons, g_object_unref);
    GtkWidget* const title_bar = make_title_bar(calculator_dialog.caption);
    gtk_window_set_titlebar(window, title_bar);

    GtkWidget* const column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_box_pack_start(GTK_BOX(column), make_menu_bar(), FALSE, FALSE, 0);
    GtkWidget* const face = vidomat_dialog_face_new();
    gtk_widget_add_events(face, GDK_BUTTON_PRESS_MASK);
    GtkWidget* const events = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(events), face);
    g_signal_connect(events, "button-press-event", G_CALLBACK(on_dialog_press), nullptr);
    gtk_box_pack_start(GTK_BOX(column), events, FALSE, FALSE, 0);
    gtk_container_add(GTK_CONTAINER(gtk_view.window), column);

    // Group boxes first, so that the controls inside them are drawn over them and get
    // the clicks.
    const DialogModel& model = dialog_model();
    for (int pass = 0; pass < 2; ++pass) {
        for (uint32_t i = 0; i < model.control_count; ++i) {
            const ModelControl& control = model.controls[i];
            if (control_is_group_box(*control.layout) != (pass == 0)) {
                continue;
            }
            GtkWidget* const widget = make_widget(control, gtk_view.controls[i]);
            gtk_view.controls[i].widget = widget;
            gtk_fixed_put(GTK_FIXED(face), widget, 0, 0);
        }
    }
    // The text size the style sheet gives the window sets the size of everything in it.
    gtk_scale_measure(gtk_view.window);
    lay_out(face);
    g_signal_connect(gtk_view.window, "style-updated", G_CALLBACK(on_window_style_updated), face);
    gtk_accessible_describe_dialog();
    g_signal_connect(gtk_view.window, "key-press-event", G_CALLBACK(on_window_key), nullptr);
    g_signal_connect(gtk_view.window, "delete-event", G_CALLBACK(on_delete), nullptr);
    gtk_widget_show_all(column);
    gtk_widget_show_all(title_bar);
}

// --- The view ---------------------------------------------------------------------------

void create() {
    gtk_view = GtkView{};
    build_window();
    gtk_boxes_attach(gtk_view.window);
    gtk_drop_attach(gtk_view.window);
}

void destroy() {
    if (gtk_watcher.before_destroy != nullptr) {
        gtk_watcher.before_destroy();
    }
    if (dialog_model().list_shown != 0) {
        gtk_combo_close_list();
    }
    gtk_boxes_attach(nullptr);
    if (gtk_view.window != nullptr) {
        gtk_widget_destroy(gtk_view.window); // the combo boxes' lists go with them
    }
    for (GtkControl& control : gtk_view.controls) {
        control.widget = nullptr;
    }
    gtk_view.window = nullptr;
}

void show_dialog(bool shown) {
    if (gtk_view.window == nullptr) {
        return;
    }
    // The window manager (or the compositor) places the window, as it places any other.
    if (shown) {
        gtk_widget_show(gtk_view.window);
        gtk_window_present(GTK_WINDOW(gtk_view.window));
    } else {
        gtk_widget_hide(gtk_view.window);
    }
}

void show_checked(uint32_t slot, bool checked) {
    GtkWidget* const widget = gtk_view.controls[slot].widget;
    if (widget == nullptr) {
        return;
    }
    const bool writes = gtk_view.program_writes;
    gtk_view.program_writes = true;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget), checked ? TRUE : FALSE);
    gtk_view.program_writes = writes;
}

void show_enabled(uint32_t slot, bool enabled) {
    GtkWidget* const widget = gtk_view.controls[slot].widget;
    if (widget != nullptr) {
        gtk_widget_set_sensitive(widget, enabled ? TRUE : FALSE);
    }
}

// GTK follows the focus the model keeps, so that keys go where the dialog says; with no
// control focused (another window took it), no key reaches a control.
void give_focus(uint32_t slot) {
    if (gtk_view.window == nullptr) {
        return;
    }
    if (slot == model_no_slot) {
        gtk_window_set_focus(GTK_WINDOW(gtk_view.window), nullptr);
        return;
    }
    GtkWidget* const entry = gtk_combo_entry(slot);
    GtkWidget* const target = entry != nullptr ? entry : gtk_view.controls[slot].widget;
    if (target != nullptr && !gtk_widget_has_focus(target)) {
        gtk_widget_grab_focus(target);
    }
}

void show_menu_check(uint32_t index, bool checked) {
    GtkWidget* const item = index < gtk_view.menu_count ? gtk_view.menu[index].item : nullptr;
    if (item == nullptr || !GTK_IS_CHECK_MENU_ITEM(item)) {
        return;
    }
    const bool writes = gtk_view.program_writes;
    gtk_view.program_writes = true;
    gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), checked);
    gtk_view.program_writes = writes;
}

} // namespace

// --- Keys shared by the window and the open list ----------------------------------------

// Enter, Escape, Alt+"/" and Alt+"?" (the accelerator table) act wherever the focus
// is, the first two even with a list open.
bool gtk_accelerator(const GdkEventKey* event) {
    uint16_t key = 0;
    bool virtual_key = true;
    switch (event->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
        key = virtual_key_return;
        break;
    case GDK_KEY_Escape:
        key = virtual_key_escape;
        break;
    case GDK_KEY_slash:
    case GDK_KEY_KP_Divide:
        key = '/';
        virtual_key = false;
        break;
    case GDK_KEY_question:
        key = '?';
        virtual_key = false;
        break;
    default:
        return false;
    }
    uint8_t modifiers = 0;
    modifiers |= (event->state & GDK_SHIFT_MASK) != 0 ? accelerator_shift : 0;
    modifiers |= (event->state & GDK_CONTROL_MASK) != 0 ? accelerator_control : 0;
    modifiers |= (event->state & GDK_MOD1_MASK) != 0 ? accelerator_alt : 0;
    return dialog_model_key(key, virtual_key, modifiers);
}

// As in a dialog whose loop does not use the dialog manager's keyboard handling: Tab,
// the arrows and page keys outside a drop-down list, and F4 do nothing.
bool gtk_focus_key(const GdkEventKey* event) {
    switch (event->keyval) {
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab:
    case GDK_KEY_KP_Tab:
    case GDK_KEY_Up:
    case GDK_KEY_Down:
    case GDK_KEY_KP_Up:
    case GDK_KEY_KP_Down:
    case GDK_KEY_Page_Up:
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Up:
    case GDK_KEY_KP_Page_Down:
    case GDK_KEY_F4:
        return true;
    default:
        return false;
    }
}

extern const DialogView dialog_view = {
    create,
    destroy,
    show_dialog,
    gtk_combo_show_text,
    gtk_combo_show_items,
    gtk_combo_show_item_added,
    show_checked,
    show_enabled,
    give_focus,
    gtk_combo_open_list,
    gtk_combo_show_list_selection,
    gtk_combo_close_list,
    show_menu_check,
    gtk_boxes_message_box,
    gtk_boxes_run_about_box,
};

// --- The message loop's end -------------------------------------------------------------

void gtk_platform_end_session() {
    // A message box holds the dialog (and the dialog procedure waits for its answer): no
    // close request reaches the dialog then. The About box leaves the dialog usable.
    GtkWidget* const box = gtk_boxes_open_box();
    const bool held = box != nullptr && gtk_window_get_modal(GTK_WINDOW(box));
    // The first close request only closes an open list, as a click outside it would.
    for (int request = 0; request < 2 && !held && dialog_model_user_can_act(); ++request) {
        dialog_model_close_box();
    }
    if (!dialog_model().quit_posted) {
        platform_post_quit(0);
        GtkWidget* const still_open = gtk_boxes_open_box();
        if (still_open != nullptr) {
            gtk_widget_destroy(still_open);
        }
    }
}

bool gtk_platform_quit_posted() {
    return dialog_model().quit_posted;
}

uint32_t gtk_platform_exit_code() {
    return dialog_model().exit_code;
}
