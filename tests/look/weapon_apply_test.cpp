// Putting the selected weapon on a ped, reading it back, and the loadout snapshot, in the simulated game.
#include "look/weapon_apply.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace vestora {
namespace {

class WeaponApplyTest : public test::WorldTest {
  protected:
    void SetUp() override { start("player_zero"); }
    void start(const std::string& model) { startWorld(model); }
    sim::Ped& player() { return game->world.player(); }
    Ped playerPed() const { return game->world.playerPed; }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    bool fitted(const char* weapon, const char* component) {
        auto it = player().weapons.find(hash(weapon));
        return it != player().weapons.end() && it->second.components.count(hash(component)) != 0;
    }
    void give(const char* weapon, int ammo) { game->world.giveWeapon(player(), hash(weapon), ammo); }

    Appearance record;
};

TEST_F(WeaponApplyTest, ApplyGivesAMissingWeaponWithMaxAmmoAndMarksItForDropping) {
    record.weapon = hash("WEAPON_PISTOL");
    record.weaponComponents = 15;
    WeaponEntry state = weaponEntryFor(record.weapon);
    applyWeapon(record, playerPed(), state);
    EXPECT_EQ(state.dropOnLeave, 1);
    EXPECT_EQ(player().currentWeapon, record.weapon);
    EXPECT_EQ(player().weapons.at(record.weapon).ammo, game->world.weaponMaxAmmo(record.weapon));
    // Both clips are fitted in slot order, so the extended clip is the one left on.
    EXPECT_TRUE(fitted("WEAPON_PISTOL", "COMPONENT_PISTOL_CLIP_02"));
    EXPECT_TRUE(fitted("WEAPON_PISTOL", "COMPONENT_AT_PI_FLSH"));
    EXPECT_TRUE(fitted("WEAPON_PISTOL", "COMPONENT_AT_PI_SUPP_02"));
    EXPECT_EQ(presentComponents(playerPed(), record.weapon, state), 14u);

    // Carried now: kept, and a cleared bit takes the component off.
    record.weaponComponents = 2;
    applyWeapon(record, playerPed(), state);
    EXPECT_EQ(state.dropOnLeave, 0);
    EXPECT_FALSE(fitted("WEAPON_PISTOL", "COMPONENT_AT_PI_FLSH"));
    EXPECT_FALSE(fitted("WEAPON_PISTOL", "COMPONENT_AT_PI_SUPP_02"));
}

TEST_F(WeaponApplyTest, AnimalGetsNothing) {
    start("a_c_deer");
    record.weapon = hash("WEAPON_PISTOL");
    WeaponEntry state = weaponEntryFor(record.weapon);
    applyWeapon(record, playerPed(), state);
    EXPECT_TRUE(player().weapons.empty());
}

TEST_F(WeaponApplyTest, KnuckleDusterVariantsActAsTints) {
    const char* variants[] = {"COMPONENT_KNUCKLE_VARMOD_BASE", "COMPONENT_KNUCKLE_VARMOD_PIMP",
                              "COMPONENT_KNUCKLE_VARMOD_BALLAS", "COMPONENT_KNUCKLE_VARMOD_DOLLAR"};
    record.weapon = kKnuckleHash;
    record.weaponTint = 3;
    WeaponEntry state = weaponEntryFor(kKnuckleHash);
    applyWeapon(record, playerPed(), state);
    EXPECT_TRUE(fitted("WEAPON_KNUCKLE", variants[3]));
    EXPECT_EQ(currentTint(playerPed(), kKnuckleHash, state), 3);

    record.weaponTint = 2;
    applyWeaponTint(record, playerPed(), state);
    Appearance captured;
    WeaponEntry capturedState;
    captureWeapon(captured, playerPed(), capturedState);
    EXPECT_EQ(captured.weapon, kKnuckleHash);
    EXPECT_EQ(captured.weaponTint, 2u);

    // A variant past the ten (only a damaged save has one) fits nothing and leaves the fitted one.
    for (std::uint32_t damaged : {10u, 200u, 0xFFFFFFFFu}) {
        record.weaponTint = damaged;
        applyWeaponTint(record, playerPed(), state);
        EXPECT_TRUE(fitted("WEAPON_KNUCKLE", variants[2])) << damaged;
    }
}

TEST_F(WeaponApplyTest, CaptureReadsHeldWeaponTintAndDefaultComponents) {
    give("WEAPON_CARBINERIFLE", 100);
    player().currentWeapon = hash("WEAPON_CARBINERIFLE");
    player().weapons.at(hash("WEAPON_CARBINERIFLE")).tint = 5;
    WeaponEntry state;
    captureWeapon(record, playerPed(), state);
    EXPECT_EQ(record.weapon, hash("WEAPON_CARBINERIFLE"));
    EXPECT_EQ(record.weaponTint, 5u);
    EXPECT_EQ(record.weaponComponents, 1u); // the standard clip only
    EXPECT_EQ(state.defaultMask, weaponEntryFor(record.weapon).defaultMask);

    // A weapon outside the catalogue: the empty entry, no components; a negative tint reads as 0.
    start("player_zero");
    Appearance unarmed;
    captureWeapon(unarmed, playerPed(), state);
    EXPECT_EQ(unarmed.weapon, kUnarmedHash);
    EXPECT_EQ(unarmed.weaponComponents, 0u);
    EXPECT_EQ(unarmed.weaponTint, 0u);
}

TEST_F(WeaponApplyTest, LoadoutTravelsAsHiddenObjectsAndThrownAmmo) {
    give("WEAPON_CARBINERIFLE", 120);
    give("WEAPON_PISTOL", 40);
    give("WEAPON_GRENADE", 7);
    player().currentWeapon = hash("WEAPON_CARBINERIFLE");
    WeaponObjectList listA;
    ThrownAmmoList listB;
    std::uint32_t held = 0;
    captureLoadout(playerPed(), listA, listB, &held);
    EXPECT_EQ(held, hash("WEAPON_CARBINERIFLE"));
    ASSERT_EQ(listA.count, 2);
    EXPECT_EQ(game->world.objects.at(static_cast<int>(listA.items[0])).weapon, hash("WEAPON_PISTOL"));
    EXPECT_EQ(game->world.objects.at(static_cast<int>(listA.items[1])).weapon, hash("WEAPON_CARBINERIFLE"));
    for (std::uint32_t object : listA) EXPECT_FALSE(game->world.objects.at(static_cast<int>(object)).visible);
    ASSERT_EQ(listB.count, 1);
    EXPECT_EQ(listB.items[0].weapon, hash("WEAPON_GRENADE"));
    EXPECT_EQ(listB.items[0].ammo, 7);

    restoreLoadout(playerPed(), listA, listB, held);
    EXPECT_EQ(player().weapons.size(), 3u);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_PISTOL")).ammo, 40);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_CARBINERIFLE")).ammo, 120);
    EXPECT_TRUE(fitted("WEAPON_CARBINERIFLE", "COMPONENT_CARBINERIFLE_CLIP_01"))
        << "objects keep their parts";
    EXPECT_EQ(player().weapons.at(hash("WEAPON_GRENADE")).ammo, 7);
    EXPECT_EQ(player().currentWeapon, held);
    EXPECT_TRUE(game->world.objects.empty()) << "every hidden object went back to the ped";
}

