#pragma once
// The save/load grid's key handler, the save-name prompt and putting a saved look on the player.
#include "look/skin_switch.h"
#include "menu/menu_state.h"
#include "storage/save_slots.h"

#include <cstddef>
#include <string>

namespace vestora {

// Runs the game's on-screen keyboard until the player confirms or cancels it; nothing of the menu is drawn
// meanwhile. True with the confirmed text in out (cut to size), false when cancelled or failed.
bool askOnScreenKeyboard(const char* title, const char* initial, int maxLength, char* out, std::size_t size);
// The name the player confirmed on the game's on-screen keyboard; empty when cancelled or failed.
std::string askSaveName();
void loadLook(int slot, Appearance& appearance, WeaponEntry& weaponState, SwitchState& switching);
// What the menu must refresh after a key on the save/load grid.
enum class SaveLoadResult { Nothing, Saved, LoadAttempted };
SaveLoadResult handleSaveLoadKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                                 WeaponEntry& weaponState, SwitchState& switching);

} // namespace vestora
