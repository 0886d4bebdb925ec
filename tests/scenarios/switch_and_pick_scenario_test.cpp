// A model change's loose ends, played through the menu: the weapons of the switch back reach the new ped at
// once, and a model the catalogue has is the same pick from the add-on list as from its own page.
#include "look/addon_peds.h"
#include "sim_fixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace vestora {
namespace {

using test::Key;

class SwitchAndPickScenario : public test::GameTest {
  protected:
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    sim::Ped& player() { return game->world.player(); }
    void pick() { press(Key::Select, 15); } // streaming the model takes a few frames
    void closeMenu() {
        for (int i = 0; i < 5 && drawn("Vestora v2.1"); ++i) press(Key::Back);
        ASSERT_TRUE(game->world.playerControl);
    }
};

// The game may hand the new ped over alive and free (a death the switch back ends): the weapons go to that
// ped in the frame the model changes, not to the old one's handle to come back a frame later.
TEST_F(SwitchAndPickScenario, TheSwitchBackArmsTheNewPedInTheFrameTheModelChanges) {
    for (const bool arrest : {false, true}) {
        SCOPED_TRACE(arrest ? "arrest" : "death");
        start();
        game->world.modelChangeKeepsPlayerDown = false;
        game->world.giveWeapon(player(), hash("WEAPON_PISTOL"), 40);
        game->world.giveWeapon(player(), hash("WEAPON_GRENADE"), 6);
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select, Key::Down, Key::Down, Key::Down});
        pick();
        ASSERT_EQ(player().model, hash("mp_f_freemode_01"));
        closeMenu();
        if (arrest)
            game->world.arrestPlayer();
        else
            game->world.killPlayer();
        int frames = 0;
        while (player().model != hash("player_zero") && frames++ < 400) game->step();
        ASSERT_EQ(player().model, hash("player_zero"));
        EXPECT_EQ(player().weapons.count(hash("WEAPON_PISTOL")), 1u);
        EXPECT_EQ(player().weapons.count(hash("WEAPON_GRENADE")), 1u);
        EXPECT_EQ(game->world.ammoIn(player(), hash("WEAPON_PISTOL")), 40);
    }
}

// Freemode Female from the add-on list is Freemode Female: the same face set on it, the same editors, and a
// death still switches back to the protagonist.
TEST_F(SwitchAndPickScenario, ACatalogueModelPickedFromTheAddonListIsPickedAsItsCatalogueRow) {
    sim::HeadBlend fromCatalogue;
    std::vector<std::string> faceEditor;
    for (const bool fromAddonList : {false, true}) {
        SCOPED_TRACE(fromAddonList ? "from the add-on list" : "from the catalogue");
        start();
        game->world.installAddonModels();
        std::ofstream(game->dataDirectory() / kAddonFileName, std::ios::binary) << "mp_f_freemode_01 Her\r\n";
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select});
        if (fromAddonList)
            press(Key::Left); // the last page: the list's one row
        else
            test::pressKeys(*game, {Key::Down, Key::Down, Key::Down});
        pick();
        ASSERT_EQ(player().model, hash("mp_f_freemode_01"));
        const sim::HeadBlend blend = player().headBlend;
        if (!fromAddonList) fromCatalogue = blend;
        EXPECT_EQ(blend.shape, fromCatalogue.shape);
        EXPECT_EQ(blend.skin, fromCatalogue.skin);
        EXPECT_EQ(blend.shapeMix, fromCatalogue.shapeMix);
        EXPECT_EQ(blend.skinMix, fromCatalogue.skinMix);
        EXPECT_TRUE(drawn("Base Face"));
        // The face editor shows what the ped wears, as it does for the catalogue's pick.
        test::pressKeys(*game, {Key::Select, Key::Right});
        std::vector<std::string> texts;
        for (const sim::TextDraw& t : frame().texts) texts.push_back(t.text);
        if (!fromAddonList) faceEditor = texts;
        EXPECT_EQ(texts, faceEditor);
        for (int i = 0; i < 6 && drawn("Vestora v2.1"); ++i) press(i < 1 ? Key::Left : Key::Back);
        ASSERT_TRUE(game->world.playerControl);
        game->world.killPlayer();
        game->step(game->world.respawnFrames + 30);
        EXPECT_EQ(player().model, hash("player_zero"));
    }
}

// A model of the game's own, animal or human, is named by the game's name wherever it was picked; only a
// model outside the catalogue shows the label the player gave it.
TEST_F(SwitchAndPickScenario, AModelTheCatalogueHasIsNamedByItsCatalogueNameInTheTopBar) {
    struct Case {
        int line; // on the list's page
        const char* model;
        const char* shown;
        const char* label;
    };
    const Case cases[] = {
        {0, "a_c_deer", "Deer", "Stag"},
        {1, "player_one", "Franklin", "Franklin Again"},
        {2, "mp_f_freemode_01", "Freemode Female", "Her"},
        {3, "vt_ranger_m_01", "Park Ranger", "Park Ranger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        start();
        game->world.installAddonModels();
        std::ofstream(game->dataDirectory() / kAddonFileName, std::ios::binary)
            << "a_c_deer Stag\r\nplayer_one Franklin Again\r\nmp_f_freemode_01 Her\r\nvt_ranger_m_01 Park "
               "Ranger\r\n";
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select, Key::Left});
        for (int i = 0; i < c.line; ++i) press(Key::Down);
        pick();
        ASSERT_EQ(player().model, hash(c.model));
        closeMenu();
        openMenu();
        EXPECT_TRUE(drawn(c.shown));
        if (std::string(c.shown) != c.label) {
            EXPECT_FALSE(drawn(c.label));
        }
        press(Key::Back);
    }
}

} // namespace
} // namespace vestora
