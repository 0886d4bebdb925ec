// A player opens the menu, picks a model and edits one category; the ped and the screen follow at once.
#include "common/name_hash.h"
#include "sim_fixture.h"

namespace vestora::test {
namespace {

constexpr int kPickFrames = 20; // enough for the model to stream in

class EditorsScenario : public GameTest {
  protected:
    // Main bar "Pick Skin", then the skin on line `line` of the first page; ends in the category list.
    void pickSkin(int line) {
        openMenu();
        press(Key::Right);
        press(Key::Select);
        for (int i = 0; i < line; ++i) press(Key::Down);
        press(Key::Select, kPickFrames);
    }
    // From the category list: move to category `category` and open its editor in the value column.
    void openCategory(int category) {
        for (int i = 0; i < category; ++i) press(Key::Down);
        press(Key::Select);
        press(Key::Right);
    }
    sim::Ped& ped() { return game->world.player(); }
    // From a value column of an editor: to the category list, then Back until the menu has closed.
    void closeMenu() {
        leaveEditor();
        for (int i = 0; i < 4 && !game->world.playerControl; ++i) press(Key::Back);
        ASSERT_TRUE(game->world.playerControl);
        game->step(15);
    }
    // From a value column of an editor back to the category list.
    void leaveEditor() { pressKeys(*game, {Key::Left, Key::Left}); }
};

TEST_F(EditorsScenario, BaseFaceMotherStepsOnTheFreemodePed) {
    pickSkin(3); // Freemode Female
    ASSERT_EQ(ped().model, nameHash("mp_f_freemode_01"));
    ASSERT_TRUE(drawn("Base Face"));
    openCategory(0);
    press(Key::Up);
    EXPECT_EQ(ped().headBlend.shape[0], 22); // second mother of type 1
    EXPECT_TRUE(drawn("2 of 22"));
    press(Key::Down);
    press(Key::Down);
    EXPECT_EQ(ped().headBlend.shape[0], 45); // wrapped to the type-3 mother
    EXPECT_TRUE(drawn("22 of 22"));
    EXPECT_TRUE(drawn("16:0")) << "a new female face is all mother";
}

TEST_F(EditorsScenario, FaceDetailEyebrowGetsItsFirstVariant) {
    pickSkin(3);
    openCategory(2); // Face Detail, row 0 (Hair)
    press(Key::Left);
    press(Key::Down); // Eyebrow
    press(Key::Right);
    EXPECT_TRUE(drawn("Index  "));
    press(Key::Up);
    EXPECT_EQ(ped().overlays[2].value, 0);
    EXPECT_FLOAT_EQ(ped().overlays[2].opacity, 1.0f);
    EXPECT_TRUE(drawn("Index 0"));
    EXPECT_TRUE(drawn("Opacity 100%"));
}

TEST_F(EditorsScenario, ClothingHatGoesOnAndOff) {
    pickSkin(4);     // Freemode Male
    openCategory(3); // Clothing, row 0 "Hats"
    ASSERT_TRUE(drawn("Hats"));
    ASSERT_EQ(ped().propDrawable[0], -1) << "a new model wears no hat";
    EXPECT_TRUE(drawn("Model 0 of 150"));
    press(Key::Up);
    EXPECT_EQ(ped().propDrawable[0], 0);
    EXPECT_TRUE(drawn("Model 1 of 150"));
    press(Key::Down);
    EXPECT_EQ(ped().propDrawable[0], -1);
    press(Key::Down);
    EXPECT_EQ(ped().propDrawable[0], 149);
    EXPECT_TRUE(drawn("Model 150 of 150"));
}

TEST_F(EditorsScenario, TattooGoesOnMichaelsTorso) {
    pickSkin(0); // Michael again
    openCategory(3);
    ASSERT_TRUE(drawn("Torso"));
    press(Key::Up);
    ASSERT_EQ(ped().decorations.size(), 1u);
    EXPECT_EQ(ped().decorations[0].first, nameHash("singleplayer_overlays"));
    EXPECT_TRUE(drawn("1 of 8"));
    press(Key::Down);
    EXPECT_TRUE(ped().decorations.empty());
}

// The game cannot report tattoos or face features back: reopening the menu on the same ped keeps them.
TEST_F(EditorsScenario, ReopeningOnTheSamePedKeepsTattoosAndFace) {
    pickSkin(3); // Freemode Female
    openCategory(1);
    press(Key::Up); // Nose Width
    ASSERT_TRUE(drawn("9:11"));
    leaveEditor();
    openCategory(3); // Tattoos, torso
    press(Key::Up);
    ASSERT_EQ(ped().decorations.size(), 1u);
    closeMenu();

    pickSkin(3); // the same model again, to reach the editors
    openCategory(1);
    EXPECT_TRUE(drawn("9:11")) << "the feature is kept";
    leaveEditor();
    openCategory(3);
    EXPECT_TRUE(drawn("1 of 86")) << "the tattoo is listed";
    pressKeys(*game, {Key::Left, Key::Down, Key::Right, Key::Up}); // a second torso tattoo
    EXPECT_EQ(ped().decorations.size(), 2u) << "the first tattoo stays on";
}

// A ped the game gave the player outside the menu starts afresh: nothing of the last one's tattoos reaches
// it, whether its model or only its handle tells them apart.
TEST_F(EditorsScenario, AnotherPedStartsWithoutTheLastOnesTattoos) {
    struct Case {
        const char* what;
        const char* model;
        bool sameHandle; // the game handed the old ped's handle to the new one
        int line;        // of the model on the first page
        const char* tattooListed;
    };
    const Case cases[] = {
        {"another model", "player_one", false, 1, "1 of 19"},
        {"a new ped of the same model", "player_zero", false, 0, "1 of 8"},
        {"the same handle holding another model", "player_one", true, 1, "1 of 19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        pickSkin(0); // Michael again: the kept flags are set
        openCategory(3);
        press(Key::Up);
        ASSERT_TRUE(drawn("1 of 8"));
        closeMenu();

        const sim::Ped before = ped();
        game->world.spawnPlayer(nameHash(c.model), c.sameHandle ? before.handle : 0);
        ASSERT_EQ(ped().handle == before.handle, c.sameHandle);
        game->step(2);
        pickSkin(c.line); // the same model again, to reach the editors
        openCategory(3);
        EXPECT_FALSE(drawn(c.tattooListed)) << "the last ped's tattoo is not listed";
        press(Key::Up);
        EXPECT_TRUE(drawn(c.tattooListed));
        EXPECT_EQ(ped().decorations.size(), 1u);
    }
}

// The game gave the player a new ped while the menu was open: what the player edits then is on that ped, and
// the next opening keeps it.
TEST_F(EditorsScenario, APedReplacedWhileTheMenuIsOpenKeepsWhatIsEditedOnIt) {
    pickSkin(0);
    openCategory(3);
    game->world.spawnPlayer(nameHash("player_zero"));
    press(Key::Up);
    ASSERT_EQ(ped().decorations.size(), 1u);
    closeMenu();

    pickSkin(0);
    openCategory(3);
    EXPECT_TRUE(drawn("1 of 8")) << "the tattoo is listed";
}

TEST_F(EditorsScenario, ALoadedLooksTattoosAreListedAfterReopening) {
    pickSkin(0);
    openCategory(3);
    press(Key::Up);
    closeMenu();
    openMenu();
    game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Inked"});
    pressKeys(*game, {Key::Right, Key::Right, Key::Select}); // the Save grid
    press(Key::Select, 10);                                  // slot 0
    press(Key::Back);
    ASSERT_TRUE(game->world.playerControl);

    game->world.spawnPlayer(nameHash("player_one")); // the game switches to Franklin
    game->step(2);
    openMenu();
    pressKeys(*game, {Key::Right, Key::Right, Key::Right, Key::Select}); // the Load grid
    press(Key::Select, kPickFrames);                                     // slot 0
    ASSERT_EQ(ped().model, nameHash("player_zero"));
    ASSERT_EQ(ped().decorations.size(), 1u);
    pressKeys(*game, {Key::Back, Key::Back});
    ASSERT_TRUE(game->world.playerControl);
    game->step(15);

    pickSkin(0); // Michael again, to reach the editors
    openCategory(3);
    EXPECT_TRUE(drawn("1 of 8")) << "the loaded tattoo is listed";
}

TEST_F(EditorsScenario, TriedWeaponIsGivenAndDroppedOnLeaving) {
    pickSkin(0);
    openCategory(4); // Weapon, on "Name"
    press(Key::Up);  // from the unarmed weapon to the knife
    const std::uint32_t knife = nameHash("WEAPON_KNIFE");
    EXPECT_EQ(ped().currentWeapon, knife);
    EXPECT_TRUE(drawn("Knife"));
    EXPECT_TRUE(drawn("Drop"));
    press(Key::Left);
    press(Key::Back);
    EXPECT_EQ(ped().weapons.count(knife), 0u);
    EXPECT_TRUE(drawn("Weapon"));
}

} // namespace
} // namespace vestora::test
