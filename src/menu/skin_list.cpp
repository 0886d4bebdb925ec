/*
 * Pages through the ped catalogue for the menu's skin list, with the page in the SkinList cursor's
 * x and the line in its y. stepPage and the Up and Down keys bound the line with skinPageLines,
 * and Select hands row page * 20 + line to pickSkin.
 */
#include "menu/skin_list.h"

#include "menu/draw.h"
#include "peds/ped_catalog.h"
#include "peds/skin_switch.h"

namespace vestora {

int skinPageLines(int row) {
    const unsigned r = static_cast<unsigned>(row);
    if (r <= 19u) return 5;
    if (r >= 680u && r <= 699u) return 1;
    if (r >= 720u && r <= 739u) return 6;
    return kSkinPageRows;
}

void drawSkinList(int page, int line, float left, float top) {
    char header[64] = "";
    appendText(header, sizeof header, "Page ");
    appendText(header, sizeof header, formatInt(page + 1).text);
    appendText(header, sizeof header, " of ");
    appendText(header, sizeof header, formatInt(kSkinPages).text);
    drawPageHeader(header);
    for (int i = 0; i < kSkinPageRows; ++i) {
        const int row = page * kSkinPageRows + i;
        const char* name = pedDisplayName(row);
        char text[96] = "";
        ColourPair colours = kNormalColours;
        // The selected line is drawn even when its name is empty, so the cursor stays visible;
        // other blank rows are skipped but keep their 22-unit slot.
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

void stepPage(MenuAction action, MenuCursor& cursor) {
    std::int32_t& page = cursor.xOf(MenuMode::SkinList);
    std::int32_t& line = cursor.yOf(MenuMode::SkinList);
    if (action == MenuAction::Left) {
        // Wraps both ways: Left from page 0 goes to 36, Right from 36 to 0.
        if (page == 0) page = kSkinPages;
        --page;
    } else if (action == MenuAction::Right) {
        ++page;
        if (page == kSkinPages) page = 0;
    }
    const int lines = skinPageLines(page * kSkinPageRows + line);
    if (line >= lines) line = lines - 1;
}

void handleSkinListKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                       WeaponEntry& weaponState, std::uint32_t& returnModel, bool& restorePending,
                       WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB) {
    std::int32_t& page = cursor.xOf(MenuMode::SkinList);
    std::int32_t& line = cursor.yOf(MenuMode::SkinList);
    switch (action) {
    case MenuAction::Select:
        pickSkin(appearance, page * kSkinPageRows + line, weaponState, returnModel, restorePending, snapshotA,
                 snapshotB);
        cursor.yOf(MenuMode::Categories) = 0;
        cursor.xOf(MenuMode::Categories) = 0;
        menuMode = MenuMode::Categories;
        break;
    case MenuAction::Back: menuMode = MenuMode::MainBar; break;
    case MenuAction::Left:
    case MenuAction::Right: stepPage(action, cursor); break;
    case MenuAction::Up: {
        const int lines = skinPageLines(page * kSkinPageRows + line);
        if (line <= 0) line = lines;
        --line;
        break;
    }
    case MenuAction::Down: {
        const int lines = skinPageLines(page * kSkinPageRows + line);
        ++line;
        if (line >= lines) line = 0;
        break;
    }
    case MenuAction::None: break;
    }
}

} // namespace vestora
