// The simulated game's weapons where the game is unkind: asked through the natives, as the plug-in asks.
#include "host/natives.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vestora {
namespace {

// Compared with what the hand reports once a weapon has gone, after a drop or a refused give; it
// is never looked up through hash().
constexpr std::uint32_t kUnarmed = 0xA2719263; // the game's, not the catalogue's

// Each test starts on a fresh player_zero world. Tests that need a clean slate part-way call
// startWorld again, which replaces game, so every helper below then reads the new world.
class SimWeaponsTest : public test::WorldTest {
  protected:
    void SetUp() override { startWorld("player_zero"); }
    sim::World& world() { return game->world; }
    sim::Ped& player() { return game->world.player(); }
    // Read from the world on each call, so after spawnPlayer or startWorld it names the new player
    // ped rather than an old handle.
    Ped ped() const { return game->world.playerPed; }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    // Asks through the native, as the plug-in does, instead of reading sim::Ped. held starts at 0,
    // so a call that writes nothing yields 0.
    std::uint32_t inHand() {
        std::uint32_t held = 0;
        WEAPON::GET_CURRENT_PED_WEAPON(ped(), &held, false);
        return held;
    }
};

TEST_F(SimWeaponsTest, TheWeaponObjectIsTheWeaponInHandAndThePedNoLongerHasIt) {
    // The pistol gets 30 rounds and the knife none. The knife is there to show that only the
    // weapon in hand leaves the ped.
    world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
    world().giveWeapon(player(), hash("WEAPON_KNIFE"), 0);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);
    // The held pistol becomes a world object. The object carries 30 rounds while the AMMO_PISTOL
    // pool also keeps its 30, so giving the object back later adds them again.
    const Object object = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    ASSERT_NE(object, 0);
    EXPECT_EQ(world().objects.at(object).weapon, hash("WEAPON_PISTOL"));
    EXPECT_EQ(world().objects.at(object).ammo, 30) << "the rounds go with the object";
    EXPECT_EQ(world().pool(player(), hash("AMMO_PISTOL")), 30) << "and the pool stays";
    EXPECT_FALSE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash("WEAPON_PISTOL"), false)) << "dropped";
    EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash("WEAPON_KNIFE"), false)) << "only the one in hand";
    // With the pistol gone the hand reports the game's unarmed hash, not 0.
    EXPECT_EQ(inHand(), kUnarmed);
    EXPECT_EQ(WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true), 0) << "an empty hand drops nothing";
}

// Each case runs twice in fresh worlds: once switching to the weapon, once giving it with the hand
// flag set. The machete is refused only through weaponsNotHeld; the parachute and night vision are
// refused by the world unasked.
TEST_F(SimWeaponsTest, SomeWeaponsCannotBePutInTheHandWhichStaysAsItWas) {
    struct Case {
        const char* name;
        const char* weapon;
        bool refusedByTest; // a seat or water, say
    };
    const Case cases[] = {
        {"the parachute", "GADGET_PARACHUTE", false},
        {"night vision", "GADGET_NIGHTVISION", false},
        {"a weapon the test refuses", "WEAPON_MACHETE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case keeps owned weapons and weaponsNotHeld from carrying into the
        // next case.
        startWorld("player_zero");
        world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
        world().giveWeapon(player(), hash(c.weapon), 1);
        if (c.refusedByTest) world().weaponsNotHeld.insert(hash(c.weapon));
        // The pistol goes in hand first, so a refused switch shows as the pistol staying.
        WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);

        WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash(c.weapon), true);
        EXPECT_EQ(inHand(), hash("WEAPON_PISTOL"));
        // The drop takes what is actually held, so a refused switch cannot produce an object of
        // the refused weapon.
        const Object object = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
        ASSERT_NE(object, 0);
        EXPECT_EQ(world().objects.at(object).weapon, hash("WEAPON_PISTOL")) << "the object is what is held";
        EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash(c.weapon), false));

        // Given and meant to be held, it is not held either.
        startWorld("player_zero");
        // startWorld made a new world, so the machete case adds its hash again before the give.
        if (c.refusedByTest) world().weaponsNotHeld.insert(hash(c.weapon));
        WEAPON::GIVE_WEAPON_TO_PED(ped(), hash(c.weapon), 1, false, true);
        EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash(c.weapon), false));
        // Nothing was in hand before the give, and the refused weapon does not take the hand, so
        // it stays unarmed.
        EXPECT_EQ(inHand(), kUnarmed);
    }
    // Any other weapon goes in the hand.
    startWorld("player_zero");
    // With no entry in weaponsNotHeld the machete goes in hand, so the refusal above came from the
    // set alone.
    world().giveWeapon(player(), hash("WEAPON_MACHETE"), 0);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_MACHETE"), true);
    EXPECT_EQ(inHand(), hash("WEAPON_MACHETE"));
}

