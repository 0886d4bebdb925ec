// What the player carries besides the weapons themselves comes along across model changes: the rounds as the
// game counts them (one pool per ammunition type), armour and health; and nothing comes twice or wrong when
// the game reuses a handle or switches characters. Played through the menu.
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint64_t kSetEntityHealth = 0x6B76DC1F3AE6E6A3;

class CarriedScenario : public test::GameTest {
  protected:
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    sim::Ped& player() { return game->world.player(); }

    // Slot 0 holds a cop's look holding the pistol: the load gives it afresh, with rounds of its own.
    static void saveCopLook(sim::Game& g) { saveLookInSlot0(g, "s_m_y_cop_01", "WEAPON_PISTOL"); }
};

// Two pistols and two rifles share their pools; an SMG, grenades and pipe bombs have one each. Every pool
// holds exactly its rounds after each change: none lost, none multiplied by the gives of several weapons.
// Three Mk IIs wear a camo in a colour of its own, and the pistol one more on its slide: they come along as
// the other finishes do, by the weapon's object, and by its hash once the object is gone.
TEST_F(CarriedScenario, EveryAmmunitionPoolAndEveryCamoComeThroughEveryChange) {
    start(test::pluginOptions("player_two"), saveCopLook);
    const char* const weapons[] = {"WEAPON_PISTOL",       "WEAPON_COMBATPISTOL", "WEAPON_CARBINERIFLE",
                                   "WEAPON_ASSAULTRIFLE", "WEAPON_SMG",          "WEAPON_GRENADE",
                                   "WEAPON_PIPEBOMB"};
    for (const char* weapon : weapons) game->world.giveWeapon(player(), hash(weapon), 1);
    const std::map<std::uint32_t, int> pools{{hash("AMMO_PISTOL"), 73},
                                             {hash("AMMO_RIFLE"), 180},
                                             {hash("AMMO_SMG"), 95},
                                             {hash("AMMO_GRENADE"), 6},
                                             {hash("AMMO_PIPEBOMB"), 4}};
    struct Camo {
        const char* weapon;
        const char* camo;
        int colour;
    };
    const Camo camos[] = {
        {"WEAPON_PISTOL_MK2", "COMPONENT_PISTOL_MK2_CAMO_05", 13},
        {"WEAPON_PISTOL_MK2", "COMPONENT_PISTOL_MK2_CAMO_IND_01_SLIDE", 4},
        {"WEAPON_ASSAULTRIFLE_MK2", "COMPONENT_ASSAULTRIFLE_MK2_CAMO_10", 27},
        {"WEAPON_SMG_MK2", "COMPONENT_SMG_MK2_CAMO", 31},
    };
    for (const Camo& c : camos) {
        if (!player().weapons.count(hash(c.weapon))) game->world.giveWeapon(player(), hash(c.weapon), 1);
        sim::WeaponState& state = player().weapons.at(hash(c.weapon));
        state.components.insert(hash(c.camo));
        state.camoColours[hash(c.camo)] = c.colour;
    }
    for (const auto& [type, rounds] : pools) player().ammo[type] = rounds;
    player().currentWeapon = hash("WEAPON_CARBINERIFLE");
    const auto expectPools = [&](const char* after) {
        SCOPED_TRACE(after);
        for (const char* weapon : weapons) EXPECT_EQ(player().weapons.count(hash(weapon)), 1u) << weapon;
        for (const auto& [type, rounds] : pools) EXPECT_EQ(game->world.pool(player(), type), rounds) << type;
        EXPECT_TRUE(game->world.objects.empty()) << "no object left hidden";
        for (const Camo& c : camos) {
            auto weapon = player().weapons.find(hash(c.weapon));
            ASSERT_NE(weapon, player().weapons.end()) << c.weapon;
            EXPECT_EQ(weapon->second.components.count(hash(c.camo)), 1u) << c.camo;
            const auto colour = weapon->second.camoColours.find(hash(c.camo));
            EXPECT_EQ(colour == weapon->second.camoColours.end() ? 0 : colour->second, c.colour) << c.camo;
        }
        EXPECT_EQ(player()
                      .weapons.at(hash("WEAPON_PISTOL_MK2"))
                      .components.count(hash("COMPONENT_PISTOL_MK2_CAMO")),
                  0u)
            << "one camo, not another";
    };

    openSkinList();
    pickFreemodeFemale();
    ASSERT_EQ(player().model, hash("mp_f_freemode_01"));
    expectPools("a pick");
    closeMenu();
    openSkinList();
    pickMichael();
    ASSERT_EQ(player().model, hash("player_zero"));
    expectPools("a second pick");

    // An animal, its weapons' objects cleaned up meanwhile, the host's reload while the weapons wait, and
    // back.
    game->world.weaponObjectCleanupFrames = 100;
    closeMenu();
    openSkinList();
    pickChop();
    ASSERT_EQ(player().model, hash("a_c_chop"));
    closeMenu();
    game->step(150);
    ASSERT_TRUE(game->world.objects.empty());
    game->reloadPlugin();
    game->step(5);
    openSkinList();
    pickMichael();
    ASSERT_EQ(player().model, hash("player_zero"));
    expectPools("an animal whose objects were cleaned up, a reload and back");

    closeMenu();
    openSkinList();
    pickFreemodeFemale();
    closeMenu();
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 20);
    ASSERT_EQ(player().model, hash("player_zero"));
    expectPools("a death and the switch back");

    loadSlot0();
    ASSERT_EQ(player().model, hash("s_m_y_cop_01"));
    expectPools("a load whose look gives the pistol afresh");
}

