#pragma once
// Test fixture: a simulated game with the plug-in attached, and helpers that press the menu's controls the
// way a player does (one control per 200 ms action window).
#include "menu/draw.h"
#include "menu/menu_state.h"
#include "plugin/plugin.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace vestora::test {

enum class Key { Select, Back, Left, Right, Up, Down, Find, NextPage, PreviousPage };

inline constexpr int kF8 = 119;
inline constexpr int kF9 = 120;

inline sim::GameOptions pluginOptions(std::string playerModel = "player_zero") {
    sim::GameOptions options;
    options.plugin = {&vestora::pluginAttach, &vestora::pluginDetach};
    options.playerModel = std::move(playerModel);
    return options;
}

// Every control the menu reads and what it stands for. Each direction has two; press() uses the first.
struct MenuControl {
    int control;
    Key key;
};
// 204 is FRONTEND_Y (Y on the pad, Tab on the keyboard), read in the skin list only; 206 and 205 are
// FRONTEND_RB and FRONTEND_LB (RB and LB, E and Q), read in the save/load grid only.
inline constexpr MenuControl kMenuControls[] = {
    {18, Key::Select},        {177, Key::Back}, {189, Key::Left}, {34, Key::Left},
    {190, Key::Right},        {35, Key::Right}, {188, Key::Up},   {32, Key::Up},
    {187, Key::Down},         {33, Key::Down},  {204, Key::Find}, {206, Key::NextPage},
    {205, Key::PreviousPage},
};

inline int controlOf(Key key) {
    for (const MenuControl& c : kMenuControls)
        if (c.key == key) return c.control;
    return 0;
}

inline Key keyOfControl(int control) {
    for (const MenuControl& c : kMenuControls)
        if (c.control == control) return c.key;
    ADD_FAILURE() << "the menu reads no control " << control;
    return Key::Select;
}

// Works one menu control once the previous action's 200 ms have passed, then lets the plug-in act on it:
// Select, Back, Find and the page turns count when released, a direction while held.
inline void pressControl(sim::Game& game, int control, int settleFrames = 2) {
    game.step(13);
    const Key key = keyOfControl(control);
    if (key == Key::Select || key == Key::Back || key == Key::Find || key == Key::NextPage ||
        key == Key::PreviousPage) {
        game.releaseControl(control);
        game.step();
    } else {
        game.holdControl(control);
        game.step();
        game.world.heldControls.erase(control);
    }
    game.step(settleFrames);
}

