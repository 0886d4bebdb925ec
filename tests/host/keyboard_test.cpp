/*
 * Tests how keyboard messages become key releases: onKeyboardMessage records each key's last event
 * time and up state in keyStates, and takeKeyRelease reports a release of the asked key only
 * within 100 ms of the simulated world clock, then clears it. Each test clears the states first
 * and advances the clock between the message and the take.
 */
#include "host/keyboard.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using vestora::onKeyboardMessage;
using vestora::takeKeyRelease;

struct KeyboardTest : ::testing::Test {
    sim::Game game{sim::GameOptions{}};
    void SetUp() override { vestora::clearKeyStates(); }
    // The last argument 1 marks the key going up, and the fifth carries Alt.
    void release(std::uint32_t key, int alt = 0) { onKeyboardMessage(key, 1, 0, 0, alt, 1, 1); }
};

TEST_F(KeyboardTest, ReleaseIsTakenOnceWithinTheWindow) {
    release(119);
    // 99 ms after the release is still inside the window; at 100 ms, in the first case below, it
    // is outside.
    game.world.clock += 99;
    EXPECT_TRUE(takeKeyRelease(119));
    EXPECT_FALSE(takeKeyRelease(119)) << "a release is taken at most once";
    // Taking resets the event time to 0, which is what makes the second take fail.
    EXPECT_EQ(vestora::keyStates[119].lastEventTime.load(), 0u);
}

TEST_F(KeyboardTest, WindowAndFlags) {
    struct Case {
        const char* what;
        std::uint32_t key;
        int alt;
        bool up;
        std::uint32_t later;
        std::int32_t asked;
        bool taken;
    };
    const Case cases[] = {
        {"100 ms later is too late", 119, 0, true, 100, 119, false},
        {"a key held down does not count", 119, 0, false, 1, 119, false},
        {"Alt is ignored", 119, 1, true, 1, 119, true},
        {"another key", 120, 0, true, 1, 119, false},
        {"a hotkey set to F9 takes F9", 120, 0, true, 1, 120, true},
        {"a hotkey set to F9 ignores F8", 119, 0, true, 1, 120, false},
        {"a negative key never matches", 119, 0, true, 1, -1, false},
        {"key 255 never matches", 119, 0, true, 1, 255, false},
    };
    for (const Case& c : cases) {
        vestora::clearKeyStates();
        onKeyboardMessage(c.key, 1, 0, 0, c.alt, 1, c.up ? 1 : 0);
        game.world.clock += c.later;
        EXPECT_EQ(takeKeyRelease(c.asked), c.taken) << c.what;
    }
}

TEST_F(KeyboardTest, KeyCodesFrom255AreDropped) {
    onKeyboardMessage(255, 1, 0, 0, 0, 1, 1);
    // 255 and 0xFFFFFFFF are both past the last key and touch no entry.
    onKeyboardMessage(0xFFFFFFFF, 1, 0, 0, 0, 1, 1);
    for (const vestora::KeyState& entry : vestora::keyStates) {
        EXPECT_EQ(entry.lastEventTime.load(), 0u);
        EXPECT_EQ(entry.isUp.load(), 0u);
    }
}

TEST_F(KeyboardTest, ReleaseJustBeforeTheClockWrapsIsNotSeen) {
    game.world.clock = 0xFFFFFFF0u;
    release(119);
    // The clock is now 0xFFFFFFF5, while the deadline 0xFFFFFFF0 + 100 wraps to 84 in 32 bits and
    // lies below it, so the release reads as expired.
    game.world.clock += 5; // lastEventTime + 100 wraps to a small number
    EXPECT_FALSE(takeKeyRelease(119));
}

// The host calls the handler on its own thread while the script thread takes releases.
TEST_F(KeyboardTest, HandlerThreadAndScriptThreadDoNotRace) {
    // Keys 118, 119, 120 in turn, up on every other message: 119 is released when i % 6 == 1.
    constexpr int kMessages = 20000;
    // 119 goes up when i % 6 == 1, that is i = 1, 7, ..., 19999: 3334 times, which (20000 + 4) / 6
    // gives.
    const int releases = (kMessages + 4) / 6;
    std::atomic<bool> done{false};
    std::thread keyboard([&] {
        for (int i = 0; i < kMessages; ++i)
            onKeyboardMessage(static_cast<std::uint32_t>(i % 3 + 118), 1, 0, 0, 0, 1, i & 1);
        done = true;
    });
    int taken = 0;
    while (!done.load()) taken += takeKeyRelease(119) ? 1 : 0;
    // The clock never moves in this test, so the final release of 119, at i = 19999, is still
    // within the window.
    keyboard.join();
    // The last message of 119 was a release within the window: taken now unless the loop took it already.
    taken += takeKeyRelease(119) ? 1 : 0;
    EXPECT_GE(taken, 1);
    EXPECT_LE(taken, releases) << "a release is taken at most once";
    EXPECT_FALSE(takeKeyRelease(119));
    EXPECT_TRUE(takeKeyRelease(120)) << "taking 119 leaves the other keys' releases alone";
    // 118's last message is i = 19998, which is even, so down; 120's is i = 19997, which is odd,
    // so up.
    EXPECT_FALSE(takeKeyRelease(118)) << "118's last message was a key going down";
}

} // namespace
