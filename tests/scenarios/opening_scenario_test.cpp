// Opening the menu the ways a player sets up: a hotkey written by name, and a controller combination held for
// a moment while a controller is in use.
#include "menu/draw.h"
#include "sim_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace vestora::test;
using sim::PadButton;

constexpr std::uint64_t kIsUsingKeyboardAndMouse = 0xA571D46727E2B718;

std::string dataFileWith(const std::string& hotkeyLine) {
    std::string text = "Vestora.ini v2.1\r\n" + hotkeyLine + "\r\n";
    for (int i = 0; i < 25; ++i) text += "\r\n";
    return text;
}

class OpeningScenario : public GameTest {
  protected:
    // The plug-in starting on a data file whose second line the player wrote.
    void startWith(const std::string& hotkeyLine) {
        start();
        game->writeDataFile(dataFileWith(hotkeyLine));
        game->detach();
        game->attach();
        game->step(2);
    }
    bool menuOpen() const { return !game->world.playerControl && drawn("Vestora v2.1"); }
    void hold(const std::vector<PadButton>& buttons) {
        for (PadButton b : buttons) game->holdPadButton(b);
    }
    void release(const std::vector<PadButton>& buttons) {
        for (PadButton b : buttons) game->releasePadButton(b);
    }
    // Holds the combination until the menu opens; the milliseconds it took, or -1 after a second.
    int holdUntilOpen(const std::vector<PadButton>& buttons) {
        hold(buttons);
        const std::uint32_t began = game->world.clock;
        while (!menuOpen()) {
            if (game->world.clock - began > 1000) return -1;
            game->step();
        }
        return static_cast<int>(game->world.clock - began);
    }
};

TEST_F(OpeningScenario, a_hotkey_written_by_name_opens_and_closes_the_menu) {
    struct Case {
        const char* line;
        int vk; // the key that opens the menu
    };
    const Case cases[] = {
        {"Hotkey: F9", 0x78},
        {"Hotkey: f12", 0x7B},
        {"Hotkey: F24", 0x87},
        {"Hotkey: K", 0x4B},
        {"Hotkey: z", 0x5A},
        {"Hotkey: Insert", 0x2D},
        {"Hotkey: DELETE", 0x2E},
        {"Hotkey: Home", 0x24},
        {"Hotkey: End", 0x23},
        {"Hotkey: PageUp", 0x21},
        {"Hotkey: pagedown", 0x22},
        {"Hotkey: NumPad0", 0x60},
        {"Hotkey: numpad9", 0x69},
        {"Hotkey: Multiply", 0x6A},
        {"Hotkey: Add", 0x6B},
        {"Hotkey: Subtract", 0x6D},
        {"Hotkey: Decimal", 0x6E},
        {"Hotkey: Divide", 0x6F},
        {"Hotkey: Pause", 0x13},
        {"Hotkey: ScrollLock", 0x91},
        {"Hotkey: 120", 0x78},
        {"Hotkey: F9 Pad: off", 0x78}, // the key stays first
        {"Hotkey: 121 Pad: RB+DpadDown", 0x79},
        {"Hotkey: F25", 0x77}, // no such key: F8
        {"Hotkey: Page", 0x77},
        {"Hotkey: 0", 0x77}, // a number is a key code, and code 0 no key can send: F8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        startWith(c.line);
        if (c.vk != kF8) {
            tapHotkey(*game, kF8);
            EXPECT_FALSE(menuOpen()) << "F8 is not the hotkey any more";
            game->step(10);
        }
        tapHotkey(*game, c.vk);
        EXPECT_TRUE(menuOpen());
        game->step(13);
        tapHotkey(*game, c.vk);
        EXPECT_FALSE(menuOpen()) << "the same key closes it from the main bar";
        EXPECT_EQ(game->readDataFile(), dataFileWith(c.line)) << "the file keeps what the player wrote";
    }
}

