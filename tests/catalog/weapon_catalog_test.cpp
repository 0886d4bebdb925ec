// The weapon catalogue against the game's weapon and component data, and its lookups that need no game.
#include "catalog/weapon_catalog.h"

#include "common/name_hash.h"
#include "world/data_weapons.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vestora;

// Compares two names byte by byte with ASCII letters folded to lower case, so the catalogue's
// spelling need not match the game's case.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// Linear scan of the game's weapon table; the first weapon whose name matches without case wins,
// nullptr if none.
const sim::data::WeaponInfo* gameWeapon(std::string_view name) {
    for (std::size_t i = 0; i < sim::data::kWeaponCount; ++i) {
        if (sameName(sim::data::kWeapons[i].name, name)) return &sim::data::kWeapons[i];
    }
    return nullptr;
}

// An empty weapon name matches any weapon, so the call then asks only whether the game knows the
// component at all.
bool gameHasComponent(std::string_view weapon, std::string_view component) {
    for (std::size_t i = 0; i < sim::data::kWeaponComponentCount; ++i) {
        const auto& row = sim::data::kWeaponComponents[i];
        if ((weapon.empty() || sameName(row.weapon, weapon)) && sameName(row.component, component))
            return true;
    }
    return false;
}

std::uint32_t hashOf(const char* name) {
    return nameHash(name);
}

// The slots the editor shows as rows, in order.
std::vector<int> rowSlots(const WeaponEntry& entry) {
    // When slotRows[0] is 0 the shown rows start at index 1, else at 0; rowCount of them are read,
    // stopping at kComponentSlots so a large count cannot run past the array.
    const int first = entry.slotRows[0] == 0 ? 1 : 0;
    std::vector<int> rows;
    for (int i = 0; i < entry.rowCount && first + i < kComponentSlots; ++i)
        rows.push_back(entry.slotRows[first + i]);
    return rows;
}

TEST(weapon_catalog_test, every_weapon_is_a_game_weapon) {
    for (int i = 0; i < kWeaponCount; ++i) {
        const sim::data::WeaponInfo* weapon = gameWeapon(kWeaponList[i].name);
        ASSERT_NE(weapon, nullptr) << kWeaponList[i].name;
        EXPECT_EQ(weapon->hash, nameHash(kWeaponList[i].name)) << kWeaponList[i].name;
    }
    EXPECT_EQ(gameWeapon("WEAPON_UNARMED")->hash, kUnarmedHash);
    EXPECT_EQ(gameWeapon("WEAPON_KNUCKLE")->hash, kKnuckleHash);
}

// The game's hash of a component it lets the weapon carry; 0 for "" or a component the weapon cannot carry.
std::uint32_t gameComponentHash(std::string_view weapon, std::string_view component) {
    // The empty check sits in the loop condition, so "" returns 0 at once, matching the
    // catalogue's empty slots.
    for (std::size_t i = 0; i < sim::data::kWeaponComponentCount && !component.empty(); ++i) {
        const auto& row = sim::data::kWeaponComponents[i];
        if (sameName(row.weapon, weapon) && sameName(row.component, component)) return row.hash;
    }
    return 0;
}

