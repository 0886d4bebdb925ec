// Putting the selected weapon on a ped, reading it back, and the loadout snapshot, in the simulated game.
#include "look/weapon_apply.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace vestora {
namespace {

// Fixture starting as player_zero; hash() resolves any name through the world's model hash, and
// fitted() is false both when the weapon is missing and when the component is missing.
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
    // Goes through the simulated world, not the code under test, to set up what the ped carries.
    void give(const char* weapon, int ammo) { game->world.giveWeapon(player(), hash(weapon), ammo); }
    // What the game reports for the weapon: the pool of its ammunition type.
    int ammo(std::uint32_t weapon) { return game->world.ammoIn(player(), weapon); }
    int ammo(const char* weapon) { return ammo(hash(weapon)); }

    Appearance record;
};

TEST_F(WeaponApplyTest, ApplyGivesAMissingWeaponWithMaxAmmoAndMarksItForDropping) {
    record.weapon = hash("WEAPON_PISTOL");
    // Mask 15 sets bits 0 to 3. Bit 0 is the standard clip, and the other three bits are the
    // extended clip, the flashlight and the suppressor.
    record.weaponComponents = 15;
    WeaponEntry state = weaponEntryFor(record.weapon);
    // The pistol is not carried yet, so applyWeapon gives it at the game's max ammo and sets
    // dropOnLeave to 1 in the state.
    applyWeapon(record, playerPed(), state);
    EXPECT_EQ(state.dropOnLeave, 1);
    EXPECT_EQ(player().currentWeapon, record.weapon);
    EXPECT_EQ(ammo(record.weapon), game->world.weaponMaxAmmo(record.weapon));
    // Both clips are fitted in slot order, so the extended clip is the one left on.
    EXPECT_TRUE(fitted("WEAPON_PISTOL", "COMPONENT_PISTOL_CLIP_02"));
    EXPECT_TRUE(fitted("WEAPON_PISTOL", "COMPONENT_AT_PI_FLSH"));
    EXPECT_TRUE(fitted("WEAPON_PISTOL", "COMPONENT_AT_PI_SUPP_02"));
    // The result is 14, binary 1110: the extended clip replaced the standard clip in bit 0, so
    // only bits 1 to 3 are present.
    EXPECT_EQ(presentComponents(playerPed(), record.weapon, state), 14u);

    // Carried now: kept, and a cleared bit takes the component off.
    record.weaponComponents = 2;
    // Mask 2 keeps only bit 1, and because the pistol is now carried, dropOnLeave goes to 0.
    applyWeapon(record, playerPed(), state);
    EXPECT_EQ(state.dropOnLeave, 0);
    EXPECT_FALSE(fitted("WEAPON_PISTOL", "COMPONENT_AT_PI_FLSH"));
    EXPECT_FALSE(fitted("WEAPON_PISTOL", "COMPONENT_AT_PI_SUPP_02"));
}

TEST_F(WeaponApplyTest, AnimalGetsNothing) {
    // An animal model ends with an empty weapon map even though the record names a pistol.
    start("a_c_deer");
    record.weapon = hash("WEAPON_PISTOL");
    WeaponEntry state = weaponEntryFor(record.weapon);
    applyWeapon(record, playerPed(), state);
    EXPECT_TRUE(player().weapons.empty());
}

TEST_F(WeaponApplyTest, KnuckleDusterVariantsActAsTints) {
    const char* variants[] = {"COMPONENT_KNUCKLE_VARMOD_BASE", "COMPONENT_KNUCKLE_VARMOD_PIMP",
                              "COMPONENT_KNUCKLE_VARMOD_BALLAS", "COMPONENT_KNUCKLE_VARMOD_DOLLAR"};
    // For the knuckle duster, the tint number picks one of its variant components: tint 3 fits
    // variants[3], and currentTint reads the fitted variant back as 3.
    record.weapon = kKnuckleHash;
    record.weaponTint = 3;
    WeaponEntry state = weaponEntryFor(kKnuckleHash);
    applyWeapon(record, playerPed(), state);
    EXPECT_TRUE(fitted("WEAPON_KNUCKLE", variants[3]));
    EXPECT_EQ(currentTint(playerPed(), kKnuckleHash, state), 3);

    record.weaponTint = 2;
    // applyWeaponTint alone swaps the variant, and a fresh capture then reports tint 2 for the
    // knuckle.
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
        // Tint 2 was the last valid one fitted, so it must still be on after each damaged value.
        EXPECT_TRUE(fitted("WEAPON_KNUCKLE", variants[2])) << damaged;
    }
}

