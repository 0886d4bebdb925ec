#pragma once
// Drawing primitives: every menu element is a text line inside a filled box, positioned in screen pixels.
#include "menu/menu_state.h"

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
void showNotification(const char* text);

// Small text formatting into a caller's buffer, so nothing allocates per frame.
struct NumberText {
    char text[64];
    const char* c_str() const { return text; }
};
NumberText formatInt(std::int32_t value);
NumberText formatUint(std::uint32_t value);

struct LabelText {
    char text[160];
    const char* c_str() const { return text; }
};
// prefix + formatInt(value) + " of " + formatInt(count)
LabelText counterLabel(const char* prefix, std::int32_t value, std::int32_t count);
// Appends src to dst (capacity size), cutting at the end of the buffer; returns dst.
char* appendText(char* dst, int size, const char* src);

} // namespace vestora
