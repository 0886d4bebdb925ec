#pragma once
// The skin list: the ped catalogue twenty rows to a page, and picking a row.
#include "appearance/appearance.h"
#include "menu/menu_state.h"
#include "weapons/weapon_apply.h"

#include <cstdint>

namespace vestora {

inline constexpr int kSkinPages = 37;
inline constexpr int kSkinPageRows = 20;

// Selectable lines of the page that holds row r (the first, the lone-human and the animal pages are short).
int skinPageLines(int row);
void drawSkinList(int page, int line, float left, float top);
void handleSkinListKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                       WeaponEntry& weaponState, std::uint32_t& returnModel, bool& restorePending,
                       WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB);
void stepPage(MenuAction action, MenuCursor& cursor);

} // namespace vestora
