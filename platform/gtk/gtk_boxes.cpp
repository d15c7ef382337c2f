#include "platform/gtk/gtk_boxes.h"

#include "platform/gtk/gtk_accessible.h"
#include "platform/gtk/gtk_icons.h"
#include "platform/gtk/gtk_scale.h"
#include "platform/platform.h"
#include "platform/shared/dialog_units.h"
#include "platform/shared/text_encoding.h"
#include "shell/control_ids.h"
#include "shell/dialog_layout.h"

#include <string>

namespace {

GtkWidget* owner;
void (*watch_message_box)(const char*, const char*, uint32_t);
void (*watch_about_box)();
GtkWidget* open_box;

std::string to_utf8(const char* text) {
    return windows1252_to_utf8(text);
}

// A title bar of the box's own: a bare X display has no window manager to draw one.
void add_title_bar(GtkWidget* box, const std::string& title) {
    GtkWidget* const bar = gtk_header_bar_new();
    gtk_header_bar_set_title(GTK_HEADER_BAR(bar), title.c_str());
    gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(bar), TRUE);
    gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(bar), ":close");
    gtk_widget_show(bar);
    gtk_window_set_titlebar(GTK_WINDOW(box), bar);
}

// A box's own loop, which runs until the box is answered or goes with its owner.
struct BoxRun {
    GMainLoop* loop;
    int response;
    bool destroyed;
};

void on_box_response(GtkDialog*, int response, gpointer data) {
    BoxRun& run = *static_cast<BoxRun*>(data);
    run.response = response;
    g_main_loop_quit(run.loop);
}

void on_box_destroy(GtkWidget*, gpointer data) {
    BoxRun& run = *static_cast<BoxRun*>(data);
    run.destroyed = true;
    g_main_loop_quit(run.loop);
}

// Shows the box and runs its loop until it is answered. A modal box (the message boxes,
// task modal) keeps the dialog from input meanwhile; the About box, owned by the hidden
// frame window, leaves the dialog usable, and goes when the dialog closes.
int run_box(GtkWidget* box, bool modal) {
    if (owner != nullptr) {
        gtk_window_set_transient_for(GTK_WINDOW(box), GTK_WINDOW(owner));
        gtk_window_set_destroy_with_parent(GTK_WINDOW(box), TRUE);
    }
    // Over the dialog while it shows, else in the middle of the screen; the window
    // manager (or the compositor) has the last word, as for any program's boxes.
    gtk_window_set_position(GTK_WINDOW(box), owner != nullptr && gtk_widget_get_visible(owner)
                                                 ? GTK_WIN_POS_CENTER_ON_PARENT
                                                 : GTK_WIN_POS_CENTER);
    gtk_window_set_modal(GTK_WINDOW(box), modal ? TRUE : FALSE);
    BoxRun run = {g_main_loop_new(nullptr, FALSE), GTK_RESPONSE_NONE, false};
    const gulong response_handler =
        g_signal_connect(box, "response", G_CALLBACK(on_box_response), &run);
    const gulong destroy_handler =
        g_signal_connect(box, "destroy", G_CALLBACK(on_box_destroy), &run);
    GtkWidget* const outer = open_box;
    open_box = box;
    gtk_widget_show(box);
    g_main_loop_run(run.loop);
    open_box = outer;
    g_main_loop_unref(run.loop);
    if (!run.destroyed) {
        g_signal_handler_disconnect(box, response_handler);
        g_signal_handler_disconnect(box, destroy_handler);
        gtk_widget_destroy(box);
    }
    return run.response;
}

} // namespace

void gtk_boxes_attach(GtkWidget* window) {
    owner = window;
}

void gtk_boxes_watch(void (*message_box)(const char*, const char*, uint32_t), void (*about_box)()) {
    watch_message_box = message_box;
    watch_about_box = about_box;
}

GtkWidget* gtk_boxes_open_box() {
    return open_box;
}

namespace {

const char* icon_name(MessageBoxIcon icon) {
    switch (icon) {
    case message_icon_error:
        return "dialog-error";
    case message_icon_question:
        return "dialog-question";
    case message_icon_warning:
        return "dialog-warning";
    case message_icon_information:
        return "dialog-information";
    case message_icon_none:
        break;
    }
    return nullptr;
}

int response_of(uint32_t answer) {
    switch (answer) {
    case answer_yes:
        return GTK_RESPONSE_YES;
    case answer_no:
        return GTK_RESPONSE_NO;
    default:
        return GTK_RESPONSE_OK;
    }
}

// The About box's controls at their places: the button in the size of its template, the
// icon and the texts in their own.
GtkWidget* about_box_control(const ControlLayout& control) {
    if (control_is_icon(control)) {
        GdkPixbuf* const picture = gtk_icon_picture(control.icon == resource_large_icon);
        GtkWidget* const icon = gtk_image_new_from_pixbuf(picture);
        g_object_unref(picture);
        return icon;
    }
    if (control.control_class == class_static) {
        return gtk_label_new(to_utf8(control.caption).c_str());
    }
    GtkWidget* const button = gtk_button_new_with_label(to_utf8(control.caption).c_str());
    gtk_widget_set_size_request(button, dialog_x_to_pixels(gtk_about_scale(), control.width),
                                dialog_y_to_pixels(gtk_about_scale(), control.height));
    g_signal_connect(button, "clicked", G_CALLBACK(+[](GtkButton* clicked, gpointer) {
                         gtk_dialog_response(
                             GTK_DIALOG(gtk_widget_get_toplevel(GTK_WIDGET(clicked))),
                             GTK_RESPONSE_OK);
                     }),
                     nullptr);
    return button;
}

} // namespace