TEST_F(WeaponApplyTest, CaptureReadsHeldWeaponTintAndDefaultComponents) {
    give("WEAPON_CARBINERIFLE", 100);
    player().currentWeapon = hash("WEAPON_CARBINERIFLE");
    // Tint 5 is set straight on the ped's weapon state, and capture must read it.
    player().weapons.at(hash("WEAPON_CARBINERIFLE")).tint = 5;
    WeaponEntry state;
    captureWeapon(record, playerPed(), state);
    EXPECT_EQ(record.weapon, hash("WEAPON_CARBINERIFLE"));
    EXPECT_EQ(record.weaponTint, 5u);
    EXPECT_EQ(record.weaponComponents, 1u); // the standard clip only
    // The captured state carries the default mask of the catalog entry, the same one
    // weaponEntryFor gives.
    EXPECT_EQ(state.defaultMask, weaponEntryFor(record.weapon).defaultMask);

    // A weapon outside the catalogue: the empty entry, no components; a negative tint reads as 0.
    start("player_zero");
    Appearance unarmed;
    // The state still holds the carbine's entry when capture runs on a new record for the unarmed
    // ped.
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
    CarriedWeaponList listA;
    CarriedWeaponList listB;
    AmmoPoolList pools;
    std::uint32_t held = 0;
    // Weapons that become objects go to listA with an object handle, and the grenade goes to listB
    // with its round count. The held weapon's hash goes to held, and each ammunition type's pool
    // goes to pools once.
    captureLoadout(playerPed(), listA, listB, &held, &pools);
    EXPECT_EQ(pools.size(), 3) << "pistol, rifle and grenade rounds, each type once";
    EXPECT_EQ(held, hash("WEAPON_CARBINERIFLE"));
    ASSERT_EQ(listA.count, 2);
    // listA follows the game's weapon order, pistol before rifle, even though the rifle is the
    // held weapon.
    EXPECT_EQ(game->world.objects.at(static_cast<int>(listA.items[0].object)).weapon, hash("WEAPON_PISTOL"));
    EXPECT_EQ(game->world.objects.at(static_cast<int>(listA.items[1].object)).weapon,
              hash("WEAPON_CARBINERIFLE"));
    for (const CarriedWeapon& carried : listA)
        EXPECT_FALSE(game->world.objects.at(static_cast<int>(carried.object)).visible);
    ASSERT_EQ(listB.count, 1);
    EXPECT_EQ(listB.items[0].weapon, hash("WEAPON_GRENADE"));
    EXPECT_EQ(listB.items[0].ammo, 7);

    // Restoring onto the same ped brings back 40 and 120 rounds and the grenade's 7, and every
    // object returns to the ped, which empties the world's object map.
    restoreLoadout(playerPed(), listA, listB, held, &pools);
    EXPECT_EQ(player().weapons.size(), 3u);
    EXPECT_EQ(ammo("WEAPON_PISTOL"), 40);
    EXPECT_EQ(ammo("WEAPON_CARBINERIFLE"), 120);
    EXPECT_TRUE(fitted("WEAPON_CARBINERIFLE", "COMPONENT_CARBINERIFLE_CLIP_01"))
        << "objects keep their parts";
    EXPECT_EQ(ammo("WEAPON_GRENADE"), 7);
    EXPECT_EQ(player().currentWeapon, held);
    EXPECT_TRUE(game->world.objects.empty()) << "every hidden object went back to the ped";
}