TEST(weapon_catalog_test, entries_of_known_weapons) {
    // The components by the game's names, so the test does not restate the catalogue's own numbering.
    struct Case {
        const char* weapon;
        std::uint8_t rowCount;
        std::uint8_t defaultMask;
        std::vector<int> rows;
        std::array<const char*, kComponentSlots> components;
    };
    // defaultMask has bit n set for default slot n: the pistol's 15 is slots 0 to 3, the sniper
    // rifle's 72 is 64 + 8, slots 6 and 3, the heavy sniper's 64 slot 6, and the pump shotgun's 12
    // slots 2 and 3.
    const Case cases[] = {
        {"WEAPON_PISTOL",
         3,
         15,
         {1, 2, 3},
         {"COMPONENT_PISTOL_CLIP_01", "COMPONENT_PISTOL_CLIP_02", "COMPONENT_AT_PI_FLSH",
          "COMPONENT_AT_PI_SUPP_02", "", "", ""}},
        {"WEAPON_SNIPERRIFLE",
         2,
         72,
         {3, 6},
         {"COMPONENT_SNIPERRIFLE_CLIP_01", "", "", "COMPONENT_AT_AR_SUPP_02", "COMPONENT_AT_SCOPE_LARGE", "",
          "COMPONENT_AT_SCOPE_MAX"}},
        {"WEAPON_HEAVYSNIPER",
         1,
         64,
         {6},
         {"COMPONENT_HEAVYSNIPER_CLIP_01", "", "", "", "COMPONENT_AT_SCOPE_LARGE", "",
          "COMPONENT_AT_SCOPE_MAX"}},
        {"WEAPON_PUMPSHOTGUN",
         2,
         12,
         {2, 3},
         {"", "", "COMPONENT_AT_AR_FLSH", "COMPONENT_AT_SR_SUPP", "", "", ""}},
        {"WEAPON_KNUCKLE", 0, 0, {}, {"COMPONENT_KNUCKLE_VARMOD_BASE", "", "", "", "", "", ""}},
        {"WEAPON_KNIFE", 0, 0, {}, {"", "", "", "", "", "", ""}},
        {"WEAPON_MINIGUN", 0, 0, {}, {"", "", "", "", "", "", ""}},
        {"WEAPON_PISTOL_MK2", 0, 0, {}, {"", "", "", "", "", "", ""}}, // a game weapon outside the list
    };
    sim::Game game; // the component hashes are asked of the game
    game.world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        const WeaponEntry entry = weaponEntryFor(nameHash(c.weapon));
        // No weapon here sets dropOnLeave; every entry is expected to keep it at 0.
        EXPECT_EQ(entry.dropOnLeave, 0);
        EXPECT_EQ(entry.rowCount, c.rowCount);
        EXPECT_EQ(entry.defaultMask, c.defaultMask);
        EXPECT_EQ(rowSlots(entry), c.rows);
        for (int slot = 0; slot < kComponentSlots; ++slot) {
            const char* component = c.components[static_cast<std::size_t>(slot)];
            // A slot with no component must hash to 0, which is what gameComponentHash gives for
            // "".
            EXPECT_EQ(componentHash(entry, slot), gameComponentHash(c.weapon, component)) << slot;
            // The stored component index is nonzero exactly where the case names a component.
            EXPECT_EQ(entry.slotComponents[static_cast<std::size_t>(slot)] != 0, *component != '\0') << slot;
        }
    }
    // Hash 0 gives an entry with no rows, no defaults and both arrays all zero.
    const WeaponEntry none = weaponEntryFor(0);
    EXPECT_EQ(none.rowCount, 0);
    EXPECT_EQ(none.defaultMask, 0);
    EXPECT_EQ(none.slotRows, (std::array<std::uint8_t, kComponentSlots>{}));
    EXPECT_EQ(none.slotComponents, (std::array<std::uint8_t, kComponentSlots>{}));
    // The sniper rifle's rows are slots 3 and 6, so their labels come from componentSlotLabel(3)
    // and componentSlotLabel(6).
    EXPECT_STREQ(componentSlotLabel(rowSlots(weaponEntryFor(hashOf("WEAPON_SNIPERRIFLE")))[0]), "Suppessor");
    EXPECT_STREQ(componentSlotLabel(rowSlots(weaponEntryFor(hashOf("WEAPON_SNIPERRIFLE")))[1]), "Adv Scope");
}

