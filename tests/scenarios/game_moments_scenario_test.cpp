// Moments the game makes by itself, played through the simulated game: the character wheel, the host's
// reload, cut-scenes and missions that hold the player's control, the pause menu, stalls, a death at the
// on-screen keyboard, the pad's buttons that also drive the game, and the keyboard's title.
#include "menu/draw.h"
#include "plugin/script_record.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint64_t kSetPlayerControl = 0x8D32347D6D4C40A2;
constexpr std::uint64_t kSetPlayerModel = 0x00A1CADD00108836;
constexpr std::uint64_t kDisableControl = 0xFE99B66D079CF6BC;
constexpr int kEscape = 0x1B;

int countOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class GameMomentsScenario : public test::GameTest {
  protected:
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    bool menuShown() const { return drawn("Vestora v2.1"); }
    // From the main bar of a menu just opened: the skin list, then Freemode Female (page 1, line 4).
    void pickFreemodeFemale() {
        test::pressKeys(*game, {Key::Right, Key::Select, Key::Down, Key::Down, Key::Down});
        press(Key::Select, 15);
        ASSERT_EQ(game->world.player().model, hash("mp_f_freemode_01"));
    }
    void closeMenu() {
        for (int i = 0; i < 5 && menuShown(); ++i) press(Key::Back);
        ASSERT_TRUE(game->world.playerControl);
    }
    // Steps until control is back or the frames run out; the frames it took.
    int stepUntilControl(int frames) {
        int f = 0;
        while (!game->world.playerHasControl() && f < frames) {
            game->step();
            ++f;
        }
        return f;
    }
    int modelSets() { return static_cast<int>(game->world.callCounts[kSetPlayerModel]); }
};

// Michael becomes Freemode Female, then the player takes Franklin on the character wheel and Franklin dies:
// he stays Franklin, and the switch back is over.
TEST_F(GameMomentsScenario, TheCharacterWheelEndsTheSwitchBack) {
    openMenu();
    pickFreemodeFemale();
    closeMenu();
    game->world.switchCharacter("player_one");
    game->step(3);
    const int sets = modelSets();
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 30);
    EXPECT_EQ(game->world.player().model, hash("player_one"));
    EXPECT_EQ(modelSets(), sets) << "no model is put on Franklin";
    EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 0);

    // Even when the wheel comes while the player is down already.
    start();
    openMenu();
    pickFreemodeFemale();
    closeMenu();
    game->world.killPlayer();
    game->world.switchCharacter("player_two");
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 30);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
}

// A player wearing a skin reloads scripts, then dies: the switch back still comes, to the protagonist left.
TEST_F(GameMomentsScenario, TheSwitchBackSurvivesAReload) {
    start(test::pluginOptions("player_two"));
    openMenu();
    pickFreemodeFemale();
    closeMenu();
    game->reloadPlugin();
    game->step(5);
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 30);
    EXPECT_EQ(game->world.player().model, hash("player_two")) << "back to Trevor, the protagonist left";
    EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 1);
}

// A skin put on the player before this script ever ran (a reload with nothing kept, another script): the
// player is watched all the same and switched back ("player_one" when no protagonist was left).
TEST_F(GameMomentsScenario, APlayerWearingASkinAtStartIsWatched) {
    start(test::pluginOptions("a_m_y_hipster_01"));
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 30);
    EXPECT_EQ(game->world.player().model, hash("player_one"));
}

// The host's reload while the menu is open never unwinds the old script, so the old script never gives
// control back: the new one does, unless a cut-scene plays; then it waits for the scene to end.
TEST_F(GameMomentsScenario, AReloadWithTheMenuOpenGivesControlBack) {
    for (const bool cutscene : {false, true}) {
        SCOPED_TRACE(cutscene ? "a cut-scene plays" : "no cut-scene");
        start();
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select});
        ASSERT_FALSE(game->world.playerControl);
        if (cutscene) game->world.startCutscene();
        game->reloadPlugin();
        game->step(3);
        if (cutscene) {
            EXPECT_FALSE(game->world.playerControl) << "not in the middle of the game's scene";
            game->world.endCutscene();
            game->step(2);
        }
        EXPECT_TRUE(game->world.playerControl);
        EXPECT_FALSE(menuShown());
        // The mark is cleared: another reload gives nothing back again.
        game->world.callCounts.clear();
        game->reloadPlugin();
        game->step(3);
        EXPECT_EQ(game->world.callCounts[kSetPlayerControl], 0u);
        openMenu();
        EXPECT_TRUE(menuShown()) << "the menu opens as usual";
    }
}

