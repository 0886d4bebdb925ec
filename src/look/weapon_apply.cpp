#include "look/weapon_apply.h"

#include "host/script_host.h"

#include <algorithm>

namespace vestora {

void addRounds(AmmoPoolList& pools, std::uint32_t type, std::int64_t rounds) {
    AmmoPool* pool = pools.find(type);
    if (pool == nullptr) {
        pools.push(AmmoPool{type, 0});
        pool = pools.find(type);
        if (pool == nullptr) return; // full: only a damaged list can be
    }
    pool->rounds = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{pool->rounds} + rounds, 0, 0x7FFFFFFF));
}

namespace {

// The knuckle duster's variant v is the component slotComponents[0] + v. A variant past its ten (only a
// damaged save can hold one) names no component, so it gives 0 and nothing is fitted or read.
std::uint32_t knuckleVariantHash(const WeaponEntry& entry, std::uint32_t variant) {
    if (variant >= tintCount(kKnuckleHash) || entry.slotComponents[0] == 0) return 0;
    return componentHashAt(entry.slotComponents[0] + static_cast<int>(variant));
}

} // namespace

namespace {

// Whether the game lists the component for the weapon.
bool weaponTakes(std::uint32_t weapon, std::uint32_t component) {
    const PedWeapon* row = pedWeaponFor(weapon);
    for (int i = 0; row != nullptr && i < row->componentCount; ++i)
        if (pedWeaponComponent(*row, i) == component) return true;
    return false;
}

} // namespace

int applyWeapon(Appearance& appearance, Ped ped, WeaponEntry& state) {
    if (!PED::IS_PED_HUMAN(ped)) return 0;
    if (WEAPON::HAS_PED_GOT_WEAPON(ped, appearance.weapon, false)) {
        state.dropOnLeave = 0;
    } else {
        state.dropOnLeave = 1;
        int ammo = 0;
        if (!WEAPON::GET_MAX_AMMO(ped, appearance.weapon, &ammo)) ammo = -1;
        WEAPON::GIVE_WEAPON_TO_PED(ped, appearance.weapon, ammo, false, true);
    }
    WEAPON::SET_CURRENT_PED_WEAPON(ped, appearance.weapon, true);
    int missing = 0;
    std::uint32_t slotsWithComponents = 0;
    for (int slot = 0; slot < kComponentSlots; ++slot) {
        missing += applyComponentSlot(appearance, ped, state, slot);
        if (componentHash(state, slot) != 0) slotsWithComponents |= 1u << slot;
    }
    // A bit no component of this weapon stands behind (a file's number, another weapon's component).
    if ((appearance.weaponComponents & ~slotsWithComponents) != 0) ++missing;
    missing += applyWeaponTint(appearance, ped, state);
    if (missing > 0) {
        appearance.weaponComponents = presentComponents(ped, appearance.weapon, state);
        const std::int32_t tint = currentTint(ped, appearance.weapon, state);
        appearance.weaponTint = tint < 0 ? 0u : static_cast<std::uint32_t>(tint);
    }
    return missing;
}

int applyComponentSlot(const Appearance& appearance, Ped ped, const WeaponEntry& state, int slot) {
    if (slot < 0 || slot >= kComponentSlots) return 0;
    if (state.slotComponents[static_cast<std::size_t>(slot)] == 0) return 0;
    const std::uint32_t component = componentHash(state, slot);
    if (component == 0) return 0;
    const bool wanted = (appearance.weaponComponents >> slot & 1u) != 0;
    if (!weaponTakes(appearance.weapon, component)) return wanted ? 1 : 0;
    const bool has = WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, appearance.weapon, component);
    if (wanted == has) return 0;
    if (wanted)
        WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, appearance.weapon, component);
    else
        WEAPON::REMOVE_WEAPON_COMPONENT_FROM_PED(ped, appearance.weapon, component);
    host::scriptWait(1);
    return 0;
}

