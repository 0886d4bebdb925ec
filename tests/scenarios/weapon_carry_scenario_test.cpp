// Every weapon a story player collects comes along across model changes, with its finish, tint and
// ammunition, whatever the game answers: weapons it cannot put in the hand, no object yet, objects the game
// cleans up while the player is an animal, a pick or a load that gives up. Played through the menu.
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint32_t kUnarmed = 0xA2719263;

// How the game answers while the weapons leave the ped.
enum class Hand {
    Objects,   // every weapon it can put in the hand drops as an object
    Refused,   // some weapons cannot be put in the hand here (a seat, water)
    NoObjects, // no weapon's model is in hand yet: nothing drops
};

class WeaponCarryScenario : public test::GameTest {
  protected:
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    sim::Ped& player() { return game->world.player(); }

    // Trevor with the weapons a story player collects, a carbine and grenades, holding the revolver.
    void startCollected(Hand hand, const std::function<void(sim::Game&)>& prepare = nullptr) {
        start(test::pluginOptions("player_two"), prepare);
        game->world.giveCollectedWeapons(player());
        game->world.giveWeapon(player(), hash("WEAPON_CARBINERIFLE"), 150);
        game->world.giveWeapon(player(), hash("WEAPON_GRENADE"), 6);
        player().currentWeapon = hash("WEAPON_REVOLVER");
        before = player().weapons;
        for (const auto& [weapon, state] : before) ammoBefore[weapon] = game->world.ammoIn(player(), weapon);
        if (hand == Hand::Refused) {
            game->world.weaponsNotHeld.insert(hash("WEAPON_PISTOL"));
            game->world.weaponsNotHeld.insert(hash("WEAPON_SPECIALCARBINE_MK2"));
        }
        if (hand == Hand::NoObjects) game->world.weaponObjectDelayFrames = 100000;
    }
    // Every weapon is on the player as it was: ammunition, tint and every component. A weapon a loaded look
    // gave afresh keeps the finish it had, and its pool is set back to what it was.
    void expectAllBack() {
        const auto& now = player().weapons;
        EXPECT_EQ(now.size(), before.size());
        for (const auto& [weapon, was] : before) {
            SCOPED_TRACE(game->world.weaponName(weapon));
            auto it = now.find(weapon);
            ASSERT_NE(it, now.end()) << "lost";
            EXPECT_EQ(game->world.ammoIn(player(), weapon), ammoBefore.at(weapon));
            EXPECT_EQ(it->second.tint, was.tint);
            EXPECT_EQ(it->second.components, was.components);
            EXPECT_EQ(it->second.camoColours, was.camoColours);
        }
    }

    std::map<std::uint32_t, sim::WeaponState> before;
    std::map<std::uint32_t, int> ammoBefore; // as the game reports each weapon's: its type's pool
};

const char* nameOf(Hand hand) {
    return hand == Hand::Objects   ? "objects"
           : hand == Hand::Refused ? "some refused in the hand"
                                   : "no objects";
}

TEST_F(WeaponCarryScenario, APickCarriesEveryWeaponWithItsFinish) {
    for (const Hand hand : {Hand::Objects, Hand::Refused, Hand::NoObjects}) {
        SCOPED_TRACE(nameOf(hand));
        startCollected(hand);
        openSkinList();
        pickFreemodeFemale();
        ASSERT_EQ(player().model, hash("mp_f_freemode_01"));
        expectAllBack();
        EXPECT_EQ(player().currentWeapon, hash("WEAPON_REVOLVER")) << "held as before";
        EXPECT_TRUE(game->world.objects.empty()) << "no object left hidden in the world";
    }
}

TEST_F(WeaponCarryScenario, ALoadCarriesEveryWeaponWithItsFinish) {
    for (const Hand hand : {Hand::Objects, Hand::Refused, Hand::NoObjects}) {
        SCOPED_TRACE(nameOf(hand));
        // The look holds the pistol: the load gives it afresh, the carried one keeps its finish.
        startCollected(hand, [](sim::Game& g) { saveLookInSlot0(g, "s_m_y_cop_01", "WEAPON_PISTOL"); });
        loadSlot0();
        ASSERT_EQ(player().model, hash("s_m_y_cop_01"));
        expectAllBack();
        if (hand != Hand::Refused) { // else the game cannot put the pistol in the hand here
            EXPECT_EQ(player().currentWeapon, hash("WEAPON_PISTOL")) << "the look's weapon is held";
        }
        EXPECT_TRUE(game->world.objects.empty());
    }
}

TEST_F(WeaponCarryScenario, TheSwitchBackAfterADeathCarriesEveryWeaponWithItsFinish) {
    for (const Hand hand : {Hand::Objects, Hand::Refused}) {
        SCOPED_TRACE(nameOf(hand));
        startCollected(hand);
        openSkinList();
        pickFreemodeFemale();
        closeMenu();
        game->world.killPlayer();
        game->step(game->world.respawnFrames + 20);
        ASSERT_EQ(player().model, hash("player_two"));
        expectAllBack();
        EXPECT_EQ(player().currentWeapon, kUnarmed);
        EXPECT_TRUE(game->world.objects.empty());
    }
}

