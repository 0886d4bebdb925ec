// The player ped drawn from its state: kind, skin, hair, face overlays, every clothing component and
// prop, tattoos and the held weapon. It need not look like the game, but every part of the state shows, and
// each part stays inside its box of figureLayout() so a change of one part changes nothing else.
#include "figure.h"

#include "world/data_tattoos.h"
#include "world/data_weapons.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <unordered_map>

namespace play {

namespace {

// Draws the player ped with cairo as a schematic figure whose every visible part is derived from
// its simulation state: model, skin and head blend, face features and overlays, clothing
// components, props, tattoos and the held weapon. drawFigure finds the player ped and asks
// figureView where the head bone falls through the rendering camera. It moves and scales the
// design to put the head there, then paints either Human::draw or drawAnimal. Each part is painted
// inside its own clip box from the design-unit tables, and figureLayout and figureLayoutSeen
// report those same boxes in pixels. Colours and shapes come from small tables picked by hashOf,
// itemLook and furLook, so one state always gives the same picture.
constexpr double kPi = 3.14159265358979323846;
// Together with zero, this weapon hash means nothing is held, and weapon() draws nothing for
// either.
constexpr std::uint32_t kUnarmed = 0xA2719263;

// A small stable hash: the same look every run and on every machine.
std::uint32_t hashOf(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    // Each input has its own offset and multiplier, so hashOf(a, b) and hashOf(b, a) differ. The
    // xor-shift and multiply rounds that follow spread each input bit over the whole result, which
    // keeps neighbouring drawables from landing on neighbouring values.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Unpacks a 0xRRGGBB integer into channels from 0 to 1: 0x804000 gives r 128/255 ≈ 0.502, g 64/255
// ≈ 0.251 and b 0.
Rgb hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Rgb mixRgb(Rgb a, Rgb b, double t) {
    // Clamping keeps a stored mix outside 0..1 from overshooting either colour. A t of 0.25 from
    // black to white gives grey 0.25.
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb shade(Rgb c, double factor) {
    // Each channel is clamped after scaling, so a factor above 1 saturates instead of overflowing:
    // r 0.8 × 1.35 = 1.08 becomes 1.0.
    return {std::clamp(c.r * factor, 0.0, 1.0), std::clamp(c.g * factor, 0.0, 1.0),
            std::clamp(c.b * factor, 0.0, 1.0)};
}

// Indexes are worked out in 64 bits: a damaged save holds any 32-bit value, and the sums must not overflow.
template <std::size_t N> Rgb pick(const std::uint32_t (&table)[N], std::int64_t index) {
    const auto n = static_cast<std::int64_t>(N);
    // The double modulo wraps negative indexes into range. With N 24, index -1 gives -1 % 24 = -1,
    // then +24 = 23, then % 24 = 23. Index 50 gives 2.
    return hex(table[static_cast<std::size_t>(((index % n) + n) % n)]);
}

// No model has this many drawables or textures; a larger value looks like this one and keeps every sum
// below it well inside an int.
constexpr int kMaxLookIndex = 1 << 24;

// Read through hairTint(), which wraps any index into these 64 entries. It serves freemode hair
// colours, overlay colours for beard, brows and chest hair, and the first 30 entries for other
// models' hair.
constexpr std::uint32_t kHairTints[64] = {
    0x1C1F21, 0x272A2C, 0x312E2C, 0x35261C, 0x4B321F, 0x5C3B24, 0x6D4C35, 0x6B503B, 0x765C45, 0x7F684E,
    0x99815D, 0xA79369, 0xAF9C70, 0xBBA063, 0xD6B97B, 0xDAC38E, 0x9F7F59, 0x845039, 0x682B1F, 0x61120C,
    0x640F0A, 0x7C140F, 0xA02E19, 0xB64B28, 0xA2502F, 0xAA4E2B, 0x626262, 0x808080, 0xAAAAAA, 0xC5C5C5,
    0x463955, 0x5A3F6B, 0x763C76, 0xED74E3, 0xEB4B93, 0xF299BC, 0x04959E, 0x025F86, 0x023974, 0x3FA16A,
    0x217C61, 0x185C55, 0xB6C034, 0x70A90B, 0x439D13, 0xDCB857, 0xE5B103, 0xE69102, 0xF28831, 0xFB8057,
    0xE28B58, 0xD1593C, 0xCE3120, 0xAD0903, 0x880302, 0x1F1814, 0x291F19, 0x2E221B, 0x37291E, 0x2E2218,
    0x231B15, 0x020202, 0x706C66, 0x9D7A50};

// Read through makeupTint() for blush and lipstick colours, and directly by the eye make-up
// overlay, which picks its colour from the overlay value.
constexpr std::uint32_t kMakeupTints[64] = {
    0x992532, 0xC8395D, 0xBD516C, 0xB8637A, 0xA6526B, 0xB1434C, 0x7F3133, 0xA4645D, 0xC1877D, 0xCB9C93,
    0xCCA19B, 0xC38C8C, 0xAB6F67, 0x9D4B43, 0x8A3B3A, 0xB46A6A, 0x7C2F3E, 0x6B2436, 0x5B1D33, 0xE26C90,
    0xD94E7F, 0xF07AA8, 0xF5A0C4, 0xE8B4C8, 0xD0456D, 0xB8255B, 0x93185A, 0x6E1456, 0x4E0E50, 0x70307A,
    0x8C4D9E, 0xA36BB8, 0xC08ED0, 0x5A5AB0, 0x3C64C8, 0x2A86D0, 0x34A6C8, 0x2EB8A8, 0x3AA070, 0x58B040,
    0x8CC030, 0xC0C830, 0xE0C040, 0xE8A030, 0xE88030, 0xE06030, 0xD84830, 0xC03020, 0xA02018, 0x802010,
    0xF0D8C0, 0xE0C0A0, 0xC8A080, 0xA88060, 0x886048, 0x684030, 0x502818, 0x382010, 0x201008, 0x101010,
    0xF0F0F0, 0xC0C0C0, 0x808080, 0x404040};

// Read through eyeColour(), so any stored eye colour index wraps into these 32.
constexpr std::uint32_t kEyeColours[32] = {
    0x4F8A3C, 0x2E7D4F, 0x7FB2D8, 0x2F6FA8, 0x9C6B3C, 0x4A2E1A, 0x8A7A3A, 0x4A4E52,
    0xA8AEB4, 0xE08AB0, 0xE8D040, 0x7A4AB0, 0x080808, 0x707070, 0xE87A30, 0x40E0E0,
    0xE040E0, 0x30C050, 0x3050E0, 0xF0F0F0, 0xE02020, 0x90C020, 0xE06010, 0x40F080,
    0xC0A040, 0xF0E020, 0xD0D0D0, 0xA00010, 0xB0C080, 0x60F0C0, 0xE0E0C0, 0x809070};

// skinTone steps through this table 7 entries per skin id. Because 7 and 12 share no factor, 12
// consecutive ids visit every tone once.
constexpr std::uint32_t kSkinTones[12] = {0xF3D7C6, 0xEAC3A6, 0xE0AC8A, 0xD49A74, 0xC68863, 0xB77752,
                                          0xA06544, 0x8A5337, 0x73432C, 0x5E3522, 0x4A2A1B, 0x3A2015};

// itemLook moves 7 entries per drawable. 7 and 24 share no factor, so 24 consecutive drawables of
// one slot get 24 different base colours before any repeats.
constexpr std::uint32_t kClothing[24] = {0x1F2A44, 0xB0302A, 0x2E6B3A, 0xD4A72C, 0x3A3A3E, 0xE8E6E0,
                                         0x5FA8D3, 0x6B1F2E, 0x6B6B2E, 0xE0782A, 0x5B3A8C, 0x1F7A7A,
                                         0xC8A878, 0xE07BA0, 0x18181A, 0x8A8A8E, 0x3E5C8A, 0x6B4226,
                                         0x8CC03A, 0xF0E0B8, 0x2A4AB0, 0xF07860, 0xA09868, 0x7A3A6A};

// furLook moves 3 entries per drawable. 3 and 10 share no factor, so ten consecutive drawables
// cycle through every fur colour.
constexpr std::uint32_t kFur[10] = {0x3A2A1E, 0x6B4A2E, 0x9C7A54, 0xC8A878, 0xE8DCC8,
                                    0x8A8A86, 0x4A4A48, 0x18181A, 0xA0522D, 0xD8C090};

// Read through weaponTint() with the weapon's stored tint, and directly for weapon components by a
// hash of the component.
constexpr std::uint32_t kWeaponTints[32] = {
    0x2B2B2D, 0x3E6B2E, 0xC9A13B, 0xE07BA6, 0x6B6446, 0x2C3E6B, 0xE07A1F, 0xD0D4D8,
    0x505458, 0x8A8E92, 0xF0F0F0, 0xA03030, 0x30A040, 0x3050C0, 0xE0C030, 0xC06020,
    0x803090, 0xE070B0, 0x40C0C0, 0x707030, 0x6A4A2A, 0x305050, 0xB0B070, 0xC09060,
    0x604080, 0x90B0E0, 0xE0A0A0, 0x80E080, 0x404090, 0xA06040, 0x20A0A0, 0xD04070};

// A rectangle in design units. A width of 0, as in the unused prop slots, marks "no box", and
// Place::box turns it into an empty Box.
struct DBox {
    double x = 0, y = 0, w = 0, h = 0;
};

// The design is 720 pixels high, its centre line near the right edge, clear of the menu.
struct Place {
    // cx is the figure's centre line in pixels and u is pixels per design unit. x offsets from the
    // centre line while y counts from the top, and both are scaled by u.
    double cx = 0, u = 1;
    double x(double dx) const { return cx + dx * u; }
    double y(double dy) const { return dy * u; }
    Box box(double dx, double dy, double w, double h) const { return {x(dx), y(dy), w * u, h * u}; }
    // Zero-width design boxes map to a default, empty Box rather than a zero-width box at a real
    // position.
    Box box(const DBox& b) const { return b.w > 0 ? box(b.x, b.y, b.w, b.h) : Box{}; }
};

// At the right of the picture, whatever its width: the widest parts (the ground shadow, an arm, the bag)
// reach 100 units right of the centre line, so it keeps 30 units from the edge.
Place placeOf(int width, int height) {
    // The design is 720 units high, so u fits it to the picture's height. A 1280×720 picture gives
    // u 1 and the centre line at 1150, and a 1920×1080 one gives u 1.5 and the centre line at 1920
    // − 195 = 1725.
    const double u = height / 720.0;
    return {width - 130 * u, u};
}

// The head bone in design units, and the design's scale at the head: the head with its hair, about 0.3 m,
// spans 126 units (the figure's head is drawn larger than life).
constexpr std::pair<double, double> kHeadAnchor{0, 178};
// 420 design units per metre. figureView divides the camera's picture height in metres by this to
// size the figure, so the drawn head matches the seen head.
constexpr double kHeadUnitsPerMetre = 126 / 0.3;
constexpr int kHeadBone = 0x796E; // SKEL_Head

// The boxes of figureLayout() in design units: x from the centre line, y from the top.
constexpr DBox kHumanFace{-36, 132, 72, 104};
// Indexed by component slot 0..11, the same index as ped.drawable and ped.texture. figureLayout
// reports these boxes in the same order, and draw() clips each part to the box of its slot.
constexpr std::array<DBox, 12> kHumanComponents{{
    kHumanFace,           // head
    {-26, 208, 52, 30},   // mask: worn at the neck, so the face stays in view
    {-48, 110, 96, 140},  // hair
    {-96, 394, 192, 48},  // upper skin: hands and cuffs
    {-48, 396, 96, 260},  // legs
    {38, 234, 56, 164},   // bag
    {-50, 646, 100, 52},  // feet
    {-20, 226, 40, 96},   // accessories: tie, chain, scarf
    {-18, 228, 36, 110},  // undershirt
    {-54, 376, 108, 32},  // armour: a belt
    {14, 248, 34, 34},    // decals: a badge
    {-96, 226, 192, 186}, // top, sleeves included
}};
// Indexed by prop slot: 0 hat, 1 glasses, 2 earrings, 6 and 7 wrists, as draw() uses them. The
// empty entries come out of figureLayout as empty boxes, and nothing is drawn for those props.
constexpr std::array<DBox, 10> kHumanProps{{{-52, 98, 104, 66},
                                            {-34, 158, 68, 24},
                                            {-42, 176, 84, 28},
                                            {},
                                            {},
                                            {},
                                            {62, 392, 36, 22},
                                            {-98, 392, 36, 22},
                                            {},
                                            {}}};
// Boxes for head overlays 10, 11 and 12: chest hair, then the spots on each arm. figureLayout
// reports them at overlay 10..12, and bodyOverlays clips to the same boxes.
constexpr std::array<DBox, 3> kBodyOverlays{{{-16, 234, 32, 40}, {-96, 300, 34, 80}, {62, 300, 34, 80}}};
// Indexed by the zone that World::zoneOf gives a tattoo. tattoos() skips any zone outside 0..5.
constexpr std::array<DBox, 6> kTattooZones{{
    {-50, 240, 100, 136}, // torso
    {-30, 140, 60, 92},   // head
    {52, 244, 44, 150},   // left arm, on the right of the picture
    {-96, 244, 44, 150},  // right arm
    {0, 416, 46, 228},    // left leg
    {-46, 416, 46, 228},  // right leg
}};
// Sits left of the figure, around the right hand at x -81, where weapon() anchors the gun.
constexpr DBox kWeapon{-140, 392, 76, 160};

// ---- drawing helpers, in design units

struct Pen {
    // Borrowed, not owned: the caller's context, with the figure's transform already applied by
    // drawFigure.
    cairo_t* cr;
    Place p;
    void colour(Rgb c, double alpha = 1) const { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
    void moveTo(double x, double y) const { cairo_move_to(cr, p.x(x), p.y(y)); }
    void lineTo(double x, double y) const { cairo_line_to(cr, p.x(x), p.y(y)); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) const {
        cairo_curve_to(cr, p.x(x1), p.y(y1), p.x(x2), p.y(y2), p.x(x3), p.y(y3));
    }
    void rect(double x, double y, double w, double h) const {
        cairo_rectangle(cr, p.x(x), p.y(y), w * p.u, h * p.u);
    }
    // The new sub-path stops cairo joining the arc to the previous point. Several circles can then
    // build up one path that a single fill paints.
    void circle(double x, double y, double r) const {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x(x), p.y(y), r * p.u, 0, 2 * kPi);
    }
    // Scales a unit circle into an ellipse. The transform is undone right after, but the arc
    // already in the path keeps its stretched shape, because cairo stores path points in device
    // space.
    void ellipse(double x, double y, double rx, double ry) const {
        cairo_save(cr);
        cairo_translate(cr, p.x(x), p.y(y));
        cairo_scale(cr, rx * p.u, ry * p.u);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    }
    // Each polygon is closed on its own. Several calls build up one path, so one fill or fillItem
    // paints them all together.
    void polygon(std::initializer_list<std::pair<double, double>> points) const {
        bool first = true;
        for (const auto& [x, y] : points) {
            if (first)
                moveTo(x, y);
            else
                lineTo(x, y);
            first = false;
        }
        cairo_close_path(cr);
    }
    // cairo_fill consumes the path, so each fill or stroke starts the next shape from an empty
    // path.
    void fill(Rgb c, double alpha = 1) const {
        colour(c, alpha);
        cairo_fill(cr);
    }
    void stroke(Rgb c, double width, double alpha = 1) const {
        colour(c, alpha);
        // Line widths are given in design units and scaled like every other length.
        cairo_set_line_width(cr, width * p.u);
        cairo_stroke(cr);
    }
    // Fills the current path with the item's colour and pattern.
    void fillItem(const ItemLook& look) const {
        // The base colour is filled with the path preserved. The path is then turned into a clip,
        // so the pattern drawn next cannot leave the item's shape. cairo_restore removes that clip
        // before the next part.
        colour(look.base);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        double x0, y0, x1, y1;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        colour(look.accent);
        // One pattern cell is 8 design units in pixels.
        const double s = 8 * p.u;
        // Anchored to the figure, so a pattern does not crawl when another part changes.
        const double ax = p.cx + std::floor((x0 - p.cx) / s) * s, ay = std::floor(y0 / s) * s;
        // Patterns: 1 horizontal stripes, 2 vertical stripes, 3 checks, 4 dots, 5 diagonal lines.
        // Pattern 0, and any other value, leaves the plain base colour.
        switch (look.pattern) {
        case 1:
            for (double y = ay; y < y1; y += s) cairo_rectangle(cr, x0, y, x1 - x0, s * 0.4);
            break;
        case 2:
            for (double x = ax; x < x1; x += s) cairo_rectangle(cr, x, y0, s * 0.4, y1 - y0);
            break;
        case 3:
            // A cell is drawn when its column index plus row index, counted from the same anchors,
            // is even. Neighbouring items with checks therefore share one board.
            for (double y = ay; y < y1; y += s)
                for (double x = ax; x < x1; x += s)
                    if ((static_cast<long>(std::lround((x - p.cx) / s)) +
                         static_cast<long>(std::lround(y / s))) %
                            2 ==
                        0)
                        cairo_rectangle(cr, x, y, s, s);
            break;
        case 4:
            for (double y = ay; y < y1; y += s)
                for (double x = ax; x < x1; x += s) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x + s / 2, y + s / 2, s * 0.22, 0, 2 * kPi);
                }
            break;
        case 5:
            cairo_set_line_width(cr, s * 0.3);
            // Starting a full clip height to the left lets the lines that enter from the left edge
            // still cover the bottom-left corner.
            for (double x = ax - (y1 - y0); x < x1; x += s) {
                cairo_move_to(cr, x, y0);
                cairo_line_to(cr, x + (y1 - y0), y1);
            }
            cairo_stroke(cr);
            break;
        default: break;
        }
        // Fills whatever the pattern cases built, in the accent colour. After case 5 the stroke
        // has already used the path, so this fill paints nothing more.
        cairo_fill(cr);
        cairo_restore(cr);
        // cairo_restore does not reset the current path, so the path is cleared here and the
        // caller's next shape starts fresh.
        cairo_new_path(cr);
    }
};

// Confines a part to its box, so that whatever it draws, no other part's pixels change with it.
class Clip {
  public:
    // Saves the state and clips to the box. The destructor restores it, so the clip lasts exactly
    // as long as the Clip object's scope.
    Clip(const Pen& p, const DBox& b) : cr_(p.cr) {
        cairo_save(cr_);
        p.rect(b.x, b.y, b.w, b.h);
        cairo_clip(cr_);
    }
    ~Clip() { cairo_restore(cr_); }
    // Copying is deleted so that each cairo_save is matched by exactly one cairo_restore.
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

