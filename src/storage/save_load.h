#pragma once
// The save/load grid's key handler, the save-name prompt and putting a saved look on the player.
#include "storage/storage.h"

#include <string>

namespace vestora {

// The name the player confirmed on the game's on-screen keyboard; empty when cancelled or failed.
std::string askSaveName();
void loadLook(int slot, Appearance& appearance, WeaponEntry& weaponState, std::uint32_t& returnModel,
              bool& restorePending, WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB);

} // namespace vestora