TEST_F(OpeningScenario, saving_a_look_keeps_the_hotkey_line_as_written) {
    startWith("Hotkey: NumPad5 Pad: LB+Y");
    game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Named"});
    tapHotkey(*game, 0x65);
    ASSERT_TRUE(menuOpen());
    pressKeys(*game, {Key::Right, Key::Right, Key::Select}); // "Save", the grid
    press(Key::Select, 10);                                  // slot 0
    const std::string file = game->readDataFile();
    EXPECT_EQ(file.substr(0, file.find("<Named>")), "Vestora.ini v2.1\r\nHotkey: NumPad5 Pad: LB+Y\r\n");
}

TEST_F(OpeningScenario, the_default_combination_opens_after_a_quarter_second_with_a_controller) {
    startWith("Hotkey: 119");
    hold({PadButton::R3});
    game->step(30);
    EXPECT_FALSE(menuOpen()) << "one button of the combination is not enough";
    const int took = holdUntilOpen({PadButton::R3, PadButton::DpadRight});
    EXPECT_GE(took, 250);
    EXPECT_LE(took, 250 + 2 * 16);
    EXPECT_EQ(game->world.playerControlFlags, 256);
}

TEST_F(OpeningScenario, the_combination_must_be_held_not_touched) {
    startWith("Hotkey: 119");
    for (int round = 0; round < 5; ++round) {
        hold({PadButton::R3, PadButton::DpadRight});
        game->step(12); // 192 ms
        release({PadButton::DpadRight});
        game->step(3);
        release({PadButton::R3});
        game->step(3);
    }
    EXPECT_FALSE(menuOpen());
}

TEST_F(OpeningScenario, keys_that_drive_the_same_controls_do_not_open_the_menu) {
    startWith("Hotkey: 119");
    // Ctrl and Right drive FRONTEND_RS and FRONTEND_RIGHT, the controls of R3 and D-pad Right.
    game->holdBoundKey(0x11);
    game->holdBoundKey(0x27);
    game->step(60);
    EXPECT_FALSE(menuOpen()) << "keyboard and mouse in use";
    EXPECT_TRUE(game->world.heldControls.count(210) && game->world.heldControls.count(190));
    // The player picks up the controller with the keys still down: from now on it counts.
    const int took = holdUntilOpen({PadButton::R3, PadButton::DpadRight});
    EXPECT_GE(took, 250);
    game->releaseBoundKey(0x11);
    game->releaseBoundKey(0x27);
}

TEST_F(OpeningScenario, the_keyboard_used_during_the_hold_starts_it_again) {
    startWith("Hotkey: 119");
    hold({PadButton::R3, PadButton::DpadRight});
    game->step(10);
    game->world.usingKeyboardAndMouse = true; // the mouse moved
    game->step(2);
    game->world.usingKeyboardAndMouse = false;
    game->step(12); // 384 ms since the buttons went down, 192 since the mouse
    EXPECT_FALSE(menuOpen());
    game->step(6);
    EXPECT_TRUE(menuOpen());
}

