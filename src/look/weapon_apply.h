#pragma once
// Putting the selected weapon on a ped, reading it back, and carrying all weapons across a model change.
#include "catalog/ped_weapons.h"
#include "catalog/weapon_catalog.h"
#include "look/appearance.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vestora {

// One weapon on its way across a model change, with everything it takes to give it back even once its hidden
// object is gone: the object when the game made one, and beside it the weapon's hash, ammunition, tint and
// fitted components. Without an object it travels by its hash; a thrown weapon always does, as its
// ammunition. Plain data, no pointers: it means the same wherever it is kept.
struct CarriedWeapon {
    std::uint32_t object = 0;     // the hidden weapon object; 0: none, the weapon is given by its hash
    std::uint32_t weapon = 0;     // the weapon's hash
    std::int32_t ammo = 0;        // as the game reported it
    std::int32_t tint = 0;        // as the game reported it; negative: none to set
    std::uint32_t components = 0; // bit i: component i of the weapon's list (ped_weapon_list.h) is fitted
    bool thrown = false;          // given back with its ammunition, not held
    // A Mk II's camo and its colour, and the camo on a pistol's slide (0: none; a colour below 0: none read).
    std::uint32_t camo = 0;
    std::int32_t camoColour = -1;
    std::uint32_t slideCamo = 0;
    std::int32_t slideCamoColour = -1;
    friend bool operator==(const CarriedWeapon&, const CarriedWeapon&) = default;
};

// A list of fixed room, so a snapshot never allocates. A push past the end is refused, never written; a count
// out of range (a damaged copy) reads as an empty list.
template <class T, int Capacity> struct FixedList {
    using value_type = T;
    static constexpr int kCapacity = Capacity;
    std::array<T, Capacity> items{};
    int count = 0;
    void clear() { count = 0; }
    bool push(const T& value) {
        if (count < 0 || count >= kCapacity) return false;
        items[static_cast<std::size_t>(count++)] = value;
        return true;
    }
    int size() const { return count >= 0 && count <= kCapacity ? count : 0; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + size(); }
    friend bool operator==(const FixedList&, const FixedList&) = default;
};

// Room for every weapon a ped can own twice (a ped's own and those waiting for it).
struct CarriedWeaponList : FixedList<CarriedWeapon, 2 * kPedWeaponCount> {
    bool holds(std::uint32_t weapon) const {
        for (const CarriedWeapon& carried : *this)
            if (carried.weapon == weapon) return true;
        return false;
    }
    friend bool operator==(const CarriedWeaponList&, const CarriedWeaponList&) = default;
};

// One pool of rounds: the game counts ammunition per type, and every weapon of a type draws on its pool (a
// pistol and a combat pistol share one). A Mk II's special rounds are a type of their own.
struct AmmoPool {
    std::uint32_t type = 0;
    std::int32_t rounds = 0;
    friend bool operator==(const AmmoPool&, const AmmoPool&) = default;
};

// Each type at most once, room for a type for every weapon the kept lists hold.
struct AmmoPoolList : FixedList<AmmoPool, CarriedWeaponList::kCapacity> {
    AmmoPool* find(std::uint32_t type) {
        for (int i = 0; i < size(); ++i)
            if (items[static_cast<std::size_t>(i)].type == type) return &items[static_cast<std::size_t>(i)];
        return nullptr;
    }
    friend bool operator==(const AmmoPoolList&, const AmmoPoolList&) = default;
};

// Adds rounds to the type's pool in the list (a new entry if it has none), saturating: a damaged record
// must not wrap a count round.
void addRounds(AmmoPoolList& pools, std::uint32_t type, std::int64_t rounds);

