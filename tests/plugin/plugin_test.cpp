/*
 * Drives the plugin through GameTest's simulated game: registration on attach, the hotkey acting
 * on release, a hotkey read from the data file, a release seen too late, a failure inside the
 * menu, and detach with reattach. Tests act only through key taps, clock changes and frame steps.
 * They judge the result by player control, its flags, and whether the menu title was drawn.
 */
#include "sim_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace vestora::test;

struct PluginTest : GameTest {};

TEST_F(PluginTest, AttachRegistersOneScriptAndOneKeyboardHandler) {
    EXPECT_TRUE(game->scriptRegistered());
    EXPECT_EQ(game->keyboardHandlerCount(), 1);
    EXPECT_EQ(game->registrations(), 1);
    // Registrations stays at 1, so attaching again adds neither a second script nor a second
    // keyboard handler.
    vestora::pluginAttach(nullptr); // a second attach is ignored
    EXPECT_EQ(game->registrations(), 1);
}

TEST_F(PluginTest, HotkeyReleaseOpensTheMenuHoldingDoesNot) {
    game->pressKey(kF8);
    // Ten frames with the key down leave control with the player, so the menu acts on release. The
    // 2 frames after release are enough to open it.
    game->step(10);
    EXPECT_TRUE(game->world.playerControl) << "holding the hotkey does not open the menu";
    game->releaseKey(kF8);
    game->step(2);
    EXPECT_FALSE(game->world.playerControl);
    EXPECT_EQ(game->world.playerControlFlags, 256);
    EXPECT_TRUE(frame().hasText("Vestora v2.1"));
    // The wait before the closing tap keeps it outside the interval. The 20 frames afterwards
    // confirm that the closing release is not taken as a new opening.
    game->step(15);
    tapHotkey(*game);
    EXPECT_TRUE(game->world.playerControl) << "the hotkey closes the menu from the main bar";
    game->step(20);
    EXPECT_TRUE(game->world.playerControl) << "the closing release does not reopen it";
}

TEST_F(PluginTest, TheHotkeyOfTheDataFileReplacesF8) {
    start(pluginOptions(), [](sim::Game& g) {
        std::string file = "Vestora.ini v2.1\r\nHotkey: 120\r\n";
        for (int i = 0; i < 25; ++i) file += "\r\n";
        g.writeDataFile(file);
    });
    // With hotkey 120 in the file, only F9 toggles the menu. F8 neither opens it nor closes it.
    tapHotkey(*game, kF8);
    game->step(15);
    EXPECT_TRUE(game->world.playerControl) << "F8 no longer opens the menu";
    EXPECT_FALSE(frame().hasText("Vestora v2.1"));
    tapHotkey(*game, kF9);
    EXPECT_FALSE(game->world.playerControl) << "F9 opens it";
    EXPECT_TRUE(frame().hasText("Vestora v2.1"));
    game->step(15);
    tapHotkey(*game, kF8);
    game->step(15);
    EXPECT_TRUE(frame().hasText("Vestora v2.1")) << "F8 does not close it either";
    tapHotkey(*game, kF9);
    EXPECT_TRUE(game->world.playerControl) << "F9 closes it from the main bar";
    EXPECT_FALSE(frame().hasText("Vestora v2.1"));
}

TEST_F(PluginTest, ReleaseSeenTooLateIsIgnored) {
    game->releaseKey(kF8);
    // The release sits in the queue while the clock jumps 150, and the following steps do not open
    // the menu.
    game->world.clock += 150; // the game stalled before the script's next pass
    game->step(3);
    EXPECT_TRUE(game->world.playerControl);
}

TEST_F(PluginTest, AHotkeyNoKeyCanSendMeansF8) {
    // None of these values names a key, so each falls back to F8. Every pass detaches, rewrites
    // the file and reattaches so the value is read afresh.
    for (const char* value : {"0", "-1", "255", "4096"}) {
        game->detach();
        game->writeDataFile(std::string("Vestora.ini v2.1\r\nHotkey: ") + value + "\r\n");
        game->attach();
        game->step(2);
        openMenu();
        EXPECT_FALSE(game->world.playerControl) << "F8 opens the menu with hotkey " << value;
        game->step(15);
        tapHotkey(*game);
        EXPECT_TRUE(game->world.playerControl) << value;
    }
}

// A failure inside the menu reaches the script loop's guard: the player gets control back, the game goes
// on, and the simulator reports what the guard caught, so no fault hides behind it.
TEST_F(PluginTest, AFailureInTheMenuGivesControlBack) {
    std::vector<std::string> caught;
    // onError collects what the script loop's guard reports, so the test can see the fault instead
    // of having the guard hide it.
    game->world.onError = [&](const std::string& message) { caught.push_back(message); };
    openMenu();
    ASSERT_FALSE(game->world.playerControl);
    game->world.throwOnNative = 0xF3A21BCD95725A4A; // IS_CONTROL_PRESSED, polled every menu frame
    game->step(2);
    EXPECT_TRUE(game->world.playerControl);
    EXPECT_EQ(game->world.playerControlFlags, 0);
    EXPECT_EQ(caught, std::vector<std::string>{"an exception reached the script loop's guard"});
    // The script keeps running after the guard catches the failure, so the menu can be opened
    // again.
    EXPECT_FALSE(game->scriptFinished());
    openMenu();
    EXPECT_FALSE(game->world.playerControl) << "the menu opens again";
}

TEST_F(PluginTest, DetachAndReattachStartClean) {
    // Detaching removes both the script and the keyboard handler. Reattaching registers them
    // again, and the menu still opens.
    game->detach();
    EXPECT_FALSE(game->scriptRegistered());
    EXPECT_EQ(game->keyboardHandlerCount(), 0);
    game->attach();
    EXPECT_TRUE(game->scriptRegistered());
    game->step(2);
    openMenu();
    EXPECT_FALSE(game->world.playerControl) << "the menu works after a reload";
}

} // namespace