namespace {

// A tint past the weapon's tints (a look made for another weapon) is left off; the result counts it, unless
// it is the first tint of a weapon that has none.
int setTint(Ped ped, std::uint32_t weapon, std::uint32_t tint, const WeaponEntry& entry) {
    if (tint >= tintCount(weapon)) return tint != 0 ? 1 : 0;
    if (weapon != kKnuckleHash) {
        WEAPON::SET_PED_WEAPON_TINT_INDEX(ped, weapon, static_cast<int>(tint));
        return 0;
    }
    const std::uint32_t variant = knuckleVariantHash(entry, tint);
    if (variant == 0 || !weaponTakes(weapon, variant)) return 1;
    WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, weapon, variant);
    return 0;
}

// What makes a weapon the player's: its ammunition and, unless it is thrown, its tint and every component of
// its list that is fitted. The knuckle duster's variants are components of its list, so its tint is not read.
CarriedWeapon readCarried(Ped ped, const PedWeapon& row) {
    CarriedWeapon carried;
    carried.weapon = row.hash;
    carried.thrown = row.thrown;
    carried.ammo = WEAPON::GET_AMMO_IN_PED_WEAPON(ped, row.hash);
    if (row.thrown) return carried;
    carried.tint = row.hash == kKnuckleHash ? -1 : WEAPON::GET_PED_WEAPON_TINT_INDEX(ped, row.hash);
    for (int i = 0; i < row.componentCount; ++i) {
        if (WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, row.hash, pedWeaponComponent(row, i)))
            carried.components |= 1u << i;
    }
    for (int i = 0; i < row.camoCount; ++i) {
        const PedWeaponCamo camo = pedWeaponCamo(row, i);
        if (!WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, row.hash, camo.hash)) continue;
        (camo.slide ? carried.slideCamo : carried.camo) = camo.hash;
        (camo.slide ? carried.slideCamoColour : carried.camoColour) =
            WEAPON::GET_PED_WEAPON_COMPONENT_TINT_INDEX(ped, row.hash, camo.hash);
    }
    return carried;
}

// The game's camo colours, 0 to 31.
constexpr std::int32_t kCamoColours = 32;

// The camos a weapon wore, each with its colour. A camo not of this weapon's (a damaged record) is none.
void giveCamos(Ped ped, const PedWeapon& row, const CarriedWeapon& carried) {
    for (int i = 0; i < row.camoCount; ++i) {
        const PedWeaponCamo camo = pedWeaponCamo(row, i);
        const bool wanted = camo.hash == (camo.slide ? carried.slideCamo : carried.camo);
        if (wanted == WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, row.hash, camo.hash)) continue;
        if (wanted)
            WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, row.hash, camo.hash);
        else
            WEAPON::REMOVE_WEAPON_COMPONENT_FROM_PED(ped, row.hash, camo.hash);
    }
    for (const bool slide : {false, true}) {
        const std::uint32_t camo = slide ? carried.slideCamo : carried.camo;
        const std::int32_t colour = slide ? carried.slideCamoColour : carried.camoColour;
        if (camo == 0 || colour < 0 || colour >= kCamoColours) continue;
        for (int i = 0; i < row.camoCount; ++i)
            if (pedWeaponCamo(row, i).hash == camo && pedWeaponCamo(row, i).slide == slide)
                WEAPON::SET_PED_WEAPON_COMPONENT_TINT_INDEX(ped, row.hash, camo, colour);
    }
}