TEST_F(GameMomentsScenario, NoOpeningInACutSceneOrWhileTheGameHoldsControl) {
    for (const bool cutscene : {true, false}) {
        SCOPED_TRACE(cutscene ? "cut-scene" : "a mission holds control");
        start();
        if (cutscene)
            game->world.startCutscene();
        else
            game->world.gameTookControl = true;
        game->world.callCounts.clear();
        openMenu();
        game->step(5);
        EXPECT_FALSE(menuShown());
        EXPECT_EQ(game->world.callCounts[kSetPlayerControl], 0u) << "control is the game's";
        game->world.endCutscene();
        openMenu();
        EXPECT_TRUE(menuShown()) << "afterwards the menu opens";
    }
}

// A cut-scene starts while the menu is open: the menu is gone within a second and leaves control to the
// scene; once the scene is over the player has control.
TEST_F(GameMomentsScenario, ACutSceneClosesTheMenuWithoutHandingControlBack) {
    struct Case {
        const char* what;
        std::initializer_list<Key> moves;
        bool keyboard; // at the save prompt
    };
    for (const Case& c : {Case{"main bar", {}, false}, Case{"skin list", {Key::Right, Key::Select}, false},
                          Case{"save prompt", {Key::Right, Key::Right, Key::Select}, true}}) {
        SCOPED_TRACE(c.what);
        start();
        const std::string file = game->readDataFile();
        openMenu();
        test::pressKeys(*game, c.moves);
        if (c.keyboard) {
            game->world.keyboardScripts.push_back({400, sim::KeyboardOutcome::Confirm, "Never"});
            press(Key::Select);
            ASSERT_TRUE(game->world.keyboardOnScreen());
        }
        game->world.callCounts.clear();
        game->world.startCutscene();
        game->step(62);
        EXPECT_FALSE(menuShown()) << "closed within a second";
        EXPECT_FALSE(game->world.keyboardOnScreen());
        EXPECT_EQ(game->world.callCounts[kSetPlayerControl], 0u) << "no control handed back in the scene";
        EXPECT_EQ(game->readDataFile(), file);
        game->step(100);
        game->world.endCutscene();
        EXPECT_LT(stepUntilControl(10), 10) << "the player has control once the scene is over";

        // That control owed is settled: a reload later, in a mission that holds control, hands none back.
        game->world.gameTookControl = true;
        game->world.callCounts.clear();
        game->reloadPlugin();
        game->step(5);
        EXPECT_EQ(game->world.callCounts[kSetPlayerControl], 0u);
        game->world.gameTookControl = false;
        openMenu();
        EXPECT_TRUE(menuShown());
    }
}

// Escape is Back in the menu, and it is the game's pause key too: with the menu open it never opens the
// pause menu. Should the pause menu come up (the game window lost its focus, say), the menu takes no action
// behind it, and works as before once it is closed.
TEST_F(GameMomentsScenario, ThePauseMenuNeitherOpensFromTheMenuNorLetsItActBehind) {
    openMenu();
    test::pressKeys(*game, {Key::Right, Key::Select}); // the skin list
    game->step(13);
    game->holdBoundKey(kEscape);
    game->step();
    game->releaseBoundKey(kEscape);
    game->step(3);
    EXPECT_EQ(game->world.pauseMenuOpenings, 0);
    EXPECT_EQ(menuMode, MenuMode::MainBar) << "Escape went back";

    game->world.pauseMenuActive = true;
    const std::uint32_t model = game->world.player().model;
    test::pressKeys(*game, {Key::Select, Key::Down, Key::Down, Key::Down, Key::Select});
    game->step(20);
    EXPECT_EQ(menuMode, MenuMode::MainBar) << "no action behind the pause menu";
    EXPECT_EQ(game->world.player().model, model);
    EXPECT_FALSE(menuShown()) << "nothing drawn over it";
    game->world.closePauseMenu();
    press(Key::Select); // still on "Pick Skin"
    EXPECT_EQ(menuMode, MenuMode::SkinList) << "the menu works again";
}

