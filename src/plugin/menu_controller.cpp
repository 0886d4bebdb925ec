#include "plugin/menu_controller.h"

#include "catalog/ped_catalog.h"
#include "common/stepping.h"
#include "common/version.h"
#include "host/keyboard.h"
#include "host/natives.h"
#include "host/script_host.h"
#include "look/weapon_apply.h"
#include "menu/draw.h"
#include "menu/face_camera.h"
#include "screens/category_screens.h"
#include "screens/save_load.h"
#include "screens/skin_list.h"
#include "storage/look_format.h"
#include "storage/storage.h"

#include <optional>

namespace vestora {

MenuMode menuMode = MenuMode::MainBar;

const char* const mainBarLabels[kMainBarItems] = {"", "Pick Skin", "Save", "Load"};

namespace {

constexpr std::int32_t kActionIntervalMs = 200;

// The weapon editor gave a weapon for trying only; the player's once the editor ends any other way than Back.
std::uint32_t weaponOnTrial(const MenuOpening& opening, const Appearance& appearance) {
    const bool trying = menuMode == MenuMode::Editor &&
                        isWeaponCategory(opening.cursor.yOf(MenuMode::Categories), opening.row) &&
                        opening.weaponState.dropOnLeave == 1 && appearance.weapon != kUnarmedHash;
    return trying ? appearance.weapon : 0;
}

// Gives the player control back however the menu loop ends: closed, or left by an exception on its way to
// the script loop's guard. While a cut-scene plays, control is the scene's (whatever closed the menu): the
// script loop gives it back once the scene is over. The record says which, for a script after a reload.
class ControlReturn {
  public:
    explicit ControlReturn(ScriptRecord& record) : record_(record) {}
    ControlReturn(const ControlReturn&) = delete;
    ControlReturn& operator=(const ControlReturn&) = delete;
    ~ControlReturn() {
        try {
            takeBackTriedWeapon(record_);
            if (!CUTSCENE::IS_CUTSCENE_PLAYING()) {
                setPlayerControl(PLAYER::PLAYER_ID(), true, 0);
                record_.menuOpen = false;
            }
            keepRecord(record_);
        } catch (...) {
            // Nothing may leave a destructor; the guard above hears of the first failure.
        }
    }

  private:
    ScriptRecord& record_;
};

// Controls the menu's own buttons and keys also drive in the game, which would act behind the menu: the pause
// menu (Escape, Start), the character wheel and the phone (D-pad Down and Up), the weapon and radio wheels,
// talking, context actions, detonating and throwing (the D-pad's sides), the HUD's extra pages, the phone's
// own keys and the weapon wheel on LB. None is a control the menu reads.
constexpr int kBlockedControls[] = {
    14, 15, 19, 20,  27,  37,  42,  43,  46,  47,  48,  51,  52,  54,
    58, 74, 85, 172, 173, 174, 175, 176, 199, 200, 261, 262, 344,
};

void blockGameControls() {
    for (int control : kBlockedControls) PAD::DISABLE_CONTROL_ACTION(2, control, true);
}

// True once the game's timer has reached due; the difference survives the timer's wrap.
bool timerReached(std::int32_t due) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(GAMEPLAY::GET_GAME_TIMER()) -
                                     static_cast<std::uint32_t>(due)) >= 0;
}

bool held(int first, int second) {
    return CONTROLS::IS_CONTROL_PRESSED(2, first) || CONTROLS::IS_CONTROL_PRESSED(2, second);
}

void handleMainBarKey(MenuAction action, MenuCursor& cursor, bool& closing) {
    std::int32_t& item = cursor.xOf(MenuMode::MainBar);
    switch (action) {
    case MenuAction::Select:
        if (item == kPickSkinItem) menuMode = MenuMode::SkinList;
        if (item == kSaveItem || item == kLoadItem) menuMode = MenuMode::SaveLoad;
        break;
    case MenuAction::Back: closing = true; break;
    case MenuAction::Left:
    case MenuAction::Right:
        item = stepping::wrapped(action == MenuAction::Right, item, 0, kMainBarItems - 1);
        break;
    default: break;
    }
}

} // namespace

