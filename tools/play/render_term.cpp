// The frame as a text picture: the plug-in's boxes and texts laid out on the terminal grid, the player's
// state beside or below them, the latest notifications, and a help or prompt line at the bottom.
#include "figure.h"
#include "play.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace play {

namespace {

constexpr double kRowPx = 22;         // menu rows are 22 game pixels apart
constexpr double kMenuWidthPx = 1120; // the menu's widest screens end near here
constexpr double kMinColPx = 7;       // about the width of a menu character at scale 0.35
constexpr int kSidePanelMinCols = 150;
constexpr int kSidePanelCols = 46;
constexpr int kMinMenuCols = 60;   // the figure takes no more than leaves the menu this many columns
constexpr int kMinFigureRows = 10; // below this the figure says too little to be worth its room
constexpr int kMaxFigureRows = 30;
constexpr int kCellSubX = 4, kCellSubY = 8; // samples per cell

struct Cell {
    char ch = ' ';
    int fg = -1, bg = -1; // 256-colour index, -1 the terminal's default
    bool reverse = false;
    bool bold = false;
    bool operator==(const Cell&) const = default;
};

int colour256(std::uint32_t rgba) {
    auto level = [](std::uint32_t c) { return static_cast<int>(std::lround((c & 0xFF) / 255.0 * 5)); };
    return 16 + 36 * level(rgba >> 24) + 6 * level(rgba >> 16) + level(rgba >> 8);
}

bool isLight(std::uint32_t rgba) {
    const double luma =
        0.299 * ((rgba >> 24) & 0xFF) + 0.587 * ((rgba >> 16) & 0xFF) + 0.114 * ((rgba >> 8) & 0xFF);
    return luma > 160;
}

class Grid {
  public:
    Grid(int cols, int rows) : cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols * rows)) {}
    Cell* at(int x, int y) {
        if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return nullptr;
        return &cells_[static_cast<std::size_t>(y * cols_ + x)];
    }
    void text(int x, int y, std::string_view s, int maxX, bool bold = false, bool reverse = false) {
        for (std::size_t i = 0; i < s.size() && x + static_cast<int>(i) < maxX; ++i) {
            if (Cell* c = at(x + static_cast<int>(i), y)) {
                const unsigned char ch = static_cast<unsigned char>(s[i]);
                c->ch = ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : '?';
                c->bold = bold;
                if (reverse) c->reverse = true;
            }
        }
    }
    std::string ansi() const {
        std::string out;
        out.reserve(cells_.size() * 2);
        for (int y = 0; y < rows_; ++y) {
            out += "\x1b[" + std::to_string(y + 1) + ";1H\x1b[0m";
            Cell current;
            for (int x = 0; x < cols_; ++x) {
                const Cell& c = cells_[static_cast<std::size_t>(y * cols_ + x)];
                if (c.fg != current.fg || c.bg != current.bg || c.reverse != current.reverse ||
                    c.bold != current.bold) {
                    out += "\x1b[0";
                    if (c.bold) out += ";1";
                    if (c.reverse) out += ";7";
                    if (c.fg >= 0) out += ";38;5;" + std::to_string(c.fg);
                    if (c.bg >= 0) out += ";48;5;" + std::to_string(c.bg);
                    out += "m";
                    current = c;
                }
                out += c.ch;
            }
        }
        out += "\x1b[0m";
        return out;
    }

  private:
    int cols_, rows_;
    std::vector<Cell> cells_;
};

struct CellBox {
    int x0, x1, y0, y1; // cells, end exclusive
    std::uint32_t colour;
};

