// Putting the record's tattoos on the player's ped.
#include "look/tattoo_apply.h"

#include "catalog/ped_catalog.h"
#include "catalog/tattoo_catalog.h"
#include "common/range.h"
#include "host/natives.h"

namespace vestora {

void applyTattoos(const Appearance& appearance, int kind) {
    if (!wearsTattoos(kind)) return;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    // The game has no way to remove one tattoo, so every change clears them all and adds the slots again.
    PED::CLEAR_PED_DECORATIONS(ped);
    for (int slot = 0; slot < kTattooSlots; ++slot) {
        const TattooSlot& tattoo = appearance.tattoos[slot];
        if (tattoo.overlay < 0 || tattoo.collection < 0) continue;
        const int zone = tattooSlotZone(slot);
        // A position past the end of its list can only come from a damaged save: leave that slot off.
        if (below(zone, kTattooZones) && tattoo.overlay >= tattooCount(kind, zone)) continue;
        const std::uint32_t collection = tattooCollectionHash(tattoo.collection);
        const std::uint32_t overlay = tattooNameHash(kind, zone, tattoo.overlay);
        PED::_ADD_PED_DECORATION(ped, collection, overlay);
    }
}

} // namespace vestora