TEST_F(SimWeaponsTest, TheGameCleansUpWeaponObjectsNobodyTookBack) {
    // Objects 50 frames old are removed. The early object is dropped at frame 0 and the late one
    // at frame 20.
    world().weaponObjectCleanupFrames = 50;
    world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
    world().giveWeapon(player(), hash("WEAPON_KNIFE"), 0);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);
    const Object early = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    // 20 frames pass between the two drops, so their ages differ by 20 throughout.
    game->step(20);
    // The knife stayed behind when the pistol dropped; putting it in hand lets it drop as a second
    // object.
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_KNIFE"), true);
    const Object late = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    ASSERT_NE(early, 0);
    ASSERT_NE(late, 0);

    // Ages are now 49 for early and 29 for late.
    game->step(29);
    EXPECT_TRUE(ENTITY::DOES_ENTITY_EXIST(early)) << "49 frames old";
    // early reaches 50 and is removed; late is 30 and stays.
    game->step(1);
    EXPECT_FALSE(ENTITY::DOES_ENTITY_EXIST(early)) << "50 frames old";
    EXPECT_TRUE(ENTITY::DOES_ENTITY_EXIST(late));
    // Giving back a removed object gives nothing back.
    WEAPON::GIVE_WEAPON_OBJECT_TO_PED(early, ped());
    EXPECT_FALSE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash("WEAPON_PISTOL"), false)) << "gone is gone";
    // 20 more frames make late 50 frames old, so it goes too and the object table is empty.
    game->step(20);
    EXPECT_TRUE(world().objects.empty());

    // By default the game keeps them.
    startWorld("player_zero");
    world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);
    const Object kept = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    // The new world leaves weaponObjectCleanupFrames at its default, and the object outlives 5000
    // frames.
    game->step(5000);
    EXPECT_TRUE(ENTITY::DOES_ENTITY_EXIST(kept));
}

// Each case gives one weapon twice in a fresh world. 40 then 40 make 80; 200 then 100 would be 300
// but stop at the pistol's 250; -1 fills to 250. The delayed give adds the same way: 6 and 6
// grenades make 12, and 20 and 20 stop at 25.
TEST_F(SimWeaponsTest, ARepeatedGiveAddsTheAmmunitionUpToTheMaximum) {
    struct Case {
        const char* name;
        bool delayed;
        const char* weapon;
        int first, second, want;
    };
    const Case cases[] = {
        {"give, pistol", false, "WEAPON_PISTOL", 40, 40, 80},
        {"give, pistol past its 250", false, "WEAPON_PISTOL", 200, 100, 250},
        {"give, -1 fills it", false, "WEAPON_PISTOL", 40, -1, 250},
        {"delayed, grenades", true, "WEAPON_GRENADE", 6, 6, 12},
        {"delayed, grenades past their 25", true, "WEAPON_GRENADE", 20, 20, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWorld("player_zero");
        const std::uint32_t weapon = hash(c.weapon);
        // The cap applies to the running sum, so the order of first and second does not change
        // want.
        for (int ammo : {c.first, c.second}) {
            if (c.delayed)
                WEAPON::GIVE_DELAYED_WEAPON_TO_PED(ped(), weapon, ammo, false);
            else
                WEAPON::GIVE_WEAPON_TO_PED(ped(), weapon, ammo, false, false);
        }
        EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), weapon), c.want);
    }
    // A first give sets what it gives.
    WEAPON::GIVE_WEAPON_TO_PED(ped(), hash("WEAPON_SMG"), 17, false, false);
    // Runs in the last case's world, where no SMG was given, so 17 is a first give rather than an
    // addition.
    EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), hash("WEAPON_SMG")), 17);
}