// The game gives a new ped full health and no armour: both come along, the health as the same share of the
// new ped's maximum (an animal's is its own). The respawned protagonist of a switch back is the game's.
TEST_F(CarriedScenario, ArmourAndHealthSurvivePicksAndLoads) {
    start(test::pluginOptions("player_two"), saveCopLook);
    player().armour = 80;
    player().health = 150;
    const auto expectCondition = [&](int armour, int health, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(player().armour, armour);
        EXPECT_EQ(player().health, health);
    };

    openSkinList();
    pickFreemodeFemale();
    ASSERT_EQ(player().model, hash("mp_f_freemode_01"));
    expectCondition(80, 150, "a pick");
    closeMenu();
    loadSlot0();
    ASSERT_EQ(player().model, hash("s_m_y_cop_01"));
    expectCondition(80, 150, "a load");

    closeMenu();
    openSkinList();
    pickChop();
    ASSERT_EQ(player().model, hash("a_c_chop"));
    const int animalMax = player().maxHealth;
    ASSERT_NE(animalMax, 200);
    expectCondition(80, (150 * animalMax + 100) / 200, "an animal: three quarters of its maximum");
    closeMenu();
    openSkinList();
    pickMichael();
    EXPECT_NEAR(player().health, 150, 1) << "back from the animal, within its rounding";
    EXPECT_EQ(player().armour, 80);

    closeMenu();
    openSkinList();
    pickFreemodeFemale();
    closeMenu();
    const auto healthSets = game->world.callCounts[kSetEntityHealth];
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 20);
    ASSERT_EQ(player().model, hash("player_zero"));
    EXPECT_EQ(game->world.callCounts[kSetEntityHealth], healthSets) << "the switch back sets no health";
    expectCondition(0, 200, "the respawned protagonist");
}

// A weapon given only for trying in the weapon editor leaves the player by every way the editor ends.
TEST_F(CarriedScenario, ATriedWeaponIsTakenBackWhateverEndsTheEditor) {
    enum class End { Death, Arrest, CutScene, Reload };
    struct Case {
        const char* name;
        End end;
    };
    for (const Case& c : {Case{"a death", End::Death}, Case{"an arrest", End::Arrest},
                          Case{"a cut-scene", End::CutScene}, Case{"the host's reload", End::Reload}}) {
        SCOPED_TRACE(c.name);
        start();
        openSkinList();
        pickMichael(); // lands in the category list
        test::pressKeys(*game, {Key::Down, Key::Down, Key::Down, Key::Down, Key::Select, Key::Right});
        press(Key::Up); // from the bare hand to the knife, given for trying
        const std::uint32_t knife = hash("WEAPON_KNIFE");
        ASSERT_EQ(player().weapons.count(knife), 1u);
        ASSERT_TRUE(drawn("Drop"));
        switch (c.end) {
        case End::Death:
            game->world.killPlayer();
            game->step(game->world.respawnFrames + 20);
            break;
        case End::Arrest:
            game->world.arrestPlayer();
            game->step(game->world.arrestFrames + 20);
            break;
        case End::CutScene:
            game->world.startCutscene();
            game->step(5);
            game->world.endCutscene();
            game->step(5);
            break;
        case End::Reload:
            game->reloadPlugin();
            game->step(5);
            break;
        }
        EXPECT_FALSE(drawn("Vestora v2.1"));
        EXPECT_EQ(player().weapons.count(knife), 0u);
        // Only once: a later reload takes nothing.
        game->world.giveWeapon(player(), knife, 0);
        game->reloadPlugin();
        game->step(5);
        EXPECT_EQ(player().weapons.count(knife), 1u) << "the knife the player picked up since is theirs";
    }
}