// The figure drawn small, each cell the average colour of the figure under it (-1: mostly background).
std::vector<int> figureCells(const sim::World& world, int cols, int rows) {
    std::vector<int> cells(static_cast<std::size_t>(cols * rows), -1);
    const int w = cols * kCellSubX, h = rows * kCellSubY;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), &cairo_destroy);
    cairo_t* cr = context.get();
    // A standing person's box at the game's resolution, whatever the kind, so animals keep their size; in a
    // close-up, the head and shoulders as the camera shows them.
    const FigureView view = figureView(world, world.screenWidth, world.screenHeight);
    const Box frame = view.closeUp
                          ? seenBox(view, headAndShoulders(world.screenWidth, world.screenHeight))
                          : figureLayout(FigureKind::Male, world.screenWidth, world.screenHeight).figure;
    if (frame.empty()) return cells;
    cairo_scale(cr, w / frame.w, h / frame.h);
    cairo_translate(cr, -frame.x, -frame.y);
    drawFigure(cr, world, world.screenWidth, world.screenHeight);
    cairo_surface_flush(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return cells;
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int cy = 0; cy < rows; ++cy)
        for (int cx = 0; cx < cols; ++cx) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int y = cy * kCellSubY; y < (cy + 1) * kCellSubY; ++y)
                for (int x = cx * kCellSubX; x < (cx + 1) * kCellSubX; ++x) {
                    std::uint32_t argb; // premultiplied, native order
                    std::memcpy(&argb, data + y * stride + x * 4, 4);
                    a += (argb >> 24) & 0xFF;
                    r += (argb >> 16) & 0xFF;
                    g += (argb >> 8) & 0xFF;
                    b += argb & 0xFF;
                }
            if (a < 0.4 * 255 * kCellSubX * kCellSubY) continue;
            auto channel = [&](double c) {
                return static_cast<std::uint32_t>(std::clamp(c / a * 255, 0.0, 255.0));
            };
            cells[static_cast<std::size_t>(cy * cols + cx)] =
                colour256(channel(r) << 24 | channel(g) << 16 | channel(b) << 8 | 0xFF);
        }
    return cells;
}

} // namespace