MenuAction pollMenuAction() {
    if (held(35, 190)) return MenuAction::Right;
    if (held(32, 188)) return MenuAction::Up;
    if (held(189, 34)) return MenuAction::Left;
    if (held(187, 33)) return MenuAction::Down;
    if (CONTROLS::IS_CONTROL_JUST_RELEASED(2, 177)) return MenuAction::Back;
    if (CONTROLS::IS_CONTROL_JUST_RELEASED(2, 18)) return MenuAction::Select;
    // FRONTEND_Y: Y on the pad, Tab on the keyboard. Asked in the skin list only, so no other screen's
    // frame changes.
    if (menuMode == MenuMode::SkinList && CONTROLS::IS_CONTROL_JUST_RELEASED(2, 204)) return MenuAction::Find;
    // FRONTEND_RB and FRONTEND_LB: RB and LB on the pad, E and Q on the keyboard. Asked in the save/load grid
    // only, so no other screen's frame changes.
    if (menuMode == MenuMode::SaveLoad && CONTROLS::IS_CONTROL_JUST_RELEASED(2, 206))
        return MenuAction::NextPage;
    if (menuMode == MenuMode::SaveLoad && CONTROLS::IS_CONTROL_JUST_RELEASED(2, 205))
        return MenuAction::PreviousPage;
    return MenuAction::None;
}

void setPlayerControl(Player player, bool enabled, int flags) {
    PLAYER::SET_PLAYER_CONTROL(player, enabled, flags);
}

void takeBackTriedWeapon(ScriptRecord& record) {
    if (record.triedWeapon == 0) return;
    WEAPON::REMOVE_WEAPON_FROM_PED(PLAYER::PLAYER_PED_ID(), record.triedWeapon);
    record.triedWeapon = 0;
}

void drawMainBar(int selected, float left, float top, const char* skinLabel) {
    for (int i = 0; i < kMainBarItems; ++i) {
        const bool highlighted = menuMode == MenuMode::MainBar && i == selected;
        const ColourPair colours = highlighted ? kHighlightColours : kNormalColours;
        drawMenuItem(i == kSkinItem ? skinLabel : mainBarLabels[i], 2, top,
                     left + 204.0f * static_cast<float>(i), colours.text, colours.box);
    }
}

void drawCategories(const MenuCursor& cursor, float left, float top, int row, const Appearance& appearance,
                    const WeaponEntry& weaponState) {
    const int selected = cursor.yOf(MenuMode::Categories);
    const int count = categoryCount(row);
    for (int i = 0; i < count; ++i) {
        const bool highlighted = menuMode == MenuMode::Categories && i == selected;
        const ColourPair colours = highlighted ? kHighlightColours : kNormalColours;
        drawMenuLine(categoryLabels[categoryLabelIndex(i, row)], 110, 2,
                     top + 22.0f * static_cast<float>(i + 1), left, 3, false, colours.text, 0.35f, 0,
                     colours.box);
    }
    // The selected category's screen sits beside the list, its first row level with the category.
    drawEditorScreen(menuMode, cursor, left + 114, top + 22.0f * static_cast<float>(selected + 1), row,
                     appearance, weaponState);
}

void drawEditorScreen(MenuMode mode, const MenuCursor& cursor, float left, float top, int row,
                      const Appearance& appearance, const WeaponEntry& weaponState) {
    const CategoryScreen* screen = categoryScreen(cursor.yOf(MenuMode::Categories), row);
    if (screen != nullptr) screen->draw(ScreenView{mode, cursor, left, top, row, appearance, weaponState});
}

void handleEditorKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row,
                     WeaponEntry& weaponState) {
    const CategoryScreen* screen = categoryScreen(cursor.yOf(MenuMode::Categories), row);
    if (screen != nullptr) screen->handleKey(action, appearance, cursor, row, weaponState);
}

void handleCategoriesKey(MenuAction action, MenuCursor& cursor, int row) {
    std::int32_t& category = cursor.yOf(MenuMode::Categories);
    const int count = categoryCount(row);
    switch (action) {
    case MenuAction::Select:
    case MenuAction::Right:
        menuMode = MenuMode::Editor;
        cursor.xOf(MenuMode::Editor) = 0;
        cursor.yOf(MenuMode::Editor) = 0;
        break;
    case MenuAction::Back: menuMode = MenuMode::SkinList; break;
    case MenuAction::Up:
    case MenuAction::Down:
        category = stepping::wrapped(action == MenuAction::Down, category, 0, count - 1);
        break;
    default: break;
    }
}

