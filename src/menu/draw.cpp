#include "menu/draw.h"

#include "host/natives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace vestora {

namespace {

void splitColour(std::uint32_t colour, int rgba[4]) {
    rgba[0] = static_cast<int>((colour >> 24) & 0xFF);
    rgba[1] = static_cast<int>((colour >> 16) & 0xFF);
    rgba[2] = static_cast<int>((colour >> 8) & 0xFF);
    rgba[3] = static_cast<int>(colour & 0xFF);
}

// The game draws text slightly below the requested point; this lifts it back onto the box's margin.
constexpr float kTextLift = 0.00278f;

constexpr float kWidest = 16.0f / 9.0f;

// The page header: a black box at the top of the screen, its text 3 pixels in.
constexpr float kHeaderLeft = 150;
constexpr float kHeaderInset = 3;
constexpr float kHeaderWidth = 100;
constexpr float kHeaderScale = 0.5f;
constexpr int kHeaderFont = 1;
// The four items of the main bar: no header is wider.
constexpr float kMenuWidth = 812;
// The game does not tell a text's width. A letter of the heading font at text scale 1 is taken as this many
// pixels of the 1280-pixel canvas, a little wider than the game draws most letters, so the box holds them.
constexpr float kHeadingLetterWidth = 20;

// The same for a letter of the menu's font (0).
constexpr float kMenuLetterWidth = 34;
// A menu item: its width and text scale; the grids' cells are items, 204 pixels apart.
constexpr float kItemWidth = 200;
constexpr float kItemScale = 0.35f;
constexpr float kGridStep = 204;
constexpr int kGridColumns = 5;
constexpr float kGridRowStep = 34;

// The scale of the area every line is drawn in; 1 outside an open menu's frame.
float areaScale = 1.0f;

// A horizontal screen fraction in the centred area.
float inArea(float x) {
    return 0.5f + (x - 0.5f) * areaScale;
}

} // namespace

float menuAreaScale(float aspect) {
    if (!std::isfinite(aspect) || aspect < 1.0f || aspect > 8.0f) return 1.0f;
    if (aspect <= kWidest * 1.01f) return 1.0f;
    return kWidest / aspect;
}

MenuArea::MenuArea(float scale) : previous_(areaScale) {
    areaScale = scale;
}

MenuArea::~MenuArea() {
    areaScale = previous_;
}