TEST_F(WeaponApplyTest, WithoutObjectsTheLoadoutTravelsByHashWithAmmoTintAndParts) {
    // With objects held back for 100 frames, capture makes no object and puts all three weapons in
    // listB by hash.
    game->world.weaponObjectDelayFrames = 100; // no weapon's model is in hand yet
    const WeaponEntry knuckleEntry = weaponEntryFor(kKnuckleHash);
    // slotComponents[0] + 2 indexes the knuckle's third variant in the component table, and
    // componentHashAt turns it into the hash fitted below.
    const std::uint32_t thirdVariant = componentHashAt(knuckleEntry.slotComponents[0] + 2);
    give("WEAPON_PISTOL", 40);
    give("WEAPON_KNUCKLE", 1);
    give("WEAPON_GRENADE", 7);
    const std::set<std::uint32_t> pistolParts{hash("COMPONENT_PISTOL_CLIP_02"), hash("COMPONENT_AT_PI_FLSH")};
    player().weapons.at(hash("WEAPON_PISTOL")).components = pistolParts;
    player().weapons.at(hash("WEAPON_PISTOL")).tint = 6;
    player().weapons.at(kKnuckleHash).components = {thirdVariant};
    CarriedWeaponList listA;
    CarriedWeaponList listB;
    // A null pool list is accepted here, and nothing about pools is checked in this case.
    captureLoadout(playerPed(), listA, listB, nullptr);
    EXPECT_EQ(listA.count, 0);
    ASSERT_EQ(listB.count, 3);
    EXPECT_TRUE(game->world.objects.empty());

    // spawnPlayer without a handle makes a new ped with no weapons, so everything checked after
    // the restore came from listB.
    game->world.spawnPlayer(hash("player_one")); // a new ped, with nothing
    // The held argument, the pistol here, is the weapon the new ped ends up holding.
    restoreLoadout(playerPed(), listA, listB, hash("WEAPON_PISTOL"));
    ASSERT_EQ(player().weapons.size(), 3u);
    EXPECT_EQ(ammo("WEAPON_PISTOL"), 40);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_PISTOL")).tint, 6);
    EXPECT_EQ(player().weapons.at(hash("WEAPON_PISTOL")).components, pistolParts);
    EXPECT_EQ(player().weapons.at(kKnuckleHash).components, std::set<std::uint32_t>{thirdVariant});
    EXPECT_EQ(ammo("WEAPON_GRENADE"), 7);
    EXPECT_EQ(player().currentWeapon, hash("WEAPON_PISTOL"));
}

TEST_F(WeaponApplyTest, WeaponsForAPlayerWhoIsDownWaitInTheKeptListsUntilThePlayerIsFree) {
    give("WEAPON_PISTOL", 40);
    give("WEAPON_MOLOTOV", 3);
    CarriedWeaponList keptA;
    CarriedWeaponList keptB;
    AmmoPoolList keptAmmo;
    // takeWeapons collects the ped's weapons into a CarriedWeapons value while the player is
    // alive, and the kept lists start empty.
    const CarriedWeapons carried = takeWeapons(playerPed(), keptA, keptB, keptAmmo, false);
    game->world.killPlayer();
    game->world.spawnPlayer(hash("player_one"));
    // The ped is dead, so giveCarriedWeapons hands nothing over and both weapons end up in the
    // kept lists.
    giveCarriedWeapons(playerPed(), carried, std::nullopt, &keptA, &keptB, &keptAmmo);
    EXPECT_TRUE(player().weapons.empty()) << "nothing is handed to a dead player";
    EXPECT_EQ(keptA.count + keptB.count, 2);

    // While the player is still dead, giveWaitingWeapons gives nothing and keeps the lists.
    giveWaitingWeapons(keptA, keptB, keptAmmo);
    EXPECT_TRUE(player().weapons.empty()) << "still dead";
    // Stepping the game by its respawn frames brings the player back, and the next call gives
    // everything and empties the lists.
    game->step(game->world.respawnFrames);
    giveWaitingWeapons(keptA, keptB, keptAmmo);
    EXPECT_EQ(ammo("WEAPON_PISTOL"), 40);
    EXPECT_EQ(ammo("WEAPON_MOLOTOV"), 3);
    EXPECT_EQ(keptA.count + keptB.count, 0) << "given once";
}

