// The simulated game's weapons where the game is unkind: asked through the natives, as the plug-in asks.
#include "host/natives.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vestora {
namespace {

constexpr std::uint32_t kUnarmed = 0xA2719263; // the game's, not the catalogue's

class SimWeaponsTest : public test::WorldTest {
  protected:
    void SetUp() override { startWorld("player_zero"); }
    sim::World& world() { return game->world; }
    sim::Ped& player() { return game->world.player(); }
    Ped ped() const { return game->world.playerPed; }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    std::uint32_t inHand() {
        std::uint32_t held = 0;
        WEAPON::GET_CURRENT_PED_WEAPON(ped(), &held, false);
        return held;
    }
};

TEST_F(SimWeaponsTest, TheWeaponObjectIsTheWeaponInHandAndThePedNoLongerHasIt) {
    world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
    world().giveWeapon(player(), hash("WEAPON_KNIFE"), 0);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);
    const Object object = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    ASSERT_NE(object, 0);
    EXPECT_EQ(world().objects.at(object).weapon, hash("WEAPON_PISTOL"));
    EXPECT_EQ(world().objects.at(object).state.ammo, 30);
    EXPECT_FALSE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash("WEAPON_PISTOL"), false)) << "dropped";
    EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash("WEAPON_KNIFE"), false)) << "only the one in hand";
    EXPECT_EQ(inHand(), kUnarmed);
    EXPECT_EQ(WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true), 0) << "an empty hand drops nothing";
}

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
        startWorld("player_zero");
        world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
        world().giveWeapon(player(), hash(c.weapon), 1);
        if (c.refusedByTest) world().weaponsNotHeld.insert(hash(c.weapon));
        WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);

        WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash(c.weapon), true);
        EXPECT_EQ(inHand(), hash("WEAPON_PISTOL"));
        const Object object = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
        ASSERT_NE(object, 0);
        EXPECT_EQ(world().objects.at(object).weapon, hash("WEAPON_PISTOL")) << "the object is what is held";
        EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash(c.weapon), false));

        // Given and meant to be held, it is not held either.
        startWorld("player_zero");
        if (c.refusedByTest) world().weaponsNotHeld.insert(hash(c.weapon));
        WEAPON::GIVE_WEAPON_TO_PED(ped(), hash(c.weapon), 1, false, true);
        EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash(c.weapon), false));
        EXPECT_EQ(inHand(), kUnarmed);
    }
    // Any other weapon goes in the hand.
    startWorld("player_zero");
    world().giveWeapon(player(), hash("WEAPON_MACHETE"), 0);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_MACHETE"), true);
    EXPECT_EQ(inHand(), hash("WEAPON_MACHETE"));
}

TEST_F(SimWeaponsTest, TheGameCleansUpWeaponObjectsNobodyTookBack) {
    world().weaponObjectCleanupFrames = 50;
    world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
    world().giveWeapon(player(), hash("WEAPON_KNIFE"), 0);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);
    const Object early = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    game->step(20);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_KNIFE"), true);
    const Object late = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    ASSERT_NE(early, 0);
    ASSERT_NE(late, 0);

    game->step(29);
    EXPECT_TRUE(ENTITY::DOES_ENTITY_EXIST(early)) << "49 frames old";
    game->step(1);
    EXPECT_FALSE(ENTITY::DOES_ENTITY_EXIST(early)) << "50 frames old";
    EXPECT_TRUE(ENTITY::DOES_ENTITY_EXIST(late));
    WEAPON::GIVE_WEAPON_OBJECT_TO_PED(early, ped());
    EXPECT_FALSE(WEAPON::HAS_PED_GOT_WEAPON(ped(), hash("WEAPON_PISTOL"), false)) << "gone is gone";
    game->step(20);
    EXPECT_TRUE(world().objects.empty());

    // By default the game keeps them.
    startWorld("player_zero");
    world().giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
    WEAPON::SET_CURRENT_PED_WEAPON(ped(), hash("WEAPON_PISTOL"), true);
    const Object kept = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped(), true);
    game->step(5000);
    EXPECT_TRUE(ENTITY::DOES_ENTITY_EXIST(kept));
}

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
    EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), hash("WEAPON_SMG")), 17);
}

TEST_F(SimWeaponsTest, TestPlayersOwnWeaponsBeyondTheEditorsListWithTheirFinishes) {
    world().giveCollectedWeapons(player());
    for (const sim::CollectedWeapon& c : sim::kCollectedWeapons) {
        SCOPED_TRACE(c.weapon);
        const std::uint32_t weapon = hash(c.weapon);
        EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON(ped(), weapon, false));
        EXPECT_EQ(WEAPON::GET_AMMO_IN_PED_WEAPON(ped(), weapon), c.ammo);
        EXPECT_EQ(WEAPON::GET_PED_WEAPON_TINT_INDEX(ped(), weapon), c.tint);
        if (c.finish != nullptr) {
            EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped(), weapon, hash(c.finish)));
        }
    }
    EXPECT_TRUE(WEAPON::HAS_PED_GOT_WEAPON_COMPONENT(ped(), hash("WEAPON_PISTOL"),
                                                     hash("COMPONENT_PISTOL_VARMOD_LUXE")));
}

} // namespace
} // namespace vestora
