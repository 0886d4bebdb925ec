#include "look/weapon_apply.h"

#include "host/script_host.h"

namespace vestora {

namespace {

// The knuckle duster's variant v is the component slotComponents[0] + v. A variant past its ten (only a
// damaged save can hold one) names no component, so it gives 0 and nothing is fitted or read.
std::uint32_t knuckleVariantHash(const WeaponEntry& entry, std::uint32_t variant) {
    if (variant >= tintCount(kKnuckleHash) || entry.slotComponents[0] == 0) return 0;
    return componentHashAt(entry.slotComponents[0] + static_cast<int>(variant));
}

} // namespace

void applyWeapon(const Appearance& appearance, Ped ped, WeaponEntry& state) {
    if (!PED::IS_PED_HUMAN(ped)) return;
    if (WEAPON::HAS_PED_GOT_WEAPON(ped, appearance.weapon, false)) {
        state.dropOnLeave = 0;
    } else {
        state.dropOnLeave = 1;
        int ammo = 0;
        if (!WEAPON::GET_MAX_AMMO(ped, appearance.weapon, &ammo)) ammo = -1;
        WEAPON::GIVE_WEAPON_TO_PED(ped, appearance.weapon, ammo, false, true);
    }
    WEAPON::SET_CURRENT_PED_WEAPON(ped, appearance.weapon, true);
    for (int slot = 0; slot < kComponentSlots; ++slot) applyComponentSlot(appearance, ped, state, slot);
    applyWeaponTint(appearance, ped, state);
}

void applyComponentSlot(const Appearance& appearance, Ped ped, const WeaponEntry& state, int slot) {
    if (slot < 0 || slot >= kComponentSlots) return;
    if (state.slotComponents[static_cast<std::size_t>(slot)] == 0) return;
    const std::uint32_t component = componentHash(state, slot);
    if (component == 0) return;
    const bool has = WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, appearance.weapon, component);
    const bool wanted = (appearance.weaponComponents >> slot & 1u) != 0;
    if (wanted == has) return;
    if (wanted)
        WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, appearance.weapon, component);
    else
        WEAPON::REMOVE_WEAPON_COMPONENT_FROM_PED(ped, appearance.weapon, component);
    host::scriptWait(1);
}

namespace {

void setTint(Ped ped, std::uint32_t weapon, std::uint32_t tint, const WeaponEntry& entry) {
    if (weapon != kKnuckleHash) {
        WEAPON::SET_PED_WEAPON_TINT_INDEX(ped, weapon, static_cast<int>(tint));
        return;
    }
    const std::uint32_t variant = knuckleVariantHash(entry, tint);
    if (variant != 0) WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, weapon, variant);
}

// What makes a weapon the player's, read as the weapon editor reads it, for a weapon that travels by hash.
ThrownAmmo readByHash(Ped ped, std::uint32_t weapon) {
    const WeaponEntry entry = weaponEntryFor(weapon);
    ThrownAmmo carried;
    carried.weapon = weapon;
    carried.ammo = WEAPON::GET_AMMO_IN_PED_WEAPON(ped, weapon);
    carried.thrown = false;
    carried.tint = currentTint(ped, weapon, entry);
    for (int slot = 0; slot < kComponentSlots; ++slot) {
        if (entry.slotComponents[static_cast<std::size_t>(slot)] == 0) continue;
        const std::uint32_t component = componentHash(entry, slot);
        if (component != 0 && WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, weapon, component))
            carried.components |= 1u << slot;
    }
    return carried;
}

// Gives a weapon carried by hash back, not held, with its components and tint; no frame passes.
void giveByHash(Ped ped, const ThrownAmmo& carried) {
    WEAPON::GIVE_WEAPON_TO_PED(ped, carried.weapon, carried.ammo, false, false);
    const WeaponEntry entry = weaponEntryFor(carried.weapon);
    for (int slot = 0; slot < kComponentSlots; ++slot) {
        if (entry.slotComponents[static_cast<std::size_t>(slot)] == 0) continue;
        const std::uint32_t component = componentHash(entry, slot);
        if (component == 0) continue;
        const bool wanted = (carried.components >> slot & 1u) != 0;
        if (wanted == WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped, carried.weapon, component)) continue;
        if (wanted)
            WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, carried.weapon, component);
        else
            WEAPON::REMOVE_WEAPON_COMPONENT_FROM_PED(ped, carried.weapon, component);
    }
    if (carried.tint >= 0) setTint(ped, carried.weapon, static_cast<std::uint32_t>(carried.tint), entry);
}

} // namespace

