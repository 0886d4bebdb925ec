// The weapons a ped can own, against the game's weapon and component data.
#include "catalog/ped_weapons.h"

#include "catalog/weapon_list.h"
#include "common/name_hash.h"
#include "world/data_weapons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vestora;

std::vector<std::uint32_t> gameComponentsOf(std::string_view weapon) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < sim::data::kWeaponComponentCount; ++i)
        if (weapon == sim::data::kWeaponComponents[i].weapon)
            out.push_back(sim::data::kWeaponComponents[i].hash);
    return out;
}

// Its components, then its camos: together, what the game lets it carry.
std::vector<std::uint32_t> componentsOf(const PedWeapon& weapon) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < weapon.componentCount; ++i) out.push_back(pedWeaponComponent(weapon, i));
    for (int i = 0; i < weapon.camoCount; ++i) out.push_back(pedWeaponCamo(weapon, i).hash);
    return out;
}

TEST(ped_weapons_test, every_row_is_a_game_weapon_with_its_group_and_all_its_components) {
    for (const PedWeapon& row : kPedWeapons) {
        SCOPED_TRACE(row.name);
        const sim::data::WeaponInfo* game = nullptr;
        for (std::size_t i = 0; i < sim::data::kWeaponCount; ++i)
            if (sim::data::kWeapons[i].hash == row.hash) game = &sim::data::kWeapons[i];
        ASSERT_NE(game, nullptr);
        EXPECT_STREQ(game->name, row.name);
        EXPECT_EQ(row.thrown, std::string_view(game->category) == "GROUP_THROWN");
        EXPECT_EQ(componentsOf(row), gameComponentsOf(row.name));
        EXPECT_EQ(pedWeaponFor(row.hash), &row);
    }
}

// Every Mk II has its ten camos and the patriotic one, the two pistols each again for the slide; a weapon
// that is no Mk II has none.
TEST(ped_weapons_test, the_mk_ii_weapons_and_their_camos) {
    int mk2 = 0;
    for (const PedWeapon& row : kPedWeapons) {
        SCOPED_TRACE(row.name);
        const std::string_view name = row.name;
        const bool slide = name == "WEAPON_PISTOL_MK2" || name == "WEAPON_SNSPISTOL_MK2";
        EXPECT_EQ(row.camoCount, !name.ends_with("_MK2") ? 0 : slide ? 22 : 11);
        if (name.ends_with("_MK2")) ++mk2;
        int slides = 0;
        for (int i = 0; i < row.camoCount; ++i) slides += pedWeaponCamo(row, i).slide ? 1 : 0;
        EXPECT_EQ(slides, slide ? 11 : 0);
    }
    EXPECT_EQ(mk2, 12);
    // Names checked against hashes the game is known by.
    const PedWeapon* pistol = pedWeaponFor(nameHash("WEAPON_PISTOL_MK2"));
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pedWeaponCamo(*pistol, 0).hash, 0x5C6C749Cu);
    EXPECT_EQ(pedWeaponCamo(*pistol, pistol->camoCount).hash, 0u) << "past the end";
    const PedWeapon* rifle = pedWeaponFor(nameHash("WEAPON_ASSAULTRIFLE_MK2"));
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(pedWeaponCamo(*rifle, 0).hash, 0x911B24AFu);
}

// The game's weapons a ped can own are all there; what is left out is no weapon a ped owns.
TEST(ped_weapons_test, what_is_in_and_what_is_left_out) {
    struct Case {
        const char* name;
        bool in;
    };
    const Case cases[] = {
        {"GADGET_PARACHUTE", true},        {"GADGET_NIGHTVISION", true},
        {"WEAPON_MACHETE", true},          {"WEAPON_REVOLVER", true},
        {"WEAPON_PISTOL_MK2", true},       {"WEAPON_PIPEBOMB", true},
        {"WEAPON_NEWSPAPER", true},        {"WEAPON_KNUCKLE", true},
        {"WEAPON_BRIEFCASE_03", true},     {"WEAPON_REMOTESNIPER", true},
        {"WEAPON_STUNGUN_MP", true},       {"WEAPON_HACKINGDEVICE", true},
        {"WEAPON_UNARMED", false},         {"WEAPON_ANIMAL", false},
        {"WEAPON_COUGAR", false},          {"WEAPON_BIRD_CRAP", false},
        {"VEHICLE_WEAPON_TANK", false},    {"WEAPON_VEHICLE_ROCKET", false},
        {"WEAPON_AIR_DEFENCE_GUN", false}, {"WEAPON_FALL", false},
        {"WEAPON_DROWNING", false},        {"OBJECT", false},
    };
    for (const Case& c : cases) EXPECT_EQ(pedWeaponFor(nameHash(c.name)) != nullptr, c.in) << c.name;

    // Every weapon of a ped's groups but those vehicles fire and the bird's.
    const std::vector<std::string_view> notAPeds = {"WEAPON_PASSENGER_ROCKET", "WEAPON_AIRSTRIKE_ROCKET",
                                                    "WEAPON_VEHICLE_ROCKET", "WEAPON_BIRD_CRAP"};
    int grouped = 0;
    for (std::size_t i = 0; i < sim::data::kWeaponCount; ++i) {
        const sim::data::WeaponInfo& w = sim::data::kWeapons[i];
        const std::string_view group = w.category;
        if (group.empty() || (group == "GROUP_UNARMED" && w.hash != nameHash("WEAPON_KNUCKLE"))) continue;
        if (std::find(notAPeds.begin(), notAPeds.end(), w.name) != notAPeds.end()) continue;
        EXPECT_NE(pedWeaponFor(w.hash), nullptr) << w.name;
        ++grouped;
    }
    EXPECT_GT(grouped, 110);

    // The editor's weapons come along as they always did.
    for (int i = 1; i < kWeaponCount; ++i) EXPECT_NE(pedWeaponFor(nameHash(kWeaponList[i].name)), nullptr);
}

TEST(ped_weapons_test, lookups_outside_the_table) {
    EXPECT_EQ(pedWeaponFor(0), nullptr);
    EXPECT_EQ(pedWeaponFor(nameHash("WEAPON_NOT_IN_THE_GAME")), nullptr);
    const PedWeapon* pistol = pedWeaponFor(nameHash("WEAPON_PISTOL"));
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(pedWeaponComponent(*pistol, 0), nameHash("COMPONENT_PISTOL_CLIP_01"));
    for (int outside : {-1, static_cast<int>(pistol->componentCount), 1000})
        EXPECT_EQ(pedWeaponComponent(*pistol, outside), 0u) << outside;
    // The widest list fills most of a 32-bit mask.
    const PedWeapon* mk2 = pedWeaponFor(nameHash("WEAPON_SPECIALCARBINE_MK2"));
    ASSERT_NE(mk2, nullptr);
    EXPECT_EQ(mk2->componentCount, kMaxPedWeaponComponents);
    EXPECT_EQ(pedWeaponComponent(*mk2, mk2->componentCount - 1), nameHash("COMPONENT_AT_SC_BARREL_02"));
}

} // namespace
