#pragma once
// The save/load grid's key handler, the save-name prompt and putting a saved look on the player. Page 1 of
// the grid is the data file's 25 slots; pages 2 and on are the look files, 25 a page.
#include "look/addon_peds.h"
#include "look/skin_switch.h"
#include "menu/menu_state.h"
#include "storage/look_files.h"
#include "storage/save_slots.h"

#include <cstddef>
#include <string>

namespace vestora {

// Runs the game's on-screen keyboard until the player confirms or cancels it; nothing of the menu is drawn
// meanwhile. True with the confirmed text in out (cut to size), false when cancelled or failed.
bool askOnScreenKeyboard(const char* title, const char* initial, int maxLength, char* out, std::size_t size);
// The name the player confirmed on the game's on-screen keyboard; empty when cancelled or failed.
std::string askSaveName();

// Where a look is loaded from: a slot of the data file, or a listed look file.
struct LookSource {
    int slot = 0;
    const char* fileName = nullptr; // set for a look file
};
// Reads the look and puts it on the player, the weapons carried over; a look that cannot be read or worn
// changes nothing and shows "Load failed". In the air or knocked over, and for an animal's look in a
// vehicle, it is refused as a pick is; a cut-scene that begins while the model streams ends it silently.
void loadLook(const LookSource& source, Appearance& appearance, WeaponEntry& weaponState,
              SwitchState& switching);
void loadLook(int slot, Appearance& appearance, WeaponEntry& weaponState, SwitchState& switching);
// Puts a look already read on the player, as a load does: the model asked for and changed, everything worn,
// the weapons carried over. A model the game lacks or that never loads changes nothing and shows "Model not
// found." (then "Load failed" when sayLoadFailed); false then.
bool wearLook(const Appearance& look, Appearance& appearance, WeaponEntry& weaponState,
              SwitchState& switching, bool sayLoadFailed);

// The grid's pages of one menu opening: the page shown and the look files, listed when a grid opens.
struct LookPages {
    int page = 0; // 0: the slots; 1 and on: look files
    LookFileList files;
};
inline constexpr int kGridCells = 25;
// The slots' page, and as many pages of look files as hold them all and one empty cell more.
int lookPageCount(int fileCount);
// Lists the look files as a grid opens; the page shown stays, within the pages there are now.
void openLookPages(LookPages& pages);
// A page of look files: the header "Looks: Page 2 of 4" and the grid of their names; empty cells show " ".
void drawLookPage(const LookPages& pages, int selected, float left, float top);

// What the menu must refresh after a key on the save/load grid.
enum class SaveLoadResult { Nothing, Saved, LoadAttempted };
SaveLoadResult handleSaveLoadKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                                 WeaponEntry& weaponState, SwitchState& switching, LookPages& pages,
                                 const AddonPedList& addons);

} // namespace vestora
