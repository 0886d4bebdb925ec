// One frame as the player sees it, drawn with Cairo at the game's resolution: a plain backdrop, the
// player's figure drawn from the ped's state, then the plug-in's boxes, then its texts (the game draws text
// over rectangles whatever the call order).
#include "figure.h"
#include "play.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>

namespace play {

namespace {

// Colours are packed as 0xRRGGBBAA, with each byte scaled to 0..1. For example, 0xFF000080 is red
// with alpha 128/255, about 0.5.
void setColour(cairo_t* cr, std::uint32_t rgba) {
    cairo_set_source_rgba(cr, ((rgba >> 24) & 0xFF) / 255.0, ((rgba >> 16) & 0xFF) / 255.0,
                          ((rgba >> 8) & 0xFF) / 255.0, (rgba & 0xFF) / 255.0);
}

// The two stops at 0.62 with different colours make a hard horizon: a sky gradient above and
// ground below, at row 446 of 720.
void drawBackdrop(cairo_t* cr, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.42, 0.50, 0.58);
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.70, 0.72, 0.72);
    cairo_pattern_add_color_stop_rgb(sky, 0.62, 0.36, 0.36, 0.34);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.24, 0.24, 0.23);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Draws the backdrop, then the figure, then every rectangle, then every text, so texts always lie
// over boxes whatever order the plug-in issued them in.
SurfacePtr render(const sim::World& world, const sim::Frame& frame, int width, int height) {
    // RGB24 leaves the top byte of each pixel unused, so renderFrame masks it off.
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
    cairo_t* cr = context.get();
    const double w = width, h = height;
    drawBackdrop(cr, h);
    drawFigure(cr, world, width, height);

    for (const sim::RectDraw& r : frame.rects) {
        setColour(cr, r.colour);
        // Rectangles are given as centre and size in screen fractions. For example, x 0.5 and
        // width 0.2 at w 1280 give a left edge of 576 and a width of 256.
        cairo_rectangle(cr, (r.x - r.width / 2) * w, (r.y - r.height / 2) * h, r.width * w, r.height * h);
        cairo_fill(cr);
    }
    for (const sim::TextDraw& t : frame.texts) {
        if (t.font == 1)
            cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        else
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        // The font size follows the picture height: scale 0.35 gives 0.35 × 32 = 11.2 px at 720
        // rows and 22.4 px at 1440.
        cairo_set_font_size(cr, t.scale * kFontScaleToPx * h / 720.0);
        cairo_font_extents_t font;
        cairo_font_extents(cr, &font);
        cairo_text_extents_t extents;
        cairo_text_extents(cr, t.text.c_str(), &extents);
        double x = t.x * w;
        // For centred text, x is the middle, so half the advance width is taken off.
        if (t.centred) x -= extents.x_advance / 2;
        setColour(cr, t.colour);
        // The game places the top of the text at y; Cairo wants the baseline.
        cairo_move_to(cr, x, t.y * h + font.ascent);
        cairo_show_text(cr, t.text.c_str());
    }
    // The flush is required before the pixel data is read directly or written out.
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace

std::vector<std::uint32_t> renderFrame(const sim::World& world, const sim::Frame& frame, int width,
                                       int height) {
    if (width <= 0 || height <= 0) return {};
    const SurfacePtr surface = render(world, frame, width, height);
    // A surface that Cairo could not create, for example one too large, yields an empty vector.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride can exceed width × 4 because of row padding, so rows are copied one by one.
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)], data + y * stride,
                    static_cast<std::size_t>(width) * 4);
    // Clears the top byte, which RGB24 leaves undefined, so every pixel is exactly 0xRRGGBB.
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

bool writeFramePng(const sim::World& world, const sim::Frame& frame, int width, int height,
                   const std::filesystem::path& path) {
    if (width <= 0 || height <= 0) return false;
    const SurfacePtr surface = render(world, frame, width, height);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    // True only when Cairo reports that the PNG was written successfully.
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void releaseRenderer() {
    // Both calls reset library-wide caches, so they belong after the last render and writeFramePng
    // call.
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace play
