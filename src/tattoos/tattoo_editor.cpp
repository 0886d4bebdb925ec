// "Tattoos": fifteen slots, one tattoo of the zone's list in each, put on the ped after every step.
#include "tattoos/tattoo_editor.h"

#include "menu/draw.h"
#include "tattoos/tattoo_catalog.h"

namespace vestora {
namespace {

// Rows match tattoo slots 0 to 14 one to one.
constexpr int kRows = 15; // slot 15 (hair) has no row

// The zone's name stands on its first slot only.
constexpr const char* kRowLabels[kRows] = {
    "Torso",       " ",        " ", " ",         " ", " ",        " ",         " ",
    "Face & Neck", "Left Arm", " ", "Right Arm", " ", "Left Leg", "Right Leg",
};

} // namespace

// Steps the row's tattoo through -1 (none) and the zone's n tattoos. Up runs -1, 0, ..., n-1 and
// back to -1, and Down runs the other way. With n=3, Up from 2 gives -1 and Down from -1 gives 2.
// With n=0 both keys leave -1.
void stepTattoo(MenuAction action, Appearance& appearance, MenuCursor& cursor, int kind) {
    const int slot = cursor.yOf(MenuMode::Editor);
    // A cursor row outside the fifteen rows changes nothing.
    if (slot < 0 || slot >= kRows) return;
    const int zone = tattooSlotZone(slot);
    const int n = tattooCount(kind, zone);
    TattooSlot& tattoo = appearance.tattoos[static_cast<std::size_t>(slot)];
    if (action == MenuAction::Up) {
        ++tattoo.overlay;
        if (tattoo.overlay >= n) tattoo.overlay = -1;
    } else if (action == MenuAction::Down) {
        if (tattoo.overlay < 0) tattoo.overlay = n;
        --tattoo.overlay;
    } else {
        return;
    }
    // The collection is looked up again for the new overlay so that the pair match.
    tattoo.collection = tattooCollectionOf(kind, zone, tattoo.overlay);
}

// Column 0 holds the row labels and column 1 the tattoos.
void handleTattooKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int kind) {
    std::int32_t& row = cursor.yOf(MenuMode::Editor);
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    switch (action) {
    // Select moves down a row onto its tattoo. From the last row it moves the category cursor on
    // one and starts again at row 0.
    case MenuAction::Select:
        if (row < kRows - 1) {
            ++row;
        } else {
            cursor.yOf(MenuMode::Categories) += 1; // on to "Weapon"
            row = 0;
        }
        column = 1;
        break;
    case MenuAction::Back:
        // Back from the label column leaves for the categories. From a tattoo it goes up a row and
        // onto that row's tattoo.
        if (column == 0) {
            menuMode = MenuMode::Categories;
        } else if (row > 0) {
            --row;
            column = 1;
        } else {
            cursor.yOf(MenuMode::Categories) -= 1; // back to "Clothing", its last row
            row = 13;
            column = 1;
        }
        break;
    case MenuAction::Left:
        // Left goes to the labels, and from the labels leaves the editor.
        if (column != 0)
            column = 0;
        else
            menuMode = MenuMode::Categories;
        break;
    case MenuAction::Right: column = column == 0 ? 1 : 0; break;
    case MenuAction::Up:
    case MenuAction::Down:
        // In the tattoo column Up and Down change the tattoo. In the label column they move
        // between rows, wrapping from 0 to 14 and from 14 to 0.
        if (column != 0) {
            stepTattoo(action, appearance, cursor, kind);
            // Every step puts the whole list on again: the game cannot take off a single tattoo.
            applyTattoos(appearance, kind);
        } else if (action == MenuAction::Up) {
            row = row <= 0 ? kRows - 1 : row - 1;
        } else {
            row = row >= kRows - 1 ? 0 : row + 1;
        }
        break;
    case MenuAction::None: break;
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
        // The tests run in order. No tattoo shows a blank, an empty zone list shows "None", and
        // any other tattoo shows its number counted from 1 over the count, so overlay 2 of 7 gives
        // counterLabel with 3 and 7.
        if (overlay < 0)
            drawEditorCell(" ", r, 1, originX, originY, highlighted);
        else if (n == 0)
            drawEditorCell("None", r, 1, originX, originY, highlighted);
        else
            drawEditorCell(counterLabel("", overlay + 1, n).text, r, 1, originX, originY, highlighted);
    }
}

} // namespace vestora
