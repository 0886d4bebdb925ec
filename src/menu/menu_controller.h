#pragma once
// The menu: opens over the game, runs its own frame loop until closed.
#include "appearance/appearance.h"
#include "menu/menu_state.h"
#include "weapons/weapon_apply.h"

#include <cstdint>

namespace vestora {

void runMenu(std::int32_t& settingsStatus, std::uint32_t& returnModel, bool& restorePending,
             Appearance& appearance, WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB,
             std::int32_t hotkey);
MenuAction pollMenuAction();

} // namespace vestora
