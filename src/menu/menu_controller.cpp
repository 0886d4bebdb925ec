/*
 * Runs the in-game menu: runMenu sets up one opening's state, then loops frame by frame, drawing
 * the whole menu, polling one action and acting on it at most once per interval. Each action goes
 * to the handler for the current menuMode. The player's ped decides which categories are listed:
 * groupOf sorts its catalogue row into a group, and categoriesOf, drawEditorScreen and
 * handleEditorKey must agree on each group's category positions. menuMode is a global that the
 * handlers here and the grid moves change, and runMenu resets it on each opening.
 */
#include "menu/menu_controller.h"

#include "appearance/clothing_editor.h"
#include "appearance/face_detail_editor.h"
#include "appearance/face_editor.h"
#include "host/keyboard.h"
#include "host/natives.h"
#include "host/script_host.h"
#include "menu/draw.h"
#include "menu/skin_list.h"
#include "peds/ped_catalog.h"
#include "storage/storage.h"
#include "tattoos/tattoo_editor.h"
#include "weapons/weapon_editor.h"

namespace vestora {

// Shared with the editor grid moves, which set it to leave an editor; runMenu sets it back to
// MainBar each time the menu opens.
MenuMode menuMode = MenuMode::MainBar;

// Entry 0 is never drawn: drawMainBar puts the current skin's label in its place.
const char* const mainBarLabels[4] = {"", "Pick Skin", "Save", "Load"};
// The empty last entry (index 8) is what categoryLabelIndex returns for a position outside a
// group's list, so a stray cursor draws a blank label instead of reading past the array.
const char* const categoryLabels[9] = {"Face",     "Base Face", "Face Shape", "Hair", "Face Detail",
                                       "Clothing", "Tattoos",   "Weapon",     ""};

namespace {

// The shortest gap between two acted-on actions; a held direction repeats at this pace.
constexpr std::uint32_t kActionIntervalMs = 200;

enum class RowGroup { Protagonist, Freemode, Animal, Other };

// The unsigned cast makes a negative row (a model outside the catalogue) huge, so it passes every
// range test and ends as Other unless the game says it is an animal. For example, row -1 with
// animal false gives 4294967295, which is above 725, so Other. The animal flag counts only for
// negative rows.
RowGroup groupOf(int row, bool animal) {
    const unsigned r = static_cast<unsigned>(row);
    if (row < 0 && animal) return RowGroup::Animal;
    if (r <= 2u) return RowGroup::Protagonist;
    if (r <= 4u) return RowGroup::Freemode;
    if (r >= 700u && r <= 725u) return RowGroup::Animal;
    return RowGroup::Other;
}

// Label indexes of each group's categories, in list order.
constexpr int kProtagonistCategories[] = {0, 3, 5, 6, 7};
// Positions in these lists must match the case numbers in drawEditorScreen and handleEditorKey.
// For example, Freemode position 2 is label 4 (Face Detail), and case 2 of the Freemode switches
// is the face detail screen.
constexpr int kFreemodeCategories[] = {1, 2, 4, 5, 6, 7};
constexpr int kAnimalCategories[] = {0, 3, 5};
constexpr int kOtherCategories[] = {0, 3, 5, 7};

// count must equal the length of the array labels points to; categoriesOf pairs them by hand.
struct CategoryList {
    const int* labels;
    int count;
};

CategoryList categoriesOf(int row, bool animal) {
    switch (groupOf(row, animal)) {
    case RowGroup::Protagonist: return {kProtagonistCategories, 5};
    case RowGroup::Freemode: return {kFreemodeCategories, 6};
    case RowGroup::Animal: return {kAnimalCategories, 3};
    case RowGroup::Other: break;
    }
    // Reached for Other, and for any value outside the enum.
    return {kOtherCategories, 4};
}

// Gives the player control back however the menu loop ends: closed, or left by an exception on its way to
// the script loop's guard.
struct ControlReturn {
    ControlReturn() = default;
    ControlReturn(const ControlReturn&) = delete;
    ControlReturn& operator=(const ControlReturn&) = delete;
    ~ControlReturn() {
        try {
            // Runs after every exit from runMenu, because the guard is built just after control is
            // taken away.
            setPlayerControl(PLAYER::PLAYER_ID(), true, 0);
        } catch (...) {
            // Nothing may leave a destructor; the guard above hears of the first failure.
        }
    }
};

// Asks control group 2 whether either of two control ids is down. Directions are read while held,
// not on release, so they repeat.
bool held(int first, int second) {
    return CONTROLS::IS_CONTROL_PRESSED(2, first) || CONTROLS::IS_CONTROL_PRESSED(2, second);
}

// The four items wrap at both ends. Select on item 0 (the skin label) does nothing, and items 2
// and 3 both open the save/load grid. Back only flags closing, which ends the loop in runMenu.
void handleMainBarKey(MenuAction action, MenuCursor& cursor, bool& closing) {
    std::int32_t& item = cursor.xOf(MenuMode::MainBar);
    switch (action) {
    case MenuAction::Select:
        if (item == 1) menuMode = MenuMode::SkinList;
        if (item == 2 || item == 3) menuMode = MenuMode::SaveLoad;
        break;
    case MenuAction::Back: closing = true; break;
    case MenuAction::Left: item = item <= 0 ? 3 : item - 1; break;
    case MenuAction::Right: item = item >= 3 ? 0 : item + 1; break;
    default: break;
    }
}

} // namespace

int categoryCount(int row, bool animal) {
    return categoriesOf(row, animal).count;
}

// Out of range gives 8, the blank label.
int categoryLabelIndex(int position, int row, bool animal) {
    const CategoryList list = categoriesOf(row, animal);
    if (position < 0 || position >= list.count) return 8;
    return list.labels[position];
}

// Only one action per poll, in this order of priority: Right, Up, Left, Down, then the Back and
// Select releases. So with Right and Up both held, Right wins.
MenuAction pollMenuAction() {
    if (held(35, 190)) return MenuAction::Right;
    if (held(32, 188)) return MenuAction::Up;
    if (held(189, 34)) return MenuAction::Left;
    if (held(187, 33)) return MenuAction::Down;
    if (CONTROLS::IS_CONTROL_JUST_RELEASED(2, 177)) return MenuAction::Back;
    if (CONTROLS::IS_CONTROL_JUST_RELEASED(2, 18)) return MenuAction::Select;
    return MenuAction::None;
}

void setPlayerControl(Player player, bool enabled, int flags) {
    PLAYER::SET_PLAYER_CONTROL(player, enabled, flags);
}

// Items are 200 pixels wide and 204 apart. The highlight shows only while the bar itself has
// focus.
void drawMainBar(int selected, float left, float top, const char* skinLabel) {
    for (int i = 0; i < 4; ++i) {
        const bool highlighted = menuMode == MenuMode::MainBar && i == selected;
        const ColourPair colours = highlighted ? kHighlightColours : kNormalColours;
        drawMenuItem(i == 0 ? skinLabel : mainBarLabels[i], 2, top, left + 204.0f * static_cast<float>(i),
                     colours.text, colours.box);
    }
}

// Rows are 22 pixels apart, and the first one sits a row below top.
void drawCategories(const MenuCursor& cursor, float left, float top, int row, const Appearance& appearance,
                    const WeaponEntry& weaponState, bool animal) {
    const int selected = cursor.yOf(MenuMode::Categories);
    const int count = categoryCount(row, animal);
    for (int i = 0; i < count; ++i) {
        const bool highlighted = menuMode == MenuMode::Categories && i == selected;
        const ColourPair colours = highlighted ? kHighlightColours : kNormalColours;
        drawMenuLine(categoryLabels[categoryLabelIndex(i, row, animal)], 110, 2,
                     top + 22.0f * static_cast<float>(i + 1), left, 3, false, colours.text, 0.35f, 0,
                     colours.box);
    }
    // The selected category's screen sits beside the list, its first row level with the category.
    drawEditorScreen(menuMode, cursor, left + 114, top + 22.0f * static_cast<float>(selected + 1), row,
                     appearance, weaponState, animal);
}

// The inner case numbers are positions in the group's category list, not label indexes.
void drawEditorScreen(MenuMode mode, const MenuCursor& cursor, float left, float top, int row,
                      const Appearance& appearance, const WeaponEntry& weaponState, bool animal) {
    const int category = cursor.yOf(MenuMode::Categories);
    const int column = cursor.xOf(MenuMode::Editor);
    const int line = cursor.yOf(MenuMode::Editor);
    switch (groupOf(row, animal)) {
    case RowGroup::Freemode:
        switch (category) {
        case 0: drawBaseFaceScreen(mode, column, line, left, top, appearance); break;
        case 1: drawFaceShapeScreen(mode, column, line, left, top, appearance); break;
        case 2: drawFaceDetailScreen(mode, column, line, left, top, row, appearance); break;
        case 3: drawClothingList(mode, cursor, left, top, true, false, appearance); break;
        case 4: drawTattooScreen(mode, column, line, left, top, row, appearance); break;
        case 5: drawWeaponScreen(mode, column, line, left, top, appearance, weaponState); break;
        default: break;
        }
        break;
    case RowGroup::Protagonist:
        switch (category) {
        case 0:
        case 1: drawSlotPanel(mode, cursor, left, top, category, true, appearance); break;
        case 2: drawClothingList(mode, cursor, left, top, false, true, appearance); break;
        case 3: drawTattooScreen(mode, column, line, left, top, row, appearance); break;
        case 4: drawWeaponScreen(mode, column, line, left, top, appearance, weaponState); break;
        default: break;
        }
        break;
    case RowGroup::Animal:
    case RowGroup::Other:
        switch (category) {
        case 0:
        case 1: drawSlotPanel(mode, cursor, left, top, category, false, appearance); break;
        case 2: drawClothingList(mode, cursor, left, top, false, false, appearance); break;
        case 3: drawWeaponScreen(mode, column, line, left, top, appearance, weaponState); break;
        default: break;
        }
        break;
    }
}

// The dispatch must stay the same as drawEditorScreen's, so a key acts on the screen that is
// drawn.
void handleEditorKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row,
                     WeaponEntry& weaponState, bool animal) {
    const int category = cursor.yOf(MenuMode::Categories);
    switch (groupOf(row, animal)) {
    case RowGroup::Freemode:
        switch (category) {
        case 0: handleBaseFaceKey(action, appearance, cursor); break;
        case 1: handleFaceShapeKey(action, appearance, cursor); break;
        case 2: handleFaceDetailKey(action, appearance, cursor, row); break;
        case 3: handleClothingKey(action, appearance, cursor, row); break;
        case 4: handleTattooKey(action, appearance, cursor, row); break;
        case 5: handleWeaponKey(action, appearance, cursor, row, weaponState); break;
        default: break;
        }
        break;
    case RowGroup::Protagonist:
        switch (category) {
        case 0:
        case 1: handleSlotPanelKey(action, appearance, category, cursor); break;
        case 2: handleClothingKey(action, appearance, cursor, row); break;
        case 3: handleTattooKey(action, appearance, cursor, row); break;
        case 4: handleWeaponKey(action, appearance, cursor, row, weaponState); break;
        default: break;
        }
        break;
    case RowGroup::Animal:
    case RowGroup::Other:
        switch (category) {
        case 0:
        case 1: handleSlotPanelKey(action, appearance, category, cursor); break;
        case 2: handleClothingKey(action, appearance, cursor, row); break;
        case 3: handleWeaponKey(action, appearance, cursor, row, weaponState); break;
        default: break;
        }
        break;
    }
}

