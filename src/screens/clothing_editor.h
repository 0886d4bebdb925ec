/*
 * Declares the clothing editors used by the Face and Hair panels and by the Clothing list. It
 * covers the label tables, indexed by list position, and the game's drawable and texture counts
 * per slot. It also declares the map from list position to slot for each model group, the steppers
 * that change a slot and apply it at once, and the draw and key entry points that the category
 * tables call.
 */
#pragma once
// Drawable and texture of every clothing slot: the Face and Hair panels and the Clothing list.
#include "look/appearance.h"
#include "menu/menu_state.h"

namespace vestora {

extern const char* const slotLabelsOther[16];
extern const char* const slotLabelsProtagonist[16];
extern const char* const slotLabelsFreemode[16];

int drawableCount(int slot);
int textureCount(int slot, int drawable);
int clothingRowSlot(int position, bool freemode, bool protagonist);
void stepDrawable(MenuAction action, Appearance& appearance, int slot);
void stepTexture(MenuAction action, Appearance& appearance, int slot);
void handleSlotPanelKey(MenuAction action, Appearance& appearance, int category, MenuCursor& cursor);
void handleClothingKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row);
void drawSlotPanel(MenuMode mode, const MenuCursor& cursor, float left, float top, int category,
                   bool protagonist, const Appearance& appearance);
void drawClothingList(MenuMode mode, const MenuCursor& cursor, float left, float top, bool freemode,
                      bool protagonist, const Appearance& appearance);

} // namespace vestora