// The record's weapon in the hand, with its components and tint. A component is fitted only when the game
// lists it for that weapon, a tint only within the weapon's tints; what is left off is taken out of the
// record (it holds what the weapon wears) and counted in the result, as is a wanted bit with no component of
// the weapon behind it.
int applyWeapon(Appearance& appearance, Ped ped, WeaponEntry& state);
int applyComponentSlot(const Appearance& appearance, Ped ped, const WeaponEntry& state, int slot);
int applyWeaponTint(const Appearance& appearance, Ped ped, const WeaponEntry& state);
void captureWeapon(Appearance& appearance, Ped ped, WeaponEntry& state);
std::int32_t currentTint(Ped ped, std::uint32_t weapon, const WeaponEntry& entry);
std::uint32_t presentComponents(Ped ped, std::uint32_t weapon, const WeaponEntry& entry);
// Every weapon the ped owns (of the ped weapon list) leaves it: as a hidden object in list A when the game
// puts it in the hand and makes one, else by its hash in list B, where thrown weapons always go. heldWeapon
// may be null. With pools, the pool of each owned weapon's ammunition type is read once into it.
void captureLoadout(Ped ped, CarriedWeaponList& listA, CarriedWeaponList& listB, std::uint32_t* heldWeapon,
                    AmmoPoolList* pools = nullptr);
// Gives the objects back (by hash those the game removed, or whose handle the game gave to another object),
// and the weapons carried by hash where the ped lacks them, with their components and tint; then sets each
// pool once to its count, whatever the gives added, and holds weaponToHold. A weapon the ped still has is
// not given again, so a failed change gives nothing twice.
void restoreLoadout(Ped ped, const CarriedWeaponList& listA, const CarriedWeaponList& listB,
                    std::uint32_t weaponToHold, const AmmoPoolList* pools = nullptr);

// Whether the player lies dead or is being arrested (both are asked every time). Such a player has no weapon
// object to give and takes no weapon; the menu and the save-name prompt stop for it, so the switch back runs.
bool playerDeadOrArrested();

// The weapons on their way across a model change: a ped that can hold weapons gives up its own, and the ones
// waiting in the kept lists (for an animal, or a player who was down) come along.
// Each weapon is in them once: one the ped owns wins over one waiting for it.
// The kept pools hold only rounds that are on no ped: they add to what the ped has of the type.
struct CarriedWeapons {
    CarriedWeaponList objects;         // list A
    CarriedWeaponList byHash;          // list B
    AmmoPoolList pools;                // what each type's pool is to be once all are back
    std::optional<std::uint32_t> held; // the weapon the ped held, when asked and it could hold one
    friend bool operator==(const CarriedWeapons&, const CarriedWeapons&) = default;
};
CarriedWeapons takeWeapons(Ped ped, const CarriedWeaponList& keptA, const CarriedWeaponList& keptB,
                           const AmmoPoolList& keptPools, bool askHeld);
// Gives the carried weapons to the new ped if it can hold them and the player is not down, holding the weapon
// it held before, else weaponToHold, else unarmed, and empties the kept lists, where given. Otherwise the
// weapons wait in the kept lists, and the rounds the new ped does not hold in the kept pools.
void giveCarriedWeapons(Ped newPed, const CarriedWeapons& carried, std::optional<std::uint32_t> weaponToHold,
                        CarriedWeaponList* keepA, CarriedWeaponList* keepB, AmmoPoolList* keepPools);
// Weapons left waiting in the kept lists by a change that ended on a player already down go to the player
// once human and free again, their rounds added to the player's pools, and the lists are emptied. Asks the
// game nothing while the lists are empty.
void giveWaitingWeapons(CarriedWeaponList& keptA, CarriedWeaponList& keptB, AmmoPoolList& keptPools);
// The game's character switch while a model streamed leaves the ped the weapons were taken from in the world,
// still holding those that had no object and its pools: they go with the player, so they leave it. Nothing
// when that ped is gone, or its handle is another's now (not of model `model`).
void emptyLeftPed(Ped left, std::uint32_t model, const CarriedWeapons& carried);

} // namespace vestora