void drawMenuFrame(const MenuOpening& opening, const Appearance& appearance) {
    const MenuArea area(opening.areaScale);
    const MenuCursor& cursor = opening.cursor;
    const float screenWidth = opening.screenWidth;
    drawMenuLine(opening.title, 250, 3, 0, 0, 3, false, kHeadingColours.text, 0.6f, 1, kHeadingColours.box);
    drawMainBar(cursor.xOf(MenuMode::MainBar), screenWidth * 0.5f - 406, 41, opening.skinLabel);
    if (menuMode == MenuMode::SaveLoad && opening.looks.page == 0) {
        drawNameGrid(cursor.yOf(MenuMode::SaveLoad) + 5 * cursor.xOf(MenuMode::SaveLoad),
                     (screenWidth - 1016) * 0.5f, (opening.screenHeight - 110) * 0.5f, opening.saveNames);
    } else if (menuMode == MenuMode::SaveLoad) {
        drawLookPage(opening.looks, cursor.yOf(MenuMode::SaveLoad) + 5 * cursor.xOf(MenuMode::SaveLoad),
                     (screenWidth - 1016) * 0.5f, (opening.screenHeight - 110) * 0.5f);
    }
    if (menuMode == MenuMode::SkinList && opening.find.shown)
        drawFoundList(opening.find, screenWidth * 0.5f - 202, 63, opening.addons);
    else if (menuMode == MenuMode::SkinList)
        drawSkinList(cursor.xOf(MenuMode::SkinList), cursor.yOf(MenuMode::SkinList), screenWidth * 0.5f - 202,
                     63, opening.addons);
    if (menuMode == MenuMode::Categories || menuMode == MenuMode::Editor)
        drawCategories(cursor, screenWidth * 0.5f - 112, 63, opening.row, appearance, opening.weaponState);
}

void followModel(MenuOpening& opening, const Appearance& appearance) {
    opening.modelLabel[0] = '\0';
    opening.row = catalogIndex(appearance.model);
    opening.skinLabel = pedDisplayName(opening.row);
    if (opening.row >= 0) return;
    // Outside the catalogue: an add-on ped shows its name, and only the game knows whether it is an animal,
    // which gets an animal's categories.
    if (const AddonPed* addon = findAddonPed(opening.addons, appearance.model)) {
        opening.skinLabel = addon->label;
    } else if (const char* name = lookModelName(appearance)) {
        // An add-on the player installed but did not list, worn from a shared look: its name from the file.
        appendText(opening.modelLabel, sizeof opening.modelLabel, name);
        opening.skinLabel = opening.modelLabel;
    }
    if (!PED::IS_PED_HUMAN(PLAYER::PLAYER_PED_ID())) opening.row = kOutsideAnimalRow;
}

namespace {

// Opening: bring the data file up to date, read the screen and its aspect ratio, the save names and the
// add-on list.
void openMenu(MenuOpening& opening, std::int32_t& settingsStatus) {
    appendText(opening.title, sizeof opening.title, "Vestora ");
    appendText(opening.title, sizeof opening.title, kVersionText);
    menuMode = MenuMode::MainBar;
    convertOldSaves(settingsStatus);
    int width = 1280;
    int height = 720;
    GRAPHICS::GET_SCREEN_RESOLUTION(&width, &height);
    opening.screenWidth = static_cast<float>(width);
    opening.screenHeight = static_cast<float>(height);
    // The resolution is a fixed 1280 x 720 canvas whatever the display; the ratio tells a wide one.
    opening.areaScale = menuAreaScale(GRAPHICS::GET_ASPECT_RATIO(false));
    readSaveNames(opening.saveNames);
    readAddonPeds(opening.addons);
}

// With control taken from the player: the ped into the record.

void readPlayer(MenuOpening& opening, Appearance& appearance) {
    refreshFromPlayer(appearance);
    captureWeapon(appearance, PLAYER::PLAYER_PED_ID(), opening.weaponState);
    followModel(opening, appearance);
}

// Draws frames until an action comes, at most one per interval of game time: anything polled before the
// interval has run out is dropped, releases included. Nothing counts while the opening combination is held.
// Empty when the menu must close for the game: the player is dead or being arrested (the switch back must
// run), or a cut-scene began.
std::optional<MenuAction> waitForAction(const MenuOpening& opening, const Appearance& appearance,
                                        std::int32_t hotkey, bool& openingHeld, const PadCombo& heldCombo,
                                        FaceCamera& camera) {
    const std::int32_t actionDue = GAMEPLAY::GET_GAME_TIMER() + kActionIntervalMs;
    MenuAction action = MenuAction::None;
    do {
        const MenuFrame frame = runMenuFrame(opening, appearance, camera, hotkey);
        if (frame.end != MenuFrame::End::None) return std::nullopt;
        action = frame.action;
        if (openingHeld) {
            openingHeld = padComboTouched(heldCombo);
            action = MenuAction::None;
        }
        host::scriptWait(0);
    } while (action == MenuAction::None || !timerReached(actionDue));
    return action;
}

// Hands the action to the current screen; true when it closes the menu.
bool handleAction(MenuAction action, MenuOpening& opening, Appearance& appearance, SwitchState& switching) {
    MenuCursor& cursor = opening.cursor;
    bool closing = false;
    switch (menuMode) {
    case MenuMode::MainBar:
        handleMainBarKey(action, cursor, closing);
        // A look file copied in while the game runs shows at the next opening of a grid.
        if (menuMode == MenuMode::SaveLoad) openLookPages(opening.looks);
        break;
    case MenuMode::SaveLoad: {
        const SaveLoadResult result = handleSaveLoadKey(action, appearance, cursor, opening.weaponState,
                                                        switching, opening.looks, opening.addons);
        if (result == SaveLoadResult::Saved) readSaveNames(opening.saveNames);
        if (result == SaveLoadResult::LoadAttempted) followModel(opening, appearance);
        break;
    }
    case MenuMode::SkinList:
        handleSkinListKey(action, appearance, cursor, opening.weaponState, switching, opening.addons,
                          opening.find);
        if (action == MenuAction::Select) followModel(opening, appearance);
        break;
    case MenuMode::Categories: handleCategoriesKey(action, cursor, opening.row); break;
    case MenuMode::Editor:
        handleEditorKey(action, appearance, cursor, opening.row, opening.weaponState);
        // A value step was put on the ped: the record describes it.
        if (action == MenuAction::Up || action == MenuAction::Down)
            rememberPed(appearance, PLAYER::PLAYER_PED_ID());
        break;
    }
    return closing;
}

// The camera comes to the face on a face editor and leaves on any other screen.
void frameFace(ScriptRecord& record, const MenuOpening& opening) {
    const bool onFace = record.cameraEnabled && menuMode == MenuMode::Editor &&
                        isFaceCategory(opening.cursor.yOf(MenuMode::Categories), opening.row);
    if (onFace)
        showFaceCamera(record.camera);
    else
        releaseFaceCamera(record.camera);
}

} // namespace

