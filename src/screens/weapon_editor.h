#pragma once
// "Weapon": pick a weapon, try it or keep it, fit components, choose its tint.
#include "catalog/weapon_catalog.h"
#include "look/appearance.h"
#include "menu/menu_state.h"

namespace vestora {

void handleWeaponKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row,
                     WeaponEntry& state);
void drawWeaponScreen(MenuMode mode, int column, int line, float left, float top,
                      const Appearance& appearance, const WeaponEntry& state);
void editWeaponValue(MenuAction action, Appearance& appearance, MenuCursor& cursor, WeaponEntry& state);
void stepWeapon(MenuAction action, Appearance& appearance, WeaponEntry& state);
void stepTint(MenuAction action, Appearance& appearance, WeaponEntry& state);
void toggleComponent(Appearance& appearance, const WeaponEntry& state, int k, bool on);

} // namespace vestora