TEST_F(SimWeaponsTest, TestPlayersOwnWeaponsBeyondTheEditorsListWithTheirFinishes) {
    // Gives every entry of sim::kCollectedWeapons; each one's ammo, tint and finish is then
    // checked through the natives.
    world().giveCollectedWeapons(player());
    for (const sim::CollectedWeapon& c : sim::kCollectedWeapons) {
        SCOPED_TRACE(c.weapon);
        const std::uint32_t weapon = hash(c.weapon);
        EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON(ped(), weapon, false));
        // One pool per type: the revolver's rounds are the pistol's, given after it; the parachute has none.
        const int ammo = weapon == hash("WEAPON_REVOLVER")    ? 60
                         : weapon == hash("GADGET_PARACHUTE") ? 0
                                                              : c.ammo;
        EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), weapon), ammo);
        // The tint read through the native must be the listing's tint.
        EXPECT_EQ(WEAPON::GET_PED_WEAPON_TINT_INDEX(ped(), weapon), c.tint);
        // Only entries that name a finish have a finish component to check.
        if (c.finish != nullptr) {
            EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped(), weapon, hash(c.finish)));
            EXPECT_EQ(WEAPON::GET_PED_WEAPON_COMPONENT_TINT_INDEX(ped(), weapon, hash(c.finish)),
                      c.camoColour)
                << "a camo's colour; -1 for another finish";
        }
    }
    // Checked by name outside the loop: after giveCollectedWeapons the pistol also carries the
    // luxe variant component.
    EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped(), hash("WEAPON_PISTOL"),
                                                     hash("COMPONENT_PISTOL_VARMOD_LUXE")));
}

// The game counts rounds per ammunition type: weapons of a type share a pool, gives and ADD_AMMO_TO_PED add
// to it up to the type's maximum, the setters set it, and removing a weapon leaves it.
TEST_F(SimWeaponsTest, AmmunitionIsAPoolPerType) {
    const std::uint32_t pistol = hash("WEAPON_PISTOL"), combat = hash("WEAPON_COMBATPISTOL");
    const std::uint32_t pistolRounds = hash("AMMO_PISTOL");
    // Both gives feed the one AMMO_PISTOL pool.
    WEAPON::GIVE_WEAPON_TO_PED(ped(), pistol, 40, false, false);
    WEAPON::GIVE_WEAPON_TO_PED(ped(), combat, 30, false, false);
    EXPECT_EQ(WEAPON::GET_PED_AMMO_TYPE_FROM_WEAPON(ped(), combat), pistolRounds);
    // 40 + 30 = 70, read the same through either weapon.
    EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), pistol), 70);
    EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), combat), 70);
    EXPECT_EQ(WEAPON::GET_PED_AMMO_BY_TYPE(ped(), pistolRounds), 70);
    host::invokeNative(0x78F0424C34306220, ped(), combat, 500); // ADD_AMMO_TO_PED
    // 70 + 500 = 570, stopped at the type's 250.
    EXPECT_EQ(WEAPON::GET_PED_AMMO_BY_TYPE(ped(), pistolRounds), 250) << "up to the maximum";
    // Setting the pool by type shows through the weapon as 12.
    WEAPON::SET_PED_AMMO_BY_TYPE(ped(), pistolRounds, 12);
    EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), pistol), 12);
    host::invokeNative(0x14E56BC5B5DB6A19, ped(), combat, 33, false); // SET_PED_AMMO
    // Setting through one weapon writes the shared pool, so the type reads 33.
    EXPECT_EQ(WEAPON::GET_PED_AMMO_BY_TYPE(ped(), pistolRounds), 33);
    WEAPON::REMOVE_WEAPON_FROM_PED(ped(), pistol);
    WEAPON::REMOVE_WEAPON_FROM_PED(ped(), combat);
    EXPECT_EQ(WEAPON::GET_PED_AMMO_BY_TYPE(ped(), pistolRounds), 33) << "removing leaves the pool";
    WEAPON::GIVE_WEAPON_TO_PED(ped(), pistol, 10, false, false);
    // 33 left after the removals, plus 10, makes 43.
    EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), pistol), 43) << "a give adds to what is left";
    EXPECT_EQ(WEAPON::GET_PED_AMMO_TYPE_FROM_WEAPON(ped(), hash("WEAPON_KNIFE")), 0u) << "no rounds";

    // A Mk II magazine of special rounds draws on its own pool.
    const std::uint32_t mk2 = hash("WEAPON_SPECIALCARBINE_MK2");
    WEAPON::GIVE_WEAPON_TO_PED(ped(), mk2, 90, false, false);
    EXPECT_EQ(WEAPON::GET_PED_AMMO_TYPE_FROM_WEAPON(ped(), mk2), hash("AMMO_RIFLE"));
    // The tracer magazine switches the weapon's ammo type. The same weapon now reads the empty
    // AMMO_RIFLE_TRACER pool as 0, while AMMO_RIFLE keeps its 90.
    WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped(), mk2, hash("COMPONENT_SPECIALCARBINE_MK2_CLIP_TRACER"));
    EXPECT_EQ(WEAPON::GET_PED_AMMO_TYPE_FROM_WEAPON(ped(), mk2), hash("AMMO_RIFLE_TRACER"));
    EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), mk2), 0);
    EXPECT_EQ(WEAPON::GET_PED_AMMO_BY_TYPE(ped(), hash("AMMO_RIFLE")), 90);

    // A new ped starts with no pools.
    startWorld("player_zero");
    // startWorld made a new world, so the 43 left above is gone.
    EXPECT_EQ(WEAPON::GET_PED_AMMO_BY_TYPE(ped(), pistolRounds), 0);
}

