// The simulated game's own moments, asked through the natives as the plug-in asks: the game's timer and the
// wall clock, cut-scenes and game-held control, the pause menu and disabled controls, the on-screen keyboard
// that stays open, the character wheel, and the host's reload.
#include "host/natives.h"
#include "host/script_host.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vestora {
namespace {

// Starts the world as player_zero before each test; hash asks the world for a model's hash by
// name.
class GameMomentsSim : public test::WorldTest {
  protected:
    void SetUp() override { startWorld("player_zero"); }
    sim::World& world() { return game->world; }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
};

// Stalling 6000 ms and then stepping one 16 ms frame moves the wall clock by 6016 ms, while the
// game timer moves only by the frame's 16; host::tickCount reads that same wall clock.
TEST_F(GameMomentsSim, AStallMovesTheWallClockButTheGamesTimerOnlyByTheNextFrame) {
    const std::uint32_t wall = world().clock;
    const int timer = GAMEPLAY::GET_GAME_TIMER();
    world().stall(6000);
    game->step();
    EXPECT_EQ(world().clock - wall, 6016u);
    EXPECT_EQ(GAMEPLAY::GET_GAME_TIMER() - timer, 16);
    EXPECT_EQ(host::tickCount(), world().clock);
}

// Control reads on only while no cut-scene plays, gameTookControl is false and the script has not
// turned it off. SET_PLAYER_CONTROL true during a cut-scene changes nothing, control comes back
// when the cut-scene ends, and SET_PLAYER_CONTROL false turns it off.
TEST_F(GameMomentsSim, ControlIsOnOnlyWhileNeitherTheGameNorTheScriptHasTakenIt) {
    const Player player = PLAYER::PLAYER_ID();
    EXPECT_TRUE(PLAYER::IS_PLAYER_CONTROL_ON(player));
    EXPECT_FALSE(CUTSCENE::IS_CUTSCENE_PLAYING());
    world().startCutscene();
    EXPECT_TRUE(CUTSCENE::IS_CUTSCENE_PLAYING());
    EXPECT_FALSE(PLAYER::IS_PLAYER_CONTROL_ON(player));
    PLAYER::SET_PLAYER_CONTROL(player, true, 0);
    EXPECT_FALSE(PLAYER::IS_PLAYER_CONTROL_ON(player)) << "a script cannot hand back what the game holds";
    world().endCutscene();
    EXPECT_TRUE(PLAYER::IS_PLAYER_CONTROL_ON(player));
    world().gameTookControl = true; // a mission, no cut-scene
    EXPECT_FALSE(CUTSCENE::IS_CUTSCENE_PLAYING());
    EXPECT_FALSE(PLAYER::IS_PLAYER_CONTROL_ON(player));
    world().gameTookControl = false;
    PLAYER::SET_PLAYER_CONTROL(player, false, 256);
    EXPECT_FALSE(PLAYER::IS_PLAYER_CONTROL_ON(player));
}

TEST_F(GameMomentsSim, APauseControlOpensThePauseMenuUnlessDisabledInThatFrame) {
    struct Case {
        const char* what;
        int control;
        bool release; // released, else held
        bool disable;
        bool keyboard;
        bool opens;
    };
    for (const Case c : {Case{"Escape released", 200, true, false, false, true},
                         Case{"Start held", 199, false, false, false, true},
                         Case{"Escape disabled in the frame", 200, true, true, false, false},
                         Case{"Start disabled in the frame", 199, false, true, false, false},
                         Case{"Escape over the on-screen keyboard", 200, true, false, true, false}}) {
        SCOPED_TRACE(c.what);
        // Each case restarts the world so that a pause menu opened by an earlier case does not
        // carry over.
        startWorld("player_zero");
        if (c.keyboard) {
            // Queues a scripted keyboard so that the DISPLAY call below opens one that is still on
            // screen during the frame.
            world().keyboardScripts.push_back({100, sim::KeyboardOutcome::Confirm, "x"});
            GAMEPLAY::DISPLAY_ONSCREEN_KEYBOARD(1, "Save Name", "", "", "", "", "", 64);
        }
        // One frame, with a script's slice in it.
        world().beginFrame(16);
        if (c.release)
            world().releasedThisFrame = {c.control};
        else
            world().heldControls = {c.control};
        // The disable is made inside the same frame, after the control is set and before endFrame,
        // which is what keeps the menu shut.
        if (c.disable) PAD::DISABLE_CONTROL_ACTION(2, c.control, true);
        world().endFrame();
        EXPECT_EQ(HUD::IS_PAUSE_MENU_ACTIVE(), c.opens);
    }
}

// Within one frame a disable hides a held control from IS_CONTROL_PRESSED and a release from
// IS_CONTROL_JUST_RELEASED, while IS_DISABLED_CONTROL_PRESSED still sees the hold; the next frame
// reads normally again.
TEST_F(GameMomentsSim, ADisabledControlReadsAsNotPressedExceptThroughTheDisabledReads) {
    game->holdControl(19);
    game->releaseControl(177);
    world().beginFrame(16);
    world().releasedThisFrame = {177};
    EXPECT_TRUE(CONTROLS::IS_CONTROL_PRESSED(2, 19));
    EXPECT_TRUE(CONTROLS::IS_CONTROL_JUST_RELEASED(2, 177));
    PAD::DISABLE_CONTROL_ACTION(2, 19, true);
    PAD::DISABLE_CONTROL_ACTION(2, 177, true);
    EXPECT_FALSE(CONTROLS::IS_CONTROL_PRESSED(2, 19));
    EXPECT_FALSE(CONTROLS::IS_CONTROL_JUST_RELEASED(2, 177));
    EXPECT_TRUE(PAD::IS_DISABLED_CONTROL_PRESSED(2, 19));
    world().endFrame();
    world().beginFrame(16);
    EXPECT_TRUE(CONTROLS::IS_CONTROL_PRESSED(2, 19)) << "a disable lasts one frame";
    world().endFrame();
}

// With no UPDATE_ONSCREEN_KEYBOARD calls the keyboard stays up through ten frames. A forced close
// shuts it, makes UPDATE return -1 and is counted, while a scripted Cancel ends it without help
// and UPDATE then returns 2.
TEST_F(GameMomentsSim, TheKeyboardStaysOpenUntilThePlayerEndsItOrItIsForcedClosed) {
    world().keyboardScripts.push_back({2, sim::KeyboardOutcome::Confirm, "Look"});
    GAMEPLAY::DISPLAY_ONSCREEN_KEYBOARD(1, "Save Name", "", "", "", "", "", 64);
    EXPECT_TRUE(world().keyboardOnScreen());
    game->step(10); // nobody asks for it any more
    EXPECT_TRUE(world().keyboardOnScreen()) << "an abandoned keyboard stays on screen";
    HUD::FORCE_CLOSE_TEXT_INPUT_BOX();
    EXPECT_FALSE(world().keyboardOnScreen());
    EXPECT_EQ(GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD(), -1);
    EXPECT_EQ(world().keyboardForceCloses, 1);

    world().keyboardScripts.push_back({1, sim::KeyboardOutcome::Cancel, ""});
    GAMEPLAY::DISPLAY_ONSCREEN_KEYBOARD(1, "Save Name", "", "", "", "", "", 64);
    game->step(2);
    EXPECT_EQ(GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD(), 2);
    EXPECT_FALSE(world().keyboardOnScreen()) << "the player ended it";
}

// The wheel hands back a different ped handle of the new model, and the old ped stays. Switching
// back returns the old handle, and modelChanges stays 0 throughout.
TEST_F(GameMomentsSim, TheCharacterWheelSwitchesToAnotherPedWithoutAModelChange) {
    const Ped michael = PLAYER::PLAYER_PED_ID();
    const Ped franklin = world().switchCharacter("player_one");
    EXPECT_NE(franklin, michael);
    EXPECT_EQ(PLAYER::PLAYER_PED_ID(), franklin);
    EXPECT_EQ(ENTITY::GET_ENTITY_MODEL(franklin), hash("player_one"));
    EXPECT_TRUE(ENTITY::DOES_ENTITY_EXIST(michael)) << "the ped left behind stays in the world";
    EXPECT_EQ(world().modelChanges, 0);
    EXPECT_EQ(world().switchCharacter("player_zero"), michael) << "switching back takes the same ped";
}

// A stand-in plug-in whose script counts its starts and whose stack holds an object that counts its
// destruction, so a test sees whether a reload unwinds the script.
int scriptStarts = 0;
// Raised only by CountsUnwinding's destructor, which runs only if the script's stack is unwound.
int unwound = 0;
struct CountsUnwinding {
    ~CountsUnwinding() { ++unwound; }
};
// Never returns: after counting its start and writing SIM_TEST_NOTE it waits forever, so
// onTheStack is destroyed only if the host unwinds this stack.
void countingScript() {
    ++scriptStarts;
    const CountsUnwinding onTheStack;
    host::writeProcessText("SIM_TEST_NOTE", "kept");
    for (;;) host::scriptWait(0);
}
// Attach and detach hooks that register and unregister countingScript with the host.
void countingAttach(void* module) {
    host::scriptRegister(module, &countingScript);
}
void countingDetach() {
    host::scriptUnregister(&countingScript);
}

TEST(GameReloadSim, AReloadDropsTheScriptWhereItWaitsAndStartsItAfreshKeepingFilesAndTheEnvironment) {
    // The counters are globals shared by every test in the program, so this test resets them
    // first.
    scriptStarts = 0;
    unwound = 0;
    {
        // Scoped so that this game is destroyed before the next block builds a fresh one.
        sim::GameOptions options;
        options.plugin = {&countingAttach, &countingDetach};
        sim::Game game(std::move(options));
        game.world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
        game.writeDataFile("saved");
        game.step(2);
        ASSERT_EQ(scriptStarts, 1);
        // After the reload the script runs from its start again, while its first run, still inside
        // scriptWait, is dropped without running onTheStack's destructor; registrations counts
        // both registrations.
        game.reloadPlugin();
        game.step(2);
        EXPECT_EQ(scriptStarts, 2) << "the plug-in's script starts again";
        EXPECT_EQ(unwound, 0) << "the dropped script is not unwound";
        EXPECT_TRUE(game.scriptRegistered());
        EXPECT_EQ(game.registrations(), 2);
        EXPECT_EQ(game.readDataFile(), "saved");
        char note[16];
        EXPECT_TRUE(host::readProcessText("SIM_TEST_NOTE", note, sizeof note));
        EXPECT_EQ(std::string(note), "kept");
        // "kept" needs five bytes with its terminator, so a four-byte buffer is refused.
        EXPECT_FALSE(host::readProcessText("SIM_TEST_NOTE", note, 4)) << "too long for the room given";
    }
    {
        // A second Game, built after the first is gone, must not see the first one's process text.
        sim::Game next;
        char note[16];
        EXPECT_FALSE(host::readProcessText("SIM_TEST_NOTE", note, sizeof note))
            << "a new game, a new process";
    }
}

} // namespace
} // namespace vestora
