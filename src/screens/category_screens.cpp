/*
 * Keeps one constant table of category screens per model group and answers the menu's questions
 * from it. Each entry pairs a label index, a draw adapter, a key adapter, a row count and a
 * landing row. The adapters turn a ScreenView, or the shared key signature, into each editor's own
 * call. categoriesOf picks the table from the row's pedKind. The lookups go through
 * categoryScreen, whose null outside the table becomes a default (label 8, landing row 0, false)
 * rather than a read past its end.
 */
#include "screens/category_screens.h"

#include "catalog/ped_catalog.h"
#include "screens/clothing_editor.h"
#include "screens/face_detail_editor.h"
#include "screens/face_editor.h"
#include "screens/tattoo_editor.h"
#include "screens/weapon_editor.h"

#include <iterator>

namespace vestora {

// Indexed by CategoryScreen::label, not by list position: a protagonist's list shows labels 0, 3,
// 5, 6 and 7, a freemode list 1, 2, 4, 5, 6 and 7. Entry 8 is the blank shown past a list's end.
const char* const categoryLabels[9] = {"Face",     "Base Face", "Face Shape", "Hair", "Face Detail",
                                       "Clothing", "Tattoos",   "Weapon",     ""};

namespace {

// [SECTION] Each screen's draw and key handler in the table's one shape.

using View = const ScreenView&;

// The grid editors take the Editor-mode column and row as plain numbers; the slot panels and
// clothing lists get the whole cursor instead.
int editorColumn(View v) {
    return v.cursor.xOf(MenuMode::Editor);
}
int editorRow(View v) {
    return v.cursor.yOf(MenuMode::Editor);
}

void drawBaseFace(View v) {
    drawBaseFaceScreen(v.mode, editorColumn(v), editorRow(v), v.left, v.top, v.appearance);
}
void drawFaceShape(View v) {
    drawFaceShapeScreen(v.mode, editorColumn(v), editorRow(v), v.left, v.top, v.appearance);
}
void drawFaceDetail(View v) {
    drawFaceDetailScreen(v.mode, editorColumn(v), editorRow(v), v.left, v.top, v.row, v.appearance);
}
void drawFacePanel(View v) {
    drawSlotPanel(v.mode, v.cursor, v.left, v.top, 0, false, v.appearance);
}
void drawHairPanel(View v) {
    drawSlotPanel(v.mode, v.cursor, v.left, v.top, 1, false, v.appearance);
}
void drawProtagonistFacePanel(View v) {
    drawSlotPanel(v.mode, v.cursor, v.left, v.top, 0, true, v.appearance);
}
void drawProtagonistHairPanel(View v) {
    drawSlotPanel(v.mode, v.cursor, v.left, v.top, 1, true, v.appearance);
}
void drawClothing(View v) {
    drawClothingList(v.mode, v.cursor, v.left, v.top, false, false, v.appearance);
}
void drawFreemodeClothing(View v) {
    drawClothingList(v.mode, v.cursor, v.left, v.top, true, false, v.appearance);
}
void drawProtagonistClothing(View v) {
    drawClothingList(v.mode, v.cursor, v.left, v.top, false, true, v.appearance);
}
void drawTattoos(View v) {
    drawTattooScreen(v.mode, editorColumn(v), editorRow(v), v.left, v.top, v.row, v.appearance);
}
void drawWeapon(View v) {
    drawWeaponScreen(v.mode, editorColumn(v), editorRow(v), v.left, v.top, v.appearance, v.weaponState);
}

// The key adapters drop the arguments their editor does not take, so all of them fit the one
// handleKey pointer type; only weaponKey passes the weapon state on.
void baseFaceKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int, WeaponEntry&) {
    handleBaseFaceKey(action, appearance, cursor);
}
void faceShapeKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int, WeaponEntry&) {
    handleFaceShapeKey(action, appearance, cursor);
}
void faceDetailKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row, WeaponEntry&) {
    handleFaceDetailKey(action, appearance, cursor, row);
}
void facePanelKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int, WeaponEntry&) {
    handleSlotPanelKey(action, appearance, 0, cursor);
}
void hairPanelKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int, WeaponEntry&) {
    handleSlotPanelKey(action, appearance, 1, cursor);
}
void clothingKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row, WeaponEntry&) {
    handleClothingKey(action, appearance, cursor, row);
}
void tattooKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row, WeaponEntry&) {
    handleTattooKey(action, appearance, cursor, row);
}
void weaponKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row, WeaponEntry& state) {
    handleWeaponKey(action, appearance, cursor, row, state);
}

// [SECTION] The tables: label, draw, keys, rows, landing row.

constexpr int kClothingRows = 14;
constexpr int kTattooRows = 15;
// Not the last row: Back from the weapon lands on line 13 of Tattoos as it would on Clothing.
constexpr int kTattooLandingRow = 13;

