// The look a player chose stays theirs: put back on after a death or an arrest ("Keep look: on"), and a saved
// look worn from the game's start ("Start look: N"), played through the simulated game.
#include "common/name_hash.h"
#include "sim_fixture.h"
#include "storage/entry_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vestora {
namespace {

using test::Key;

// Counts exact, whole-string matches, so the tests can tell a notification shown once from one
// repeated or missing.
int countOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// A data file with that hotkey line and the entries given by slot.
std::string dataFile(const std::string& hotkeyLine,
                     const std::vector<std::pair<int, std::string>>& entries = {}) {
    // Builds the header line, the given hotkey line, then 25 slot lines; each entry is appended to
    // the line whose 0-based index equals its slot, so {2, entry} fills the third line, which a
    // hotkey line calls "Start look: 3". Entries with a slot outside 0 to 24 are dropped, and two
    // entries for one slot share its line.
    std::string text = "Vestora.ini v2.1\r\n" + hotkeyLine + "\r\n";
    for (int slot = 0; slot < 25; ++slot) {
        for (const auto& [at, entry] : entries)
            if (at == slot) text += entry;
        text += "\r\n";
    }
    return text;
}

// Runs every scenario as Trevor ("player_two") armed with a pistol and a carbine rifle, so a kept
// or start look can be checked against both his model and his weapons.
class LookStaysScenario : public test::GameTest {
  protected:
    // Resolves names through the simulated world, and is used for model and weapon names alike.
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    // Trevor with a data file of that hotkey line, armed.
    void startAs(const std::string& hotkeyLine, const std::vector<std::pair<int, std::string>>& entries = {},
                 const std::function<void(sim::Game&)>& more = nullptr) {
        // The setup lambda captures file and more by reference; both live until startAs returns.
        const std::string file = dataFile(hotkeyLine, entries);
        start(test::pluginOptions("player_two"), [&](sim::Game& g) {
            g.writeDataFile(file);
            if (more) more(g);
        });
        // Arming happens after start, on the ped the world reports as the player;
        // expectDressedFreemodeFemale checks these exact ammo counts (40 and 150) and the carbine
        // as held.
        sim::Ped& ped = game->world.player();
        game->world.giveWeapon(ped, hash("WEAPON_PISTOL"), 40);
        game->world.giveWeapon(ped, hash("WEAPON_CARBINERIFLE"), 150);
        ped.currentWeapon = hash("WEAPON_CARBINERIFLE");
    }
    // Picks Freemode Female through the menu, dresses her (as the clothing editor would) and closes the menu.
    void becomeDressedFreemodeFemale() {
        // Right then Select opens the skin list and three Downs reach Freemode Female; the
        // assertion below confirms which model the Select actually gave.
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select, Key::Down, Key::Down, Key::Down});
        press(Key::Select, 15);
        ASSERT_EQ(game->world.player().model, hash("mp_f_freemode_01"));
        // Back is pressed only while the menu title is still drawn, at most four times, so the
        // number of levels to leave need not be exact.
        for (int i = 0; i < 4 && drawn("Vestora v2.1"); ++i) press(Key::Back);
        ASSERT_TRUE(game->world.playerControl);
        sim::Ped& ped = game->world.player();
        // The clothing is set on the ped directly after the menu closes, so these values must come
        // back only through the script's kept look.
        ped.drawable[11] = 7;
        ped.texture[11] = 1;
        ped.drawable[4] = 3;
    }
    // held defaults to the carbine, Trevor's weapon when he goes down; a start look instead puts
    // the slot's weapon in hand.
    void expectDressedFreemodeFemale(const char* when, const char* held = "WEAPON_CARBINERIFLE") {
        SCOPED_TRACE(when);
        const sim::Ped& ped = game->world.player();
        ASSERT_EQ(ped.model, hash("mp_f_freemode_01"));
        EXPECT_EQ(ped.drawable[11], 7);
        EXPECT_EQ(ped.texture[11], 1);
        EXPECT_EQ(ped.drawable[4], 3);
        ASSERT_EQ(ped.weapons.count(hash("WEAPON_PISTOL")), 1u);
        ASSERT_EQ(ped.weapons.count(hash("WEAPON_CARBINERIFLE")), 1u);
        EXPECT_EQ(game->world.ammoIn(ped, hash("WEAPON_PISTOL")), 40);
        EXPECT_EQ(game->world.ammoIn(ped, hash("WEAPON_CARBINERIFLE")), 150);
        EXPECT_EQ(ped.currentWeapon, hash(held));
    }
    void putDown(bool arrest) {
        if (arrest)
            game->world.arrestPlayer();
        else
            game->world.killPlayer();
    }
    // Paired with putDown through the same flag: the frames the world takes before the player is
    // back after an arrest or a death.
    int downFrames(bool arrest) const {
        return arrest ? game->world.arrestFrames : game->world.respawnFrames;
    }
};

