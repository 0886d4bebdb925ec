#pragma once
// Changing the player's model, and switching back to a protagonist after death or arrest.
#include "look/appearance.h"
#include "look/weapon_apply.h"

#include <cstdint>

namespace vestora {

void pickSkin(Appearance& appearance, int row, WeaponEntry& weaponState, std::uint32_t& returnModel,
              bool& restorePending, WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB);
// Picks a model by its hash (an add-on ped), as pickSkin picks a catalogue row: the row is the model's own,
// -1 outside the catalogue. The game is asked first whether it has the model and whether it is a ped; when
// not, "Model not found." is shown, nothing changes and the result is false.
bool pickAddonPed(Appearance& appearance, std::uint32_t model, WeaponEntry& weaponState,
                  std::uint32_t& returnModel, bool& restorePending, WeaponObjectList& snapshotA,
                  ThrownAmmoList& snapshotB);
void changeModel(Appearance& appearance, WeaponEntry& weaponState, int row, bool load, bool applyAll,
                 bool& restorePending);
// The kept lists are read (not changed) when the player dies or is arrested as a model that cannot hold
// weapons: the weapons waiting there come back on the protagonist. True when the player was dead or arrested,
// so the menu starts again from the main bar.
bool restoreAfterDeathOrArrest(bool& restorePending, std::uint32_t returnModel,
                               const WeaponObjectList& snapshotA, const ThrownAmmoList& snapshotB);

} // namespace vestora