TEST_F(WeaponCarryScenario, ATripThroughAnAnimalAndBackCarriesEveryWeapon) {
    for (const Hand hand : {Hand::Objects, Hand::Refused}) {
        SCOPED_TRACE(nameOf(hand));
        startCollected(hand);
        openSkinList();
        pickChop();
        ASSERT_EQ(player().model, hash("a_c_chop"));
        EXPECT_TRUE(player().weapons.empty());
        press(Key::Back);
        pick({Key::Right}); // page 1, line 0: Michael
        ASSERT_EQ(player().model, hash("player_zero"));
        expectAllBack();
        EXPECT_TRUE(game->world.objects.empty());
    }
}

// The hidden objects kept for an animal wait as long as the player stays one; the game may clean them up.
TEST_F(WeaponCarryScenario, ObjectsCleanedUpWhileThePlayerIsAnAnimalComeBackByTheirHash) {
    enum class Back { Pick, Death, Load };
    struct Case {
        const char* name;
        Back back;
    };
    const Case cases[] = {
        {"picking a human", Back::Pick},
        {"dying as the animal", Back::Death},
        {"loading a human look", Back::Load},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCollected(Hand::Objects,
                       [](sim::Game& g) { saveLookInSlot0(g, "s_m_y_cop_01", "WEAPON_UNARMED"); });
        game->world.weaponObjectCleanupFrames = 600;
        openSkinList();
        pickChop();
        ASSERT_EQ(player().model, hash("a_c_chop"));
        ASSERT_FALSE(game->world.objects.empty());
        closeMenu();
        game->step(700);
        ASSERT_TRUE(game->world.objects.empty()) << "the game cleaned them up";

        switch (c.back) {
        case Back::Pick:
            openSkinList();
            pick({}); // a new opening starts on page 1, line 0: Michael
            ASSERT_EQ(player().model, hash("player_zero"));
            break;
        case Back::Death:
            game->world.killPlayer();
            game->step(game->world.respawnFrames + 20);
            ASSERT_EQ(player().model, hash("player_two"));
            break;
        case Back::Load:
            loadSlot0();
            ASSERT_EQ(player().model, hash("s_m_y_cop_01"));
            break;
        }
        expectAllBack();
    }
}

// A pick or a load whose model never loads gives the weapons back to the ped it took them from: a weapon that
// never left is not given again, so no ammunition doubles.
TEST_F(WeaponCarryScenario, APickOrLoadThatGivesUpGivesNothingTwice) {
    for (const bool load : {false, true}) {
        for (const Hand hand : {Hand::Objects, Hand::Refused, Hand::NoObjects}) {
            SCOPED_TRACE(std::string(load ? "load, " : "pick, ") + nameOf(hand));
            startCollected(hand, [](sim::Game& g) { saveLookInSlot0(g, "s_m_y_cop_01", "WEAPON_PISTOL"); });
            // Broken files, say: in the image and a ped, but never loaded.
            game->world.models.at(hash(load ? "s_m_y_cop_01" : "mp_f_freemode_01")).loads = false;
            if (load) {
                loadSlot0();
            } else {
                openSkinList();
                pickFreemodeFemale();
            }
            game->step(400); // the wait gives up after 5 s
            ASSERT_EQ(player().model, hash("player_two"));
            ASSERT_EQ(game->world.modelChanges, 0);
            expectAllBack();
            EXPECT_EQ(player().currentWeapon, hash("WEAPON_REVOLVER")) << "held as before";
            EXPECT_TRUE(game->world.objects.empty());
        }
    }
}

} // namespace
} // namespace vestora

namespace vestora {
namespace {

// The host's reload while the player is an animal frees the plug-in's memory, but the game goes on with the
// weapons hidden in it: they come back after the reload, by their objects or, cleaned up meanwhile, by hash.
TEST_F(WeaponCarryScenario, AReloadWhileThePlayerIsAnAnimalLosesNoWeapon) {
    struct Case {
        const char* name;
        bool cleanedUp; // the game removed the hidden objects before the player is human again
        bool unload;    // an unload and a load that unwinds the script, not the host's reload
    };
    for (const Case c : {Case{"the host's reload", false, false}, Case{"objects cleaned up", true, false},
                         Case{"an unload and a load", false, true}}) {
        SCOPED_TRACE(c.name);
        startCollected(Hand::Objects);
        if (c.cleanedUp) game->world.weaponObjectCleanupFrames = 300;
        openSkinList();
        pickChop();
        ASSERT_EQ(player().model, hash("a_c_chop"));
        closeMenu();
        const std::size_t hidden = game->world.objects.size();
        ASSERT_GT(hidden, 0u);
        if (c.unload) {
            game->detach();
            game->attach();
        } else {
            game->reloadPlugin();
        }
        game->step(c.cleanedUp ? 400 : 5);
        EXPECT_EQ(game->world.objects.empty(), c.cleanedUp);
        openSkinList();
        pick({}); // Michael, page 1, line 0
        ASSERT_EQ(player().model, hash("player_zero"));
        expectAllBack();
        EXPECT_TRUE(game->world.objects.empty()) << "nothing left hidden in the world";
    }
}

} // namespace
} // namespace vestora

