#pragma once
// The weapons a ped can own and the components of each, found by hash: what a loadout carries across a model
// change. The weapon editor's list (weapon_list.h) is a part of it, and stays what it is.
#include "catalog/ped_weapon_list.h"

#include <cstdint>

namespace vestora {

// The row of a weapon a ped can own; null for any other hash (the bare hand, an animal's or a vehicle's
// weapon, a weapon the list does not know).
const PedWeapon* pedWeaponFor(std::uint32_t hash);
// The hash of component i of the weapon's list; 0 outside it.
std::uint32_t pedWeaponComponent(const PedWeapon& weapon, int i);
// Camo i of the weapon's camos; hash 0 outside them.
PedWeaponCamo pedWeaponCamo(const PedWeapon& weapon, int i);

} // namespace vestora