// Presses one menu control the way a player does.
inline void press(sim::Game& game, Key key, int settleFrames = 2) {
    pressControl(game, controlOf(key), settleFrames);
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

// One key on an editor screen: where the cursor starts and where it must land.
struct GridMove {
    const char* name;
    int category, row, column;
    MenuAction action;
    int wantCategory, wantRow, wantColumn;
    MenuMode wantMode;
};

// Hands each move's key to an editor with the cursor where the move starts and checks where it lands.
// press(action, cursor) calls the editor's key handler, with whatever else the screen needs.
template <class Press> void expectGridMoves(std::initializer_list<GridMove> moves, Press press) {
    for (const GridMove& m : moves) {
        SCOPED_TRACE(m.name);
        menuMode = MenuMode::Editor;
        MenuCursor cursor = editorAt(m.category, m.row, m.column);
        press(m.action, cursor);
        EXPECT_EQ(cursor.yOf(MenuMode::Categories), m.wantCategory);
        EXPECT_EQ(cursor.yOf(MenuMode::Editor), m.wantRow);
        EXPECT_EQ(cursor.xOf(MenuMode::Editor), m.wantColumn);
        EXPECT_EQ(menuMode, m.wantMode);
    }
}

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override { start(); }
    // prepare runs before the first frame, so before the plug-in's script has read its data file.
    void start(sim::GameOptions options = pluginOptions(),
               const std::function<void(sim::Game&)>& prepare = nullptr) {
        game.reset();
        game = std::make_unique<sim::Game>(std::move(options));
        game->world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
        cameraFault_ = false;
        game->onFrameEnd = [this] { watchCameras(); };
        if (prepare) prepare(*game);
        game->step(2);
    }
    void TearDown() override {
        if (game) closeMenuLeavingNoCamera();
        game.reset();
    }
    // The camera the menu brings to the face goes with the menu: once the player has control again, or a
    // cut-scene closed the menu (holding control itself), no script camera may be left, nor hold the view.
    // Checked after every frame of every test.
    void watchCameras() {
        const sim::World& world = game->world;
        if (cameraFault_ || (!world.playerControl && !world.cutscenePlaying)) return;
        if (world.scriptViewHeld() || !world.cameras.empty()) {
            cameraFault_ = true;
            ADD_FAILURE() << "frame " << world.frameNumber << ": the menu has closed, but "
                          << (world.scriptViewHeld() ? "a script camera still holds the view"
                                                     : "a script camera it made was never destroyed");
        }
    }
    // A test that ends with a camera alive closes the menu as a player would (Left to the label column and
    // out of an editor, Back up to the top and out); the watch sees whether the camera went with it.
    void closeMenuLeavingNoCamera() {
        if (game->world.cameras.empty() && !game->world.scriptViewHeld()) return;
        for (int i = 0; i < 12 && !game->world.playerControl; ++i)
            test::press(*game, i % 2 == 0 ? Key::Left : Key::Back);
        if (!game->world.playerControl)
            ADD_FAILURE() << "a script camera is alive and the menu would not close";
    }
    void openMenu() { tapHotkey(*game); }
    void press(Key key, int settle = 2) { test::press(*game, key, settle); }
    // Pick Skin from a new opening, on page 1, line 0; a pick waits the frames the model takes to stream.
    void openSkinList() {
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select});
    }
    void pick(std::initializer_list<Key> moves) {
        for (Key key : moves) press(key);
        press(Key::Select, 15);
    }
    void pickFreemodeFemale() { pick({Key::Down, Key::Down, Key::Down}); }
    void pickChop() { pick({Key::Left}); } // page 37, line 0: the first animal
    void pickMichael() { pick({}); }
    // Slot 0 holds a look of this model (not a freemode one) holding that weapon; the Load grid loads it.
    static void saveLookInSlot0(sim::Game& g, const char* model, const char* weapon) {
        std::string entry = "<Look>" + std::to_string(g.world.modelHash(model)) + " ";
        for (int i = 0; i < 24; ++i) entry += "0 ";
        for (int i = 0; i < 8; ++i) entry += "-1 ";
        entry += std::to_string(g.world.modelHash(weapon)) + " 0 0 ";
        std::string file = "Vestora.ini v2.1\r\nHotkey: 119\r\n" + entry + "\r\n";
        for (int i = 1; i < 25; ++i) file += "\r\n";
        g.writeDataFile(file);
    }
    void loadSlot0() {
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Right, Key::Right, Key::Select}); // the "Load" grid
        press(Key::Select, 15);
    }
    // Back out of the menu, which gives the player control again.
    void closeMenu() {
        for (int i = 0; i < 5 && drawn("Vestora v2.1"); ++i) press(Key::Back);
        ASSERT_TRUE(game->world.playerControl);
    }
    const sim::Frame& frame() const { return game->frame(); }
    bool drawn(const std::string& text) const { return game->frame().hasText(text); }
    // The main bar item drawn in the highlight colours while the player is Michael, -1 when none is.
    int highlightedItem() const {
        const char* labels[] = {"Michael", "Pick Skin", "Save", "Load"};
        for (int i = 0; i < 4; ++i) {
            const sim::TextDraw* text = frame().findText(labels[i]);
            if (text != nullptr && text->colour == kHighlightColours.text) return i;
        }
        return -1;
    }

    std::unique_ptr<sim::Game> game;

  private:
    bool cameraFault_ = false; // reported once a test
};

} // namespace vestora::test
