#include "screens/skin_list.h"

#include "catalog/ped_catalog.h"
#include "common/stepping.h"
#include "look/skin_switch.h"
#include "menu/draw.h"

namespace vestora {

int skinPageCount(int addonCount) {
    return kSkinPages + (addonCount + kSkinPageRows - 1) / kSkinPageRows;
}

int skinPageLines(int row, int addonCount) {
    if (row < kFirstAddonRow) return catalogPageLines(row);
    const int pageStart = kFirstAddonRow + (row - kFirstAddonRow) / kSkinPageRows * kSkinPageRows;
    const int left = kFirstAddonRow + addonCount - pageStart;
    if (left > 0 && left < kSkinPageRows) return left;
    return kSkinPageRows;
}

namespace {

const char* rowName(int row, const AddonPedList& addons) {
    const int addon = row - kFirstAddonRow;
    if (addon < 0) return pedDisplayName(row);
    return addon < addons.count ? addons[addon].label : "";
}

} // namespace

void drawSkinList(int page, int line, float left, float top, const AddonPedList& addons) {
    char header[64] = "";
    appendText(header, sizeof header, "Page ");
    appendText(header, sizeof header, formatInt(page + 1).text);
    appendText(header, sizeof header, " of ");
    appendText(header, sizeof header, formatInt(skinPageCount(addons.count)).text);
    drawPageHeader(header);
    for (int i = 0; i < kSkinPageRows; ++i) {
        const int row = page * kSkinPageRows + i;
        const char* name = rowName(row, addons);
        char text[96] = "";
        ColourPair colours = kNormalColours;
        if (i == line) {
            appendText(text, sizeof text, "< ");
            appendText(text, sizeof text, name);
            appendText(text, sizeof text, " >");
            colours = kHighlightColours;
        } else if (name[0] == '\0') {
            continue;
        } else {
            appendText(text, sizeof text, name);
        }
        drawMenuLine(text, 200, 2, top + 22.0f * static_cast<float>(i), left, 3, false, colours.text, 0.35f,
                     0, colours.box);
    }
}

void stepPage(MenuAction action, MenuCursor& cursor, int addonCount) {
    std::int32_t& page = cursor.xOf(MenuMode::SkinList);
    std::int32_t& line = cursor.yOf(MenuMode::SkinList);
    if (action == MenuAction::Left || action == MenuAction::Right)
        page = stepping::wrapped(action == MenuAction::Right, page, 0, skinPageCount(addonCount) - 1);
    const int lines = skinPageLines(page * kSkinPageRows + line, addonCount);
    if (line >= lines) line = lines - 1;
}

void handleSkinListKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                       WeaponEntry& weaponState, std::uint32_t& returnModel, bool& restorePending,
                       WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB, const AddonPedList& addons) {
    std::int32_t& page = cursor.xOf(MenuMode::SkinList);
    std::int32_t& line = cursor.yOf(MenuMode::SkinList);
    const int row = page * kSkinPageRows + line;
    switch (action) {
    case MenuAction::Select:
        if (row >= kFirstAddonRow) {
            // An add-on the game refuses leaves the player, the record and the list as they were.
            const int addon = row - kFirstAddonRow;
            if (addon >= addons.count || !pickAddonPed(appearance, addons[addon].model, weaponState,
                                                       returnModel, restorePending, snapshotA, snapshotB))
                break;
        } else {
            pickSkin(appearance, row, weaponState, returnModel, restorePending, snapshotA, snapshotB);
        }
        cursor.yOf(MenuMode::Categories) = 0;
        cursor.xOf(MenuMode::Categories) = 0;
        menuMode = MenuMode::Categories;
        break;
    case MenuAction::Back: menuMode = MenuMode::MainBar; break;
    case MenuAction::Left:
    case MenuAction::Right: stepPage(action, cursor, addons.count); break;
    case MenuAction::Up:
    case MenuAction::Down:
        line = stepping::wrapped(action == MenuAction::Down, line, 0, skinPageLines(row, addons.count) - 1);
        break;
    case MenuAction::None: break;
    }
}

} // namespace vestora
