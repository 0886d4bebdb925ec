// However the menu closes, what it leaves in the game's process says so: a reload later, during a mission
// that holds the player's control, hands nothing back, and destroys no camera that is not the menu's.
#include "sim_fixture.h"

#include <functional>
#include <string>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint64_t kSetPlayerControl = 0x8D32347D6D4C40A2;
constexpr std::uint64_t kDestroyCam = 0x865908C81A2C22E9;

class MenuCloseScenario : public test::GameTest {
  protected:
    bool menuShown() const { return drawn("Vestora v2.1"); }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    // A mission takes the player's control, and scripts are reloaded meanwhile.
    void reloadInAMission() {
        game->world.gameTookControl = true;
        game->world.callCounts.clear();
        game->reloadPlugin();
        game->step(5);
    }
};

TEST_F(MenuCloseScenario, AReloadInAMissionAfterTheMenuClosedHandsNoControlBack) {
    struct Case {
        const char* name;
        std::function<void(sim::Game&)> openAndClose;
    };
    const Case cases[] = {
        {"Back on the main bar",
         [](sim::Game& g) {
             test::tapHotkey(g);
             test::press(g, Key::Back);
         }},
        {"the hotkey on the main bar",
         [](sim::Game& g) {
             test::tapHotkey(g);
             g.step(13);
             test::tapHotkey(g);
         }},
        {"Back out of the skin list",
         [](sim::Game& g) {
             test::tapHotkey(g);
             test::pressKeys(g, {Key::Right, Key::Select, Key::Back, Key::Back});
         }},
        {"a skin picked, then Back",
         [](sim::Game& g) {
             test::tapHotkey(g);
             test::pressKeys(g, {Key::Right, Key::Select, Key::Down});
             test::press(g, Key::Select, 15);
             test::pressKeys(g, {Key::Back, Key::Back, Key::Back});
         }},
        {"a death with the menu open",
         [](sim::Game& g) {
             test::tapHotkey(g);
             g.world.killPlayer();
             g.step(g.world.respawnFrames + 30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        c.openAndClose(*game);
        ASSERT_FALSE(menuShown());
        ASSERT_TRUE(game->world.playerControl);
        reloadInAMission();
        EXPECT_EQ(game->world.callCounts[kSetPlayerControl], 0u) << "control handed back in the mission";
        game->world.gameTookControl = false;
        test::tapHotkey(*game);
        EXPECT_TRUE(menuShown()) << "the reloaded menu opens";
    }
}

// A protagonist dies or is arrested in a face editor: the menu closes and its camera goes. Later another
// script gets the same camera handle; a reload must leave that camera alone.
TEST_F(MenuCloseScenario, AReloadAfterTheMenuClosedInAFaceEditorDestroysNoOtherCamera) {
    for (const bool arrest : {false, true}) {
        SCOPED_TRACE(arrest ? "arrest" : "death");
        start();
        // Michael picked once before, so the record the script keeps has nothing new to say but the camera.
        for (int opening = 0; opening < 2; ++opening) {
            if (opening == 1) {
                test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
                ASSERT_TRUE(game->world.playerControl);
                game->step(5);
            }
            openMenu();
            test::pressKeys(*game, {Key::Right, Key::Select});
            press(Key::Select, 20); // Michael again
        }
        press(Key::Select); // "Face"
        ASSERT_EQ(menuMode, MenuMode::Editor);
        ASSERT_EQ(game->world.cameras.size(), 1u) << "the face editor shows its camera";
        const std::int32_t handle = game->world.cameras.begin()->first;
        if (arrest)
            game->world.arrestPlayer();
        else
            game->world.killPlayer();
        game->step(game->world.respawnFrames + game->world.arrestFrames + 30);
        ASSERT_FALSE(menuShown());
        ASSERT_TRUE(game->world.cameras.empty());
        ASSERT_EQ(game->world.player().model, hash("player_zero"));

        game->onFrameEnd = nullptr; // the camera below is not the menu's
        sim::ScriptCamera other;
        other.handle = handle;
        other.kind = "DEFAULT_SCRIPTED_CAMERA";
        game->world.cameras[handle] = other;
        game->world.callCounts.clear();
        game->reloadPlugin();
        game->step(5);
        EXPECT_EQ(game->world.cameras.count(handle), 1u) << "another script's camera was destroyed";
        EXPECT_EQ(game->world.callCounts[kDestroyCam], 0u);
        game->world.cameras.clear();
    }
}

} // namespace
} // namespace vestora
