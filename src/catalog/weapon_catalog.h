#pragma once
// Constant weapon data: the 62 weapons, their components, component slots, tints and thrown weapons.
#include "catalog/weapon_list.h"

#include <array>
#include <cstdint>

namespace vestora {

inline constexpr std::uint32_t kUnarmedHash = 0xA2719263;
inline constexpr std::uint32_t kKnuckleHash = 0xD8DF3C3C;
inline constexpr int kComponentSlots = 7;
inline constexpr int kComponentCount = 73; // index 0 is "no component"

struct WeaponEntry {
    std::uint8_t dropOnLeave = 0; // editor copy only: 1 shows "Drop", 0 "Equip"
    std::uint8_t rowCount = 0;
    std::uint8_t defaultMask = 0;
    std::array<std::uint8_t, kComponentSlots> slotRows{};
    std::array<std::uint8_t, kComponentSlots> slotComponents{};
};

// Index 0..61 of a weapon hash; -1 for any other hash.
int weaponIndexOf(std::uint32_t hash);
// GET_HASH_KEY of the weapon at index 0..61; the unarmed hash (without asking the game) otherwise.
std::uint32_t weaponHashAt(int index);
WeaponEntry weaponEntryFor(std::uint32_t hash);
std::uint32_t tintCount(std::uint32_t hash);
bool isThrownWeapon(std::uint32_t hash);
// Editor label of a weapon index; " " outside 0..61.
const char* weaponLabel(int index);
// Label of component slot 0..6 ("None", "Extended Clip", ...); " " outside.
const char* componentSlotLabel(int slot);
// Name of component 0..72 (index 0 is a blank); " " outside.
const char* componentName(int index);
// GET_HASH_KEY of the component in the entry's slot (0 when the slot has none or is outside 0..6).
std::uint32_t componentHash(const WeaponEntry& entry, int slot);
// GET_HASH_KEY of component index 0..72; 0 for index 0 or outside.
std::uint32_t componentHashAt(int index);

} // namespace vestora
