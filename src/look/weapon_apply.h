#pragma once
// Putting the selected weapon on a ped, reading it back, and carrying all weapons across a model change.
#include "catalog/weapon_catalog.h"
#include "look/appearance.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vestora {

struct ThrownAmmo {
    std::uint32_t weapon;
    std::int32_t ammo;
};

// A list with room for every catalogue weapon, so a snapshot never allocates.
template <class T> struct SnapshotList {
    std::array<T, kWeaponCount> items{};
    int count = 0;
    void clear() { count = 0; }
    bool push(T value) {
        if (count >= kWeaponCount) return false;
        items[static_cast<std::size_t>(count++)] = value;
        return true;
    }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
};

using WeaponObjectList = SnapshotList<std::uint32_t>; // list A: hidden weapon objects
using ThrownAmmoList = SnapshotList<ThrownAmmo>;      // list B: thrown weapons with ammunition

void applyWeapon(const Appearance& appearance, Ped ped, WeaponEntry& state);
void applyComponentSlot(const Appearance& appearance, Ped ped, const WeaponEntry& state, int slot);
void applyWeaponTint(const Appearance& appearance, Ped ped, const WeaponEntry& state);
void captureWeapon(Appearance& appearance, Ped ped, WeaponEntry& state);
std::int32_t currentTint(Ped ped, std::uint32_t weapon, const WeaponEntry& entry);
std::uint32_t presentComponents(Ped ped, std::uint32_t weapon, const WeaponEntry& entry);
// heldWeapon may be null.
void captureLoadout(Ped ped, WeaponObjectList& listA, ThrownAmmoList& listB, std::uint32_t* heldWeapon);
void restoreLoadout(Ped ped, const WeaponObjectList& listA, const ThrownAmmoList& listB,
                    std::uint32_t weaponToHold);

// The weapons on their way across a model change. A ped that can hold weapons gives up its own; any other
// (an animal) passes on the ones kept while the player could not hold them.
struct CarriedWeapons {
    WeaponObjectList objects;
    ThrownAmmoList thrown;
    std::optional<std::uint32_t> held; // the weapon the ped held, when asked and it could hold one
};
CarriedWeapons takeWeapons(Ped ped, const WeaponObjectList& keptA, const ThrownAmmoList& keptB, bool askHeld);
// Gives the carried weapons to the new ped if it can hold them, holding the weapon it held before, else
// weaponToHold, else unarmed. A ped that cannot hold them leaves them in the kept lists, where given.
void giveCarriedWeapons(Ped newPed, const CarriedWeapons& carried, std::optional<std::uint32_t> weaponToHold,
                        WeaponObjectList* keepA, ThrownAmmoList* keepB);

} // namespace vestora
