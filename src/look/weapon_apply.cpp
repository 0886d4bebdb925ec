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

void applyWeaponTint(const Appearance& appearance, Ped ped, const WeaponEntry& state) {
    if (appearance.weapon != kKnuckleHash) {
        WEAPON::SET_PED_WEAPON_TINT_INDEX(ped, appearance.weapon, static_cast<int>(appearance.weaponTint));
        return;
    }
    const std::uint32_t variant = knuckleVariantHash(state, appearance.weaponTint);
    if (variant != 0) WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, appearance.weapon, variant);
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
        listA.push(static_cast<std::uint32_t>(object));
        ENTITY::SET_ENTITY_VISIBLE(object, false);
    }
}

void restoreLoadout(Ped ped, const WeaponObjectList& listA, const ThrownAmmoList& listB,
                    std::uint32_t weaponToHold) {
    for (std::uint32_t object : listA) WEAPON::GIVE_WEAPON_OBJECT_TO_PED(static_cast<Object>(object), ped);
    for (const ThrownAmmo& thrown : listB)
        WEAPON::GIVE_DELAYED_WEAPON_TO_PED(ped, thrown.weapon, thrown.ammo, false);
    WEAPON::SET_CURRENT_PED_WEAPON(ped, weaponToHold, true);
}

CarriedWeapons takeWeapons(Ped ped, const WeaponObjectList& keptA, const ThrownAmmoList& keptB,
                           bool askHeld) {
    CarriedWeapons carried;
    if (PED::IS_PED_HUMAN(ped)) {
        std::uint32_t held = 0;
        captureLoadout(ped, carried.objects, carried.thrown, askHeld ? &held : nullptr);
        if (askHeld) carried.held = held;
    } else {
        carried.objects = keptA;
        carried.thrown = keptB;
    }
    return carried;
}

void giveCarriedWeapons(Ped newPed, const CarriedWeapons& carried, std::optional<std::uint32_t> weaponToHold,
                        WeaponObjectList* keepA, ThrownAmmoList* keepB) {
    if (PED::IS_PED_HUMAN(newPed)) {
        const std::uint32_t hold = carried.held   ? *carried.held
                                   : weaponToHold ? *weaponToHold
                                                  : GAMEPLAY::GET_HASH_KEY("WEAPON_UNARMED");
        restoreLoadout(newPed, carried.objects, carried.thrown, hold);
        return;
    }
    if (keepA != nullptr) *keepA = carried.objects;
    if (keepB != nullptr) *keepB = carried.thrown;
}

} // namespace vestora
