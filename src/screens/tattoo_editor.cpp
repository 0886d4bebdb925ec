// "Tattoos": fifteen slots, one tattoo of the zone's list in each, put on the ped after every step.
#include "screens/tattoo_editor.h"

#include "common/stepping.h"
#include "menu/editor_grid.h"

#include "catalog/tattoo_catalog.h"
#include "look/tattoo_apply.h"
#include "menu/draw.h"
#include "screens/category_screens.h"

namespace vestora {
namespace {

constexpr int kRows = 15; // slot 15 (hair) has no row

// The zone's name stands on its first slot only.
constexpr const char* kRowLabels[kRows] = {
    "Torso",       " ",        " ", " ",         " ", " ",        " ",         " ",
    "Face & Neck", "Left Arm", " ", "Right Arm", " ", "Left Leg", "Right Leg",
};

} // namespace

void stepTattoo(MenuAction action, Appearance& appearance, MenuCursor& cursor, int kind) {
    const int slot = cursor.yOf(MenuMode::Editor);
    if (slot < 0 || slot >= kRows) return;
    const int zone = tattooSlotZone(slot);
    const int n = tattooCount(kind, zone);
    TattooSlot& tattoo = appearance.tattoos[static_cast<std::size_t>(slot)];
    if (action != MenuAction::Up && action != MenuAction::Down) return;
    // Cycles none (-1), the zone's tattoos, none.
    tattoo.overlay = stepping::wrapped(action == MenuAction::Up, tattoo.overlay, -1, std::int64_t{n} - 1);
    tattoo.collection = tattooCollectionOf(kind, zone, tattoo.overlay);
}

void handleTattooKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int kind) {
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    switch (action) {
    case MenuAction::Select: grid::selectNext(cursor, kRows); break; // on to "Weapon"
    case MenuAction::Back:                                           // onto "Clothing"
        grid::backOrPrevious(cursor, landingRowBefore(cursor.yOf(MenuMode::Categories), kind));
        break;
    case MenuAction::Left: grid::leftOrLeave(cursor); break;
    case MenuAction::Right: grid::nextColumn(cursor, 2); break;
    case MenuAction::Up:
    case MenuAction::Down:
        if (column != 0) {
            stepTattoo(action, appearance, cursor, kind);
            // Every step puts the whole list on again: the game cannot take off a single tattoo.
            applyTattoos(appearance, kind);
        } else {
            grid::moveRow(action, cursor, kRows);
        }
        break;
    case MenuAction::None:
    case MenuAction::Find:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

void drawTattooScreen(MenuMode mode, int column, int row, float originX, float originY, int kind,
                      const Appearance& appearance) {
    const bool editing = mode == MenuMode::Editor;
    for (int r = 0; r < kRows; ++r) {
        drawEditorCell(kRowLabels[r], r, 0, originX, originY, editing && row == r && column == 0);
        const std::int32_t overlay = appearance.tattoos[static_cast<std::size_t>(r)].overlay;
        const int n = tattooCount(kind, tattooSlotZone(r));
        const bool highlighted = editing && row == r && column == 1;
        if (overlay < 0)
            drawEditorCell(" ", r, 1, originX, originY, highlighted);
        else if (n == 0)
            drawEditorCell("None", r, 1, originX, originY, highlighted);
        else
            drawEditorCell(counterLabel("", stepping::saturated(std::int64_t{overlay} + 1), n).text, r, 1,
                           originX, originY, highlighted);
    }
}

} // namespace vestora