// A change that gave up on a player who is down hands the weapons back to the same ped, which keeps them
// and its pools: only rounds on no ped wait, so the player's pools come out whole, never doubled.
TEST_F(WeaponApplyTest, RoundsThatStayedOnTheDownedPedDoNotWaitTwice) {
    give("WEAPON_PISTOL", 40);
    give("WEAPON_COMBATPISTOL", 40);
    give("WEAPON_MOLOTOV", 3);
    CarriedWeaponList keptA;
    CarriedWeaponList keptB;
    AmmoPoolList keptAmmo;
    // A grenade with 2 rounds and 10 pistol rounds are already waiting from before, with their
    // pools in keptAmmo.
    keptB.push({.weapon = hash("WEAPON_GRENADE"), .ammo = 2, .thrown = true}); // waiting from an animal
    keptAmmo.push({hash("AMMO_GRENADE"), 2});
    keptAmmo.push({hash("AMMO_PISTOL"), 10});
    game->world.killPlayer();
    // The player is killed before the take, so the weapons are handed back to the same dead ped.
    const CarriedWeapons carried = takeWeapons(playerPed(), keptA, keptB, keptAmmo, false);
    giveCarriedWeapons(playerPed(), carried, std::nullopt, &keptA, &keptB, &keptAmmo);
    // keptAmmo stays at its two earlier entries, because the pools that stayed on the ped are not
    // added.
    EXPECT_EQ(keptAmmo.size(), 2) << "what the ped still holds does not wait";
    game->step(game->world.respawnFrames);
    giveWaitingWeapons(keptA, keptB, keptAmmo);
    // 50 is the ped's pistol pool of 40 plus the 10 waiting rounds, and the waiting grenade's 2
    // rounds reach the ped too.
    EXPECT_EQ(ammo("WEAPON_PISTOL"), 50);
    EXPECT_EQ(ammo("WEAPON_MOLOTOV"), 3);
    EXPECT_EQ(ammo("WEAPON_GRENADE"), 2);
    EXPECT_EQ(keptAmmo.size(), 0);
}

// The game makes the object from the weapon in the hand. A weapon it cannot put there stays on the ped and
// travels by its hash; the weapon in the hand is not taken in its place.
TEST_F(WeaponApplyTest, AnObjectIsTakenOnlyWhenItsWeaponIsInTheHand) {
    // The knife comes before the pistol in the game's order but cannot be put in the hand, so it
    // must not take the pistol's object slot.
    give("WEAPON_KNIFE", 0); // before the pistol in the game's order
    give("WEAPON_PISTOL", 40);
    give("GADGET_PARACHUTE", 1);
    game->world.weaponsNotHeld.insert(hash("WEAPON_KNIFE")); // in this seat, say
    player().currentWeapon = hash("WEAPON_PISTOL");
    CarriedWeaponList listA;
    CarriedWeaponList listB;
    captureLoadout(playerPed(), listA, listB, nullptr);
    // Only the pistol, which is in the hand, becomes an object; the knife and the parachute go to
    // listB with object 0 and stay on the ped.
    ASSERT_EQ(listA.count, 1);
    EXPECT_EQ(listA.items[0].weapon, hash("WEAPON_PISTOL"));
    EXPECT_EQ(game->world.objects.at(static_cast<int>(listA.items[0].object)).weapon, hash("WEAPON_PISTOL"));
    ASSERT_EQ(listB.count, 2);
    for (const CarriedWeapon& carried : listB) EXPECT_EQ(carried.object, 0u);
    EXPECT_EQ(listB.items[0].weapon, hash("WEAPON_KNIFE"));
    EXPECT_EQ(listB.items[1].weapon, hash("GADGET_PARACHUTE"));
    EXPECT_EQ(player().weapons.size(), 2u) << "the knife and the parachute never left";

    game->world.spawnPlayer(hash("player_one"));
    // On the new ped, the pistol comes back from its object and the knife and parachute by hash,
    // three weapons in all.
    restoreLoadout(playerPed(), listA, listB, kUnarmedHash);
    EXPECT_EQ(player().weapons.size(), 3u);
    EXPECT_EQ(ammo("WEAPON_PISTOL"), 40);
    EXPECT_EQ(ammo("GADGET_PARACHUTE"), 0) << "the parachute has no rounds";
}