// Select or Right opens the editor on the label column, first row. Up and Down wrap: with 3
// categories, Up from 0 goes to 2.
void handleCategoriesKey(MenuAction action, MenuCursor& cursor, int row, bool animal) {
    std::int32_t& category = cursor.yOf(MenuMode::Categories);
    const int count = categoryCount(row, animal);
    switch (action) {
    case MenuAction::Select:
    case MenuAction::Right:
        menuMode = MenuMode::Editor;
        cursor.xOf(MenuMode::Editor) = 0;
        cursor.yOf(MenuMode::Editor) = 0;
        break;
    case MenuAction::Back: menuMode = MenuMode::SkinList; break;
    case MenuAction::Up: category = category <= 0 ? count - 1 : category - 1; break;
    case MenuAction::Down: category = category >= count - 1 ? 0 : category + 1; break;
    default: break;
    }
}

void drawMenuFrame(const MenuOpening& opening, const Appearance& appearance) {
    const MenuCursor& cursor = opening.cursor;
    const float screenWidth = opening.screenWidth;
    drawMenuLine(opening.title, 250, 3, 0, 0, 3, false, kHeadingColours.text, 0.6f, 1, kHeadingColours.box);
    // 4 items times 204 pixels, less the last 4-pixel gap, make 812; half of that is 406, so the
    // bar is centred.
    drawMainBar(cursor.xOf(MenuMode::MainBar), screenWidth * 0.5f - 406, 41, opening.skinLabel);
    if (menuMode == MenuMode::SaveLoad) {
        // The index y + 5x matches drawNameGrid, which lays out 5 rows per column (column i / 5,
        // row i % 5).
        drawNameGrid(cursor.yOf(MenuMode::SaveLoad) + 5 * cursor.xOf(MenuMode::SaveLoad),
                     (screenWidth - 1016) * 0.5f, (opening.screenHeight - 110) * 0.5f, opening.saveNames);
    }
    if (menuMode == MenuMode::SkinList) {
        drawSkinList(cursor.xOf(MenuMode::SkinList), cursor.yOf(MenuMode::SkinList), screenWidth * 0.5f - 202,
                     63, opening.addons);
    }
    if (menuMode == MenuMode::Categories || menuMode == MenuMode::Editor)
        drawCategories(cursor, screenWidth * 0.5f - 112, 63, opening.row, appearance, opening.weaponState,
                       opening.animal);
}