// The hidden objects kept for an animal are cleaned up and the game hands their handles to other objects:
// the weapons come back by their hash, the other objects stay where they lie.
TEST_F(CarriedScenario, AReusedObjectHandleGivesTheRightWeapon) {
    start(test::pluginOptions("player_two"));
    game->world.giveWeapon(player(), hash("WEAPON_PISTOL"), 40);
    game->world.giveWeapon(player(), hash("WEAPON_CARBINERIFLE"), 150);
    player().currentWeapon = hash("WEAPON_PISTOL");
    game->world.weaponObjectCleanupFrames = 300;
    openSkinList();
    pickChop();
    ASSERT_EQ(player().model, hash("a_c_chop"));
    ASSERT_EQ(game->world.objects.size(), 2u);
    closeMenu();
    game->step(400);
    ASSERT_TRUE(game->world.objects.empty());
    const std::int32_t shotgun = game->world.placeWeaponObject(hash("WEAPON_PUMPSHOTGUN"), 8);
    const std::int32_t smg = game->world.placeWeaponObject(hash("WEAPON_SMG"), 30);

    openSkinList();
    pickMichael();
    ASSERT_EQ(player().model, hash("player_zero"));
    EXPECT_EQ(player().weapons.count(hash("WEAPON_PISTOL")), 1u);
    EXPECT_EQ(player().weapons.count(hash("WEAPON_CARBINERIFLE")), 1u);
    EXPECT_EQ(player().weapons.count(hash("WEAPON_PUMPSHOTGUN")), 0u);
    EXPECT_EQ(player().weapons.count(hash("WEAPON_SMG")), 0u);
    EXPECT_EQ(game->world.ammoIn(player(), hash("WEAPON_PISTOL")), 40);
    EXPECT_EQ(game->world.ammoIn(player(), hash("WEAPON_CARBINERIFLE")), 150);
    EXPECT_EQ(game->world.objects.count(shotgun) + game->world.objects.count(smg), 2u)
        << "left where they lie";
}

// The game's character wheel while a pick streams its model: the ped left behind keeps nothing the player
// took along, so nothing is there twice; the rounds are the player's once.
TEST_F(CarriedScenario, TheGamesCharacterSwitchDuringAPickGivesNothingTwice) {
    start(test::pluginOptions("player_two"));
    game->world.streamingFrames = 10;
    game->world.giveWeapon(player(), hash("WEAPON_PISTOL"), 40);
    game->world.giveWeapon(player(), hash("WEAPON_GRENADE"), 6);
    game->world.giveWeapon(player(), hash("WEAPON_PIPEBOMB"), 4);
    game->world.giveWeapon(player(), hash("GADGET_PARACHUTE"), 1);
    player().currentWeapon = hash("WEAPON_PISTOL");
    const std::int32_t trevor = game->world.playerPed;
    openSkinList();
    test::pressKeys(*game, {Key::Down, Key::Down, Key::Down});
    press(Key::Select, 3); // the model streams
    ASSERT_EQ(game->world.modelChanges, 0);
    game->world.switchCharacter("player_one");
    game->step(30);
    ASSERT_EQ(player().model, hash("mp_f_freemode_01"));
    for (const char* weapon : {"WEAPON_PISTOL", "WEAPON_GRENADE", "WEAPON_PIPEBOMB", "GADGET_PARACHUTE"})
        EXPECT_EQ(player().weapons.count(hash(weapon)), 1u) << weapon;
    EXPECT_EQ(game->world.ammoIn(player(), hash("WEAPON_GRENADE")), 6);
    const sim::Ped& left = game->world.peds.at(trevor);
    EXPECT_TRUE(left.weapons.empty()) << "the ped left behind keeps none of them";
    for (const char* type : {"AMMO_PISTOL", "AMMO_GRENADE", "AMMO_PIPEBOMB"})
        EXPECT_EQ(game->world.pool(left, hash(type)), 0) << type;
}

} // namespace
} // namespace vestora