TEST_F(LookStaysScenario, KeptLookComesBackAfterTheSwitchBackOnlyWithTheSetting) {
    struct Case {
        const char* name;
        const char* hotkeyLine;
        bool arrest;
        bool keeps;
    };
    // The second line checks that "keep LOOK:ON" is read regardless of case and without a space,
    // among other settings; a line without the setting behaves like "Keep look: off".
    const Case cases[] = {
        {"kept, death", "Hotkey: 119 Keep look: on", false, true},
        {"kept, arrest", "Hotkey: F8 Pad: off keep LOOK:ON Camera: off", true, true},
        {"not kept, death", "Hotkey: 119", false, false},
        {"not kept, arrest", "Hotkey: 119 Keep look: off", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAs(c.hotkeyLine);
        becomeDressedFreemodeFemale();
        putDown(c.arrest);
        // The switch back comes first, as always; nothing is worn while the protagonist is down.
        game->step(10);
        EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 1);
        EXPECT_EQ(game->world.player().model, hash("player_two"));
        // The 30 extra frames are margin past the world's own delay before the player is free
        // again.
        game->step(downFrames(c.arrest) + 30);
        if (c.keeps) {
            expectDressedFreemodeFemale("after the switch back");
        } else {
            EXPECT_EQ(game->world.player().model, hash("player_two"));
            EXPECT_EQ(game->world.ammoIn(game->world.player(), hash("WEAPON_CARBINERIFLE")), 150);
        }
        // In every case, with or without the setting, the kept model is found, so no failure
        // message may appear.
        EXPECT_TRUE(std::find(game->world.notifications.begin(), game->world.notifications.end(),
                              "Model not found.") == game->world.notifications.end());
        // Counts model changes after the look came back; 120 more frames must add none, so the
        // look is not put on again each frame.
        const int changes = game->world.modelChanges;
        game->step(120);
        EXPECT_EQ(game->world.modelChanges, changes) << "worn once";
    }
}

TEST_F(LookStaysScenario, KeptLookWaitsUntilTheProtagonistIsFreeAndSurvivesAReload) {
    startAs("Hotkey: 119 Keep look: on");
    becomeDressedFreemodeFemale();
    game->world.killPlayer();
    game->step(10);
    ASSERT_EQ(game->world.player().model, hash("player_two"));
    // The host's reload while he still lies dead: the kept look is in the script's record.
    game->reloadPlugin();
    // Back on his feet, but a cut-scene holds him, then he is in the air: not yet.
    game->step(game->world.respawnFrames - 20);
    // The respawn delay runs out 30 frames into the 50-frame cut-scene, so only the cut-scene
    // holds him back here.
    game->world.startCutscene();
    game->step(50);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
    game->world.endCutscene();
    game->world.putPlayerInAir(sim::AirState::Jump);
    game->step(30);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
    game->world.landPlayer();
    game->step(30);
    expectDressedFreemodeFemale("once free");
}

TEST_F(LookStaysScenario, KeptLookWhoseModelIsGoneLeavesTheProtagonist) {
    startAs("Hotkey: 119 Keep look: on");
    becomeDressedFreemodeFemale();
    game->world.killPlayer();
    game->step(10);
    ASSERT_EQ(game->world.player().model, hash("player_two"));
    // The model is removed from the game's image only after the switch back, so the failure shows
    // up when the kept look is worn, not when it is recorded.
    game->world.models.at(hash("mp_f_freemode_01")).inImage = false;
    game->step(game->world.respawnFrames + 60);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
    // One "Model not found." and no "Load failed" separates this from a start look that fails,
    // which reports both.
    EXPECT_EQ(countOf(game->world.notifications, "Model not found."), 1);
    EXPECT_EQ(countOf(game->world.notifications, "Load failed"), 0);
    // He keeps every weapon.
    EXPECT_EQ(game->world.ammoIn(game->world.player(), hash("WEAPON_PISTOL")), 40);
    EXPECT_EQ(game->world.ammoIn(game->world.player(), hash("WEAPON_CARBINERIFLE")), 150);
}