// Every component of the weapon's list comes along, by object, by hash, and by hash in place of an object the
// game removed; so do the tint and the ammunition.
TEST_F(WeaponApplyTest, EveryComponentTintAndAmmunitionComeAlong) {
    enum class Way { Object, NoObject, ObjectRemoved };
    // Each way runs in a new world with the full collected set. NoObject delays objects for 1000
    // frames, and ObjectRemoved deletes every object after capture, so restore must fall back to
    // the hash.
    for (const Way way : {Way::Object, Way::NoObject, Way::ObjectRemoved}) {
        SCOPED_TRACE(static_cast<int>(way));
        start("player_zero");
        game->world.giveCollectedWeapons(player());
        if (way == Way::NoObject) game->world.weaponObjectDelayFrames = 1000;
        const auto before = player().weapons;
        std::map<std::uint32_t, int> ammoBefore;
        for (const auto& [weapon, was] : before) ammoBefore[weapon] = ammo(weapon);
        CarriedWeaponList listA;
        CarriedWeaponList listB;
        AmmoPoolList pools;
        captureLoadout(playerPed(), listA, listB, nullptr, &pools);
        EXPECT_EQ(listA.count, way == Way::NoObject ? 0 : 5); // all but the parachute and the pipe bombs
        for (const CarriedWeapon& carried : listA) {
            const sim::WeaponState& was = before.at(carried.weapon);
            EXPECT_EQ(carried.ammo, ammoBefore.at(carried.weapon));
            EXPECT_EQ(carried.tint, was.tint);
            // A camo is carried apart from the component mask.
            const std::size_t camos = (carried.camo != 0 ? 1u : 0u) + (carried.slideCamo != 0 ? 1u : 0u);
            // A weapon's component set equals its mask bits plus one for each camo and slide camo,
            // so no fitted part goes missing between the mask and the camo fields.
            EXPECT_EQ(static_cast<std::size_t>(std::popcount(carried.components)) + camos,
                      was.components.size());
        }
        // Clearing the objects after capture leaves listA naming objects that no longer exist.
        if (way == Way::ObjectRemoved) game->world.objects.clear();

        game->world.spawnPlayer(hash("player_one"));
        restoreLoadout(playerPed(), listA, listB, kUnarmedHash, &pools);
        ASSERT_EQ(player().weapons.size(), before.size());
        for (const auto& [weapon, was] : before) {
            SCOPED_TRACE(game->world.weaponName(weapon));
            const sim::WeaponState& now = player().weapons.at(weapon);
            EXPECT_EQ(ammo(weapon), ammoBefore.at(weapon));
            EXPECT_EQ(now.tint, was.tint);
            EXPECT_EQ(now.components, was.components);
            // Camo colours are compared as well, so restore must put them back along with the camo
            // components.
            EXPECT_EQ(now.camoColours, was.camoColours);
        }
        // Spot checks by name of a variant, a camo and a barrel, one part of each kind.
        EXPECT_TRUE(fitted("WEAPON_PISTOL", "COMPONENT_PISTOL_VARMOD_LUXE"));
        EXPECT_TRUE(fitted("WEAPON_PISTOL_MK2", "COMPONENT_PISTOL_MK2_CAMO_IND_01"));
        EXPECT_TRUE(fitted("WEAPON_SPECIALCARBINE_MK2", "COMPONENT_AT_SC_BARREL_02"));
        EXPECT_TRUE(game->world.objects.empty());
    }
}

// Given back to the ped they came from (a change that gave up): what never left it is not given again, and
// the game adds ammunition on a repeated give.
TEST_F(WeaponApplyTest, WeaponsThatNeverLeftThePedAreNotGivenAgain) {
    // The call counts of these two natives are read after the round trip and must stay 0.
    constexpr std::uint64_t kGiveWeapon = 0xBF0FD6E56C964FCB;
    constexpr std::uint64_t kGiveDelayedWeapon = 0xB282DC6EBD803C75;
    // The round trip runs once with objects and once with objects held back, because the two paths
    // restore weapons differently.
    for (const bool objects : {true, false}) {
        SCOPED_TRACE(objects ? "objects" : "no objects");
        start("player_zero");
        game->world.giveCollectedWeapons(player());
        give("WEAPON_GRENADE", 6);
        if (!objects) game->world.weaponObjectDelayFrames = 1000;
        const auto before = player().weapons;
        std::map<std::uint32_t, int> ammoBefore;
        for (const auto& [weapon, was] : before) ammoBefore[weapon] = ammo(weapon);
        CarriedWeaponList listA;
        CarriedWeaponList listB;
        AmmoPoolList pools;
        captureLoadout(playerPed(), listA, listB, nullptr, &pools);
        // Restoring onto the same ped that was captured must put every weapon back without either
        // give native, so no pool grows.
        restoreLoadout(playerPed(), listA, listB, kUnarmedHash, &pools);
        EXPECT_EQ(game->world.callCounts[kGiveWeapon], 0u);
        EXPECT_EQ(game->world.callCounts[kGiveDelayedWeapon], 0u);
        ASSERT_EQ(player().weapons.size(), before.size());
        for (const auto& [weapon, was] : before) {
            SCOPED_TRACE(game->world.weaponName(weapon));
            EXPECT_EQ(ammo(weapon), ammoBefore.at(weapon));
            EXPECT_EQ(player().weapons.at(weapon).components, was.components);
        }
    }
}

