// The calculator's window in the user's theme and at the desktop's text size, measured on
// the real windows as the X server holds their pixels: the program is started as
// vidomat starts it, in the theme (GTK_THEME) and text size (GDK_DPI_SCALE) the
// environment gives, on a display of its own (tests/gtk/on_own_display.sh).
//
// - Contrast: every text of the dialog, of an open list (its items and the chosen one),
//   of the menus (an item under the pointer too), of a message box and of the About box
//   stands out from the background it is drawn on by at least 4.5 : 1, both in the colour
//   the text's style gives it and in the pixels drawn. The background is the colour most
//   of the text's rectangle shows. Texts of disabled controls are listed, not judged: a
//   theme may grey them out (they are exempt from the 4.5 : 1 rule of WCAG 2.1, 1.4.3).
// - Text size: the controls stand at their places in the base units of the font's scale,
//   no text is cut off and no two controls overlap.
// The screenshots go into the working directory (look-THEME-*.png, text-SCALE.png).
#include "dialog/dialog_procedure.h"
#include "platform/gtk/gtk_platform.h"
#include "platform/gtk/gtk_scale.h"
#include "platform/gtk/gtk_view.h"
#include "platform/platform.h"
#include "platform/shared/dialog_model.h"
#include "platform/shared/win32_metrics.h"
#include "shell/control_ids.h"
#include "shell/dialog_layout.h"
#include "tests/gtk/gtk_settle.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double required_contrast = 4.5;

std::string environment(const char* name, const char* otherwise) {
    const char* const value = g_getenv(name);
    return value != nullptr && *value != '\0' ? value : otherwise;
}

// --- Colours ----------------------------------------------------------------------------

struct Colour {
    double r;
    double g;
    double b;
};

double relative_luminance(const Colour& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(const Colour& a, const Colour& b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string hex(const Colour& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(c.r * 255 + 0.5),
                  static_cast<unsigned>(c.g * 255 + 0.5), static_cast<unsigned>(c.b * 255 + 0.5));
    return text;
}

// A style's colour as drawn over `under`: its alpha mixes the two.
Colour over(const GdkRGBA& colour, const Colour& under) {
    const double a = colour.alpha;
    return Colour{colour.red * a + under.r * (1 - a), colour.green * a + under.g * (1 - a),
                  colour.blue * a + under.b * (1 - a)};
}

// --- The windows' pixels ----------------------------------------------------------------

struct Rect {
    int x;
    int y;
    int width;
    int height;
};

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// A widget's rectangle in the window of its toplevel.
Rect rect_of(GtkWidget* widget) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    GtkWidget* const top = gtk_widget_get_toplevel(widget);
    GtkAllocation top_allocation;
    gtk_widget_get_allocation(top, &top_allocation);
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(widget, top, 0, 0, &x, &y);
    return Rect{x + top_allocation.x, y + top_allocation.y, allocation.width, allocation.height};
}

GdkPixbuf* window_pixels(GtkWidget* toplevel) {
    GdkWindow* const window = gtk_widget_get_window(toplevel);
    return gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window),
                                      gdk_window_get_height(window));
}

bool same_pixels(GdkPixbuf* a, GdkPixbuf* b) {
    return a != nullptr && b != nullptr &&
           gdk_pixbuf_get_byte_length(a) == gdk_pixbuf_get_byte_length(b) &&
           std::memcmp(gdk_pixbuf_read_pixels(a), gdk_pixbuf_read_pixels(b),
                       gdk_pixbuf_get_byte_length(a)) == 0;
}