// Slot 3's look: Freemode Female dressed, holding the pistol.
std::string startEntry() {
    // Matches becomeDressedFreemodeFemale: everything zero, prop slots from kFirstPropSlot up to
    // kClothingSlots set to -1, then the same slot 11 and 4 values, so expectDressedFreemodeFemale
    // can check the worn result.
    Appearance look;
    look.model = nameHash("mp_f_freemode_01");
    look.drawables.fill(0);
    look.textures.fill(0);
    for (int s = kFirstPropSlot; s < kClothingSlots; ++s) look.drawables[static_cast<std::size_t>(s)] = -1;
    look.drawables[11] = 7;
    look.textures[11] = 1;
    look.drawables[4] = 3;
    look.tattoos.fill(TattooSlot{-1, -1});
    for (OverlayEntry& o : look.overlays) o = OverlayEntry{-1, 0, 20};
    look.weapon = nameHash("WEAPON_PISTOL");
    return writeEntry("Start", look);
}

TEST_F(LookStaysScenario, StartLookIsWornOnceAfterTheOpeningCutsceneAndNotAgainAfterAReload) {
    // The entry sits at index 2, which is slot 3 in the hotkey line's 1-based numbering; the
    // cut-scene starts in the setup callback, so it is running from the first frame.
    startAs("Hotkey: 119 Start look: 3", {{2, startEntry()}}, [](sim::Game& g) { g.world.startCutscene(); });
    game->step(120);
    EXPECT_EQ(game->world.player().model, hash("player_two")) << "not during the opening cut-scene";
    game->world.endCutscene();
    game->step(30);
    expectDressedFreemodeFemale("after the opening cut-scene", "WEAPON_PISTOL"); // the slot's
    // A start look worn successfully shows no notification at all.
    EXPECT_TRUE(game->world.notifications.empty());

    // The player goes back to Trevor by the game's wheel; a reload of scripts is no new game.
    game->world.switchCharacter("player_two");
    // Changes are counted after the switch back to Trevor; a reload followed by 120 frames must
    // add none.
    const int changes = game->world.modelChanges;
    game->reloadPlugin();
    game->step(120);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
    EXPECT_EQ(game->world.modelChanges, changes);
}

TEST_F(LookStaysScenario, StartLookThatCannotBeWornChangesNothingAndSaysSoOnce) {
    struct Case {
        const char* name;
        const char* hotkeyLine;
        std::vector<std::pair<int, std::string>> entries;
        std::vector<std::string> messages;
    };
    // Slots are 1-based: "start look:25" (any case, no space) names index 24, and a slot made only
    // of blanks counts as empty. Slot 26 lies past the 25 lines and gives no message, unlike an
    // empty slot.
    const Case cases[] = {
        {"an empty slot", "Hotkey: 119 Start look: 7", {{2, startEntry()}}, {"Start look: slot 7 is empty."}},
        {"a slot of blanks", "Hotkey: 119 start look:25", {{24, "   "}}, {"Start look: slot 25 is empty."}},
        {"a damaged entry",
         "Hotkey: 119 Start look: 1",
         {{0, "<Broken>12 x y"}},
         {"Damaged data file.", "Load failed"}},
        {"a model the game lacks",
         "Hotkey: 119 Start look: 1",
         {{0, "<Gone>12345 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1 -1 -1 -1 -1 -1 -1 "
              "2725352035 0 0 "}},
         {"Model not found.", "Load failed"}},
        {"no start look", "Hotkey: 119 Start look: 26", {{2, startEntry()}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAs(c.hotkeyLine, c.entries);
        game->step(200);
        EXPECT_EQ(game->world.player().model, hash("player_two"));
        EXPECT_EQ(game->world.modelChanges, 0);
        // The whole list is compared, so each message must appear once and in this order, with
        // nothing more.
        EXPECT_EQ(game->world.notifications, c.messages);
    }
}

} // namespace
} // namespace vestora