TEST(weapon_catalog_test, entries_are_consistent_and_fit_their_weapon) {
    // For every weapon: each row and each default slot has a component, the rows are distinct and never the
    // standard clip, and every component is one the game lets that weapon carry.
    int withEntry = 0;
    for (int i = 0; i < kWeaponCount; ++i) {
        const char* weapon = kWeaponList[i].name;
        SCOPED_TRACE(weapon);
        const WeaponEntry entry = weaponEntryFor(nameHash(weapon));
        // A weapon counts as having an entry if it has rows, defaults or any component in a slot.
        bool any = entry.rowCount != 0 || entry.defaultMask != 0;
        unsigned seen = 0;
        // Rows must be slots 1 to kComponentSlots - 1, each with a component; the bit mask seen
        // catches a slot listed twice, so rows {3, 3} set bit 8 on the first and fail on the
        // second.
        for (int slot : rowSlots(entry)) {
            EXPECT_GT(slot, 0);
            EXPECT_LT(slot, kComponentSlots);
            EXPECT_NE(entry.slotComponents[slot], 0) << "row slot " << slot;
            EXPECT_EQ(seen & (1u << slot), 0u) << "row slot " << slot << " twice";
            seen |= 1u << slot;
        }
        for (int slot = 0; slot < kComponentSlots; ++slot) {
            const int component = entry.slotComponents[slot];
            // Every bit in defaultMask must point at a slot that holds a component.
            if (entry.defaultMask & (1u << slot)) {
                EXPECT_NE(component, 0) << "default slot " << slot;
            }
            if (component == 0) continue;
            any = true;
            // Components are checked by name against this weapon's own rows in the game data, not
            // against any weapon's.
            EXPECT_TRUE(gameHasComponent(weapon, componentName(component))) << componentName(component);
        }
        // Bits at kComponentSlots and above name no slot, so they must be clear.
        EXPECT_EQ(entry.defaultMask >> kComponentSlots, 0);
        withEntry += any ? 1 : 0;
    }
    // 28 of the listed weapons carry any component data.
    EXPECT_EQ(withEntry, 28);
}

TEST(weapon_catalog_test, every_component_is_a_game_component) {
    // Index 0 and indices outside 1..kComponentCount-1 give a single space, never null or empty.
    EXPECT_STREQ(componentName(0), " ");
    for (int i = 1; i < kComponentCount; ++i) {
        EXPECT_NE(std::strcmp(componentName(i), " "), 0) << i;
        EXPECT_TRUE(gameHasComponent({}, componentName(i))) << i << " " << componentName(i);
    }
    // The knuckle duster's variants, which serve as its tints, are its own components.
    for (int i = 63; i < kComponentCount; ++i)
        EXPECT_TRUE(gameHasComponent("WEAPON_KNUCKLE", componentName(i)));
    EXPECT_STREQ(componentName(kComponentCount), " ");
    EXPECT_STREQ(componentName(-1), " ");
}

TEST(weapon_catalog_test, tint_counts) {
    struct Case {
        const char* weapon;
        std::uint32_t tints;
    };
    const Case cases[] = {
        {"WEAPON_UNARMED", 1},      {"WEAPON_SNOWBALL", 1},   {"WEAPON_KNUCKLE", 10},
        {"WEAPON_PISTOL", 8},       {"WEAPON_MINIGUN", 8},    {"WEAPON_RAILGUN", 1},
        {"WEAPON_BRIEFCASE_02", 1}, {"WEAPON_PISTOL_MK2", 0}, {"player_zero", 0}, // a model hash is no weapon
    };
    // From the cases: the knuckle duster has 10 tints, ordinary guns 8, one-tint items 1, and any
    // hash that is not a listed weapon, a model's included, gives 0.
    for (const Case& c : cases) EXPECT_EQ(tintCount(nameHash(c.weapon)), c.tints) << c.weapon;
    EXPECT_EQ(tintCount(0), 0u);
}