void drawMenuLine(const char* text, float width, float marginY, float top, float left, float offsetX,
                  bool centred, std::uint32_t textColour, float scale, int font, std::uint32_t boxColour) {
    int screenW = 0;
    int screenH = 0;
    GRAPHICS::GET_SCREEN_RESOLUTION(&screenW, &screenH);
    // A game that reports no size would make every fraction infinite; treat it as one pixel.
    const float w = screenW > 0 ? static_cast<float>(screenW) : 1.0f;
    const float h = screenH > 0 ? static_cast<float>(screenH) : 1.0f;
    const float fw = width / w;
    const float fm = marginY / h;
    const float ft = top / h;
    const float fl = left / w;
    float fx = offsetX / w;

    int text4[4];
    splitColour(textColour, text4);
    UI::SET_TEXT_FONT(font);
    UI::SET_TEXT_SCALE(0.0f, scale);
    UI::SET_TEXT_COLOUR(text4[0], text4[1], text4[2], text4[3]);
    UI::SET_TEXT_CENTRE(centred);
    if (centred) fx += fw / 2;
    UI::SET_TEXT_DROPSHADOW(0, 0, 0, 0, 0);
    UI::SET_TEXT_EDGE(0, 0, 0, 0, 0);

    float tx = fl + fx;
    float boxX = fl + fw / 2;
    float boxW = fw;
    // At scale 1 nothing is computed, so a 16:9 screen gets exactly the values it always got.
    if (areaScale != 1.0f) {
        tx = inArea(tx);
        boxX = inArea(boxX);
        boxW = fw * areaScale;
    }
    const float ty = ft + fm - kTextLift;
    // Names come from files: a '~' in one would be read as a formatting code.
    char plain[2 * kMaxTextComponent + 1];
    if (text != nullptr && std::strchr(text, '~') != nullptr) text = withoutCodes(text, plain, sizeof plain);
    // The game keeps only the start of a longer component: cut it here, at a whole letter.
    char cut[kMaxTextComponent + 1];
    if (text != nullptr && std::memchr(text, '\0', sizeof cut) == nullptr) {
        fitText(text, kMaxTextComponent, cut, sizeof cut);
        text = cut;
    }
    UI::_SET_TEXT_ENTRY("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING(text);
    UI::_DRAW_TEXT(tx, ty);

    // The game forgets the text style once the text is drawn: the count needs its font and scale again.
    UI::SET_TEXT_FONT(font);
    UI::SET_TEXT_SCALE(0.0f, scale);
    UI::_BEGIN_TEXT_LINE_COUNT("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING(text);
    const int lines = UI::_GET_TEXT_LINE_COUNT(tx, ty);
    const float lineHeight = UI::_GET_TEXT_LINE_HEIGHT(scale, 0);
    const float boxH = static_cast<float>(lines) * lineHeight + 2 * fm;

    int box4[4];
    splitColour(boxColour, box4);
    GRAPHICS::DRAW_RECT(boxX, ft + boxH / 2, boxW, boxH, box4[0], box4[1], box4[2], box4[3]);
}

void drawMenuItem(const char* text, float marginY, float top, float left, std::uint32_t textColour,
                  std::uint32_t boxColour) {
    drawMenuLine(text, kItemWidth, marginY, top, left, 0, true, textColour, kItemScale, 0, boxColour);
}

int menuItemLetters() {
    return static_cast<int>(kItemWidth / (kMenuLetterWidth * kItemScale));
}

void drawWholeName(const char* name, float left, float top) {
    constexpr float kWidth = kGridStep * kGridColumns - (kGridStep - kItemWidth);
    constexpr float kInset = 3;
    constexpr int kLineLetters = static_cast<int>((kWidth - 2 * kInset) / (kMenuLetterWidth * kItemScale));
    // A listed name has at most 255 bytes, twice that with its '~' shown: six lines of whole letters hold it.
    char plain[512];
    withoutCodes(name, plain, sizeof plain);
    constexpr int kMostLines = 6;
    std::size_t lengths[kMostLines];
    int lines = 0;
    for (std::size_t at = 0; plain[at] != '\0' && lines < kMostLines; ++lines) {
        lengths[lines] = leadingBytes(plain + at, kLineLetters, kMaxTextComponent);
        if (lengths[lines] == 0) break;
        at += lengths[lines];
    }
    const char* piece = plain;
    for (int k = 0; k < lines; ++k) {
        char line[kMaxTextComponent + 1];
        std::memcpy(line, piece, lengths[k]);
        line[lengths[k]] = '\0';
        piece += lengths[k];
        drawMenuLine(line, kWidth, 5, top - kGridRowStep * static_cast<float>(lines - k), left, kInset, false,
                     kHeadingColours.text, kItemScale, 0, kHeadingColours.box);
    }
}

void drawPageHeader(const char* text) {
    drawMenuLine(text, kHeaderWidth, 3, 0, kHeaderLeft, kHeaderInset, false, kHeadingColours.text,
                 kHeaderScale, kHeaderFont, kHeadingColours.box);
}

void drawFittedHeader(const char* text) {
    constexpr float kLetter = kHeadingLetterWidth * kHeaderScale;
    constexpr int kMostLetters = static_cast<int>((kMenuWidth - 2 * kHeaderInset) / kLetter);
    char shown[kMaxTextComponent + 1];
    const int letters = fitText(text, kMostLetters, shown, sizeof shown);
    const float width = std::max(kHeaderWidth, 2 * kHeaderInset + kLetter * static_cast<float>(letters));
    drawMenuLine(shown, width, 3, 0, kHeaderLeft, kHeaderInset, false, kHeadingColours.text, kHeaderScale,
                 kHeaderFont, kHeadingColours.box);
}

void drawKeyboardTitle(const char* title) {
    drawMenuLine(title, 400, 3, 250, 440, 0, true, kHeadingColours.text, 0.5f, 1, kHeadingColours.box);
}

void drawNameGrid(int selected, float left, float top, const SaveNameList& names) {
    const char* texts[kSaveSlots];
    for (int i = 0; i < kSaveSlots; ++i) texts[i] = names[static_cast<std::size_t>(i)].data();
    drawNameGrid(selected, left, top, texts);
}

void drawNameGrid(int selected, float left, float top, const char* const (&names)[kSaveSlots]) {
    for (int i = 0; i < kSaveSlots; ++i) {
        const int column = i / 5;
        const int row = i % 5;
        const ColourPair& colours = i == selected ? kHighlightColours : kNormalColours;
        drawMenuItem(names[i], 5, top + kGridRowStep * static_cast<float>(row),
                     left + kGridStep * static_cast<float>(column), colours.text, colours.box);
    }
}

void drawEditorCell(const char* text, int row, int column, float originX, float originY, bool highlighted) {
    const ColourPair& colours = highlighted ? kHighlightColours : kNormalColours;
    drawMenuLine(text, 110, 2, originY + 22.0f * static_cast<float>(row),
                 originX + 114.0f * static_cast<float>(column), 3, false, colours.text, 0.35f, 0,
                 colours.box);
}

} // namespace vestora