// A negative row means the model is not in the catalogue. Only then is an add-on label looked up
// and the game asked about animal, so catalogue peds keep the group their row gives.
void followModel(MenuOpening& opening, const Appearance& appearance) {
    opening.row = catalogIndex(appearance.model);
    opening.skinLabel = pedDisplayName(opening.row);
    opening.animal = false;
    if (opening.row >= 0) return;
    // Outside the catalogue: an add-on ped shows its name, and the game tells a human from an animal.
    if (const AddonPed* addon = findAddonPed(opening.addons, appearance.model))
        opening.skinLabel = addon->label;
    opening.animal = !PED::IS_PED_HUMAN(PLAYER::PLAYER_PED_ID());
}

void runMenu(std::int32_t& settingsStatus, std::uint32_t& returnModel, bool& restorePending,
             Appearance& appearance, WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB,
             std::int32_t hotkey, PadCombo heldCombo) {
    // State of this opening; all of it is gone when the menu closes.
    MenuOpening opening;
    MenuCursor& cursor = opening.cursor;
    WeaponEntry& weaponState = opening.weaponState;
    int& row = opening.row;
    // The title text is built up piece by piece, bounded by the buffer's size.
    appendText(opening.title, sizeof opening.title, "Vestora ");
    appendText(opening.title, sizeof opening.title, "v2.1");

    menuMode = MenuMode::MainBar;
    convertOldSaves(settingsStatus);
    // If the resolution call leaves these values as they are, the menu lays out for 1280 by 720.
    int width = 1280;
    int height = 720;
    GRAPHICS::GET_SCREEN_RESOLUTION(&width, &height);
    opening.screenWidth = static_cast<float>(width);
    opening.screenHeight = static_cast<float>(height);
    readSaveNames(opening.saveNames);
    readAddonPeds(opening.addons);
    // Control is taken before the guard is built, so whatever happens after this, the guard hands
    // control back.
    setPlayerControl(PLAYER::PLAYER_ID(), false, 256);
    const ControlReturn controlReturn;
    // The record is refreshed from the player before anything is drawn. Its catalogue row picks
    // the category group, and the held weapon is read into weaponState.
    row = refreshFromPlayer(appearance);
    captureWeapon(appearance, PLAYER::PLAYER_PED_ID(), weaponState);
    followModel(opening, appearance);

    // The buttons of the opening combination drive menu controls too (D-pad Right is Right, A is Select):
    // nothing counts until all of them are let go, the frame of the last release included.
    bool openingHeld = heldCombo.buttons != 0;
    bool closing = false;
    while (!closing) {
        // The deadline is fixed before polling starts, so even the first press waits. For example,
        // Right pressed at once is acted on only when the tick passes +200 ms, and only if Right
        // is still held then.
        const std::uint32_t actionDue = host::tickCount() + kActionIntervalMs;
        MenuAction action = MenuAction::None;
        do {
            drawMenuFrame(opening, appearance);
            action = pollMenuAction();
            // The hotkey's release closes or backs out like Back, and it overrides whatever else
            // was polled.
            if (takeKeyRelease(hotkey)) action = MenuAction::Back;
            if (openingHeld) {
                openingHeld = padComboTouched(heldCombo);
                // The combination's buttons are also menu controls, so nothing they do counts
                // until they are let go.
                action = MenuAction::None;
            }
            // Gives the game one frame; without it the loop would never let the game move on.
            host::scriptWait(0);
            // Anything polled before the interval has run out is dropped, releases included.
        } while (action == MenuAction::None || host::tickCount() < actionDue);

        switch (menuMode) {
        case MenuMode::MainBar: handleMainBarKey(action, cursor, closing); break;
        case MenuMode::SaveLoad: {
            const int result = handleSaveLoadKey(action, appearance, cursor, weaponState, returnModel,
                                                 restorePending, snapshotA, snapshotB);
            // Result 1 re-reads the names shown in the grid; result 2 means the record's model may
            // differ now, so the label, row and animal flag follow it.
            if (result == 1) readSaveNames(opening.saveNames);
            if (result == 2) followModel(opening, appearance);
            break;
        }
        case MenuMode::SkinList:
            handleSkinListKey(action, appearance, cursor, weaponState, returnModel, restorePending, snapshotA,
                              snapshotB, opening.addons);
            // Select may have put a new model on the player, so the label, row and animal flag are
            // worked out again.
            if (action == MenuAction::Select) followModel(opening, appearance);
            break;
        case MenuMode::Categories: handleCategoriesKey(action, cursor, row, opening.animal); break;
        case MenuMode::Editor:
            handleEditorKey(action, appearance, cursor, row, weaponState, opening.animal);
            // A value step was put on the ped: the record describes it.
            if (action == MenuAction::Up || action == MenuAction::Down)
                rememberPed(appearance, PLAYER::PLAYER_PED_ID());
            break;
        }
    }
}

} // namespace vestora
