// Placeholder until the weapon apply code lands (delete this file when weapon_apply.cpp exists).
#include "weapons/weapon_apply.h"

namespace vestora {

void applyWeapon(const Appearance&, Ped, WeaponEntry&) {}
void applyComponentSlot(const Appearance&, Ped, const WeaponEntry&, int) {}
void applyWeaponTint(const Appearance&, Ped, const WeaponEntry&) {}
void captureWeapon(Appearance&, Ped, WeaponEntry&) {}
std::int32_t currentTint(Ped, std::uint32_t, const WeaponEntry&) { return 0; }
std::uint32_t presentComponents(Ped, std::uint32_t, const WeaponEntry&) { return 0; }
void captureLoadout(Ped, WeaponObjectList&, ThrownAmmoList&, std::uint32_t*) {}
void restoreLoadout(Ped, const WeaponObjectList&, const ThrownAmmoList&, std::uint32_t) {}

} // namespace vestora
