/*
 * Turns the font size the style sheet gives a widget into a text scale, where text_scale_unit is
 * the design size. The two file-level scales hold the design's base units until gtk_scale_measure
 * replaces them with dialog_scale results for the calculator dialog and the About box. That
 * measurement must run on the dialog's window before its controls are placed.
 */
#include "platform/gtk/gtk_scale.h"

namespace {

// The dialog's font at its design size (gtk_theme.css: 7.5 points at 96 dots per inch).
constexpr double design_font_pixels = 10.0;

DialogScale dialog = {dialog_base_unit_x, dialog_base_unit_y, text_scale_unit};
DialogScale about = {system_font_base_unit_x, system_font_base_unit_y, text_scale_unit};

} // namespace

uint32_t gtk_scale_of(GtkWidget* widget) {
    GtkStyleContext* const style = gtk_widget_get_style_context(widget);
    PangoFontDescription* font = nullptr;
    gtk_style_context_get(style, gtk_style_context_get_state(style), GTK_STYLE_PROPERTY_FONT, &font,
                          nullptr);
    if (font == nullptr) {
        return text_scale_unit;
    }
    // Pango sizes are in PANGO_SCALE units: points, or pixels when absolute. Points use the
    // screen's resolution, or 96 when none is set. For example, 7.5 points at 144 dots per inch
    // give 15 pixels and a scale of 1.5 units.
    double pixels = static_cast<double>(pango_font_description_get_size(font)) / PANGO_SCALE;
    if (!pango_font_description_get_size_is_absolute(font)) {
        const double resolution = gdk_screen_get_resolution(gtk_widget_get_screen(widget));
        pixels = pixels * (resolution > 0 ? resolution : 96.0) / 72.0;
    }
    pango_font_description_free(font);
    // The added 0.5 makes the cast round to the nearest unit rather than truncate.
    const double scale = pixels / design_font_pixels * text_scale_unit + 0.5;
    // A zero, negative or absurdly large result falls back to the design scale.
    return scale > 0 && scale < 1e6 ? static_cast<uint32_t>(scale) : text_scale_unit;
}

void gtk_scale_measure(GtkWidget* window) {
    const uint32_t text_scale = gtk_scale_of(window);
    dialog = dialog_scale(calculator_dialog, text_scale);
    about = dialog_scale(about_box, text_scale);
}

const DialogScale& gtk_dialog_scale() {
    return dialog;
}

const DialogScale& gtk_about_scale() {
    return about;
}