TEST_F(WeaponApplyTest, WithoutObjectsTheLoadoutTravelsByHashWithAmmoTintAndParts) {
    game->world.weaponObjectDelayFrames = 100; // no weapon's model is in hand yet
    const WeaponEntry knuckleEntry = weaponEntryFor(kKnuckleHash);
    const std::uint32_t thirdVariant = componentHashAt(knuckleEntry.slotComponents[0] + 2);
    give("WEAPON_PISTOL", 40);
    give("WEAPON_KNUCKLE", 1);
    give("WEAPON_GRENADE", 7);
    const std::set<std::uint32_t> pistolParts{hash("COMPONENT_PISTOL_CLIP_02"), hash("COMPONENT_AT_PI_FLSH")};
    player().weapons.at(hash("WEAPON_PISTOL")).components = pistolParts;
    player().weapons.at(hash("WEAPON_PISTOL")).tint = 6;
    player().weapons.at(kKnuckleHash).components = {thirdVariant};
    WeaponObjectList listA;
    ThrownAmmoList listB;
    captureLoadout(playerPed(), listA, listB, nullptr);
    EXPECT_EQ(listA.count, 0);
    ASSERT_EQ(listB.count, 3);
    EXPECT_TRUE(game->world.objects.empty());

    game->world.spawnPlayer(hash("player_one")); // a new ped, with nothing
    restoreLoadout(playerPed(), listA, listB, hash("WEAPON_PISTOL"));
    ASSERT_EQ(player().weapons.size(), 3u);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_PISTOL")).ammo, 40);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_PISTOL")).tint, 6);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_PISTOL")).components, pistolParts);
    EXPECT_EQ(player().weapons.at(kKnuckleHash).components, std::set<std::uint32_t>{thirdVariant});
    EXPECT_EQ(player().weapons.at(hash("WEAPON_GRENADE")).ammo, 7);
    EXPECT_EQ(player().currentWeapon, hash("WEAPON_PISTOL"));
}

TEST_F(WeaponApplyTest, WeaponsForAPlayerWhoIsDownWaitInTheKeptListsUntilThePlayerIsFree) {
    give("WEAPON_PISTOL", 40);
    give("WEAPON_MOLOTOV", 3);
    WeaponObjectList keptA;
    ThrownAmmoList keptB;
    const CarriedWeapons carried = takeWeapons(playerPed(), keptA, keptB, false);
    game->world.killPlayer();
    game->world.spawnPlayer(hash("player_one"));
    giveCarriedWeapons(playerPed(), carried, std::nullopt, &keptA, &keptB);
    EXPECT_TRUE(player().weapons.empty()) << "nothing is handed to a dead player";
    EXPECT_EQ(keptA.count + keptB.count, 2);

    giveWaitingWeapons(keptA, keptB);
    EXPECT_TRUE(player().weapons.empty()) << "still dead";
    game->step(game->world.respawnFrames);
    giveWaitingWeapons(keptA, keptB);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_PISTOL")).ammo, 40);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_MOLOTOV")).ammo, 3);
    EXPECT_EQ(keptA.count + keptB.count, 0) << "given once";
}

TEST_F(WeaponApplyTest, AnimalLeavesTheListsAsTheyWere) {
    start("a_c_deer");
    WeaponObjectList listA;
    ThrownAmmoList listB;
    listA.push(77);
    listB.push({hash("WEAPON_GRENADE"), 3});
    captureLoadout(playerPed(), listA, listB, nullptr);
    EXPECT_EQ(listA.count, 1);
    EXPECT_EQ(listA.items[0], 77u);
    EXPECT_EQ(listB.count, 1);
}

} // namespace
} // namespace vestora