// Gives a weapon by its hash where the ped lacks it, not held, then fits its components and tint; no frame
// passes. One the ped has (it never left, or a loaded look gave it just now) is not given again: the game
// would add the ammunition once more. It still gets the finish it had.
void giveByHash(Ped ped, const CarriedWeapon& carried) {
    const bool has = WEAPON::HAS_PED_GOT_WEAPON(ped, carried.weapon, false);
    if (carried.thrown) {
        if (!has) WEAPON::GIVE_DELAYED_WEAPON_TO_PED(ped, carried.weapon, carried.ammo, false);
        return;
    }
    if (!has) WEAPON::GIVE_WEAPON_TO_PED(ped, carried.weapon, carried.ammo, false, false);
    const PedWeapon* row = pedWeaponFor(carried.weapon);
    for (int i = 0; row != nullptr && i < row->componentCount; ++i) {
        const std::uint32_t component = pedWeaponComponent(*row, i);
        const bool wanted = (carried.components >> i & 1u) != 0;
        if (wanted == WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, carried.weapon, component)) continue;
        if (wanted)
            WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, carried.weapon, component);
        else
            WEAPON::REMOVE_WEAPON_COMPONENT_FROM_PED(ped, carried.weapon, component);
    }
    if (row != nullptr) giveCamos(ped, *row, carried);
    if (carried.tint >= 0) WEAPON::SET_PED_WEAPON_TINT_INDEX(ped, carried.weapon, carried.tint);
}

} // namespace

int applyWeaponTint(const Appearance& appearance, Ped ped, const WeaponEntry& state) {
    return setTint(ped, appearance.weapon, appearance.weaponTint, state);
}

std::int32_t currentTint(Ped ped, std::uint32_t weapon, const WeaponEntry& entry) {
    if (!WEAPON::HAS_PED_GOT_WEAPON(ped, weapon, false)) return 0;
    if (weapon != kKnuckleHash) return WEAPON::GET_PED_WEAPON_TINT_INDEX(ped, weapon);
    const std::uint32_t variants = tintCount(weapon);
    for (std::uint32_t i = 0; i < variants; ++i) {
        const std::uint32_t component = knuckleVariantHash(entry, i);
        if (component != 0 && WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, weapon, component))
            return static_cast<std::int32_t>(i);
    }
    return 0;
}

std::uint32_t presentComponents(Ped ped, std::uint32_t weapon, const WeaponEntry& entry) {
    std::uint32_t mask = entry.defaultMask;
    for (int slot = 0; slot < kComponentSlots; ++slot) {
        if (entry.slotComponents[static_cast<std::size_t>(slot)] == 0) continue;
        if (!WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, weapon, componentHash(entry, slot)))
            mask &= ~(1u << slot);
    }
    return mask;
}

void captureWeapon(Appearance& appearance, Ped ped, WeaponEntry& state) {
    std::uint32_t held = kUnarmedHash;
    WEAPON::GET_CURRENT_PED_WEAPON(ped, &held, false);
    appearance.weapon = held;
    state = weaponEntryFor(held);
    const std::int32_t tint = currentTint(ped, held, state);
    appearance.weaponTint = tint < 0 ? 0u : static_cast<std::uint32_t>(tint);
    appearance.weaponComponents = presentComponents(ped, held, state);
}

