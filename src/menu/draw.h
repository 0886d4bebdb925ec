#pragma once
// Drawing primitives: every menu element is a text line inside a filled box, positioned in screen pixels.
#include "common/text.h"
#include "host/notification.h"
#include "menu/menu_state.h"
#include "storage/save_slots.h"

#include <cstdint>

namespace vestora {

struct ColourPair {
    std::uint32_t text; // 0xRRGGBBAA
    std::uint32_t box;
};
inline constexpr ColourPair kHighlightColours{0x000000FF, 0xF2DAF2FF};
inline constexpr ColourPair kNormalColours{0xFFFFFFFF, 0x5F465FFF};
inline constexpr ColourPair kHeadingColours{0xFFFFFFFF, 0x000000FF};

// Horizontal scale of the menu's area on a screen of that aspect ratio. Up to 16:9 (and within 1 % of it) it
// is exactly 1: the menu is drawn over the whole width. On a wider screen it is (16 / 9) / aspect, so the
// menu keeps its 16:9 shape in the middle (on three monitors, the middle one). A ratio that is not a finite
// number from 1 to 8 counts as 16:9.
float menuAreaScale(float aspect);

// While it lives, every menu line is drawn in the centred area of that scale: horizontal positions move
// towards the screen's middle and widths shrink by it; vertical values, text scale and fonts stay.
class MenuArea {
  public:
    explicit MenuArea(float scale);
    ~MenuArea();
    MenuArea(const MenuArea&) = delete;
    MenuArea& operator=(const MenuArea&) = delete;

  private:
    float previous_;
};

void drawMenuLine(const char* text, float width, float marginY, float top, float left, float offsetX,
                  bool centred, std::uint32_t textColour, float scale, int font, std::uint32_t boxColour);
void drawMenuItem(const char* text, float marginY, float top, float left, std::uint32_t textColour,
                  std::uint32_t boxColour);
void drawPageHeader(const char* text);
// The title of the game's on-screen keyboard, drawn just above it in the middle of the screen: the keyboard
// shows a title only for a text label of the game's own.
void drawKeyboardTitle(const char* title);
// The page header's place and style with a box as wide as its text: at least the page header's, at most the
// menu's width; a longer text is cut at a whole letter and ends in "...".
void drawFittedHeader(const char* text);
// Letters of a name that fit in a menu item (a grid's cell), by the estimate of the widest letters.
int menuItemLetters();
// A name too long for its cell, whole above the grid whose top-left is (left, top): as many lines as it
// takes.
void drawWholeName(const char* name, float left, float top);
void drawNameGrid(int selected, float left, float top, const SaveNameList& names);
// The same grid of any 25 names (the look files' pages).
void drawNameGrid(int selected, float left, float top, const char* const (&names)[kSaveSlots]);
void drawEditorCell(const char* text, int row, int column, float originX, float originY, bool highlighted);

} // namespace vestora