constexpr CategoryScreen kFacePanel{0, drawFacePanel, facePanelKey, 1, 0};
constexpr CategoryScreen kHairPanel{3, drawHairPanel, hairPanelKey, 1, 0};
// 14 list rows, numbered 0 to 13, so Back lands on row 13.
constexpr CategoryScreen kClothing{5, drawClothing, clothingKey, kClothingRows, kClothingRows - 1};
// 0 rows because the weapon editor keeps its own grid. Its landing row is never read, since the
// weapon comes last in every table that lists it.
constexpr CategoryScreen kWeapon{7, drawWeapon, weaponKey, 0, 0};

constexpr CategoryScreen kTattoos{6, drawTattoos, tattooKey, kTattooRows, kTattooLandingRow};
constexpr CategoryScreen kBaseFace{1, drawBaseFace, baseFaceKey, 4, 3};
// Lands on the last feature row, so Back from Face Detail's first row returns to the bottom of
// Face Shape.
constexpr CategoryScreen kFaceShape{2, drawFaceShape, faceShapeKey, kFaceFeatures, kFaceFeatures - 1};
constexpr CategoryScreen kFreemodeClothing{5, drawFreemodeClothing, clothingKey, kClothingRows,
                                           kClothingRows - 1};

// Own drawers for the protagonist labels and slot order, but shared key adapters:
// handleClothingKey tells the groups apart from the catalogue row itself.
constexpr CategoryScreen kProtagonistScreens[] = {
    {0, drawProtagonistFacePanel, facePanelKey, 1, 0},
    {3, drawProtagonistHairPanel, hairPanelKey, 1, 0},
    {5, drawProtagonistClothing, clothingKey, kClothingRows, kClothingRows - 1},
    kTattoos,
    kWeapon,
};
// Face Detail has a row more for the male character (chest hair).
constexpr CategoryScreen kFreemodeFemaleScreens[] = {
    kBaseFace, kFaceShape, {4, drawFaceDetail, faceDetailKey, 13, 12}, kFreemodeClothing, kTattoos, kWeapon,
};
// Example: Back from the first row of a male model's Clothing (position 3) lands on row 13 of Face
// Detail, a female's on row 12.
constexpr CategoryScreen kFreemodeMaleScreens[] = {
    kBaseFace, kFaceShape, {4, drawFaceDetail, faceDetailKey, 14, 13}, kFreemodeClothing, kTattoos, kWeapon,
};
constexpr CategoryScreen kAnimalScreens[] = {kFacePanel, kHairPanel, kClothing};
constexpr CategoryScreen kOtherScreens[] = {kFacePanel, kHairPanel, kClothing, kWeapon};

template <std::size_t N> constexpr CategoryList listOf(const CategoryScreen (&screens)[N]) {
    return {screens, static_cast<int>(N)};
}

} // namespace

// PedKind::Human leaves the switch and gets the other humans' table.
CategoryList categoriesOf(int row) {
    switch (pedKind(row)) {
    case PedKind::Protagonist: return listOf(kProtagonistScreens);
    case PedKind::FreemodeFemale: return listOf(kFreemodeFemaleScreens);
    case PedKind::FreemodeMale: return listOf(kFreemodeMaleScreens);
    case PedKind::Animal: return listOf(kAnimalScreens);
    case PedKind::Human: break;
    }
    return listOf(kOtherScreens);
}

int categoryCount(int row) {
    return categoriesOf(row).count;
}

// Checked against the chosen list, so -1 (landingRowBefore at the first category) and positions
// past the end both give null.
const CategoryScreen* categoryScreen(int position, int row) {
    const CategoryList list = categoriesOf(row);
    return position >= 0 && position < list.count ? &list.screens[position] : nullptr;
}

int categoryLabelIndex(int position, int row) {
    const CategoryScreen* screen = categoryScreen(position, row);
    return screen != nullptr ? screen->label : 8;
}

int landingRowBefore(int position, int row) {
    const CategoryScreen* screen = categoryScreen(position - 1, row);
    return screen != nullptr ? screen->landingRow : 0;
}

bool isFaceCategory(int position, int row) {
    const CategoryScreen* screen = categoryScreen(position, row);
    if (screen == nullptr) return false;
    // Labels 0 to 4 are the face and hair categories; only these two groups get the close-up.
    const PedKind kind = pedKind(row);
    // Animals and other humans also list Face and Hair panels under labels 0 and 3, but they are
    // left out here, so those panels get no close-up.
    const bool faceGroup =
        kind == PedKind::Protagonist || kind == PedKind::FreemodeFemale || kind == PedKind::FreemodeMale;
    return faceGroup && screen->label <= 4;
}

// Matched by key handler: no other entry uses weaponKey, so whichever position holds kWeapon is
// found.
bool isWeaponCategory(int position, int row) {
    const CategoryScreen* screen = categoryScreen(position, row);
    return screen != nullptr && screen->handleKey == kWeapon.handleKey;
}

} // namespace vestora
