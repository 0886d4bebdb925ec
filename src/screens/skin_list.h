#pragma once
// The skin list: the ped catalogue twenty rows to a page, picking a row, and finding rows by name.
#include "catalog/ped_catalog.h"
#include "look/addon_peds.h"
#include "look/appearance.h"
#include "look/skin_switch.h"
#include "menu/menu_state.h"

#include <array>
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
inline constexpr int kSkinRows = kFirstAddonRow + kMaxAddonPeds; // the most rows the full list can have

// ---- Find: the rows whose names hold every word the player typed, shown in place of the full list.
inline constexpr int kFindMaxLength = 32; // characters the on-screen keyboard takes
inline constexpr int kFindTextSize = 160; // bytes kept of the typed text: 32 characters of any script

// The found list of one menu opening. While it is shown the full list keeps its page and line in the
// cursor; Back or the menu's closing ends it.
struct SkinFind {
    bool shown = false;
    char text[kFindTextSize] = ""; // the words as typed, without the blanks at both ends
    int count = 0;                 // rows found, at least one while shown
    int page = 0;
    int line = 0;
    std::array<std::int16_t, kSkinRows> rows{}; // rows of the full list, in its order
};

// Whether every blank-separated word of text occurs, in any case, in the row's shown name or its model name
// (each word in either). Empty rows, and rows past the add-ons, never match.
bool skinRowMatches(int row, const char* text, const AddonPedList& addons);

enum class FindOutcome { Ended, Found, NothingFound };
// A confirmed find text: blanks only end the found list; otherwise the rows that match replace it and it
// opens on its first line. When nothing matches, it stays as it was.
FindOutcome applyFind(SkinFind& find, const char* typed, const AddonPedList& addons);
int foundPageCount(int count);
int foundPageLines(int page, int count);
// The row of the full list under the found list's cursor.
int foundRow(const SkinFind& find);

void drawSkinList(int page, int line, float left, float top, const AddonPedList& addons);
void drawFoundList(const SkinFind& find, float left, float top, const AddonPedList& addons);
// Acts on one action in the skin list: the found list while one is shown, else the full list.
void handleSkinListKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                       WeaponEntry& weaponState, SwitchState& switching, const AddonPedList& addons,
                       SkinFind& find);
void stepPage(MenuAction action, MenuCursor& cursor, int addonCount);

} // namespace vestora
