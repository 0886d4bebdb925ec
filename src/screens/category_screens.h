#pragma once
// The category screens of each model group: the list the player picks a category from, and the editor that
// draws beside it and takes its keys. One constant table per group, read by the menu controller for the
// labels, the drawing and the keys, and by the editors for their neighbours' rows.
#include "catalog/weapon_catalog.h"
#include "look/appearance.h"
#include "menu/menu_state.h"

namespace vestora {

extern const char* const categoryLabels[9]; // index 8 is the empty label

// What a screen draws from: where, for which model row, and the values.
struct ScreenView {
    MenuMode mode;
    const MenuCursor& cursor;
    float left;
    float top;
    int row; // catalogue row of the model
    const Appearance& appearance;
    const WeaponEntry& weaponState;
};

struct CategoryScreen {
    int label; // index into categoryLabels
    void (*draw)(const ScreenView& view);
    void (*handleKey)(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row,
                      WeaponEntry& weaponState);
    int rows;       // rows of the screen's grid; 0 where the weapon decides
    int landingRow; // where Back from the next category's first row lands
};

struct CategoryList {
    const CategoryScreen* screens;
    int count;
};

// The categories of the model in catalogue row `row`: -1 outside the catalogue gets the list of other humans,
// kOutsideAnimalRow (an animal outside it) the animals'.
CategoryList categoriesOf(int row);
int categoryCount(int row);
// Label index of category `position`; 8 (the empty label) past the end of the row's list.
int categoryLabelIndex(int position, int row);
// The screen of category `position`, or null outside the list.
const CategoryScreen* categoryScreen(int position, int row);
// The landing row of the category before `position`: where Back from a screen's first row goes.
int landingRowBefore(int position, int row);
// Whether category `position` edits the face, so its editor brings the camera to it: Base Face, Face Shape
// and Face Detail of the freemode characters, Face and Hair of the protagonists.
bool isFaceCategory(int position, int row);
// Whether category `position` is the weapon editor.
bool isWeaponCategory(int position, int row);

} // namespace vestora