void captureLoadout(Ped ped, CarriedWeaponList& listA, CarriedWeaponList& listB, std::uint32_t* heldWeapon,
                    AmmoPoolList* pools) {
    if (!PED::IS_PED_HUMAN(ped)) return;
    listA.clear();
    listB.clear();
    if (pools != nullptr) pools->clear();
    if (heldWeapon != nullptr) WEAPON::GET_CURRENT_PED_WEAPON(ped, heldWeapon, false);
    // Both lists were emptied and a ped owns each weapon once, so every push below fits.
    for (const PedWeapon& row : kPedWeapons) {
        if (!WEAPON::HAS_PED_GOT_WEAPON(ped, row.hash, false)) continue;
        // Read first: a weapon whose object is taken is the ped's no more. Its pool stays on the ped, yet the
        // type is known only while the weapon is there (a Mk II's rounds are in its magazine).
        CarriedWeapon carried = readCarried(ped, row);
        const std::uint32_t type =
            pools != nullptr ? WEAPON::GET_PED_AMMO_TYPE_FROM_WEAPON(ped, row.hash) : 0;
        if (type != 0 && pools->find(type) == nullptr)
            pools->push(AmmoPool{type, WEAPON::GET_PED_AMMO_BY_TYPE(ped, type)});
        if (row.thrown) {
            listB.push(carried);
            continue;
        }
        // The game makes the object from the weapon in the hand, and cannot put every weapon there (the
        // parachute; any weapon in some seats or in water). Unless the hand now holds this one, the weapon
        // in the hand stays with the ped as what it is, and this one travels by its hash.
        WEAPON::SET_CURRENT_PED_WEAPON(ped, row.hash, true);
        std::uint32_t inHand = 0;
        if (!WEAPON::GET_CURRENT_PED_WEAPON(ped, &inHand, false)) inHand = 0;
        const Object object = inHand == row.hash ? WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped, true) : 0;
        if (object == 0) {
            // No object (the ped lies dead, is held by the police, the model is not in hand yet): the ped
            // still has the weapon.
            listB.push(carried);
            continue;
        }
        ENTITY::SET_ENTITY_VISIBLE(object, false);
        carried.object = static_cast<std::uint32_t>(object);
        listA.push(carried);
    }
}

void restoreLoadout(Ped ped, const CarriedWeaponList& listA, const CarriedWeaponList& listB,
                    std::uint32_t weaponToHold, const AmmoPoolList* pools) {
    for (const CarriedWeapon& carried : listA) {
        // A hidden object is the game's to clean up, and one kept for an animal may wait long: without it
        // the weapon comes back by its hash, with what was kept beside it.
        // The game hands a gone entity's handle to the next one, and a kept record may be damaged: the object
        // given is one that is there and is this weapon's.
        const Object object = static_cast<Object>(carried.object);
        if (object != 0 && ENTITY::DOES_ENTITY_EXIST(object) &&
            ENTITY::GET_ENTITY_MODEL(object) == WEAPON::GET_WEAPONTYPE_MODEL(carried.weapon))
            WEAPON::GIVE_WEAPON_OBJECT_TO_PED(object, ped);
        else
            giveByHash(ped, carried);
    }
    for (const CarriedWeapon& carried : listB) giveByHash(ped, carried);
    // Every give added its rounds to a shared pool, objects too: each pool is set once, to what it was.
    if (pools != nullptr)
        for (const AmmoPool& pool : *pools) WEAPON::SET_PED_AMMO_BY_TYPE(ped, pool.type, pool.rounds);
    WEAPON::SET_CURRENT_PED_WEAPON(ped, weaponToHold, true);
}

bool playerDeadOrArrested() {
    const bool dead = ENTITY::IS_ENTITY_DEAD(PLAYER::PLAYER_PED_ID());
    const bool arrested = PLAYER::IS_PLAYER_BEING_ARRESTED(PLAYER::PLAYER_ID(), true);
    return dead || arrested;
}

CarriedWeapons takeWeapons(Ped ped, const CarriedWeaponList& keptA, const CarriedWeaponList& keptB,
                           const AmmoPoolList& keptPools, bool askHeld) {
    CarriedWeapons carried;
    const bool human = PED::IS_PED_HUMAN(ped);
    if (human) {
        std::uint32_t held = 0;
        captureLoadout(ped, carried.objects, carried.byHash, askHeld ? &held : nullptr, &carried.pools);
        if (askHeld) carried.held = held;
    }
    // Kept rounds are on no ped: they add to what this one has of the type, read here when no weapon of its
    // own told it.
    for (const AmmoPool& waiting : keptPools) {
        if (human && carried.pools.find(waiting.type) == nullptr)
            addRounds(carried.pools, waiting.type, WEAPON::GET_PED_AMMO_BY_TYPE(ped, waiting.type));
        addRounds(carried.pools, waiting.type, waiting.rounds);
    }
    // A weapon waiting that the ped owns again is carried once, as the ped has it now: the game gives a ped
    // each weapon once. So the lists never hold more than every ped weapon once, and each push fits.
    const auto carriedAlready = [&](std::uint32_t weapon) {
        return carried.objects.holds(weapon) || carried.byHash.holds(weapon);
    };
    for (const CarriedWeapon& waiting : keptA)
        if (!carriedAlready(waiting.weapon)) carried.objects.push(waiting);
    for (const CarriedWeapon& waiting : keptB)
        if (!carriedAlready(waiting.weapon)) carried.byHash.push(waiting);
    return carried;
}

