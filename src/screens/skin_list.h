#pragma once
// The skin list: the ped catalogue twenty rows to a page, and picking a row.
#include "catalog/ped_catalog.h"
#include "look/addon_peds.h"
#include "look/appearance.h"
#include "look/weapon_apply.h"
#include "menu/menu_state.h"

#include <cstdint>

namespace vestora {

inline constexpr int kSkinPages =
    kCatalogPages; // the catalogue's pages; add-on peds follow on pages of their own
inline constexpr int kSkinPageRows = kCatalogPageRows;
inline constexpr int kFirstAddonRow = kSkinPages * kSkinPageRows; // row of the first add-on ped

// The catalogue's pages and one page for every twenty add-on peds (or part of twenty).
int skinPageCount(int addonCount);
// Selectable lines of the page that holds row r (the first, the lone-human and the animal pages are short,
// and so is the last add-on page).
int skinPageLines(int row, int addonCount);
void drawSkinList(int page, int line, float left, float top, const AddonPedList& addons);
void handleSkinListKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                       WeaponEntry& weaponState, std::uint32_t& returnModel, bool& restorePending,
                       WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB, const AddonPedList& addons);
void stepPage(MenuAction action, MenuCursor& cursor, int addonCount);

} // namespace vestora