// The pad's D-pad also drives the character wheel and the phone, and the sides detonate, throw and talk:
// in every menu frame those controls are disabled, and none the menu itself reads.
TEST_F(GameMomentsScenario, TheGamesUsesOfTheMenusButtonsAreDisabledInEveryMenuFrame) {
    openMenu();
    for (std::initializer_list<Key> moves :
         {std::initializer_list<Key>{}, {Key::Right, Key::Select}, {Key::Down, Key::Select}, {Key::Select}}) {
        test::pressKeys(*game, moves);
        game->step(15); // a pick streams its model first
        for (int f = 0; f < 3; ++f) {
            game->step();
            std::set<int> disabled;
            for (const sim::NativeCall& call : frame().calls)
                if (call.hash == kDisableControl) disabled.insert(sim::argInt(call.args[1]));
            for (int control : {19, 27, 199, 200, 47, 58, 46, 51, 37})
                EXPECT_TRUE(disabled.count(control)) << "control " << control << ", frame " << f;
            for (const test::MenuControl& read : test::kMenuControls)
                EXPECT_FALSE(disabled.count(read.control)) << "the menu reads " << read.control;
        }
    }
    closeMenu();
    game->step(2);
    game->world.callCounts.clear();
    game->step(10);
    EXPECT_EQ(game->world.callCounts[kDisableControl], 0u) << "with the menu closed the game has them all";
}

// After an alt-tab during a pick the wall clock has run on while the game made no frames: the model that
// loads is not given up, and no held direction is taken twice within 200 ms of game time.
TEST_F(GameMomentsScenario, AStallCountsNoGameTime) {
    game->world.streamingFrames = 10;
    openMenu();
    test::pressKeys(*game, {Key::Right, Key::Select, Key::Down, Key::Down, Key::Down});
    game->step(13);
    game->releaseControl(18);
    game->step(2); // the pick has begun streaming
    game->world.stall(8000);
    game->step(20);
    EXPECT_EQ(game->world.player().model, hash("mp_f_freemode_01"));
    EXPECT_EQ(countOf(game->world.notifications, "Model not found."), 0);

    // Categories: Down is taken, the game stalls, Down held again at once is not.
    ASSERT_EQ(menuMode, MenuMode::Categories);
    press(Key::Down);
    const int category = [&] {
        for (int i = 0; i < 6; ++i)
            if (const sim::TextDraw* t = frame().findText(i == 1 ? "Face Shape" : "Base Face");
                t && t->colour == kHighlightColours.text)
                return i;
        return -1;
    }();
    EXPECT_EQ(category, 1);
    game->world.stall(1000);
    game->holdControl(187);
    game->step(2);
    game->world.heldControls.erase(187);
    game->step(2);
    const sim::TextDraw* faceShape = frame().findText("Face Shape");
    ASSERT_NE(faceShape, nullptr);
    EXPECT_EQ(faceShape->colour, kHighlightColours.text) << "the second Down came within 200 ms of game time";
}

// Shot while the save prompt is open: the prompt gives up and the game's keyboard is closed, not left on
// screen over the death and the respawn.
TEST_F(GameMomentsScenario, ADeathAtTheKeyboardClosesIt) {
    for (const bool arrest : {false, true}) {
        SCOPED_TRACE(arrest ? "arrest" : "death");
        start();
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Right, Key::Select});
        game->world.keyboardScripts.push_back({400, sim::KeyboardOutcome::Confirm, "Never"});
        press(Key::Select);
        ASSERT_TRUE(game->world.keyboardOnScreen());
        if (arrest)
            game->world.arrestPlayer();
        else
            game->world.killPlayer();
        game->step(3);
        EXPECT_FALSE(game->world.keyboardOnScreen());
        EXPECT_EQ(game->world.keyboardForceCloses, 1);
        game->step(game->world.respawnFrames + game->world.arrestFrames);
        EXPECT_FALSE(game->world.keyboardOnScreen());
    }
}

// The game shows the keyboard's title only for a text label of its own: the menu draws the title itself,
// just above the keyboard, in every frame the keyboard is open.
TEST_F(GameMomentsScenario, TheKeyboardsTitleIsDrawnAboveIt) {
    openMenu();
    test::pressKeys(*game, {Key::Right, Key::Right, Key::Select});
    game->world.keyboardScripts.push_back({10, sim::KeyboardOutcome::Cancel, ""});
    game->step(13);
    game->releaseControl(18);
    for (int f = 0; f < 6; ++f) {
        game->step();
        if (!game->world.keyboardOnScreen()) continue;
        const sim::TextDraw* title = frame().findText("Save Name");
        ASSERT_NE(title, nullptr) << "frame " << f;
        EXPECT_TRUE(title->centred);
        EXPECT_NEAR(title->x, 0.5f, 0.01f);
        EXPECT_LT(title->y, sim::World::kKeyboardTop);
        EXPECT_GT(title->y, sim::World::kKeyboardTop - 0.1f);
    }
    EXPECT_EQ(game->world.keyboardTitle, "Save Name") << "the game still gets the title";
}

} // namespace
} // namespace vestora
