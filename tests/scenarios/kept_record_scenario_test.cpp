// The record a script keeps in the game's process, as a script after the host's reload finds it: written by
// another version of Vestora, damaged, naming what is no longer there; a keyboard a stopped script left up;
// and a second copy of the plug-in in the same game.
#include "host/script_host.h"
#include "plugin/script_record.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint64_t kForceCloseTextInputBox = 0x8817605C2BA76200;

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

class KeptRecordScenario : public test::GameTest {
  protected:
    sim::World& world() { return game->world; }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    bool menuShown() const { return drawn("Vestora v2.1"); }
    std::string& kept() { return game->environment[kRecordName]; }
    // A game whose process holds this record when the plug-in's script first runs, the player wearing model.
    void startWith(const std::string& record, const char* model) {
        start(test::pluginOptions(model), [&](sim::Game& g) { g.environment[kRecordName] = record; });
    }
};

// A script stopped with the menu open on a face screen, then a version that cannot read its record at all:
// control and the view come back, and F8 opens the menu.
TEST_F(KeptRecordScenario, ARecordThatCannotBeReadStillGivesControlAndTheViewBack) {
    for (const char* damaged : {"garbage", "", "VR", "VR 2 menu=1", "56520001 77 0 0 0 0 1 0 0",
                                "56520004 77 0 0 0 0 1 1 5 1 64"}) {
        SCOPED_TRACE(std::string("record: ") + damaged);
        start();
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select, Key::Down, Key::Down, Key::Down});
        press(Key::Select, 20); // the freemode female
        press(Key::Select);     // Base Face
        ASSERT_TRUE(world().scriptViewHeld());
        ASSERT_FALSE(world().playerControl);
        // The camera the stopped script made cannot be named by a record that cannot be read: it no longer
        // holds the view, which is what the player sees. The frame watch would count it.
        game->onFrameEnd = nullptr;
        kept() = damaged;
        game->reloadPlugin();
        game->step(3);
        EXPECT_TRUE(world().playerControl);
        EXPECT_FALSE(world().scriptViewHeld());
        EXPECT_GT(world().callCounts[kForceCloseTextInputBox], 0u) << "a keyboard it may have left";
        openMenu();
        EXPECT_TRUE(menuShown());
        press(Key::Back);
        EXPECT_TRUE(world().playerControl);
        EXPECT_NE(kept().rfind("VR 3 ", 0), std::string::npos) << "a clean record is kept from then on";
        world().cameras.clear();
    }
}

// Nor while a cut-scene plays or the player is down: control comes back once the scene is over, or the
// player is up again.
TEST_F(KeptRecordScenario, AnUnreadableRecordLeavesControlToACutSceneOrADeath) {
    for (const bool cutscene : {true, false}) {
        SCOPED_TRACE(cutscene ? "cut-scene" : "down");
        start();
        world().playerControl = false;
        if (cutscene)
            world().startCutscene();
        else
            world().killPlayer();
        kept() = "garbage";
        game->reloadPlugin();
        game->step(3);
        EXPECT_FALSE(world().playerControl);
        if (cutscene)
            world().endCutscene();
        else
            game->step(world().respawnFrames);
        game->step(3);
        EXPECT_TRUE(world().playerControl);
    }
}

