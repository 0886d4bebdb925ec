// Putting the record's tattoos on the player's ped.
#include "look/tattoo_apply.h"

#include "catalog/ped_catalog.h"
#include "catalog/tattoo_catalog.h"
#include "common/range.h"
#include "host/natives.h"

namespace vestora {

int applyTattoos(Appearance& appearance, int kind) {
    if (!wearsTattoos(kind)) return 0;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    // The game has no way to remove one tattoo, so every change clears them all and adds the slots again.
    PED::CLEAR_PED_DECORATIONS(ped);
    int missing = 0;
    for (int slot = 0; slot < kTattooSlots; ++slot) {
        TattooSlot& tattoo = appearance.tattoos[slot];
        if (tattoo.overlay < 0 || tattoo.collection < 0) continue;
        const int zone = tattooSlotZone(slot);
        const bool listed = below(zone, kTattooZones) && tattoo.overlay < tattooCount(kind, zone);
        const std::uint32_t collection = listed ? tattooCollectionHash(tattoo.collection) : 0;
        const std::uint32_t overlay = listed ? tattooNameHash(kind, zone, tattoo.overlay) : 0;
        // A position past its list (a damaged save), or a pair this game does not have: left off.
        if (!listed || !gameHasTattoo(collection, overlay)) {
            tattoo = TattooSlot{-1, -1};
            ++missing;
            continue;
        }
        PED::_ADD_PED_DECORATION(ped, collection, overlay);
    }
    return missing;
}

} // namespace vestora
