// The host unloads and reloads the plug-in at run time: nothing of the old instance may survive into the new
// one — no registration, no key message, no menu state — and the reloaded plug-in works as on first load.
#include "menu/menu_state.h"
#include "sim_fixture.h"

#include <string>

namespace {

using namespace vestora::test;

class ReloadScenario : public GameTest {
  protected:
    void reload() {
        game->detach();
        game->attach();
        game->step(2);
    }
    std::string slotLine(int slot) const {
        const std::string text = game->readDataFile();
        std::size_t start = 0;
        for (int i = 0; i < slot + 2; ++i) start = text.find('\n', start) + 1;
        return text.substr(start, text.find('\r', start) - start);
    }
};

TEST_F(ReloadScenario, detach_attach_detach_leaves_no_registration_behind) {
    game->detach();
    EXPECT_FALSE(game->scriptRegistered());
    EXPECT_EQ(game->keyboardHandlerCount(), 0);
    game->attach();
    EXPECT_TRUE(game->scriptRegistered());
    EXPECT_EQ(game->keyboardHandlerCount(), 1);
    game->step(2);
    game->detach();
    EXPECT_FALSE(game->scriptRegistered());
    EXPECT_EQ(game->keyboardHandlerCount(), 0);
    EXPECT_EQ(game->registrations(), 2);
    // With nothing registered the game goes on; key messages reach nobody.
    game->tapKey(kF8);
    game->step(5);
    EXPECT_TRUE(game->world.playerControl);
    EXPECT_TRUE(game->world.errors.empty());
}

TEST_F(ReloadScenario, a_key_release_from_before_the_reload_is_forgotten) {
    struct Case {
        const char* what;
        bool menuOpen; // the reload comes while the menu is open
    };
    for (const Case c : {Case{"menu closed", false}, Case{"menu open", true}}) {
        SCOPED_TRACE(c.what);
        start();
        if (c.menuOpen) {
            openMenu();
            pressKeys(*game, {Key::Right, Key::Select}); // the skin list
            ASSERT_EQ(vestora::menuMode, vestora::MenuMode::SkinList);
            game->step(15);
        }
        game->releaseKey(kF8); // arrives just before the host unloads the plug-in, within the 100 ms window
        game->detach();
        game->attach();
        game->step(3);
        EXPECT_EQ(vestora::menuMode, vestora::MenuMode::MainBar);
        EXPECT_FALSE(drawn("Vestora v2.1")) << "the old release opened the reloaded menu";

        // The next release opens a fresh menu on the main bar; closing it gives control back.
        openMenu();
        EXPECT_TRUE(drawn("Vestora v2.1"));
        EXPECT_FALSE(drawn("Page 1 of 37"));
        EXPECT_FALSE(game->world.playerControl);
        press(Key::Back);
        EXPECT_TRUE(game->world.playerControl);
        EXPECT_FALSE(drawn("Vestora v2.1"));
    }
}

TEST_F(ReloadScenario, the_menu_picks_and_saves_after_reloads) {
    reload();
    reload();
    EXPECT_EQ(game->registrations(), 3);
    openMenu();
    pressKeys(*game, {Key::Right, Key::Select, Key::Down, Key::Down, Key::Down});
    press(Key::Select, 15); // Freemode Female
    EXPECT_EQ(game->world.player().model, game->world.modelHash("mp_f_freemode_01"));
    EXPECT_TRUE(drawn("Freemode Female"));
    EXPECT_TRUE(drawn("Base Face"));

    game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "After reload"});
    pressKeys(*game, {Key::Back, Key::Back, Key::Right, Key::Select}); // the save grid, slot 0
    press(Key::Select, 10);
    EXPECT_EQ(slotLine(0).rfind("<After reload>" + std::to_string(game->world.player().model) + " ", 0), 0u)
        << slotLine(0);
    EXPECT_TRUE(game->world.notifications.empty());
    EXPECT_EQ(game->world.keyboardDisplays, 1);
}

} // namespace