// The pixels of a toplevel's window, as the X server holds them once GTK has finished
// drawing it: the same twice in a row.
struct Shot {
    GdkPixbuf* pixels = nullptr;
    explicit Shot(GtkWidget* toplevel) {
        pixels = window_pixels(toplevel);
        for (int round = 0; round < 20; ++round) {
            settle();
            GdkPixbuf* const again = window_pixels(toplevel);
            const bool same = same_pixels(pixels, again);
            if (pixels != nullptr) {
                g_object_unref(pixels);
            }
            pixels = again;
            if (same) {
                break;
            }
        }
    }
    ~Shot() {
        if (pixels != nullptr) {
            g_object_unref(pixels);
        }
    }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    void save(const std::string& name) const {
        if (pixels != nullptr) {
            gdk_pixbuf_save(pixels, name.c_str(), "png", nullptr, nullptr);
        }
    }
};

// What one text looks like on its background.
struct Seen {
    std::string where;
    std::string text;
    bool active;
    Colour style; // the text's colour as its style gives it, over the background
    Colour drawn; // the drawn pixel that stands out most from the background
    Colour background;
};
std::vector<Seen> seen;

// Measures the text drawn in `area` of `shot` in the colour `style`.
void measure(const Shot& shot, Rect area, const GdkRGBA* style, const std::string& where,
             const std::string& text, bool active) {
    ASSERT_NE(shot.pixels, nullptr);
    const int width = gdk_pixbuf_get_width(shot.pixels);
    const int height = gdk_pixbuf_get_height(shot.pixels);
    const int stride = gdk_pixbuf_get_rowstride(shot.pixels);
    const int channels = gdk_pixbuf_get_n_channels(shot.pixels);
    const guchar* const bytes = gdk_pixbuf_read_pixels(shot.pixels);
    const int left = std::max(area.x, 0);
    const int top = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, width);
    const int bottom = std::min(area.y + area.height, height);
    ASSERT_TRUE(left < right && top < bottom)
        << where << " \"" << text << "\" is not in its window";
    const auto colour_at = [&](int x, int y) {
        const guchar* const p = bytes + y * stride + x * channels;
        return Colour{p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
    };
    std::map<uint32_t, int> counts;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const guchar* const p = bytes + y * stride + x * channels;
            ++counts[(uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2]];
        }
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const Colour background{(most->first >> 16) / 255.0, ((most->first >> 8) & 0xFF) / 255.0,
                            (most->first & 0xFF) / 255.0};
    Colour drawn = background;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Colour c = colour_at(x, y);
            if (contrast(c, background) > contrast(drawn, background)) {
                drawn = c;
            }
        }
    }
    seen.push_back(Seen{where, text, active, style != nullptr ? over(*style, background) : drawn,
                        drawn, background});
}

GdkRGBA style_colour(GtkWidget* widget) {
    GtkStyleContext* const style = gtk_widget_get_style_context(widget);
    GdkRGBA colour;
    gtk_style_context_get_color(style, gtk_style_context_get_state(style), &colour);
    return colour;
}

void collect(GtkWidget* widget, gpointer data) {
    if (!gtk_widget_get_mapped(widget)) {
        return;
    }
    auto& texts = *static_cast<std::vector<GtkWidget*>*>(data);
    if (GTK_IS_LABEL(widget) || GTK_IS_ENTRY(widget)) {
        texts.push_back(widget);
    }
    if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), collect, data);
    }
}

// The labels and entries that show in `toplevel`.
std::vector<GtkWidget*> texts_of(GtkWidget* toplevel) {
    std::vector<GtkWidget*> texts;
    collect(toplevel, &texts);
    return texts;
}

// The area of an entry that holds its text: inside its border and padding.
Rect text_area(GtkWidget* entry) {
    GtkStyleContext* const style = gtk_widget_get_style_context(entry);
    GtkBorder border;
    GtkBorder padding;
    gtk_style_context_get_border(style, gtk_style_context_get_state(style), &border);
    gtk_style_context_get_padding(style, gtk_style_context_get_state(style), &padding);
    Rect area = rect_of(entry);
    area.x += border.left + padding.left;
    area.y += border.top + padding.top;
    area.width -= border.left + padding.left + border.right + padding.right;
    area.height -= border.top + padding.top + border.bottom + padding.bottom;
    return area;
}