void applyWeaponTint(const Appearance& appearance, Ped ped, const WeaponEntry& state) {
    setTint(ped, appearance.weapon, appearance.weaponTint, state);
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

void captureLoadout(Ped ped, WeaponObjectList& listA, ThrownAmmoList& listB, std::uint32_t* heldWeapon) {
    if (!PED::IS_PED_HUMAN(ped)) return;
    listA.clear();
    listB.clear();
    if (heldWeapon != nullptr) WEAPON::GET_CURRENT_PED_WEAPON(ped, heldWeapon, false);
    for (int index = 0; index < kWeaponCount; ++index) {
        const std::uint32_t weapon = GAMEPLAY::GET_HASH_KEY(kWeaponList[index].name);
        if (weapon == kUnarmedHash) continue;
        if (!WEAPON::HAS_PED_GOT_WEAPON(ped, weapon, false)) continue;
        if (isThrownWeapon(weapon)) {
            listB.push(ThrownAmmo{weapon, WEAPON::GET_AMMO_IN_PED_WEAPON(ped, weapon)});
            continue;
        }
        WEAPON::SET_CURRENT_PED_WEAPON(ped, weapon, true);
        const Object object = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped, true);
        if (object == 0) {
            // The game made no object, so the ped still has the weapon: it travels by its hash.
            listB.push(readByHash(ped, weapon));
            continue;
        }
        listA.push(static_cast<std::uint32_t>(object));
        ENTITY::SET_ENTITY_VISIBLE(object, false);
    }
}

void restoreLoadout(Ped ped, const WeaponObjectList& listA, const ThrownAmmoList& listB,
                    std::uint32_t weaponToHold) {
    for (std::uint32_t object : listA) WEAPON::GIVE_WEAPON_OBJECT_TO_PED(static_cast<Object>(object), ped);
    for (const ThrownAmmo& carried : listB) {
        if (carried.thrown)
            WEAPON::GIVE_DELAYED_WEAPON_TO_PED(ped, carried.weapon, carried.ammo, false);
        else
            giveByHash(ped, carried);
    }
    WEAPON::SET_CURRENT_PED_WEAPON(ped, weaponToHold, true);
}

bool playerDeadOrArrested() {
    const bool dead = ENTITY::IS_ENTITY_DEAD(PLAYER::PLAYER_PED_ID());
    const bool arrested = PLAYER::IS_PLAYER_BEING_ARRESTED(PLAYER::PLAYER_ID(), true);
    return dead || arrested;
}

CarriedWeapons takeWeapons(Ped ped, const WeaponObjectList& keptA, const ThrownAmmoList& keptB,
                           bool askHeld) {
    CarriedWeapons carried;
    if (PED::IS_PED_HUMAN(ped)) {
        std::uint32_t held = 0;
        captureLoadout(ped, carried.objects, carried.thrown, askHeld ? &held : nullptr);
        if (askHeld) carried.held = held;
    }
    for (std::uint32_t object : keptA) carried.objects.push(object);
    for (const ThrownAmmo& byHash : keptB) carried.thrown.push(byHash);
    return carried;
}

void giveCarriedWeapons(Ped newPed, const CarriedWeapons& carried, std::optional<std::uint32_t> weaponToHold,
                        WeaponObjectList* keepA, ThrownAmmoList* keepB) {
    // A weapon handed to a player lying dead or being arrested is lost: such a player gets them later.
    if (PED::IS_PED_HUMAN(newPed) && !playerDeadOrArrested()) {
        const std::uint32_t hold = carried.held   ? *carried.held
                                   : weaponToHold ? *weaponToHold
                                                  : GAMEPLAY::GET_HASH_KEY("WEAPON_UNARMED");
        restoreLoadout(newPed, carried.objects, carried.thrown, hold);
        if (keepA != nullptr) keepA->clear();
        if (keepB != nullptr) keepB->clear();
        return;
    }
    if (keepA != nullptr) *keepA = carried.objects;
    if (keepB != nullptr) *keepB = carried.thrown;
}

void giveWaitingWeapons(WeaponObjectList& keptA, ThrownAmmoList& keptB) {
    if (keptA.count == 0 && keptB.count == 0) return;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (!PED::IS_PED_HUMAN(ped) || playerDeadOrArrested()) return;
    std::uint32_t held = kUnarmedHash;
    WEAPON::GET_CURRENT_PED_WEAPON(ped, &held, false);
    restoreLoadout(ped, keptA, keptB, held);
    keptA.clear();
    keptB.clear();
}

} // namespace vestora
