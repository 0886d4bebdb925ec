#pragma once
// Putting the selected weapon on a ped, reading it back, and carrying all weapons across a model change.
#include "catalog/weapon_catalog.h"
#include "look/appearance.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vestora {

// A weapon carried by its hash. A thrown weapon travels so, with its ammunition, and is given back not held.
// Any other weapon travels so when the game has no object to give for it (the ped lies dead, is held by the
// police, or the weapon's model is not in hand yet): with its ammunition, tint and fitted components.
struct ThrownAmmo {
    std::uint32_t weapon = 0;
    std::int32_t ammo = 0;
    bool thrown = true;
    std::int32_t tint = 0;
    std::uint32_t components = 0; // bit s: the component of the weapon's slot s is fitted
    friend bool operator==(const ThrownAmmo&, const ThrownAmmo&) = default;
};

// A list with room for every catalogue weapon twice (a ped's own and those waiting for it), so a snapshot
// never allocates.
template <class T> struct SnapshotList {
    using value_type = T;
    std::array<T, 2 * kWeaponCount> items{};
    int count = 0;
    void clear() { count = 0; }
    bool push(T value) {
        if (count >= static_cast<int>(items.size())) return false;
        items[static_cast<std::size_t>(count++)] = value;
        return true;
    }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
    friend bool operator==(const SnapshotList&, const SnapshotList&) = default;
};

using WeaponObjectList = SnapshotList<std::uint32_t>; // list A: hidden weapon objects
using ThrownAmmoList = SnapshotList<ThrownAmmo>;      // list B: weapons carried by their hash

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

// Whether the player lies dead or is being arrested (both are asked every time). Such a player has no weapon
// object to give and takes no weapon; the menu and the save-name prompt stop for it, so the switch back runs.
bool playerDeadOrArrested();

// The weapons on their way across a model change: a ped that can hold weapons gives up its own, and the ones
// waiting in the kept lists (for an animal, or a player who was down) come along.
struct CarriedWeapons {
    WeaponObjectList objects;
    ThrownAmmoList thrown;
    std::optional<std::uint32_t> held; // the weapon the ped held, when asked and it could hold one
};
CarriedWeapons takeWeapons(Ped ped, const WeaponObjectList& keptA, const ThrownAmmoList& keptB, bool askHeld);
// Gives the carried weapons to the new ped if it can hold them and the player is not down, holding the weapon
// it held before, else weaponToHold, else unarmed, and empties the kept lists, where given. Otherwise the
// weapons wait in the kept lists.
void giveCarriedWeapons(Ped newPed, const CarriedWeapons& carried, std::optional<std::uint32_t> weaponToHold,
                        WeaponObjectList* keepA, ThrownAmmoList* keepB);
// Weapons left waiting in the kept lists by a change that ended on a player already down go to the player
// once human and free again, and the lists are emptied. Asks the game nothing while the lists are empty.
void giveWaitingWeapons(WeaponObjectList& keptA, ThrownAmmoList& keptB);

} // namespace vestora