  private:
    cairo_t* cr_;
};

double unit(std::uint32_t h) {
    // Maps a hash to -1..1 in steps of 0.001: h % 2001 of 0 gives -1, 1000 gives 0 and 2000 gives
    // 1.
    return (h % 2001) / 1000.0 - 1.0; // -1..1
}

double feature(const sim::Ped& ped, int i) {
    const float f = ped.faceFeatures[static_cast<std::size_t>(i)];
    // A NaN or infinite feature reads as 0, the neutral face, and finite values are clamped to
    // -1..1 before they scale any shape.
    return std::isfinite(f) ? std::clamp(static_cast<double>(f), -1.0, 1.0) : 0.0;
}

bool isFreemodeName(const std::string& lower) {
    return lower == "mp_m_freemode_01" || lower == "mp_f_freemode_01";
}

std::string lowerName(const sim::World& world, std::uint32_t model) {
    auto it = world.models.find(model);
    // An unknown model gives an empty name, which then matches neither the freemode names, the
    // female rule nor any animal.
    std::string name = it == world.models.end() ? std::string() : it->second.name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Story characters whose model name does not say; the others are men.
constexpr const char* kFemaleCharacters[] = {
    "abigail",       "agatha",      "amandatownley", "anita",         "ashley",        "bride",
    "bryony",        "callgirl",    "denise",        "georginacheng", "imani",         "jackie",
    "janet",         "jenettee",    "jewelass",      "jodimarshall",  "karen_daniels", "kaylee",
    "kerrymcintosh", "lacey_jones", "luchadora",     "magenta",       "marnie",        "maryann",
    "maude",         "michelle",    "mimi",          "molly",         "movpremf",      "mrs_r",
    "mrs_thornhill", "mrsphillips", "natalia",       "paige",         "patricia",      "sacha",
    "screen_writer", "stripper",    "talina",        "tanisha",       "tonya",         "tracydisanto",
    "valentina",     "wendy"};

// "a_f_y_beach_01" is female because "_f_" follows the first underscore. "ig_amandatownley" and
// "ig_maude2" match a listed stem ended by the string's end or a digit. A longer word such as
// "cs_mimiextra" does not match, and a name with no underscore is male.
bool isFemaleName(const std::string& lower) {
    // Ambient, service, gang and freemode models say it in their second part: a_f_y_..., mp_f_...
    const std::size_t first = lower.find('_');
    // std::string::compare limits the count to the characters left, so a short name such as "a_f"
    // simply fails to match.
    if (first != std::string::npos && lower.compare(first, 3, "_f_") == 0) return true;
    if (first == std::string::npos) return false;
    // The stem is everything after the first underscore, so the prefix ("ig", "cs" and the like)
    // is never compared.
    const std::string stem = lower.substr(first + 1);
    for (const char* name : kFemaleCharacters) {
        const std::size_t n = std::char_traits<char>::length(name);
        if (stem.compare(0, n, name) == 0 &&
            (stem.size() == n || stem[n] == '_' || std::isdigit(static_cast<unsigned char>(stem[n]))))
            return true;
    }
    return false;
}

// Like itemLook, but drawable and texture are clamped to ±kMaxLookIndex rather than to 0, and pick
// wraps negative sums into the fur table.
ItemLook furLook(std::uint32_t model, int slot, int drawable, int texture) {
    const std::uint32_t h = hashOf(model, static_cast<std::uint32_t>(slot));
    drawable = std::clamp(drawable, -kMaxLookIndex, kMaxLookIndex);
    texture = std::clamp(texture, -kMaxLookIndex, kMaxLookIndex);
    ItemLook look;
    const int base = static_cast<int>(h % 10) + drawable * 3;
    look.base = pick(kFur, base);
    look.accent =
        pick(kFur, base + 1 + static_cast<int>((h >> 8) % 4 + static_cast<unsigned>(texture) * 3) % 9);
    look.pattern = (texture + static_cast<int>((h >> 16) % 6)) % 6;
    look.style = drawable;
    return look;
}

// ---- the human figure

struct Human {
    // A copy of drawFigure's Pen, already scaled and placed; every part draws through it.
    Pen pen;
    const sim::World& world;
    const sim::Ped& ped;
    // female picks the female torso and skirt shapes and the narrower head, and freemode decides
    // whether hair colour and head shape come from the stored head blend.
    bool female;
    bool freemode;
    // Worked out once by skinTone() for the whole figure: legs, arms, head and bare feet all use
    // it.
    Rgb skin;

    ItemLook look(int slot) const {
        const auto i = static_cast<std::size_t>(slot);
        // Hashes with the ped's model, so the same drawable number on two models can look
        // different.
        return itemLook(ped.model, slot, ped.drawable[i], ped.texture[i]);
    }
    // A negative prop drawable means the slot is empty, and the prop's drawer returns without
    // painting.
    bool propOn(int prop) const { return ped.propDrawable[static_cast<std::size_t>(prop)] >= 0; }
    ItemLook propLook(int prop) const {
        const auto i = static_cast<std::size_t>(prop);
        // Props hash as slots 12 and up, so prop 1 and component 1 of the same numbers get
        // different looks.
        return itemLook(ped.model, 12 + prop, ped.propDrawable[i], ped.propTexture[i]);
    }
    const sim::HeadOverlay* overlay(int i) const {
        const sim::HeadOverlay& o = ped.overlays[static_cast<std::size_t>(i)];
        // An overlay is off when its value is 255 or negative, or its opacity is not above zero; a
        // NaN opacity fails that test too.
        if (o.value == 255 || o.value < 0 || !(o.opacity > 0)) return nullptr;
        return &o;
    }
    double opacity(const sim::HeadOverlay& o) const {
        return std::clamp(static_cast<double>(o.opacity), 0.0, 1.0);
    }

    Rgb hair() const {
        // Non-freemode models have no stored hair colour, so one is derived from model, hair
        // drawable and hair texture, kept to the first 30 tints.
        if (freemode) return hairTint(ped.hairColour);
        return hairTint(static_cast<int>(hashOf(ped.model, static_cast<std::uint32_t>(ped.drawable[2]),
                                                static_cast<std::uint32_t>(ped.texture[2])) %
                                         30));
    }
    Rgb highlight() const {
        if (freemode) return hairTint(ped.highlightColour);
        // For non-freemode models the highlight is the hair colour brightened by 35%, with each
        // channel capped at 1.
        return shade(hair(), 1.35);
    }

    template <typename Part> void in(const DBox& box, Part part) {
        // The Clip is destroyed when in() returns, so each part's clip ends before the next part
        // begins.
        const Clip clip(pen, box);
        part();
    }
    // The order is back to front. Back hair goes before the head so long hair and the afro sit
    // behind the face, and front hair after it. Clothes are layered under the face and the props,
    // and the weapon comes last. Arms and top share box 11, and legs and pants share box 4. Body
    // overlays and tattoos set their own clips, one per item.
    void draw() {
        const auto& c = kHumanComponents;
        in(c[2], [&] { hairBack(); });
        in(c[4], [&] { legs(); });
        in(c[11], [&] {
            arms();
            top();
        });
        in(c[8], [&] { undershirt(); });
        in(c[7], [&] { accessories(); });
        in(c[10], [&] { decals(); });
        in(c[9], [&] { belt(); });
        in(c[5], [&] { bag(); });
        in(c[4], [&] { pants(); });
        in(c[6], [&] { shoes(); });
        in(c[3], [&] { gloves(); });
        in(kHumanProps[6], [&] { wrist(6, 80); });
        in(kHumanProps[7], [&] { wrist(7, -80); });
        bodyOverlays();
        in(kHumanFace, [&] {
            neckAndHead();
            faceOverlays();
        });
        in(c[2], [&] { hairFront(); });
        in(c[1], [&] { mask(); });
        tattoos();
        in(kHumanProps[2], [&] { earrings(); });
        in(kHumanProps[1], [&] { glasses(); });
        in(kHumanProps[0], [&] { hat(); });
        in(kWeapon, [&] { weapon(); });
    }

    // Hair families: 0 buzz, 1 crop, 2 side part, 3 spikes, 4 bob, 5 long, 6 bun, 7 afro; more volume
    // every eight drawables.
    int hairFamily() const { return ((ped.drawable[2] % 8) + 8) % 8; }
    // Adds 0, 2 or 4 units of volume: drawables 0..7 give 0, 8..15 give 2, 16..23 give 4, and 24
    // starts over at 0.
    double hairVolume() const { return ((ped.drawable[2] / 8) % 3 + 3) % 3 * 2.0; }

    // Only long hair and the afro have parts behind the head, and every other family leaves this
    // layer empty.
    void hairBack() {
        const Pen& p = pen;
        const double v = hairVolume();
        if (hairFamily() == 5) {
            p.polygon({{-33 - v, 168}, {33 + v, 168}, {37 + v, 246}, {-37 - v, 246}});
            p.fill(shade(hair(), 0.85));
        } else if (hairFamily() == 7) {
            p.circle(0, 162, 38 + v);
            p.fill(hair());
            // Six highlight curls spread over the top from angle 1.1π to 1.9π. They are added
            // after the afro's fill, so the highlight fill paints only the curls.
            for (int i = 0; i < 6; ++i) {
                const double a = kPi * (1.1 + 0.16 * i);
                p.circle((30 + v) * std::cos(a), 162 + (30 + v) * std::sin(a), 3);
            }
            p.fill(highlight());
        }
    }

    void legs() {
        const Pen& p = pen;
        p.rect(-36, 400, 30, 252);
        p.rect(6, 400, 30, 252);
        p.fill(skin);
    }

    // A point at fraction t down one arm, with side -1 for the left of the picture and +1 for the
    // right. t 0 is the shoulder at (±60, 244) and t 1 the wrist at (±80, 404); t 0.5 on side +1
    // gives (70, 324).
    static std::pair<double, double> along(double t, double side) {
        return {side * (60 + 20 * t), 244 + 160 * t};
    }
    // A band of half-width `half` along the arm from t0 to t1. The polygon is only added to the
    // path, and the caller fills it.
    void armQuad(double t0, double t1, double side, double half) const {
        const auto [x0, y0] = along(t0, side);
        const auto [x1, y1] = along(t1, side);
        pen.polygon({{x0 - half, y0}, {x0 + half, y0}, {x1 + half, y1}, {x1 - half, y1}});
    }
    void arms() {
        for (const double side : {-1.0, 1.0}) armQuad(0, 1, side, 10);
        pen.fill(skin);
    }

    void top() {
        const Pen& p = pen;
        const ItemLook l = look(11);
        if (female)
            p.polygon({{-50, 232}, {50, 232}, {40, 330}, {46, 406}, {-46, 406}, {-40, 330}});
        else
            p.polygon({{-56, 232}, {56, 232}, {48, 406}, {-48, 406}});
        // Sleeve length follows style: 0 reaches 0.12 of the arm, 1 reaches 0.4, and 2 reaches
        // 0.94, almost the wrist. Starting at -0.05 makes the sleeve overlap the shoulder, and the
        // sleeves join the torso's path so one pattern covers the whole top.
        const int sleeves = l.style % 3;
        const double reach = sleeves == 0 ? 0.12 : sleeves == 1 ? 0.4 : 0.94;
        for (const double side : {-1.0, 1.0}) armQuad(-0.05, reach, side, 12);
        p.fillItem(l);
        // Collar: round or open, in the accent colour.
        if ((l.style / 3) % 2 == 0) {
            p.moveTo(-18, 232);
            p.curveTo(-12, 246, 12, 246, 18, 232);
        } else {
            p.moveTo(-20, 232);
            p.lineTo(0, 258);
            p.lineTo(20, 232);
        }
        p.stroke(l.accent, 3);
    }

    void undershirt() {
        const Pen& p = pen;
        const ItemLook l = look(8);
        // Even styles give a strip that tapers towards the waist, and odd styles a straight strip.
        if (l.style % 2 == 0)
            p.polygon({{-16, 232}, {16, 232}, {5, 334}, {-5, 334}});
        else
            p.polygon({{-12, 232}, {12, 232}, {12, 334}, {-12, 334}});
        p.fillItem(l);
    }

    void accessories() {
        const Pen& p = pen;
        const ItemLook l = look(7);
        switch (l.style % 3) {
        case 0: // tie
            p.polygon({{-4, 236}, {4, 236}, {7, 306}, {0, 318}, {-7, 306}});
            p.fillItem(l);
            break;
        case 1: // chain with a pendant
            p.moveTo(-16, 234);
            p.curveTo(-14, 270, 14, 270, 16, 234);
            p.stroke(l.base, 3);
            p.circle(0, 266, 5);
            p.fill(l.accent);
            break;
        default: // scarf ends
            p.rect(-16, 232, 32, 10);
            p.rect(-12, 242, 8, 50);
            p.fillItem(l);
            break;
        }
    }

    void decals() {
        const Pen& p = pen;
        const ItemLook l = look(10);
        switch (l.style % 3) {
        case 0: p.circle(31, 265, 12); break;
        case 1: p.polygon({{19, 254}, {43, 254}, {43, 266}, {31, 278}, {19, 266}}); break;
        default:
            p.polygon({{31, 252},
                       {35, 262},
                       {44, 263},
                       {37, 270},
                       {39, 279},
                       {31, 274},
                       {23, 279},
                       {25, 270},
                       {18, 263},
                       {27, 262}});
            break;
        }
        p.fillItem(l);
    }

    void belt() {
        const Pen& p = pen;
        const ItemLook l = look(9);
        // The belt is 16 or 22 units high, with its bottom edge always at y 404. A style divisible
        // by 3 gets a square buckle, and the rest a round one sized to the belt.
        const double width = l.style % 2 == 0 ? 16 : 22;
        p.rect(-50, 404 - width, 100, width);
        p.fillItem(l);
        if (l.style % 3 == 0)
            p.rect(-7, 400 - width, 14, width - 8);
        else
            p.circle(0, 404 - width / 2, width / 2 - 3);
        p.fill(l.accent);
    }

    void bag() {
        const Pen& p = pen;
        const ItemLook l = look(5);
        // The strap is stroked first, from the shoulder down to the bag's top edge, and then the
        // bag body and its accent flap are painted over its end.
        p.moveTo(44, 238);
        p.lineTo(64, 334);
        p.stroke(l.base, 4);
        const double h = l.style % 2 == 0 ? 48 : 60;
        p.rect(46, 334, 44, h);
        p.fillItem(l);
        p.rect(46, 334, 44, 8);
        p.fill(l.accent);
    }

    void pants() {
        const Pen& p = pen;
        const ItemLook l = look(4);
        // The waistband is always there, and the style adds trousers, shorts, or (style % 3 of 2)
        // a skirt for female figures or wide trousers for male ones.
        p.rect(-44, 398, 88, 14);
        switch (l.style % 3) {
        case 0: // trousers
            p.rect(-40, 404, 37, 248);
            p.rect(3, 404, 37, 248);
            break;
        case 1: // shorts
            p.rect(-40, 404, 37, 96);
            p.rect(3, 404, 37, 96);
            break;
        default: // a skirt, or wide trousers
            if (female)
                p.polygon({{-42, 404}, {42, 404}, {46, 540}, {-46, 540}});
            else {
                p.polygon({{-42, 404}, {-2, 404}, {-4, 652}, {-46, 652}});
                p.polygon({{2, 404}, {42, 404}, {46, 652}, {4, 652}});
            }
            break;
        }
        p.fillItem(l);
    }

    void shoes() {
        const Pen& p = pen;
        const ItemLook l = look(6);
        for (const double side : {-1.0, 1.0}) {
            // x is the left edge of each shoe: -44 for the foot on the picture's left, 4 for the
            // other.
            const double x = side < 0 ? -44 : 4;
            switch (l.style % 3) {
            case 0: // trainers
                p.rect(x, 664, 40, 26);
                p.fillItem(l);
                p.rect(x, 686, 40, 6);
                p.fill(l.accent);
                break;
            case 1: // boots
                p.rect(x + 2, 650, 36, 42);
                p.fillItem(l);
                p.rect(x + 2, 686, 36, 6);
                p.fill(shade(l.base, 0.6));
                break;
            default: // sandals over bare feet
                p.rect(x + 4, 668, 32, 22);
                p.fill(skin);
                // The three straps are one path, so fillItem patterns them as one piece over the
                // bare-foot fill.
                for (int s = 0; s < 3; ++s) p.rect(x + 4, 670 + s * 7, 32, 3);
                p.fillItem(l);
                p.rect(x + 2, 689, 36, 4);
                p.fill(l.base);
                break;
            }
        }
    }

    void gloves() {
        const Pen& p = pen;
        const ItemLook l = look(3);
        for (const double side : {-1.0, 1.0}) {
            // A circle for the hand plus a cuff at the wrist. Both hands build one path, so the
            // glove's pattern is continuous across them.
            p.circle(side * 81, 428, 10.5);
            p.rect(side * 81 - 9, 398, 18, 14);
        }
        p.fillItem(l);
        // Odd styles paint a skin-coloured strip over each hand after the glove fill.
        if (l.style % 2 == 1) // fingerless: the knuckles show
            for (const double side : {-1.0, 1.0}) {
                p.rect(side * 81 - 7, 432, 14, 5);
                p.fill(skin);
            }
    }

    void wrist(int prop, double x) {
        if (!propOn(prop)) return;
        const Pen& p = pen;
        const ItemLook l = propLook(prop);
        // Even styles give a 9-unit band and odd ones a 5-unit band. Only the watch, prop 6, gets
        // a face in the accent colour, larger when style % 3 is 0.
        p.rect(x - 12, 398, 24, l.style % 2 == 0 ? 9 : 5);
        p.fillItem(l);
        if (prop == 6) {
            p.circle(x, 402, l.style % 3 == 0 ? 6 : 4.5);
            p.fill(l.accent);
        }
    }

    // Scatters count circles inside a box. Each circle's position and size come from a hash of the
    // overlay, its value and the circle's index, so the same value always gives the same spots.
    // Centres stay r inside the box, and radii run 0.6 to 1.0 of r; a hash whose low part % 1000
    // is 500 puts the circle at the box's centre column.
    void spots(int overlay, double value, double x0, double y0, double w, double h, int count, double r,
               Rgb colour, double alpha) {
        const Pen& p = pen;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t s = hashOf(static_cast<std::uint32_t>(overlay),
                                           static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(i));
            const double x = x0 + r + (s % 1000) / 1000.0 * (w - 2 * r);
            const double y = y0 + r + ((s >> 10) % 1000) / 1000.0 * (h - 2 * r);
            p.circle(x, y, r * (0.6 + ((s >> 20) % 5) / 10.0));
        }
        p.fill(colour, alpha);
    }

    void bodyOverlays() {
        if (const sim::HeadOverlay* o = overlay(10)) { // chest hair
            const Clip clip(pen, kBodyOverlays[0]);
            const Pen& p = pen;
            // Draws 5 to 8 strands, with length 14, 22 or 30 units chosen by value % 3. They are
            // clipped to the chest box.
            for (int i = 0; i < 5 + o->value % 4; ++i) {
                const double x = -12 + i * 4.5, y = 238 + (i % 2) * 6;
                p.moveTo(x, y);
                p.lineTo(x + 2, y + 14 + (o->value % 3) * 8);
            }
            p.stroke(hairTint(o->colour), 2, opacity(*o));
        }
        if (const sim::HeadOverlay* o = overlay(11)) {
            const Clip clip(pen, kBodyOverlays[1]);
            spots(11, o->value, -96, 300, 34, 80, 6, 3, hex(0x8A2A2A), opacity(*o));
        }
        if (const sim::HeadOverlay* o = overlay(12)) {
            const Clip clip(pen, kBodyOverlays[2]);
            spots(12, o->value, 62, 300, 34, 80, 6, 3, hex(0x8A2A2A), opacity(*o));
        }
    }

    // For freemode models the first two parents' shape values are blended by shapeMix, and that
    // result moves towards the third parent by thirdMix. Every model then adds half a value keyed
    // to the face drawable, clamped to -1..1. A non-freemode male whose hash gives unit 0.4 gets s
    // 0.2 and half-width 28.5 + 0.44 = 28.94.
    double headRx() const {
        double s = 0;
        if (freemode) {
            const sim::HeadBlend& b = ped.headBlend;
            auto v = [](int id) { return unit(hashOf(static_cast<std::uint32_t>(id), 77)); };
            s = v(b.shape[0]) + (v(b.shape[1]) - v(b.shape[0])) * std::clamp<double>(b.shapeMix, 0, 1);
            s += (v(b.shape[2]) - s) * std::clamp<double>(b.thirdMix, 0, 1);
        }
        s += 0.5 * unit(hashOf(ped.model, static_cast<std::uint32_t>(ped.drawable[0]), 5));
        return (female ? 26.5 : 28.5) + 2.2 * std::clamp(s, -1.0, 1.0);
    }

    void neckAndHead() {
        const Pen& p = pen;
        // The neck half-width runs from 7 to 13 units with feature 19.
        const double neck = 10 + 3 * feature(ped, 19);
        p.rect(-neck, 200, 2 * neck, 36);
        p.fill(shade(skin, 0.93));
        const double rx = headRx();
        const double jaw = rx * (0.72 + 0.09 * feature(ped, 13) + 0.05 * feature(ped, 17));
        const double jawY = 194 + 3 * feature(ped, 14);
        const double chinY = 211 + 2 * feature(ped, 15) + 1.5 * feature(ped, 16);
        // The outline is the upper half of an ellipse rx wide and 38 tall centred at y 175,
        // followed by two curves down through the jaw to the chin point and back.
        p.moveTo(-rx, 175);
        cairo_save(p.cr);
        cairo_translate(p.cr, p.p.x(0), p.p.y(175));
        cairo_scale(p.cr, rx * p.p.u, 38 * p.p.u);
        cairo_arc(p.cr, 0, 0, 1, kPi, 2 * kPi);
        cairo_restore(p.cr);
        p.curveTo(rx, jawY, jaw, chinY, 0, chinY);
        p.curveTo(-jaw, chinY, -rx, jawY, -rx, 175);
        cairo_close_path(p.cr);
        p.fill(skin);
        // The face drawable's own shading, and the cheekbones.
        const ItemLook face = itemLook(ped.model, 0, ped.drawable[0], ped.texture[0]);
        for (const double side : {-1.0, 1.0})
            p.ellipse(side * (16 + 2 * feature(ped, 9)), 186 - 2 * feature(ped, 8), 6, 4 + feature(ped, 10));
        p.fill(mixRgb(shade(skin, 0.8), face.base, 0.15), 0.35);
        // A forehead mark whose height follows the face texture and whose size follows the face
        // drawable, so each of them shows on its own.
        p.circle(0, 146 + (ped.texture[0] % 5) * 2.0, 2 + (ped.drawable[0] % 4) * 0.5);
        p.fill(shade(skin, 0.9), 0.6);
        // Eyes.
        const double open = 2.6 * (1 - 0.35 * feature(ped, 11));
        for (const double side : {-1.0, 1.0}) {
            p.ellipse(side * 11, 170, 5, open);
            p.fill(hex(0xF4F1EA));
            p.circle(side * 11, 170, std::min(2.3, open));
            p.fill(eyeColour(ped.eyeColour));
        }
        // Nose.
        const double nw = 3.5 + 1.5 * feature(ped, 0), tip = 187 + 2 * feature(ped, 2);
        p.polygon({{feature(ped, 5), 172 + 2 * feature(ped, 1)},
                   {-nw, tip},
                   {feature(ped, 5) * 1.5, tip + 2 + 1.5 * feature(ped, 4)},
                   {nw, tip}});
        p.fill(shade(skin, 0.82 - 0.05 * feature(ped, 3)));
        // Mouth; the chin's cleft.
        p.ellipse(0, 199, 7, 1.6 + 0.8 * feature(ped, 12));
        p.fill(mixRgb(shade(skin, 0.7), hex(0xA04050), 0.3));
        if (feature(ped, 18) > 0.2) {
            p.moveTo(0, chinY - 5);
            p.lineTo(0, chinY - 2);
            p.stroke(shade(skin, 0.75), 1);
        }
    }

    // Overlays are painted in a fixed order, so eyebrows and beard land over make-up and blush,
    // and blemishes over complexion. The face clip set by draw() keeps them all inside the face
    // box.
    void faceOverlays() {
        const Pen& p = pen;
        if (const sim::HeadOverlay* o = overlay(6)) // complexion
            spots(6, o->value, -24, 150, 48, 50, 5, 6, shade(skin, 0.85), 0.5 * opacity(*o));
        if (const sim::HeadOverlay* o = overlay(7)) // sun damage
            spots(7, o->value, -22, 176, 44, 20, 10, 1.6, hex(0x9A5A3A), opacity(*o));
        if (const sim::HeadOverlay* o = overlay(3)) { // ageing
            for (int i = 0; i < 2 + o->value % 4; ++i) {
                p.moveTo(-14, 150 + i * 3.0);
                p.lineTo(14, 150 + i * 3.0 + (o->value % 3 - 1));
            }
            for (const double side : {-1.0, 1.0}) {
                p.moveTo(side * 18, 168);
                p.lineTo(side * (22 + o->value % 3), 174);
            }
            p.stroke(shade(skin, 0.6), 0.8, opacity(*o));
        }
        if (const sim::HeadOverlay* o = overlay(0)) // blemishes
            spots(0, o->value, -22, 150, 44, 54, 7, 1.8, hex(0xB03A3A), opacity(*o));
        if (const sim::HeadOverlay* o = overlay(9)) // moles, freckles
            spots(9, o->value, -22, 164, 44, 36, 4 + o->value % 6, 1.4, hex(0x4A2A1A), opacity(*o));
        if (const sim::HeadOverlay* o = overlay(5)) { // blush
            // value 4 gives radius 5 + (4 % 3) × 1.5 = 6.5; the % binds before the ×.
            const double r = 5 + o->value % 3 * 1.5;
            for (const double side : {-1.0, 1.0}) p.ellipse(side * 16, 185, r, r * 0.7);
            p.fill(makeupTint(o->colour), 0.6 * opacity(*o));
        }
        if (const sim::HeadOverlay* o = overlay(4)) { // make-up: eye shadow and liner
            const double r = 6 + o->value % 4;
            for (const double side : {-1.0, 1.0}) p.ellipse(side * 11, 167, r, 3.5 + o->value % 3);
            // The eye shadow's colour follows the overlay value, not its stored colour: value v
            // reads make-up tint 5v + 3.
            p.fill(pick(kMakeupTints, std::int64_t{o->value} * 5 + 3), 0.55 * opacity(*o));
            for (const double side : {-1.0, 1.0}) {
                p.moveTo(side * 5, 168);
                p.lineTo(side * (16 + o->value % 2 * 2), 166);
            }
            p.stroke(hex(0x101010), 1, opacity(*o));
        }
        if (const sim::HeadOverlay* o = overlay(8)) { // lipstick
            p.ellipse(0, 199, 7 + o->value % 3 * 0.8, 2 + o->value % 2 * 0.8 + 0.8 * feature(ped, 12));
            p.fill(makeupTint(o->colour), 0.9 * opacity(*o));
        }
        if (const sim::HeadOverlay* o = overlay(2)) { // eyebrows
            // Brow thickness comes from value % 4 and arch height from (value / 4) % 3, so the two
            // vary independently over value 0..11.
            const double y = 162 - 2 * feature(ped, 6), thick = 1.5 + o->value % 4 * 0.8;
            const double arch = (o->value / 4 % 3) * 1.5;
            for (const double side : {-1.0, 1.0}) {
                p.moveTo(side * 5, y + 1 + 0.5 * feature(ped, 7));
                p.curveTo(side * 9, y - arch, side * 14, y - arch, side * 18, y + 1.5);
            }
            p.stroke(hairTint(o->colour), thick, opacity(*o));
        }
        if (const sim::HeadOverlay* o = overlay(1)) { // beard
            const Rgb c = hairTint(o->colour);
            // Style is value % 6 and growth (value / 6) % 3 × 1.5. Value 13 gives style 1, a
            // moustache, with growth 3.
            const double a = opacity(*o), grow = (o->value / 6 % 3) * 1.5;
            const int style = o->value % 6;
            if (style == 0) {
                spots(1, o->value, -22, 192, 44, 18, 24, 0.9, c, a);
            }
            // Style 5 combines the moustache with the chin patch of style 2.
            if (style == 1 || style == 5) {
                p.moveTo(-9 - grow, 196);
                p.curveTo(-4, 192, 4, 192, 9 + grow, 196);
                p.stroke(c, 2.5 + grow, a);
            }
            if (style == 2 || style == 5) {
                p.ellipse(0, 207, 6 + grow, 4 + grow);
                p.fill(c, a);
            }
            if (style == 3) {
                p.moveTo(-25, 185);
                p.curveTo(-22, 204, -10, 210, 0, 211);
                p.curveTo(10, 210, 22, 204, 25, 185);
                p.stroke(c, 3 + grow, a);
            }
            if (style == 4) {
                p.moveTo(-26, 182);
                p.curveTo(-24, 210 + grow, 24, 210 + grow, 26, 182);
                p.lineTo(20, 196);
                p.curveTo(10, 202, -10, 202, -20, 196);
                cairo_close_path(p.cr);
                p.fill(c, a);
            }
        }
    }

    // The cap is the upper half of an ellipse 31 + v wide and 40 + v tall at y 174. A curve from
    // its lower corners back up to `hairline` cuts out the forehead. The path is left for the
    // caller to fill.
    void hairCap(double v, double hairline) const {
        const Pen& p = pen;
        const double rx = 31 + v;
        p.moveTo(-rx, 180);
        cairo_save(p.cr);
        cairo_translate(p.cr, p.p.x(0), p.p.y(174));
        cairo_scale(p.cr, rx * p.p.u, (40 + v) * p.p.u);
        cairo_arc(p.cr, 0, 0, 1, kPi, 2 * kPi);
        cairo_restore(p.cr);
        p.lineTo(rx, 180);
        p.lineTo(rx - 5, 180);
        p.curveTo(rx * 0.5, hairline, -rx * 0.5, hairline, -rx + 5, 180);
        cairo_close_path(p.cr);
    }

    void hairFront() {
        const Pen& p = pen;
        const int family = hairFamily();
        const double v = hairVolume();
        const Rgb c = hair(), hi = highlight();
        // The buzz cut keeps only 30% of the volume, a lower hairline at 156 and 60% opacity, so
        // it reads as stubble.
        hairCap(family == 0 ? v * 0.3 : v, family == 0 ? 156 : 150);
        p.fill(c, family == 0 ? 0.6 : 1.0);
        switch (family) {
        case 2: // side part: a fringe swept across
            p.polygon({{-31 - v, 150}, {12, 142}, {-10, 160}, {-31 - v, 172}});
            p.fill(c);
            break;
        case 3: // spikes
            for (int i = -2; i <= 2; ++i)
                p.polygon({{i * 11.0 - 7, 140}, {i * 11.0, 118 - v}, {i * 11.0 + 7, 140}});
            p.fill(c);
            break;
        case 4: // bob: sides down to the jaw
            for (const double side : {-1.0, 1.0})
                p.polygon({{side * (31 + v), 170},
                           {side * (23 + v * 0.5), 170},
                           {side * (25 + v * 0.5), 206},
                           {side * (33 + v), 206}});
            p.fill(c);
            break;
        case 5: // long: locks in front of the shoulders
            for (const double side : {-1.0, 1.0})
                p.polygon(
                    {{side * (31 + v), 172}, {side * 24, 172}, {side * 30, 240}, {side * (37 + v), 240}});
            p.fill(c);
            break;
        case 6: // bun
            p.circle(0, 128 - v, 11 + v * 0.5);
            p.fill(c);
            break;
        default: break;
        }
        // Highlights: streaks whose slant follows the hair texture.
        const double slant = (ped.texture[2] % 4 + 4) % 4 * 3.0 - 4.5;
        for (int i = -1; i <= 1; ++i) {
            p.moveTo(i * 10.0 - slant, 140);
            p.lineTo(i * 12.0 + slant, 156);
        }
        p.stroke(hi, 2.2, family == 0 ? 0.5 : 1.0);
    }

    void mask() {
        const Pen& p = pen;
        const ItemLook l = look(1);
        switch (l.style % 3) {
        case 0: p.polygon({{-24, 212}, {24, 212}, {0, 236}}); break; // bandana
        case 1: p.rect(-22, 213, 44, 14); break;                     // scarf
        default:                                                     // high collar
            p.moveTo(-14, 212);
            p.curveTo(-20, 230, 20, 230, 14, 212);
            p.lineTo(10, 222);
            p.curveTo(4, 226, -4, 226, -10, 222);
            cairo_close_path(p.cr);
            break;
        }
        p.fillItem(l);
    }

    void tattoos() {
        const Pen& p = pen;
        // Each decoration is a (collection, overlay) pair, and World::zoneOf places it on a body
        // zone.
        for (const auto& [collection, overlay] : ped.decorations) {
            const int zone = world.zoneOf(collection, overlay);
            if (zone < 0 || zone > 5) continue;
            const DBox& z = kTattooZones[static_cast<std::size_t>(zone)];
            // Each tattoo gets its own clip to its zone, ended at the loop iteration's close.
            const Clip clip(pen, z);
            const double zx = z.x, zy = z.y;
            const std::uint32_t h = hashOf(collection, overlay, 9);
            // Size, place, ink and shape all come from one hash of the pair, so a tattoo stays put
            // when others are added. Radius is 6 to 9, and the centre stays r + 1 inside the zone:
            // on the torso with r 6 and a zero position hash, x = -50 + 7 = -43.
            const double r = 6 + h % 4;
            const double x = zx + r + 1 + ((h >> 4) % 1000) / 1000.0 * (z.w - 2 * r - 2);
            const double y = zy + r + 1 + ((h >> 14) % 1000) / 1000.0 * (z.h - 2 * r - 2);
            const Rgb ink = (h >> 24) % 3 == 0   ? hex(0x1E2A4A)
                            : (h >> 24) % 3 == 1 ? hex(0x1A3A2A)
                                                 : hex(0x5A1A1A);
            switch ((h >> 26) % 4) {
            case 0: // star
                for (int i = 0; i < 5; ++i) {
                    // Stepping 4π/5 between points visits every second corner of a pentagon, which
                    // traces a five-pointed star.
                    const double a = -kPi / 2 + i * 4 * kPi / 5;
                    if (i == 0)
                        p.moveTo(x + r * std::cos(a), y + r * std::sin(a));
                    else
                        p.lineTo(x + r * std::cos(a), y + r * std::sin(a));
                }
                cairo_close_path(p.cr);
                p.fill(ink, 0.85);
                break;
            case 1: // ring
                p.circle(x, y, r - 1.5);
                p.stroke(ink, 2.5, 0.85);
                break;
            case 2: // cross
                p.rect(x - 1.5, y - r, 3, 2 * r);
                p.rect(x - r, y - 1.5, 2 * r, 3);
                p.fill(ink, 0.85);
                break;
            default: // a wave
                p.moveTo(x - r, y);
                p.curveTo(x - r / 2, y - r, x, y + r, x + r / 2, y);
                p.lineTo(x + r, y - r / 2);
                p.stroke(ink, 2.5, 0.85);
                break;
            }
        }
    }

    void earrings() {
        if (!propOn(2)) return;
        const Pen& p = pen;
        const ItemLook l = propLook(2);
        for (const double side : {-1.0, 1.0}) {
            // Earrings sit just outside headRx(), so they follow the head's width as it changes.
            const double x = side * (headRx() + 1.5);
            switch (l.style % 3) {
            case 0:
                p.circle(x, 184, 2.8);
                p.fill(l.base);
                break;
            case 1:
                p.circle(x, 189, 4.5);
                p.stroke(l.base, 1.8);
                break;
            default:
                p.moveTo(x, 183);
                p.lineTo(x, 194);
                p.stroke(l.base, 1.5);
                p.circle(x, 197, 3.5);
                p.fill(l.accent);
                break;
            }
        }
    }

    void glasses() {
        if (!propOn(1)) return;
        const Pen& p = pen;
        const ItemLook l = propLook(1);
        const int style = l.style % 4;
        // The lenses are built and filled first in the accent colour, with style 3 darker. The
        // same shapes are built again with the temples and the bridge for the frame stroke.
        for (const double side : {-1.0, 1.0}) {
            if (style == 0)
                p.circle(side * 11, 170, 7);
            else if (style == 1)
                p.rect(side * 11 - 8, 164, 16, 11);
            else
                p.ellipse(side * 11, 171, 8.5, 6);
        }
        p.fill(l.accent, style == 3 ? 0.9 : 0.45);
        for (const double side : {-1.0, 1.0}) {
            if (style == 0)
                p.circle(side * 11, 170, 7);
            else if (style == 1)
                p.rect(side * 11 - 8, 164, 16, 11);
            else
                p.ellipse(side * 11, 171, 8.5, 6);
            p.moveTo(side * 19, 168);
            p.lineTo(side * 31, 166);
        }
        p.moveTo(-4, 168);
        p.lineTo(4, 168);
        p.stroke(l.base, 1.8);
    }

    void hat() {
        if (!propOn(0)) return;
        const Pen& p = pen;
        const ItemLook l = propLook(0);
        switch (l.style % 5) {
        case 0: // cap with a peak
            p.ellipse(0, 152, 33, 28);
            p.fillItem(l);
            p.polygon({{-32, 148}, {-50, 154}, {-30, 158}});
            p.fill(l.accent);
            p.rect(-33, 152, 66, 8);
            p.fill(l.base);
            break;
        case 1: // beanie
            p.ellipse(0, 150, 34, 32);
            p.fillItem(l);
            p.rect(-34, 146, 68, 12);
            p.fill(l.accent);
            break;
        case 2: // brimmed hat
            p.ellipse(0, 152, 48, 7);
            p.fill(l.base);
            p.polygon({{-24, 152}, {-20, 114}, {20, 114}, {24, 152}});
            p.fillItem(l);
            p.rect(-24, 140, 48, 6);
            p.fill(l.accent);
            break;
        case 3: // helmet
            p.ellipse(0, 160, 36, 34);
            p.fillItem(l);
            p.moveTo(-30, 160);
            p.lineTo(30, 160);
            p.stroke(l.accent, 3);
            break;
        default: // wide brim
            p.moveTo(-50, 150);
            p.curveTo(-30, 160, 30, 160, 50, 150);
            p.curveTo(30, 154, -30, 154, -50, 150);
            p.fill(l.base);
            p.polygon({{-22, 154}, {-18, 110}, {0, 118}, {18, 110}, {22, 154}});
            p.fillItem(l);
            break;
        }
    }

    void weapon() {
        // Kept in the ped's weapon list or not, kUnarmed and 0 draw nothing.
        if (ped.currentWeapon == kUnarmed || ped.currentWeapon == 0) return;
        auto it = ped.weapons.find(ped.currentWeapon);
        const sim::WeaponState* state = it == ped.weapons.end() ? nullptr : &it->second;
        // A held weapon missing from ped.weapons still draws, with tint 0 and no components.
        const Rgb tint = weaponTint(state != nullptr ? state->tint : 0);
        const Rgb dark = shade(tint, 0.55);
        const std::string group = weaponGroup(ped.currentWeapon);
        cairo_t* cr = pen.cr;
        cairo_save(cr);
        // Works in a frame turned 100° about the right hand at (-81, 428), so +x runs along the
        // barrel, pointing down and a little away from the body, in design units.
        cairo_translate(cr, pen.p.x(-81), pen.p.y(428));
        cairo_rotate(cr, 100 * kPi / 180);
        cairo_scale(cr, pen.p.u, pen.p.u);
        auto box = [&](double x, double y, double w, double h, Rgb c) {
            cairo_rectangle(cr, x, y, w, h);
            cairo_set_source_rgb(cr, c.r, c.g, c.b);
            cairo_fill(cr);
        };
        // muzzle is the barrel's end along x, and a value of -1 means nothing can take a
        // suppressor.
        double muzzle = 34; // where a suppressor goes
        if (group == "GROUP_PISTOL" || group == "GROUP_STUNGUN") {
            box(-4, -9, 10, 18, dark);
            box(-6, -5, 40, 8, tint);
        } else if (group == "GROUP_SMG") {
            box(-12, -5, 54, 10, tint);
            box(12, 4, 7, 14, dark);
            muzzle = 42;
        } else if (group == "GROUP_RIFLE" || group == "GROUP_MG") {
            box(-26, -5, 26, 10, dark);
            box(0, -5, 68, 10, tint);
            box(68, -2, 20, 4, dark);
            box(24, 4, 8, 14, dark);
            muzzle = 88;
        } else if (group == "GROUP_SHOTGUN") {
            box(-26, -5, 26, 9, dark);
            box(0, -4, 84, 8, tint);
            muzzle = 84;
        } else if (group == "GROUP_SNIPER") {
            box(-26, -5, 26, 9, dark);
            box(0, -4, 90, 7, tint);
            muzzle = 90;
        } else if (group == "GROUP_HEAVY") {
            box(-20, -8, 96, 16, tint);
            box(8, 8, 8, 10, dark);
            muzzle = 76;
        } else if (group == "GROUP_MELEE") {
            const double blade = 30 + hashOf(ped.currentWeapon) % 3 * 14;
            box(-8, -3, 22, 6, dark);
            box(14, -3.5, blade, 7, tint);
            muzzle = -1;
        } else if (group == "GROUP_THROWN") {
            cairo_arc(cr, 10, 0, 9, 0, 2 * kPi);
            cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
            cairo_fill(cr);
            muzzle = -1;
        } else {
            box(-6, -9, 28, 18, tint);
            muzzle = -1;
        }
        if (state != nullptr) {
            for (const std::uint32_t component : state->components) {
                std::string name = world.componentName(component);
                // Names are upper-cased and searched for substrings; the first match in this chain
                // decides, and a suppressor on a weapon without a muzzle falls through to the
                // remaining tests. An unmatched component becomes a small square placed by its
                // hash.
                for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                const Rgb c = pick(kWeaponTints, static_cast<int>(hashOf(component) % 32));
                if (name.find("SCOPE") != std::string::npos)
                    box(14, -12, 22, 7, hex(0x202224));
                else if (name.find("SUPP") != std::string::npos && muzzle > 0)
                    box(muzzle, -3.5, 22, 7, hex(0x303234));
                else if (name.find("FLSH") != std::string::npos)
                    box(30, 5, 10, 6, hex(0xE8E0A0));
                else if (name.find("CLIP") != std::string::npos)
                    box(22, 4, 10, 20, shade(c, 0.7));
                else if (name.find("GRIP") != std::string::npos)
                    box(40, 4, 6, 10, hex(0x282828));
                else
                    box(2 + hashOf(component, 3) % 20, -2, 4, 4, c);
            }
        }
        cairo_restore(cr);
    }
};

// ---- animals

struct AnimalBoxes {
    // The face box is not drawn to; figureLayout reports it as the animal's face.
    DBox figure, face, body, limbs; // the body is component 0, the limbs (legs, fins, tail) component 4
};
constexpr AnimalBoxes kFourLegged{
    {-130, 440, 222, 262}, {-130, 460, 72, 80}, {-130, 460, 210, 136}, {-72, 496, 166, 200}};
constexpr AnimalBoxes kBird{
    {-80, 500, 160, 200}, {-74, 524, 50, 44}, {-74, 524, 148, 90}, {-26, 594, 52, 102}};
constexpr AnimalBoxes kSwimmer{
    {-130, 500, 226, 140}, {-130, 546, 60, 60}, {-130, 542, 200, 76}, {-44, 506, 138, 128}};

const AnimalBoxes& animalBoxes(FigureKind kind) {
    // Anything that is neither Bird nor Swimmer gets the four-legged boxes.
    return kind == FigureKind::Bird ? kBird : kind == FigureKind::Swimmer ? kSwimmer : kFourLegged;
}

// Limbs are drawn first in their own clip, and then the body over them in the body's clip. Colours
// come from furLook for components 0 and 4, so a change to one of those slots recolours only its
// own part.
void drawAnimal(const Pen& p, const sim::Ped& ped, FigureKind kind) {
    const ItemLook body = furLook(ped.model, 0, ped.drawable[0], ped.texture[0]);
    const ItemLook limbs = furLook(ped.model, 4, ped.drawable[4], ped.texture[4]);
    const AnimalBoxes& boxes = animalBoxes(kind);
    switch (kind) {
    case FigureKind::Bird: {
        {
            const Clip clip(p, boxes.limbs);
            p.moveTo(-8, 600);
            p.lineTo(-14, 692);
            p.moveTo(8, 600);
            p.lineTo(14, 692);
            p.stroke(limbs.base, 4);
            p.rect(-22, 688, 16, 4);
            p.rect(6, 688, 16, 4);
            p.fill(limbs.accent);
        }
        const Clip clip(p, boxes.body);
        p.polygon({{30, 570}, {68, 556}, {64, 592}});
        p.ellipse(0, 580, 45, 30);
        p.circle(-42, 546, 18);
        p.fillItem(body);
        p.polygon({{-58, 540}, {-70, 548}, {-58, 552}});
        p.fill(hex(0xE0A030));
        p.circle(-46, 542, 3);
        p.fill(hex(0x101010));
        break;
    }
    case FigureKind::Swimmer: {
        {
            const Clip clip(p, boxes.limbs);
            p.polygon({{55, 580}, {90, 540}, {84, 580}, {90, 620}});
            p.polygon({{-30, 550}, {0, 512}, {10, 550}});
            p.polygon({{-40, 600}, {-20, 628}, {-10, 605}});
            p.fillItem(limbs);
        }
        const Clip clip(p, boxes.body);
        p.ellipse(-30, 580, 96, 34);
        p.fillItem(body);
        p.circle(-100, 572, 3.5);
        p.fill(hex(0x101010));
        break;
    }
    default: { // four legs
        {
            const Clip clip(p, boxes.limbs);
            for (const double x : {-66.0, -42.0, 18.0, 42.0}) p.rect(x, 574, 14, 116);
            p.fillItem(limbs);
            p.moveTo(56, 548);
            p.curveTo(72, 540, 80, 520, 86, 504);
            p.stroke(limbs.base, 8);
        }
        const Clip clip(p, boxes.body);
        p.ellipse(-8, 556, 68, 34);
        p.circle(-92, 514, 26);
        p.polygon({{-110, 496}, {-104, 468}, {-92, 490}});
        p.polygon({{-86, 490}, {-74, 468}, {-72, 496}});
        p.fillItem(body);
        p.ellipse(-112, 524, 12, 8);
        p.fill(shade(body.base, 0.8));
        p.circle(-100, 508, 3.5);
        p.fill(hex(0x101010));
        break;
    }
    }
}

} // namespace

// Each of these public lookups wraps any int index, negative included, into its table.
Rgb hairTint(int index) {
    return pick(kHairTints, index);
}
Rgb makeupTint(int index) {
    return pick(kMakeupTints, index);
}
Rgb eyeColour(int index) {
    return pick(kEyeColours, index);
}
Rgb weaponTint(int tint) {
    return pick(kWeaponTints, tint);
}

// Skin id n reads tone 7n + 3 (mod 12): id 0 gives 3, 1 gives 10, 2 gives 5.
Rgb skinTone(const sim::World& world, const sim::Ped& ped) {
    auto tone = [](int id) { return pick(kSkinTones, std::int64_t{id} * 7 + 3); };
    // Freemode blends the first two parents by skinMix and that result towards the third by
    // thirdMix; a non-finite mix counts as 0, giving the first colour. Other models take one tone
    // from a hash of the model.
    if (world.isFreemode(ped.model)) {
        const sim::HeadBlend& b = ped.headBlend;
        Rgb c = mixRgb(tone(b.skin[0]), tone(b.skin[1]), std::isfinite(b.skinMix) ? b.skinMix : 0);
        return mixRgb(c, tone(b.skin[2]), std::isfinite(b.thirdMix) ? b.thirdMix : 0);
    }
    return pick(kSkinTones, static_cast<int>(hashOf(ped.model, 1) % 12));
}

// Negative drawables and textures are clamped to 0 here, unlike furLook. For example h % 24 of 5
// with drawable 2 gives base 5 + 14 = 19.
ItemLook itemLook(std::uint32_t model, int slot, int drawable, int texture) {
    const std::uint32_t h = hashOf(model, static_cast<std::uint32_t>(slot));
    const int d = std::clamp(drawable, 0, kMaxLookIndex), t = std::clamp(texture, 0, kMaxLookIndex);
    ItemLook look;
    const int base = static_cast<int>(h % 24) + d * 7; // the next drawable is always another colour
    look.base = pick(kClothing, base);
    // The accent lands 1 to 23 entries after the base in a 24-entry table, so it is never the base
    // entry itself; the texture moves it 5 entries per step.
    look.accent =
        pick(kClothing, base + 1 + static_cast<int>(((h >> 8) % 23 + static_cast<unsigned>(t) * 5) % 23));
    look.pattern = (t + static_cast<int>((h >> 16) % 6)) % 6;
    // Style is the drawable plus a 0..5 offset per model and slot, so the shape choices of
    // different slots do not all change in step.
    look.style = d + static_cast<int>((h >> 24) % 6);
    return look;
}

const char* weaponGroup(std::uint32_t weapon) {
    // The map is built from the weapon data on the first call and reused. If two entries share a
    // hash, the later one wins.
    static const std::unordered_map<std::uint32_t, const char*> groups = [] {
        std::unordered_map<std::uint32_t, const char*> m;
        for (std::size_t i = 0; i < sim::data::kWeaponCount; ++i)
            m[sim::data::kWeapons[i].hash] = sim::data::kWeapons[i].category;
        return m;
    }();
    auto it = groups.find(weapon);
    return it == groups.end() ? "" : it->second;
}

FigureKind figureKind(const sim::World& world, const sim::Ped& ped) {
    const std::string name = lowerName(world, ped.model);
    if (!ped.human) {
        // Animals are known only by exact lower-case names with the a_c_ prefix; any other
        // non-human model is drawn with four legs.
        for (const char* bird : {"chickenhawk", "cormorant", "crow", "hen", "pigeon", "seagull"})
            if (name == std::string("a_c_") + bird) return FigureKind::Bird;
        for (const char* swimmer :
             {"dolphin", "fish", "humpback", "killerwhale", "sharkhammer", "sharktiger", "stingray"})
            if (name == std::string("a_c_") + swimmer) return FigureKind::Swimmer;
        return FigureKind::FourLegged;
    }
    return isFemaleName(name) ? FigureKind::Female : FigureKind::Male;
}

// For humans, overlays 0..9 all share the face box and overlays 10..12 get the body boxes. Animals
// fill only figure, face, component 0 and component 4, leaving every other box at its default.
FigureLayout figureLayout(FigureKind kind, int width, int height) {
    const Place p = placeOf(width, height);
    FigureLayout l;
    l.kind = kind;
    switch (kind) {
    case FigureKind::Male:
    case FigureKind::Female:
        l.figure = p.box(-152, 96, 250, 620);
        l.face = p.box(kHumanFace);
        for (std::size_t i = 0; i < 12; ++i) l.component[i] = p.box(kHumanComponents[i]);
        for (std::size_t i = 0; i < 10; ++i) l.prop[i] = p.box(kHumanProps[i]);
        for (std::size_t i = 0; i < 10; ++i) l.overlay[i] = l.face;
        for (std::size_t i = 0; i < 3; ++i) l.overlay[10 + i] = p.box(kBodyOverlays[i]);
        for (std::size_t i = 0; i < 6; ++i) l.tattooZone[i] = p.box(kTattooZones[i]);
        l.weapon = p.box(kWeapon);
        break;
    default: {
        const AnimalBoxes& b = animalBoxes(kind);
        l.figure = p.box(b.figure);
        l.face = p.box(b.face);
        l.component[0] = p.box(b.body);
        l.component[4] = p.box(b.limbs);
        break;
    }
    }
    return l;
}

// With no rendering camera or no player ped the default view is returned with closeUp left unset.
// Otherwise the view is marked close-up, and it is hidden when the head does not project or falls
// more than a picture's width or height outside the picture.
FigureView figureView(const sim::World& world, int width, int height) {
    FigureView view;
    const sim::ScriptCamera* camera = world.renderingCamera();
    const auto it = world.peds.find(world.playerPed);
    if (camera == nullptr || it == world.peds.end()) return view;
    view.closeUp = true;
    float x = 0, y = 0, pictureMetres = 0;
    if (!world.seenAt(*camera, world.boneCoords(it->second, kHeadBone), x, y, pictureMetres) ||
        !(pictureMetres > 0) || x < -1 || x > 2 || y < -1 || y > 2) {
        view.hidden = true;
        return view;
    }
    const Place place = placeOf(width, height);
    // With height 720 and a picture 2 m high at the head, pixels per unit = 720 / 2 / 420 ≈ 0.857;
    // at u 1 the design is scaled by 0.857.
    const double pixelsPerUnit = height / static_cast<double>(pictureMetres) / kHeadUnitsPerMetre;
    view.scale = pixelsPerUnit / place.u;
    // The offset puts the design's head anchor, already placed and scaled, exactly on the head's
    // projected point.
    view.dx = x * width - view.scale * place.x(kHeadAnchor.first);
    view.dy = y * height - view.scale * place.y(kHeadAnchor.second);
    return view;
}

Box seenBox(const FigureView& view, const Box& box) {
    // Empty boxes stay empty, so unused slots are not moved to the view's offset.
    if (box.empty()) return box;
    return {box.x * view.scale + view.dx, box.y * view.scale + view.dy, box.w * view.scale,
            box.h * view.scale};
}

FigureLayout figureLayoutSeen(const sim::World& world, int width, int height) {
    const auto it = world.peds.find(world.playerPed);
    // Without a player ped the human layout is used; figureView then leaves the view at its
    // defaults.
    FigureLayout l = figureLayout(it == world.peds.end() ? FigureKind::Male : figureKind(world, it->second),
                                  width, height);
    const FigureView view = figureView(world, width, height);
    // A hidden figure reports no boxes at all, only its kind, so nothing off screen can be hit.
    if (view.hidden) {
        FigureLayout none;
        none.kind = l.kind;
        return none;
    }
    for (Box* b : {&l.figure, &l.face, &l.weapon}) *b = seenBox(view, *b);
    for (Box& b : l.component) b = seenBox(view, b);
    for (Box& b : l.prop) b = seenBox(view, b);
    for (Box& b : l.overlay) b = seenBox(view, b);
    for (Box& b : l.tattooZone) b = seenBox(view, b);
    return l;
}

Box headAndShoulders(int width, int height) {
    // As tall as a standing figure is for its width, the head a little above the middle.
    const double h = 300, w = h * 250 / 620;
    return placeOf(width, height).box(kHeadAnchor.first - w / 2, kHeadAnchor.second - h * 0.45, w, h);
}

// drawFigure and figureLayoutSeen apply the same figureView, so the drawn parts and the reported
// boxes line up.
void drawFigure(cairo_t* cr, const sim::World& world, int width, int height) {
    const auto it = world.peds.find(world.playerPed);
    if (it == world.peds.end()) return;
    const FigureView view = figureView(world, width, height);
    if (view.hidden) return;
    const sim::Ped& ped = it->second;
    const Place place = placeOf(width, height);
    const Pen pen{cr, place};
    const FigureKind kind = figureKind(world, ped);
    cairo_save(cr);
    // The view's transform is applied before anything is drawn, so every design coordinate below
    // is first placed and then moved to where the camera sees the head.
    cairo_translate(cr, view.dx, view.dy);
    cairo_scale(cr, view.scale, view.scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shadow on the ground.
    pen.ellipse(0, 704, kind == FigureKind::Swimmer ? 90 : 100, 8);
    pen.fill(Rgb{}, 0.35);
    if (kind == FigureKind::Male || kind == FigureKind::Female) {
        Human human{pen,
                    world,
                    ped,
                    kind == FigureKind::Female,
                    isFreemodeName(lowerName(world, ped.model)),
                    skinTone(world, ped)};
        human.draw();
    } else {
        drawAnimal(pen, ped, kind);
    }
    cairo_restore(cr);
}

} // namespace play