MenuFrame runMenuFrame(const MenuOpening& opening, const Appearance& appearance, FaceCamera& camera,
                       std::int32_t hotkey) {
    if (playerDeadOrArrested()) return {MenuAction::None, MenuFrame::End::DeadOrArrested};
    if (CUTSCENE::IS_CUTSCENE_PLAYING()) return {MenuAction::None, MenuFrame::End::CutScene};
    // Behind the game's pause menu the player sees nothing of the menu: it neither draws nor acts, and leaves
    // every control to the pause menu.
    if (HUD::IS_PAUSE_MENU_ACTIVE()) return {};
    blockGameControls();
    drawMenuFrame(opening, appearance);
    followFaceCamera(camera);
    MenuAction action = pollMenuAction();
    if (takeKeyRelease(hotkey)) action = MenuAction::Back;
    return {action, MenuFrame::End::None};
}

bool menuCanOpen() {
    // A player lying dead or being arrested gets no menu: it would close at once for the switch back. Nor
    // does one whose control a cut-scene or a mission holds: closing would hand it back in the game's scene.
    if (playerDeadOrArrested() || CUTSCENE::IS_CUTSCENE_PLAYING()) return false;
    return PLAYER::IS_PLAYER_CONTROL_ON(PLAYER::PLAYER_ID());
}

void runMenu(ScriptRecord& record, Appearance& appearance, PadCombo heldCombo) {
    if (!menuCanOpen()) return;
    // State of this opening; all of it is gone when the menu closes.
    MenuOpening opening;
    openMenu(opening, record.settingsStatus);
    setPlayerControl(PLAYER::PLAYER_ID(), false, 256);
    const ControlReturn controlReturn(record);
    record.menuOpen = true;
    keepRecord(record);
    // Whatever ends the loop, the view is handed back (before the control: destroyed in reverse order).
    const FaceCameraRelease cameraRelease(record.camera);
    readPlayer(opening, appearance);
    // The buttons of the opening combination drive menu controls too (D-pad Right is Right, A is Select):
    // nothing counts until all of them are let go, the frame of the last release included.
    bool openingHeld = heldCombo.buttons != 0;
    for (;;) {
        const std::optional<MenuAction> action =
            waitForAction(opening, appearance, record.hotkey, openingHeld, heldCombo, record.camera);
        if (!action) break; // for the switch back, or a cut-scene
        const bool closing = handleAction(*action, opening, appearance, record.switching);
        record.triedWeapon = weaponOnTrial(opening, appearance);
        if (!closing) frameFace(record, opening);
        keepRecord(record);
        if (closing) break;
    }
}

} // namespace vestora