namespace vestora {
namespace {

// The switch back puts the protagonist on a player still lying dead: the weapons wait for the respawn, and a
// reload of the plug-in meanwhile loses none of them.
TEST_F(WeaponCarryScenario, AReloadWhileTheSwitchBackWaitsForTheRespawnLosesNoWeapon) {
    startCollected(Hand::Objects);
    openSkinList();
    pickFreemodeFemale();
    closeMenu();
    game->world.killPlayer();
    for (int f = 0; f < 60 && player().model != hash("player_two"); ++f) game->step();
    ASSERT_EQ(player().model, hash("player_two"));
    ASSERT_TRUE(game->world.playerHeldDown()) << "still dead";
    game->reloadPlugin();
    game->step(game->world.respawnFrames + 20);
    expectAllBack();
    EXPECT_TRUE(game->world.objects.empty());
}

} // namespace
} // namespace vestora

namespace vestora {
namespace {

// The host's reload can stop the script at any frame of a change. Whatever the frame, the weapons end with
// the player, whatever ped that is, each once: the change is finished or undone by the next script.
class ReloadDuringAChange : public WeaponCarryScenario {
  protected:
    // Select, as pressControl works it, the reload after the given frames of the change, then time to settle.
    void selectThenReload(int frames) {
        game->step(13);
        game->releaseControl(18);
        game->step(1 + frames);
        game->reloadPlugin();
        game->step(40);
    }
    void expectSettled() {
        expectAllBack();
        EXPECT_TRUE(game->world.objects.empty()) << "nothing left hidden in the world";
        EXPECT_TRUE(game->world.playerControl);
        EXPECT_FALSE(game->world.playerHeldDown());
    }
    // Armour 80, health 150 of 200: whatever ped the player ends as has both, the health as the same share.
    void wound() {
        player().armour = 80;
        player().health = 150;
        player().maxHealth = 200;
    }
    void expectConditionKept() {
        EXPECT_EQ(player().armour, 80);
        EXPECT_EQ(player().health, (150 * player().maxHealth + 100) / 200);
    }
};

TEST_F(ReloadDuringAChange, APickAtEveryFrame) {
    struct Case {
        int frames;
        bool neverLoads; // the model is in the image but never loads: the 5 s wait
    };
    std::vector<Case> cases;
    for (int f = 0; f <= 9; ++f) cases.push_back({f, false});
    cases.push_back({120, true});
    for (const Case c : cases) {
        SCOPED_TRACE("reload after " + std::to_string(c.frames) + " frames" +
                     (c.neverLoads ? ", never loads" : ""));
        startCollected(Hand::Objects);
        if (c.neverLoads) game->world.models.at(hash("mp_f_freemode_01")).loads = false;
        wound();
        openSkinList();
        for (int i = 0; i < 3; ++i) press(Key::Down);
        selectThenReload(c.frames);
        expectSettled();
        expectConditionKept();
        EXPECT_TRUE(player().model == hash("player_two") || player().model == hash("mp_f_freemode_01"));
        if (player().model == hash("player_two")) continue;
        // Changed: the switch back is watched for, to the protagonist the pick left.
        game->world.killPlayer();
        game->step(game->world.respawnFrames + 40);
        EXPECT_EQ(player().model, hash("player_two"));
        expectAllBack();
    }
}

TEST_F(ReloadDuringAChange, ALoadAtEveryFrame) {
    for (int frames = 0; frames <= 12; ++frames) {
        SCOPED_TRACE("reload after " + std::to_string(frames) + " frames");
        startCollected(Hand::Refused,
                       [](sim::Game& g) { saveLookInSlot0(g, "s_m_y_cop_01", "WEAPON_PISTOL"); });
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Right, Key::Right, Key::Select}); // the "Load" grid
        wound();
        selectThenReload(frames);
        expectSettled();
        expectConditionKept();
        EXPECT_TRUE(player().model == hash("player_two") || player().model == hash("s_m_y_cop_01"));
    }
}

TEST_F(ReloadDuringAChange, TheSwitchBackAtEveryFrame) {
    for (int frames = 0; frames <= 8; ++frames) {
        SCOPED_TRACE("reload after " + std::to_string(frames) + " frames");
        startCollected(Hand::Objects);
        openSkinList();
        pickFreemodeFemale();
        closeMenu();
        game->world.killPlayer();
        game->step(frames);
        game->reloadPlugin();
        game->step(game->world.respawnFrames + 40);
        EXPECT_EQ(player().model, hash("player_two")) << "the protagonist the pick left";
        expectSettled();
    }
}

} // namespace
} // namespace vestora