// A weapon object carries its rounds, and giving it back adds them to the pool; the game hands a cleaned-up
// object's handle to the next object it makes.
TEST_F(SimWeaponsTest, ObjectsAddTheirRoundsAndFreedHandlesAreReused) {
    world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);
    const Object object = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    // The object is built from the weapon type's model, here W_PI_PISTOL.
    EXPECT_EQ(ENTITY::GET_ENTITY_MODEL(object), WEAPON::GET_WEAPONTYPE_MODEL(hash("WEAPON_PISTOL")));
    EXPECT_EQ(WEAPON::GET_WEAPONTYPE_MODEL(hash("WEAPON_PISTOL")), hash("W_PI_PISTOL"));
    // The pool kept 30 after the drop and the object brings 30 more: 60.
    WEAPON::GIVE_WEAPON_OBJECT_TO_PED(object, ped());
    EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), hash("WEAPON_PISTOL")), 60)
        << "the pool stayed, the object adds";

    // Set after the first object went back, so only the second drop is timed. Twelve frames is
    // past its 10.
    world().weaponObjectCleanupFrames = 10;
    const Object dropped = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    game->step(12);
    ASSERT_FALSE(ENTITY::DOES_ENTITY_EXIST(dropped));
    // The next object placed takes the freed handle, so a handle kept past cleanup may name a
    // different object.
    const std::int32_t other = world().placeWeaponObject(hash("WEAPON_PUMPSHOTGUN"), 8);
    EXPECT_EQ(other, dropped) << "the freed handle, given out again";
    EXPECT_EQ(ENTITY::GET_ENTITY_MODEL(other), WEAPON::GET_WEAPONTYPE_MODEL(hash("WEAPON_PUMPSHOTGUN")));
}

// A ped has health, a maximum and armour; a new ped is whole and unarmoured, an animal has its own maximum.
TEST_F(SimWeaponsTest, HealthAndArmour) {
    // A new player ped starts at 200 of 200 with no armour.
    EXPECT_EQ(ENTITY::GET_ENTITY_MAX_HEALTH(ped()), 200);
    EXPECT_EQ(ENTITY::GET_ENTITY_HEALTH(ped()), 200);
    EXPECT_EQ(PED::GET_PED_ARMOUR(ped()), 0);
    PED::SET_PED_ARMOUR(ped(), 80);
    // Health and armour are separate: setting health leaves the 80 armour.
    ENTITY::SET_ENTITY_HEALTH(ped(), 150, 0, 0);
    EXPECT_EQ(PED::GET_PED_ARMOUR(ped()), 80);
    EXPECT_EQ(ENTITY::GET_ENTITY_HEALTH(ped()), 150);
    // 999 is held to the maximum of 200.
    ENTITY::SET_ENTITY_HEALTH(ped(), 999, 0, 0);
    EXPECT_EQ(ENTITY::GET_ENTITY_HEALTH(ped()), 200) << "not past the maximum";
    // spawnPlayer swaps the player ped, and ped() reads playerPed again. The checks below are
    // therefore on the animal, which starts full at its own maximum with no armour.
    world().spawnPlayer(hash("a_c_chop"));
    EXPECT_EQ(ENTITY::GET_ENTITY_HEALTH(ped()), ENTITY::GET_ENTITY_MAX_HEALTH(ped()));
    EXPECT_NE(ENTITY::GET_ENTITY_MAX_HEALTH(ped()), 200) << "an animal's own maximum";
    EXPECT_EQ(PED::GET_PED_ARMOUR(ped()), 0);
}

} // namespace
} // namespace vestora