// A weapon waiting in the kept lists that the ped owns again travels once, as the ped has it now.
TEST_F(WeaponApplyTest, AWaitingWeaponThePedOwnsAgainIsCarriedOnce) {
    // The pistol is held so that capture turns it into an object waiting in keptA.
    give("WEAPON_PISTOL", 40);
    player().currentWeapon = hash("WEAPON_PISTOL");
    CarriedWeaponList keptA;
    CarriedWeaponList keptB;
    captureLoadout(playerPed(), keptA, keptB, nullptr); // the pistol waits as an object
    keptB.push({.weapon = hash("WEAPON_GRENADE"), .ammo = 3, .thrown = true});
    keptB.push({.weapon = hash("WEAPON_MOLOTOV"), .ammo = 2, .thrown = true});
    give("WEAPON_PISTOL", 12); // picked up again meanwhile
    give("WEAPON_GRENADE", 5);

    // takeWeapons merges the kept lists with what the ped has now. The pistol and the grenade
    // appear once each, with the ped's 12 and 5 rounds, and the molotov, found only in the waiting
    // list, is carried by hash.
    const CarriedWeapons carried = takeWeapons(playerPed(), keptA, keptB, AmmoPoolList{}, false);
    int pistols = 0;
    int grenades = 0;
    for (const CarriedWeaponList* list : {&carried.objects, &carried.byHash}) {
        for (const CarriedWeapon& c : *list) {
            pistols += c.weapon == hash("WEAPON_PISTOL");
            grenades += c.weapon == hash("WEAPON_GRENADE");
            if (c.weapon == hash("WEAPON_PISTOL")) {
                EXPECT_EQ(c.ammo, 12) << "the one the ped has";
            }
            if (c.weapon == hash("WEAPON_GRENADE")) {
                EXPECT_EQ(c.ammo, 5);
            }
        }
    }
    EXPECT_EQ(pistols, 1);
    EXPECT_EQ(grenades, 1);
    EXPECT_TRUE(carried.byHash.holds(hash("WEAPON_MOLOTOV")));
}

TEST_F(WeaponApplyTest, AListRefusesAPushPastItsEndAndADamagedCountReadsEmpty) {
    CarriedWeaponList list;
    // Fills the list to kCapacity, and every push must succeed.
    for (int i = 0; i < CarriedWeaponList::kCapacity; ++i) ASSERT_TRUE(list.push({.weapon = 1}));
    // A push past the end returns false and leaves count at kCapacity, and the refused weapon is
    // not held.
    EXPECT_FALSE(list.push({.weapon = 2}));
    EXPECT_EQ(list.count, CarriedWeaponList::kCapacity);
    EXPECT_FALSE(list.holds(2));
    EXPECT_GE(CarriedWeaponList::kCapacity, 2 * kPedWeaponCount) << "a ped's own and those waiting";
    // A count below zero or past kCapacity makes begin equal end, and pushes are refused.
    for (int damaged : {-1, CarriedWeaponList::kCapacity + 1}) {
        list.count = damaged;
        EXPECT_EQ(list.begin(), list.end()) << damaged;
        EXPECT_FALSE(list.push({.weapon = 3})) << damaged;
    }
}

TEST_F(WeaponApplyTest, AnimalLeavesTheListsAsTheyWere) {
    // On an animal, captureLoadout changes neither list: listA keeps object 77 and listB keeps its
    // grenade.
    start("a_c_deer");
    CarriedWeaponList listA;
    CarriedWeaponList listB;
    listA.push({.object = 77, .weapon = hash("WEAPON_PISTOL")});
    listB.push({.weapon = hash("WEAPON_GRENADE"), .ammo = 3, .thrown = true});
    captureLoadout(playerPed(), listA, listB, nullptr);
    EXPECT_EQ(listA.count, 1);
    EXPECT_EQ(listA.items[0].object, 77u);
    EXPECT_EQ(listB.count, 1);
}

} // namespace
} // namespace vestora