// A message box as the window system draws one (shell/dialog_layout.h): its icon, the
// text, and its buttons of the standard size centred below it.
uint32_t gtk_boxes_message_box(const char* text, const char* caption, uint32_t style) {
    if (watch_message_box != nullptr) {
        watch_message_box(text, caption, style);
    }
    const MessageBoxLayout layout = message_box_layout(style);
    GtkWidget* const box = gtk_dialog_new();
    const std::string title = to_utf8(caption);
    gtk_window_set_title(GTK_WINDOW(box), title.c_str());
    add_title_bar(box, title);
    gtk_window_set_resizable(GTK_WINDOW(box), FALSE);
    GtkWidget* const row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    gtk_container_set_border_width(GTK_CONTAINER(row), 12);
    if (icon_name(layout.icon) != nullptr) {
        gtk_box_pack_start(GTK_BOX(row),
                           gtk_image_new_from_icon_name(icon_name(layout.icon), GTK_ICON_SIZE_DND),
                           FALSE, FALSE, 0);
    }
    GtkWidget* const label = gtk_label_new(to_utf8(text).c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0.0F);
    gtk_box_pack_start(GTK_BOX(row), label, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(box))), row);
    gtk_widget_show_all(row);
    for (uint32_t i = 0; i < layout.button_count; ++i) {
        GtkWidget* const button =
            gtk_dialog_add_button(GTK_DIALOG(box), to_utf8(layout.buttons[i].caption).c_str(),
                                  response_of(layout.buttons[i].answer));
        gtk_widget_set_size_request(button,
                                    dialog_x_to_pixels(gtk_dialog_scale(), message_button_width),
                                    dialog_y_to_pixels(gtk_dialog_scale(), message_button_height));
    }
    gtk_window_set_deletable(GTK_WINDOW(box), layout.closable ? TRUE : FALSE);
    const int default_response = response_of(layout.buttons[layout.default_button].answer);
    gtk_dialog_set_default_response(GTK_DIALOG(box), default_response);
    gtk_widget_grab_focus(gtk_dialog_get_widget_for_response(GTK_DIALOG(box), default_response));
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkWidget* const buttons = gtk_dialog_get_action_area(GTK_DIALOG(box));
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_CENTER);
    gtk_container_set_border_width(GTK_CONTAINER(buttons), 6);
    gtk_accessible_describe_box(box, true, to_utf8(text).c_str());
    const int response = run_box(box, true);
    for (uint32_t i = 0; i < layout.button_count; ++i) {
        if (response == response_of(layout.buttons[i].answer)) {
            return layout.buttons[i].answer;
        }
    }
    // Closed, or gone with its owner: the last button's answer (OK, or No).
    return layout.buttons[layout.button_count - 1].answer;
}

// The About box 103, built from its template (shell/dialog_layout.h) in the units of
// its "System" font.
void gtk_boxes_run_about_box() {
    if (watch_about_box != nullptr) {
        watch_about_box();
    }
    GtkWidget* const box = gtk_dialog_new();
    const std::string title = to_utf8(about_box.caption);
    gtk_window_set_title(GTK_WINDOW(box), title.c_str());
    add_title_bar(box, title);
    gtk_window_set_resizable(GTK_WINDOW(box), FALSE);
    GtkWidget* const face = gtk_fixed_new();
    gtk_widget_set_size_request(face, dialog_x_to_pixels(gtk_about_scale(), about_box.width),
                                dialog_y_to_pixels(gtk_about_scale(), about_box.height));
    GtkWidget* default_button = nullptr;
    for (uint32_t i = 0; i < about_box.control_count; ++i) {
        const ControlLayout& control = about_box.controls[i];
        GtkWidget* const widget = about_box_control(control);
        if (control_is_default_button(control)) {
            gtk_widget_set_can_default(widget, TRUE);
            default_button = widget;
        }
        gtk_fixed_put(GTK_FIXED(face), widget, dialog_x_to_pixels(gtk_about_scale(), control.x),
                      dialog_y_to_pixels(gtk_about_scale(), control.y));
    }
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(box))), face);
    gtk_widget_show_all(face);
    gtk_accessible_describe_box(box, false, nullptr);
    if (default_button != nullptr) {
        gtk_widget_grab_default(default_button);
        gtk_widget_grab_focus(default_button);
    }
    run_box(box, false);
}