std::string renderTerminal(const sim::World& world, const TermPicture& picture) {
    const int fullCols = std::max(20, picture.cols), rows = std::max(8, picture.rows);
    Grid grid(fullCols, rows);
    const sim::Frame& frame = world.lastFrame;

    // The player's figure at the right, as tall as the screen allows; a standing person is about 0.8 times
    // as many cells wide as high.
    int figureRows = std::min(rows - 1, kMaxFigureRows);
    int figureCols = static_cast<int>(std::lround(figureRows * 0.8));
    if (fullCols - figureCols - 1 < kMinMenuCols) {
        figureCols = std::max(0, fullCols - kMinMenuCols - 1);
        figureRows = static_cast<int>(figureCols / 0.8);
    }
    if (figureRows < kMinFigureRows) figureRows = figureCols = 0;
    const int cols = figureCols > 0 ? fullCols - figureCols - 1 : fullCols;
    if (figureCols > 0) {
        const std::vector<int> cells = figureCells(world, figureCols, figureRows);
        const int x0 = fullCols - figureCols, y0 = rows - 1 - figureRows;
        for (int y = 0; y < figureRows; ++y)
            for (int x = 0; x < figureCols; ++x)
                if (const int c = cells[static_cast<std::size_t>(y * figureCols + x)]; c >= 0)
                    grid.at(x0 + x, y0 + y)->bg = c;
    }
    const bool sidePanel = cols >= kSidePanelMinCols;
    const int menuCols = sidePanel ? cols - kSidePanelCols - 1 : cols;
    const double colPx = std::max(kMinColPx, kMenuWidthPx / menuCols);
    const double w = world.screenWidth, h = world.screenHeight;
    // On a screen wider or narrower than 16:9 the fractions spread over its real width; the terminal shows
    // the 1280 pixels in its middle, where a wide screen's menu is drawn.
    const bool shaped =
        std::isfinite(world.aspectRatio) && world.aspectRatio > 0.1f && world.aspectRatio != 16.0f / 9.0f;
    const double screenPx = shaped ? h * world.aspectRatio : w;
    auto col = [&](double fraction) {
        const double px = shaped ? (fraction - 0.5) * screenPx + w / 2 : fraction * w;
        return static_cast<int>(std::floor(px / colPx + 0.5));
    };
    auto row = [&](double fraction) { return static_cast<int>(std::floor(fraction * h / kRowPx + 0.5)); };

    // Rows for the menu: all of it beside a side panel, else down to the lowest box (at least the title).
    int contentRows = 1;
    std::vector<CellBox> boxes;
    for (const sim::RectDraw& r : frame.rects) {
        CellBox b{col(r.x - r.width / 2), col(r.x + r.width / 2), row(r.y - r.height / 2),
                  row(r.y + r.height / 2), r.colour};
        b.y1 = std::max(b.y1, b.y0 + 1);
        b.x1 = std::max(b.x1, b.x0 + 1);
        contentRows = std::max(contentRows, b.y1);
        boxes.push_back(b);
    }
    for (const sim::TextDraw& t : frame.texts) contentRows = std::max(contentRows, row(t.y) + 1);
    const int footerRows = 1;
    const int menuRows = sidePanel ? rows - footerRows : std::min(contentRows, rows - footerRows - 4);

    for (const CellBox& b : boxes) {
        const bool light = isLight(b.colour);
        for (int y = b.y0; y < std::min(b.y1, menuRows); ++y) {
            for (int x = b.x0; x < std::min(b.x1, menuCols); ++x) {
                if (Cell* c = grid.at(x, y)) {
                    *c = Cell{};
                    if (light)
                        c->reverse = true; // the line under the cursor
                    else
                        c->bg = colour256(b.colour);
                }
            }
        }
    }
    // Each text runs until the next text on its row starts, so neighbouring cells stay readable even
    // when a label is wider than its box at this terminal's scale.
    struct Placed {
        const sim::TextDraw* text;
        int x, y;
        bool light;
    };
    std::vector<Placed> placed;
    for (const sim::TextDraw& t : frame.texts) {
        const int y = row(t.y);
        if (y < 0 || y >= menuRows) continue;
        const int anchor = col(t.x);
        const CellBox* under = nullptr;
        for (const CellBox& b : boxes)
            if (anchor >= b.x0 && anchor <= b.x1 && y >= b.y0 && y < b.y1) under = &b;
        int x = t.centred ? anchor - static_cast<int>(t.text.size()) / 2 : anchor;
        if (under != nullptr) x = std::max(x, under->x0);
        placed.push_back({&t, x, y, under != nullptr && isLight(under->colour)});
    }
    for (const Placed& p : placed) {
        int maxX = menuCols;
        for (const Placed& other : placed)
            if (other.y == p.y && other.x > p.x) maxX = std::min(maxX, other.x - 1);
        const std::string& text = p.text->text;
        for (int i = 0; i < static_cast<int>(text.size()) && p.x + i < maxX; ++i) {
            Cell* c = grid.at(p.x + i, p.y);
            if (c == nullptr) continue;
            const unsigned char ch = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
            c->ch = ch >= 0x20 && ch < 0x7F ? static_cast<char>(ch) : '?';
            if (!p.light && !c->reverse) c->fg = colour256(p.text->colour);
            c->bold = p.text->font == 1;
        }
    }

    // The panel: player state, then the latest notifications.
    const int panelX = sidePanel ? menuCols + 1 : 0;
    const int panelWidth = sidePanel ? kSidePanelCols : cols;
    int y = sidePanel ? 0 : menuRows;
    const int panelEnd = rows - footerRows;
    if (!sidePanel && y < panelEnd) grid.text(0, y++, std::string(static_cast<std::size_t>(cols), '-'), cols);
    if (sidePanel)
        for (int r = 0; r < panelEnd; ++r) grid.text(menuCols, r, "|", cols);
    std::vector<std::string> lines = statePanelLines(world, static_cast<std::size_t>(panelWidth));
    const int notificationRows = std::min<int>(4, static_cast<int>(world.notifications.size()));
    const int stateRows = std::max(0, panelEnd - y - (notificationRows > 0 ? notificationRows + 1 : 0));
    for (int i = 0; i < static_cast<int>(lines.size()) && i < stateRows; ++i)
        grid.text(panelX, y++, lines[static_cast<std::size_t>(i)], panelX + panelWidth);
    if (notificationRows > 0 && y < panelEnd) {
        grid.text(panelX, y++, "Notifications:", panelX + panelWidth, true);
        const std::size_t first = world.notifications.size() - static_cast<std::size_t>(notificationRows);
        for (std::size_t i = first; i < world.notifications.size() && y < panelEnd; ++i)
            grid.text(panelX, y++, "  " + world.notifications[i], panelX + panelWidth);
    }

    const std::string& footer = picture.prompt.empty() ? picture.help : picture.prompt;
    grid.text(0, rows - 1, footer + std::string(static_cast<std::size_t>(fullCols), ' '), fullCols, false,
              picture.prompt.empty());
    return grid.ansi();
}

} // namespace play
