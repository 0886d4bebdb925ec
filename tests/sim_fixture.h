#pragma once
// Test fixture: a simulated game with the plug-in attached, and helpers that press the menu's controls the
// way a player does (one control per 200 ms action window).
#include "host/plugin.h"
#include "menu/menu_state.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vestora::test {

enum class Key { Select, Back, Left, Right, Up, Down };

inline constexpr int kF8 = 119;

inline sim::GameOptions pluginOptions(std::string playerModel = "player_zero") {
    sim::GameOptions options;
    options.plugin = {&vestora::pluginAttach, &vestora::pluginDetach};
    options.playerModel = std::move(playerModel);
    return options;
}

inline int controlOf(Key key) {
    switch (key) {
    case Key::Select: return 18;
    case Key::Back: return 177;
    case Key::Left: return 189;
    case Key::Right: return 190;
    case Key::Up: return 188;
    case Key::Down: return 187;
    }
    return 0;
}

// Presses one menu control once the previous action's 200 ms have passed, then lets the plug-in act on it.
inline void press(sim::Game& game, Key key, int settleFrames = 2) {
    game.step(13);
    const int control = controlOf(key);
    if (key == Key::Select || key == Key::Back) {
        game.releaseControl(control);
        game.step();
    } else {
        game.holdControl(control);
        game.step();
        game.world.heldControls.erase(control);
    }
    game.step(settleFrames);
}

inline void pressKeys(sim::Game& game, std::initializer_list<Key> keys) {
    for (Key key : keys) press(game, key);
}

// Releases the hotkey and gives the script a few frames to open (or leave) the menu.
inline void tapHotkey(sim::Game& game, int vk = kF8) {
    game.tapKey(vk);
    game.step(3);
}

// A game with no plug-in attached: the test calls the plug-in's functions itself, their natives reach this
// game's world, and a native the world rejects fails the test.
class WorldTest : public ::testing::Test {
  protected:
    void startWorld(std::string playerModel = "player_zero") {
        game.reset();
        sim::GameOptions options;
        options.playerModel = std::move(playerModel);
        game = std::make_unique<sim::Game>(std::move(options));
        game->world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    }
    std::unique_ptr<sim::Game> game;
};

// The cursor of an editor screen: the open category, the row and the column.
inline MenuCursor editorAt(int category, int row, int column) {
    MenuCursor cursor;
    cursor.yOf(MenuMode::Categories) = category;
    cursor.yOf(MenuMode::Editor) = row;
    cursor.xOf(MenuMode::Editor) = column;
    return cursor;
}

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override { start(); }
    void start(sim::GameOptions options = pluginOptions()) {
        game.reset();
        game = std::make_unique<sim::Game>(std::move(options));
        game->world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
        game->step(2);
    }
    void TearDown() override { game.reset(); }
    void openMenu() { tapHotkey(*game); }
    void press(Key key, int settle = 2) { test::press(*game, key, settle); }
    const sim::Frame& frame() const { return game->frame(); }
    bool drawn(const std::string& text) const { return game->frame().hasText(text); }

    std::unique_ptr<sim::Game> game;
};

} // namespace vestora::test
