#pragma once
// "Tattoos": one tattoo per slot, fifteen slots grouped by body zone.
#include "look/appearance.h"
#include "menu/menu_state.h"

namespace vestora {

void handleTattooKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int kind);
void stepTattoo(MenuAction action, Appearance& appearance, MenuCursor& cursor, int kind);
void drawTattooScreen(MenuMode mode, int column, int row, float originX, float originY, int kind,
                      const Appearance& appearance);

} // namespace vestora
