#pragma once
// What the menu and the script function need of the data file "Vestora.ini".
#include "appearance/appearance.h"
#include "host/pad_combo.h"
#include "menu/menu_state.h"
#include "weapons/weapon_apply.h"

#include <cstdint>

namespace vestora {

// Reads the settings lines at start-up (creating a default file when there is none); returns settingsStatus:
// 0 current, 1 version "v2.0", 2 anything else.
int readSettings(std::int32_t& hotkey);
// The same, also giving the controller combination that opens the menu (kDefaultPadCombo unless the hotkey
// line names another or "off").
int readSettings(std::int32_t& hotkey, PadCombo& pad);
// Converts an older data file; settingsStatus becomes 0 once the file is current. A conversion that cannot
// keep the original or write the result leaves the file as it is and is tried again at the next call.
void convertOldSaves(std::int32_t& settingsStatus);
void readSaveNames(SaveNameList& names);
// 0 nothing to refresh, 1 a slot was saved, 2 a load was attempted.
int handleSaveLoadKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, WeaponEntry& weaponState,
                      std::uint32_t& returnModel, bool& restorePending, WeaponObjectList& snapshotA,
                      ThrownAmmoList& snapshotB);

} // namespace vestora