// Every label and entry of a toplevel window.
void measure_window(GtkWidget* toplevel, const std::string& where, const std::string& shot_name) {
    settle();
    const Shot shot(toplevel);
    shot.save(shot_name);
    for (GtkWidget* const widget : texts_of(toplevel)) {
        const bool entry = GTK_IS_ENTRY(widget);
        const std::string text =
            entry ? gtk_entry_get_text(GTK_ENTRY(widget)) : gtk_label_get_text(GTK_LABEL(widget));
        if (text.empty()) {
            continue;
        }
        const GdkRGBA colour = style_colour(widget);
        measure(shot, entry ? text_area(widget) : rect_of(widget), &colour, where, text,
                gtk_widget_is_sensitive(widget) != FALSE);
    }
}

// The items of an open drop-down list, each on its line's background: the chosen one in
// the colours of a selection.
void measure_open_list(uint32_t id, const std::string& shot_name) {
    ASSERT_TRUE(dialog_model_press_arrow(id));
    settle();
    GtkWidget* const list = gtk_platform_open_list(id);
    ASSERT_NE(list, nullptr);
    GtkTreeView* const view = GTK_TREE_VIEW(list);
    const Shot shot(gtk_widget_get_toplevel(list));
    shot.save(shot_name);
    GtkTreeModel* const items = gtk_tree_view_get_model(view);
    GtkStyleContext* const style = gtk_widget_get_style_context(list);
    const Rect view_rect = rect_of(list);
    GtkTreeIter iter;
    int index = 0;
    for (gboolean more = gtk_tree_model_get_iter_first(items, &iter); more;
         more = gtk_tree_model_iter_next(items, &iter), ++index) {
        GtkTreePath* const path = gtk_tree_path_new_from_indices(index, -1);
        GdkRectangle line;
        gtk_tree_view_get_background_area(view, path, gtk_tree_view_get_column(view, 0), &line);
        int x = 0;
        int y = 0;
        gtk_tree_view_convert_bin_window_to_widget_coords(view, line.x, line.y, &x, &y);
        const bool chosen =
            gtk_tree_selection_path_is_selected(gtk_tree_view_get_selection(view), path) != FALSE;
        gtk_tree_path_free(path);
        if (y < 0 || y + line.height > view_rect.height) {
            continue; // scrolled out of sight
        }
        gchar* text = nullptr;
        gtk_tree_model_get(items, &iter, 0, &text, -1);
        gtk_style_context_save(style);
        gtk_style_context_set_state(
            style, static_cast<GtkStateFlags>(gtk_style_context_get_state(style) |
                                              (chosen ? GTK_STATE_FLAG_SELECTED : 0)));
        GdkRGBA colour;
        gtk_style_context_get_color(style, gtk_style_context_get_state(style), &colour);
        gtk_style_context_restore(style);
        measure(shot, Rect{view_rect.x + x, view_rect.y + y, line.width, line.height}, &colour,
                std::string("list ") + std::to_string(id) + (chosen ? " (chosen)" : ""),
                text != nullptr ? text : "", true);
        g_free(text);
    }
    dialog_model_click_outside_list();
    settle();
}

// The text of field `id`, all of it selected, as drawn on the selection: its
// colour is the selection's, which only the pixels tell.
void measure_selected_text(uint32_t id) {
    GtkWidget* const entry = gtk_platform_entry(id);
    gtk_widget_grab_focus(entry);
    gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
    settle();
    const Shot shot(gtk_widget_get_toplevel(entry));
    PangoRectangle text;
    pango_layout_get_pixel_extents(gtk_entry_get_layout(GTK_ENTRY(entry)), nullptr, &text);
    int x = 0;
    int y = 0;
    gtk_entry_get_layout_offsets(GTK_ENTRY(entry), &x, &y);
    const Rect field = rect_of(entry);
    measure(shot, Rect{field.x + x + text.x, field.y + y + text.y, text.width, text.height},
            nullptr, "field " + std::to_string(id) + " (selected)",
            gtk_entry_get_text(GTK_ENTRY(entry)), true);
    gtk_widget_grab_focus(gtk_platform_control(button_ok));
    settle();
}