// Records of other versions: a field this one does not know is skipped, one it misses is at its default, and
// values it cannot use are dropped, field by field.
TEST_F(KeptRecordScenario, RecordsOfOtherVersionsAreReadAsFarAsTheyGo) {
    const std::string pistol = hex(hash("WEAPON_PISTOL"));
    const std::string knife = hex(hash("WEAPON_KNIFE"));
    struct Case {
        const char* name;
        std::string record;
        bool pistolBack, knifeBack;
    };
    const Case cases[] = {
        {"a newer one with a field more",
         "VR 4 return=" + hex(hash("player_two")) + " pending=1 seat=3,1 kept-b=0," + pistol + ",3c,0,2,0,9",
         true, false},
        {"one missing the fields it has no use for",
         "VR 3 return=" + hex(hash("player_two")) + " kept-b=0," + pistol + ",3c kept-b=0," + knife, true,
         true},
        {"a value out of range drops its field alone",
         "VR 3 return=" + hex(hash("player_two")) + " pending=2 kept-b=0," + pistol + ",3c,7 kept-b=0," +
             knife + ",0,0",
         false, true},
        {"the previous release's words in a row",
         "56520004 77 0 0 " + hex(hash("player_two")) + " 1 0 1 ffffffff 0 0 0 0 0 0 0 1 0 " + pistol +
             " 3c 0 ffffffff 0 0 0 0 1 0",
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(c.record, "a_m_y_hipster_01");
        game->step(3);
        EXPECT_TRUE(world().playerControl);
        world().killPlayer();
        game->step(world().respawnFrames + 40);
        EXPECT_EQ(world().player().model, hash("player_two")) << "the return model kept";
        const auto& weapons = world().player().weapons;
        EXPECT_EQ(weapons.count(hash("WEAPON_PISTOL")), c.pistolBack ? 1u : 0u);
        if (c.pistolBack) {
            EXPECT_EQ(world().ammoIn(world().player(), hash("WEAPON_PISTOL")), 0x3c);
        }
        EXPECT_EQ(weapons.count(hash("WEAPON_KNIFE")), c.knifeBack ? 1u : 0u);
    }
}

// A return model the game says is no ped (a prop, a model gone from the image) is never put on the player:
// the switch back goes to the default protagonist.
TEST_F(KeptRecordScenario, ARecordNamingANonPedModelIsNotTrusted) {
    for (const char* model : {"vt_statue_01", "vt_ghost_m_01"}) {
        SCOPED_TRACE(model);
        start(test::pluginOptions("a_m_y_hipster_01"), [&](sim::Game& g) {
            g.world.installAddonModels();
            g.environment[kRecordName] = "VR 3 pending=1 return=" + hex(g.world.modelHash(model));
        });
        world().killPlayer();
        game->step(world().respawnFrames + 40);
        EXPECT_EQ(world().player().model, hash("player_one"));
    }
}

// An object the record names is given only if it is there and is its weapon's: the game hands a gone
// object's handle to the next one.
TEST_F(KeptRecordScenario, AKeptObjectThatIsAnotherWeaponsIsNotGiven) {
    start(test::pluginOptions("player_two"));
    sim::Ped& ped = world().player();
    world().giveWeapon(ped, hash("WEAPON_KNIFE"), 0);
    ped.currentWeapon = hash("WEAPON_KNIFE");
    game->step(5);
    const Object knifeObject = WEAPON::GET_WEAPON_OBJECT_FROM_PED(world().playerPed, true);
    ASSERT_NE(knifeObject, 0);
    // The record says a pistol's object was kept under that handle.
    kept() = "VR 3 kept-a=" + hex(static_cast<std::uint32_t>(knifeObject)) + "," +
             hex(hash("WEAPON_PISTOL")) + ",20,0,0,0";
    game->reloadPlugin();
    game->step(5);
    const auto& weapons = world().player().weapons;
    EXPECT_EQ(weapons.count(hash("WEAPON_PISTOL")), 1u) << "given by its hash";
    EXPECT_EQ(weapons.count(hash("WEAPON_KNIFE")), 0u) << "the knife's object stays the knife's";
    EXPECT_EQ(world().objects.count(knifeObject), 1u);
}

// The host's reload while a prompt has the game's keyboard up: the new script closes it, and the menu opens
// as usual afterwards, never over it.
TEST_F(KeptRecordScenario, AKeyboardLeftUpByAStoppedScriptIsClosed) {
    openMenu();
    test::pressKeys(*game, {Key::Right, Key::Right, Key::Select}); // the "Save" grid
    world().keyboardScripts.push_back({100000, sim::KeyboardOutcome::Confirm, "never"});
    press(Key::Select, 5);
    ASSERT_TRUE(world().keyboardShown);
    game->reloadPlugin();
    game->step(3);
    EXPECT_FALSE(world().keyboardShown);
    EXPECT_TRUE(world().playerControl);
    openMenu();
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(world().keyboardShown);
    // Closed once: a later reload closes nothing.
    press(Key::Back);
    EXPECT_EQ(world().keyboardForceCloses, 1);
    const auto closes = world().callCounts[kForceCloseTextInputBox];
    game->reloadPlugin();
    game->step(3);
    EXPECT_EQ(world().callCounts[kForceCloseTextInputBox], closes);
}

// Two copies of the plug-in in one game: the one that starts second says so once and does nothing more.
TEST_F(KeptRecordScenario, ASecondCopyStaysIdle) {
    start(test::pluginOptions("a_m_y_hipster_01"), [](sim::Game& g) {
        // The first copy holds the process's claim.
        g.detach();
        g.environment.clear();
        ASSERT_TRUE(host::claimProcessName("Vestora"));
        g.attach();
    });
    game->step(100);
    EXPECT_EQ(world().notifications, std::vector<std::string>{"Vestora is loaded twice: remove one copy."});
    EXPECT_EQ(game->keyboardHandlerCount(), 0);
    openMenu();
    EXPECT_FALSE(menuShown());
    world().killPlayer();
    game->step(world().respawnFrames + 40);
    EXPECT_EQ(world().player().model, hash("a_m_y_hipster_01")) << "no watcher switches back";
    EXPECT_TRUE(game->environment.empty()) << "no record written";
    // Its reload leaves the first copy's claim alone.
    game->reloadPlugin();
    game->step(5);
    EXPECT_FALSE(host::claimProcessName("Vestora"));
}

TEST_F(KeptRecordScenario, TheFirstCopyHoldsTheClaimUntilItIsUnloaded) {
    EXPECT_FALSE(host::claimProcessName("Vestora")) << "a second copy finds it taken";
    game->reloadPlugin();
    game->step(3);
    EXPECT_FALSE(host::claimProcessName("Vestora")) << "taken again after the host's reload";
    openMenu();
    EXPECT_TRUE(menuShown());
    press(Key::Back);
    game->detach();
    EXPECT_TRUE(host::claimProcessName("Vestora")) << "free once unloaded";
    host::releaseProcessName("Vestora");
}

} // namespace
} // namespace vestora