TEST_F(OpeningScenario, the_buttons_still_held_when_the_menu_opens_do_nothing_in_it) {
    struct Case {
        const char* line;
        std::vector<PadButton> combo;
    };
    // D-pad Right is the menu's Right while held; B's release is Back, which would close the menu at once.
    const Case cases[] = {
        {"Hotkey: 119", {PadButton::R3, PadButton::DpadRight}},
        {"Hotkey: 119 Pad: B+DpadRight", {PadButton::B, PadButton::DpadRight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        startWith(c.line);
        ASSERT_GE(holdUntilOpen(c.combo), 250);
        game->step(40); // long past the 200 ms
        EXPECT_EQ(highlightedItem(), 0);
        release(c.combo);
        game->step(20);
        EXPECT_TRUE(menuOpen());
        EXPECT_EQ(highlightedItem(), 0);
        press(Key::Right);
        EXPECT_EQ(highlightedItem(), 1) << "after the buttons are let go the menu acts again";
    }
}

TEST_F(OpeningScenario, after_a_controller_opening_the_200_ms_rule_holds) {
    startWith("Hotkey: 119 Pad: RB+Back");
    ASSERT_GE(holdUntilOpen({PadButton::RB, PadButton::Back}), 250);
    release({PadButton::RB, PadButton::Back});
    game->step(2);
    game->tapControl(190); // about 50 ms after the opening
    game->step(2);
    EXPECT_EQ(highlightedItem(), 0);
    press(Key::Right);
    EXPECT_EQ(highlightedItem(), 1);
}

TEST_F(OpeningScenario, a_combination_still_held_after_closing_must_be_let_go_first) {
    startWith("Hotkey: 119 Pad: RB+Back");
    const std::vector<PadButton> combo = {PadButton::RB, PadButton::Back};
    ASSERT_GE(holdUntilOpen(combo), 250);
    release(combo);
    game->step(5);
    hold(combo); // held again in the menu while B closes it
    press(Key::Back);
    ASSERT_FALSE(menuOpen());
    game->step(60);
    EXPECT_FALSE(menuOpen());
    release(combo);
    game->step(5);
    EXPECT_GE(holdUntilOpen(combo), 250);
}

TEST_F(OpeningScenario, after_a_hotkey_opening_a_combination_still_held_must_be_let_go_first) {
    startWith("Hotkey: 119 Pad: RB+Back");
    const std::vector<PadButton> combo = {PadButton::RB, PadButton::Back};
    tapHotkey(*game, kF8);
    ASSERT_TRUE(menuOpen());
    hold(combo); // taken up in the menu, still held as the hotkey closes it
    game->step(20);
    tapHotkey(*game, kF8);
    ASSERT_FALSE(menuOpen());
    game->world.usingKeyboardAndMouse = false; // back on the controller
    game->step(60);
    EXPECT_FALSE(menuOpen());
    release(combo);
    game->step(5);
    EXPECT_GE(holdUntilOpen(combo), 250);
}

// Only the buttons of a controller opening are held back; after a hotkey opening a held D-pad direction
// moves.
TEST_F(OpeningScenario, a_direction_held_as_the_hotkey_opens_the_menu_moves_after_200_ms) {
    startWith("Hotkey: 119");
    hold({PadButton::DpadRight});
    tapHotkey(*game, kF8);
    ASSERT_TRUE(menuOpen());
    EXPECT_EQ(highlightedItem(), 0);
    game->step(16); // about 300 ms after the opening
    EXPECT_EQ(highlightedItem(), 1);
    release({PadButton::DpadRight});
}

TEST_F(OpeningScenario, the_combination_is_the_players_choice) {
    startWith("Hotkey: F9 Pad: rb + D-pad Down");
    hold({PadButton::R3, PadButton::DpadRight});
    game->step(40);
    EXPECT_FALSE(menuOpen()) << "the default combination is not in force";
    release({PadButton::R3, PadButton::DpadRight});
    game->step(2);
    EXPECT_GE(holdUntilOpen({PadButton::RB, PadButton::DpadDown}), 250);

    startWith("Hotkey: F9 Pad: Cross+R1"); // PlayStation names
    EXPECT_GE(holdUntilOpen({PadButton::A, PadButton::RB}), 250);

    startWith("Hotkey: F9 Pad: RB+Nonsense"); // unreadable: the default
    EXPECT_GE(holdUntilOpen({PadButton::R3, PadButton::DpadRight}), 250);
}

TEST_F(OpeningScenario, switched_off_the_script_asks_the_game_nothing_between_openings) {
    startWith("Hotkey: 119 Pad: off");
    hold({PadButton::R3, PadButton::DpadRight});
    game->step(60);
    EXPECT_FALSE(menuOpen());
    EXPECT_TRUE(frame().calls.empty());
    EXPECT_EQ(game->world.callCounts.count(kIsUsingKeyboardAndMouse), 0u);

    // With the combination in force the game is asked only while every button of it is held.
    startWith("Hotkey: 119");
    game->step(30);
    EXPECT_EQ(game->world.callCounts.count(kIsUsingKeyboardAndMouse), 0u);
}

} // namespace