TEST(weapon_catalog_test, thrown_weapons_are_the_games_thrown_group) {
    // Counts the listed weapons the game groups as thrown; there must be exactly 9, and
    // isThrownWeapon must report each of them.
    int thrown = 0;
    for (int i = 0; i < kWeaponCount; ++i) {
        const sim::data::WeaponInfo* weapon = gameWeapon(kWeaponList[i].name);
        ASSERT_NE(weapon, nullptr);
        const bool gameThrown = std::string_view(weapon->category) == "GROUP_THROWN";
        EXPECT_EQ(isThrownWeapon(nameHash(kWeaponList[i].name)), gameThrown) << kWeaponList[i].name;
        thrown += gameThrown ? 1 : 0;
    }
    EXPECT_EQ(thrown, 9);
    EXPECT_FALSE(isThrownWeapon(nameHash("WEAPON_PIPEBOMB"))); // thrown in the game, but not offered
    EXPECT_FALSE(isThrownWeapon(0));
}

TEST(weapon_catalog_test, out_of_range_values_need_no_game) {
    // None of these reach a native: there is no game running in this test.
    EXPECT_EQ(weaponHashAt(62), kUnarmedHash);
    EXPECT_EQ(weaponHashAt(-1), kUnarmedHash);
    EXPECT_STREQ(weaponLabel(62), " ");
    EXPECT_STREQ(weaponLabel(-1), " ");
    EXPECT_STREQ(weaponLabel(61), "Alt Briefcase");
    EXPECT_STREQ(componentSlotLabel(7), " ");
    EXPECT_STREQ(componentSlotLabel(-1), " ");

    const WeaponEntry pistol = weaponEntryFor(nameHash("WEAPON_PISTOL"));
    EXPECT_EQ(componentHash(pistol, 4), 0u); // nothing in the scope slot
    EXPECT_EQ(componentHash(pistol, 7), 0u);
    EXPECT_EQ(componentHash(pistol, -1), 0u);
    // Component indices that name no component, here 73 and 255, must give 0 from componentHash.
    WeaponEntry damaged = pistol;
    damaged.slotComponents[1] = 73;
    damaged.slotComponents[2] = 255;
    EXPECT_EQ(componentHash(damaged, 1), 0u);
    EXPECT_EQ(componentHash(damaged, 2), 0u);
    // componentHashAt treats 0 as no component, like componentName(0).
    EXPECT_EQ(componentHashAt(0), 0u);
    EXPECT_EQ(componentHashAt(kComponentCount), 0u);
    EXPECT_EQ(componentHashAt(-1), 0u);
}

// The hashes the game is asked for, in a running game.
TEST(weapon_catalog_test, hashes_come_from_the_game) {
    sim::Game game;
    game.world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    // With a game running, every index maps to the game's hash for its name; 61 is the second
    // briefcase.
    EXPECT_EQ(weaponHashAt(0), kUnarmedHash);
    EXPECT_EQ(weaponHashAt(61), gameWeapon("WEAPON_BRIEFCASE_02")->hash);
    for (int i = 0; i < kWeaponCount; ++i)
        EXPECT_EQ(weaponHashAt(i), gameWeapon(kWeaponList[i].name)->hash) << i;

    // Index 13 is the pistol here, and its slot 3 is the suppressor, the same hash as component
    // index 4.
    const WeaponEntry pistol = weaponEntryFor(weaponHashAt(13));
    std::uint32_t suppressor = 0;
    for (std::size_t i = 0; i < sim::data::kWeaponComponentCount; ++i) {
        if (sameName(sim::data::kWeaponComponents[i].component, "COMPONENT_AT_PI_SUPP_02"))
            suppressor = sim::data::kWeaponComponents[i].hash;
    }
    EXPECT_NE(suppressor, 0u);
    EXPECT_EQ(componentHash(pistol, 3), suppressor);
    EXPECT_EQ(componentHashAt(4), suppressor);
    // Slot 0 of index 12 is the knuckle duster's base variant.
    EXPECT_EQ(componentHash(weaponEntryFor(weaponHashAt(12)), 0), nameHash("COMPONENT_KNUCKLE_VARMOD_BASE"));
}

} // namespace
