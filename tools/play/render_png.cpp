// One frame as the player sees it, drawn with Cairo at the game's resolution: a plain backdrop with a
// figure standing in for the player, then the plug-in's boxes, then its texts (the game draws text over
// rectangles whatever the call order).
#include "play.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <memory>

namespace play {

namespace {

void setColour(cairo_t* cr, std::uint32_t rgba) {
    cairo_set_source_rgba(cr, ((rgba >> 24) & 0xFF) / 255.0, ((rgba >> 16) & 0xFF) / 255.0,
                          ((rgba >> 8) & 0xFF) / 255.0, (rgba & 0xFF) / 255.0);
}

void drawBackdrop(cairo_t* cr, double w, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.42, 0.50, 0.58);
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.70, 0.72, 0.72);
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.36, 0.36, 0.34);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.24, 0.24, 0.23);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // The player: head, torso, arms, legs.
    const double cx = w * 0.84, unit = h / 720.0; // to the right, clear of the menu
    cairo_set_source_rgb(cr, 0.14, 0.14, 0.16);
    cairo_arc(cr, cx, 330 * unit, 34 * unit, 0, 6.2832);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, cx - 62 * unit, 385 * unit);
    cairo_line_to(cr, cx + 62 * unit, 385 * unit);
    cairo_line_to(cr, cx + 48 * unit, 560 * unit);
    cairo_line_to(cr, cx - 48 * unit, 560 * unit);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 28 * unit);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 66 * unit, 395 * unit);
        cairo_line_to(cr, cx + side * 86 * unit, 540 * unit);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 40 * unit);
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 26 * unit, 565 * unit);
        cairo_line_to(cr, cx + side * 32 * unit, 700 * unit);
        cairo_stroke(cr);
    }
    // Shadow on the ground.
    cairo_save(cr);
    cairo_translate(cr, cx, 712 * unit);
    cairo_scale(cr, 110 * unit, 12 * unit);
    cairo_arc(cr, 0, 0, 1, 0, 6.2832);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
}

} // namespace

bool writeFramePng(const sim::Frame& frame, int width, int height, const std::filesystem::path& path) {
    if (width <= 0 || height <= 0) return false;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
    cairo_t* cr = context.get();
    const double w = width, h = height;
    drawBackdrop(cr, w, h);

    for (const sim::RectDraw& r : frame.rects) {
        setColour(cr, r.colour);
        cairo_rectangle(cr, (r.x - r.width / 2) * w, (r.y - r.height / 2) * h, r.width * w, r.height * h);
        cairo_fill(cr);
    }
    for (const sim::TextDraw& t : frame.texts) {
        if (t.font == 1)
            cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        else
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, t.scale * kFontScaleToPx * h / 720.0);
        cairo_font_extents_t font;
        cairo_font_extents(cr, &font);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, t.text.c_str(), &extents);
        double x = t.x * w;
        if (t.centred) x -= extents.x_advance / 2;
        setColour(cr, t.colour);
        // The game places the top of the text at y; Cairo wants the baseline.
        cairo_move_to(cr, x, t.y * h + font.ascent);
        cairo_show_text(cr, t.text.c_str());
    }
    cairo_surface_flush(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void releaseRenderer() {
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace play
