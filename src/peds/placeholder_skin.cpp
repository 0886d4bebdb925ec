// Placeholder until skin switching lands (delete this file when skin_switch.cpp exists).
#include "peds/skin_switch.h"

namespace vestora {

void pickSkin(Appearance&, int, WeaponEntry&, std::uint32_t&, bool&, WeaponObjectList&, ThrownAmmoList&) {}
void changeModel(Appearance&, WeaponEntry&, int, bool, bool, bool&) {}
void restoreAfterDeathOrArrest(bool&, std::uint32_t) {}

} // namespace vestora