// Each menu of the menu bar, open, with its first item under the pointer.
void measure_menus(const std::string& file_theme) {
    GtkWidget* bar = nullptr;
    for (const uint32_t command : menu_commands) {
        GtkWidget* const title = gtk_platform_menu_title(command);
        ASSERT_NE(title, nullptr);
        bar = gtk_widget_get_parent(title);
        GtkWidget* const menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
        if (gtk_widget_get_mapped(menu)) {
            continue; // the menu of an earlier command
        }
        gtk_menu_shell_select_item(GTK_MENU_SHELL(bar), title);
        settle();
        ASSERT_TRUE(gtk_widget_get_mapped(menu)) << "menu of " << command;
        gtk_menu_shell_select_item(GTK_MENU_SHELL(menu), gtk_platform_menu_item(command));
        const std::string name = gtk_menu_item_get_label(GTK_MENU_ITEM(title));
        settle();
        {
            // The menu bar's entry of the open menu.
            GtkWidget* const label = gtk_bin_get_child(GTK_BIN(title));
            const Shot bar_shot(gtk_widget_get_toplevel(title));
            const GdkRGBA colour = style_colour(label);
            measure(bar_shot, rect_of(label), &colour, "menu bar (open)",
                    gtk_label_get_text(GTK_LABEL(label)), true);
        }
        measure_window(gtk_widget_get_toplevel(menu), "menu " + name,
                       "look-" + file_theme + "-menu-" + std::to_string(command) + ".png");
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar));
        settle();
    }
}

// The open box (a message box or the About box), once it shows; then answers it.
struct BoxVisit {
    std::string where;
    std::string shot_name;
    bool measured;
};

gboolean measure_box(gpointer data) {
    BoxVisit& visit = *static_cast<BoxVisit*>(data);
    GtkWidget* const box = gtk_platform_open_box();
    if (box == nullptr || !gtk_widget_get_mapped(box)) {
        return G_SOURCE_CONTINUE;
    }
    measure_window(box, visit.where, visit.shot_name);
    visit.measured = true;
    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    return G_SOURCE_REMOVE;
}

class GtkLookTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        gdk_set_allowed_backends("x11");
        ASSERT_TRUE(gtk_platform_open()) << "no X display";
    }

    // The calculator as vidomat starts it, with the keyboard focus in its window (a
    // window without it shows the theme's colours of a window in the background).
    void start() {
        ASSERT_TRUE(start_calculator());
        GtkWidget* const window = gtk_platform_window();
        ASSERT_NE(window, nullptr);
        for (int round = 0;
             round < 50 && (gtk_widget_get_state_flags(window) & GTK_STATE_FLAG_BACKDROP) != 0;
             ++round) {
            gtk_window_present(GTK_WINDOW(window));
            settle();
        }
        settle();
    }

    void TearDown() override {
        platform_destroy_frame_window();
        settle();
    }
};

