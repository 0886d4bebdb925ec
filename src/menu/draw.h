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

void drawMenuLine(const char* text, float width, float marginY, float top, float left, float offsetX,
                  bool centred, std::uint32_t textColour, float scale, int font, std::uint32_t boxColour);
void drawMenuItem(const char* text, float marginY, float top, float left, std::uint32_t textColour,
                  std::uint32_t boxColour);
void drawPageHeader(const char* text);
void drawNameGrid(int selected, float left, float top, const SaveNameList& names);
void drawEditorCell(const char* text, int row, int column, float originX, float originY, bool highlighted);

} // namespace vestora