void giveCarriedWeapons(Ped newPed, const CarriedWeapons& carried, std::optional<std::uint32_t> weaponToHold,
                        CarriedWeaponList* keepA, CarriedWeaponList* keepB, AmmoPoolList* keepPools) {
    // A weapon handed to a player lying dead or being arrested is lost: such a player gets them later.
    const bool human = PED::IS_PED_HUMAN(newPed);
    if (human && !playerDeadOrArrested()) {
        const std::uint32_t hold = carried.held   ? *carried.held
                                   : weaponToHold ? *weaponToHold
                                                  : GAMEPLAY::GET_HASH_KEY("WEAPON_UNARMED");
        restoreLoadout(newPed, carried.objects, carried.byHash, hold, &carried.pools);
        if (keepA != nullptr) keepA->clear();
        if (keepB != nullptr) keepB->clear();
        if (keepPools != nullptr) keepPools->clear();
        return;
    }
    if (keepA != nullptr) *keepA = carried.objects;
    if (keepB != nullptr) *keepB = carried.byHash;
    if (keepPools == nullptr) return;
    // Only what the ped does not hold waits: a change that failed on a player who is down leaves the ped its
    // own pools, which the next change reads again.
    keepPools->clear();
    for (const AmmoPool& pool : carried.pools) {
        const std::int32_t held = human ? WEAPON::GET_PED_AMMO_BY_TYPE(newPed, pool.type) : 0;
        if (pool.rounds > held) keepPools->push(AmmoPool{pool.type, pool.rounds - held});
    }
}

void giveWaitingWeapons(CarriedWeaponList& keptA, CarriedWeaponList& keptB, AmmoPoolList& keptPools) {
    if (keptA.count == 0 && keptB.count == 0 && keptPools.count == 0) return;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (!PED::IS_PED_HUMAN(ped) || playerDeadOrArrested()) return;
    std::uint32_t held = kUnarmedHash;
    WEAPON::GET_CURRENT_PED_WEAPON(ped, &held, false);
    // The waiting rounds join what the player has of each type, read before the gives add to it.
    AmmoPoolList pools;
    for (const AmmoPool& waiting : keptPools)
        addRounds(pools, waiting.type,
                  std::int64_t{WEAPON::GET_PED_AMMO_BY_TYPE(ped, waiting.type)} + waiting.rounds);
    restoreLoadout(ped, keptA, keptB, held, &pools);
    keptA.clear();
    keptB.clear();
    keptPools.clear();
}

void emptyLeftPed(Ped left, std::uint32_t model, const CarriedWeapons& carried) {
    if (left == PLAYER::PLAYER_PED_ID() || !ENTITY::DOES_ENTITY_EXIST(left) ||
        ENTITY::GET_ENTITY_MODEL(left) != model)
        return;
    for (const CarriedWeapon& weapon : carried.byHash)
        if (WEAPON::HAS_PED_GOT_WEAPON(left, weapon.weapon, false))
            WEAPON::REMOVE_WEAPON_FROM_PED(left, weapon.weapon);
    for (const AmmoPool& pool : carried.pools) WEAPON::SET_PED_AMMO_BY_TYPE(left, pool.type, 0);
}

} // namespace vestora