TEST_F(GtkLookTest, EveryTextStandsOutFromItsBackground) {
    const std::string theme = environment("GTK_THEME", "default");
    std::string file_theme = theme; // "Adwaita:dark" becomes "Adwaita-dark" in file names
    std::replace(file_theme.begin(), file_theme.end(), ':', '-');
    seen.clear();
    start();
    GtkWidget* const window = gtk_platform_window();
    ASSERT_EQ(gtk_widget_get_state_flags(window) & GTK_STATE_FLAG_BACKDROP, 0)
        << "the window did not get the keyboard focus";
    // No entry shows a selection: the theme's colours of a selection are measured in the
    // open lists.
    gtk_widget_grab_focus(gtk_platform_control(button_ok));
    measure_window(window, "dialog", "look-" + file_theme + "-dialog.png");
    measure_selected_text(field_max_size);
    measure_open_list(field_audio_rate, "look-" + file_theme + "-list-175.png");
    measure_open_list(field_medium, "look-" + file_theme + "-list-174.png");
    measure_menus(file_theme);
    BoxVisit message = {"message box", "look-" + file_theme + "-message-box.png", false};
    g_timeout_add(20, measure_box, &message);
    platform_message_box("Die Einstellungen sind nicht mehr lesbar. Neu beginnen?", "FEHLER !",
                         box_yes_no | box_icon_question | box_default_button2 | box_task_modal);
    BoxVisit about = {"About box", "look-" + file_theme + "-about-box.png", false};
    g_timeout_add(20, measure_box, &about);
    platform_run_about_box();
    settle();
    EXPECT_TRUE(message.measured);
    EXPECT_TRUE(about.measured);

    std::printf("| theme | where | text | text colour | drawn | background | contrast | "
                "drawn contrast |\n|---|---|---|---|---|---|---:|---:|\n");
    size_t judged = 0;
    for (const Seen& s : seen) {
        const double style_ratio = contrast(s.style, s.background);
        const double drawn_ratio = contrast(s.drawn, s.background);
        std::printf("| %s | %s | %s | %s | %s | %s | %.2f | %.2f |\n", theme.c_str(),
                    s.where.c_str(), (s.active ? s.text : s.text + " (disabled)").c_str(),
                    hex(s.style).c_str(), hex(s.drawn).c_str(), hex(s.background).c_str(),
                    style_ratio, drawn_ratio);
        if (!s.active) {
            continue;
        }
        ++judged;
        EXPECT_GE(style_ratio, required_contrast) << s.where << " \"" << s.text << "\"";
        EXPECT_GE(drawn_ratio, required_contrast) << s.where << " \"" << s.text << "\" as drawn";
    }
    // The dialog's labels, group boxes, buttons and fields, the lists, menus and boxes.
    EXPECT_GE(judged, 60U);
}

// --- Text size --------------------------------------------------------------------------

// A text that does not fit its widget: an ellipsized label, or one higher than its
// widget; an entry's text wider or higher than its text area.
std::string cut_off(GtkWidget* widget) {
    int width = 0;
    int height = 0;
    if (GTK_IS_LABEL(widget)) {
        PangoLayout* const layout = gtk_label_get_layout(GTK_LABEL(widget));
        pango_layout_get_pixel_size(layout, &width, &height);
        const Rect area = rect_of(widget);
        if (pango_layout_is_ellipsized(layout) || height > area.height) {
            return gtk_label_get_text(GTK_LABEL(widget));
        }
        return "";
    }
    PangoLayout* const layout = gtk_entry_get_layout(GTK_ENTRY(widget));
    pango_layout_get_pixel_size(layout, &width, &height);
    const Rect area = text_area(widget);
    return width > area.width || height > area.height ? gtk_entry_get_text(GTK_ENTRY(widget)) : "";
}

