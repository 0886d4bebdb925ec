#pragma once
// The menu: opens over the game, runs its own frame loop until closed.
#include "host/pad_combo.h"
#include "look/addon_peds.h"
#include "look/appearance.h"
#include "menu/menu_state.h"
#include "plugin/script_record.h"
#include "screens/category_screens.h"
#include "screens/save_load.h"
#include "screens/skin_list.h"
#include "storage/save_slots.h"

#include <cstdint>

namespace vestora {

extern const char* const mainBarLabels[kMainBarItems]; // item 0 is the skin label, drawn in its place

// The state of one opening of the menu; all of it is discarded when the menu closes.
struct MenuOpening {
    WeaponEntry weaponState{};
    MenuCursor cursor{};
    SaveNameList saveNames{};
    LookPages looks; // the save/load grid's page and the look files, listed when a grid opens
    char title[32] = "";
    AddonPedList addons;                  // the player's add-on peds, read at opening
    SkinFind find;                        // the skin list's found list, while one is shown
    const char* skinLabel = "";           // display name of the current catalogue row or add-on ped
    char modelLabel[kModelNameSize] = ""; // the skin label of a model only a look file named
    int row = -1;             // catalogue row of the current model (kOutsideAnimalRow: an add-on animal)
    float screenWidth = 1280; // resolution read once at opening, for the layout
    float screenHeight = 720;
    float areaScale = 1; // menuAreaScale of the aspect ratio read at opening
};

// Draws one frame of the open menu: title, main bar and the current screen.
void drawMenuFrame(const MenuOpening& opening, const Appearance& appearance);

// What one frame of the open menu came to.
struct MenuFrame {
    enum class End {
        None,           // the menu goes on
        DeadOrArrested, // it closes and gives control back, so the switch back can run
        CutScene,       // it closes and leaves control to the game's scene
    };
    MenuAction action = MenuAction::None;
    End end = End::None;
};
// One frame of the open menu besides acting on an action: the watchers, the game controls it keeps from
// acting behind it, the drawing, the face camera following the ped and the poll (the hotkey is Back).
// Nothing while the pause menu is up.
MenuFrame runMenuFrame(const MenuOpening& opening, const Appearance& appearance, FaceCamera& camera,
                       std::int32_t hotkey);
// False while the player is down, a cut-scene plays or the game holds the player's control.
bool menuCanOpen();

// heldCombo: the controller combination that opened the menu; the menu takes no action until it is let go.
void runMenu(ScriptRecord& record, Appearance& appearance, PadCombo heldCombo = {});
MenuAction pollMenuAction();
void setPlayerControl(Player player, bool enabled, int flags);
// A weapon being tried in the weapon editor when the editor ended by a death, an arrest, a cut-scene or the
// host's reload (record.triedWeapon) leaves the player, and the record forgets it.
void takeBackTriedWeapon(ScriptRecord& record);

// The row, the skin label and the group of the record's model, after an opening, a pick or a load.
void followModel(MenuOpening& opening, const Appearance& appearance);

void drawMainBar(int selected, float left, float top, const char* skinLabel);
void drawCategories(const MenuCursor& cursor, float left, float top, int row, const Appearance& appearance,
                    const WeaponEntry& weaponState);
void drawEditorScreen(MenuMode mode, const MenuCursor& cursor, float left, float top, int row,
                      const Appearance& appearance, const WeaponEntry& weaponState);
// Hands an action in the editor screen to the selected category's key handler.
void handleEditorKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row,
                     WeaponEntry& weaponState);
// Acts on one action in the category list.
void handleCategoriesKey(MenuAction action, MenuCursor& cursor, int row);

} // namespace vestora