// The dialog at the text scale the environment gives: the face and every control at
// their places in the scaled base units, every text whole, no two controls over each
// other (a group box holds its controls, but its caption is clear of them).
void check_dialog_at(uint32_t text_scale, const std::string& shot_name) {
    const DialogScale& scale = gtk_dialog_scale();
    EXPECT_EQ(scale.text_scale, text_scale);
    GtkWidget* const window = gtk_platform_window();
    GtkWidget* const face = gtk_widget_get_parent(gtk_platform_control(id_close));
    const Rect face_rect = rect_of(face);
    EXPECT_EQ(face_rect.width, dialog_x_to_pixels(scale, calculator_dialog.width));
    EXPECT_EQ(face_rect.height, dialog_y_to_pixels(scale, calculator_dialog.height));
    std::vector<Rect> taken;
    const DialogModel& model = dialog_model();
    for (uint32_t i = 0; i < model.control_count; ++i) {
        const ControlLayout& layout = *model.controls[i].layout;
        GtkWidget* const widget = gtk_view.controls[i].widget;
        ASSERT_NE(widget, nullptr) << layout.id;
        Rect rect = rect_of(widget);
        rect.x -= face_rect.x;
        rect.y -= face_rect.y;
        const bool drop_down = model.controls[i].kind == kind_drop_down_combo;
        SCOPED_TRACE("control " + std::to_string(layout.id) + " \"" + layout.caption + "\"");
        EXPECT_EQ(rect.x, dialog_x_to_pixels(scale, layout.x));
        EXPECT_EQ(rect.y, dialog_y_to_pixels(scale, layout.y));
        const int width = dialog_x_to_pixels(scale, layout.width);
        const int height = drop_down ? dialog_scaled_pixels(scale, win32_closed_combo_height)
                                     : dialog_y_to_pixels(scale, layout.height);
        // A radio button is at least as high as its text, and as wide as its mark and the
        // ellipsis of its text, which may exceed its place by a pixel or two (as at the
        // design size): it must still keep clear of the other controls.
        if (model.controls[i].kind == kind_auto_radio) {
            EXPECT_GE(rect.width, width);
            EXPECT_GE(rect.height, height);
        } else {
            EXPECT_EQ(rect.width, width);
            EXPECT_EQ(rect.height, height);
        }
        if (control_is_group_box(layout)) {
            rect = rect_of(gtk_frame_get_label_widget(GTK_FRAME(widget)));
            rect.x -= face_rect.x;
            rect.y -= face_rect.y;
        }
        for (const Rect& other : taken) {
            EXPECT_FALSE(overlap(rect, other))
                << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height << " over "
                << other.x << "," << other.y << " " << other.width << "x" << other.height;
        }
        taken.push_back(rect);
    }
    for (GtkWidget* const widget : texts_of(window)) {
        EXPECT_EQ(cut_off(widget), "") << "cut off";
    }
    settle();
    Shot(window).save(shot_name);
}

uint32_t text_scale_of(double factor) {
    return static_cast<uint32_t>(factor * text_scale_unit + 0.5);
}

TEST_F(GtkLookTest, TheDialogGrowsWithTheText) {
    const std::string factor = environment("GDK_DPI_SCALE", "1");
    start();
    check_dialog_at(text_scale_of(g_ascii_strtod(factor.c_str(), nullptr)),
                    "text-" + factor + ".png");
}

// The desktop's own text-scaling setting (GNOME's text scaling, Xft.dpi) reaches GTK as
// the resolution of its fonts: at 144 dots per inch the dialog is half as large again,
// and a change while it shows resizes it.
TEST_F(GtkLookTest, TheDesktopsTextScalingSettingScalesTheDialog) {
    if (g_getenv("GDK_DPI_SCALE") != nullptr) {
        GTEST_SKIP() << "GDK_DPI_SCALE is set";
    }
    GtkSettings* const settings = gtk_settings_get_default();
    gint before = 0;
    g_object_get(settings, "gtk-xft-dpi", &before, nullptr);
    g_object_set(settings, "gtk-xft-dpi", 144 * 1024, nullptr);
    start();
    check_dialog_at(text_scale_of(1.5), "text-xft-dpi-144.png");
    // Changed while the dialog shows, it takes the dialog along.
    g_object_set(settings, "gtk-xft-dpi", 120 * 1024, nullptr);
    settle();
    check_dialog_at(text_scale_of(1.25), "text-xft-dpi-120-changed.png");
    g_object_set(settings, "gtk-xft-dpi", before, nullptr);
}

} // namespace
