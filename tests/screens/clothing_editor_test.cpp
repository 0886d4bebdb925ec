/*
 * Tests the clothing editor. They check how list positions map to component and prop slots for
 * each model group, how keys move the cursor and chain the categories, how drawables and textures
 * step with wrap and clamp, and what the list draws. Each test starts a freemode female world in
 * Editor mode. It changes the fixture's Appearance through the editor functions, then checks the
 * Appearance, the simulated player ped and the texts drawn into the world frame.
 */
#include "screens/clothing_editor.h"

#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vestora {
namespace {

// Fixture shared by the clothing tests. It owns the Appearance and cursor handed to the editor
// functions, so each test starts from a fresh look.
class ClothingEditorTest : public test::WorldTest {
  protected:
    // Setting the mode to Editor makes key handlers start inside the editor, so the mode a case
    // expects after a key shows whether the key left it.
    void SetUp() override {
        startWorld("mp_f_freemode_01");
        menuMode = MenuMode::Editor;
    }
    // Stores a cursor built by test::editorAt from a category, row and column.
    void at(int category, int row, int column) { cursor = test::editorAt(category, row, column); }
    // Respawns the player as the named model. ped() and textures() then follow the new model.
    void become(const char* model) { game->world.spawnPlayer(game->world.modelHash(model)); }
    sim::Ped& ped() { return game->world.player(); }
    // Counts the textures the game reports for the current player model's component and drawable.
    // Tests use it to pick drawables with a given number of textures.
    int textures(int component, int drawable) {
        return game->world.textureCount(ped().model, component, drawable);
    }

    Appearance appearance;
    MenuCursor cursor;
};

// A nullptr label marks a position outside the list, where the slot must be -1. The same position
// maps differently per group: position 3 is slot 13 for a non-freemode model but slot 1 for a
// freemode one.
TEST_F(ClothingEditorTest, PositionsMapToSlotsPerModelGroup) {
    struct Case {
        int position;
        bool freemode, protagonist;
        int slot;
        const char* label;
    } const cases[] = {
        {2, false, false, 12, "Mask/Hats"},   {3, false, false, 13, "Face/Glasses"},
        {12, false, false, 8, "Accessories"}, {14, false, false, 6, "Other"},
        {15, false, false, 7, "Other"},       {12, false, true, 6, "Shoes"},
        {13, false, true, 8, "Accessories"},  {3, false, true, 13, "Glasses"},
        {3, true, false, 1, "Mask"},          {6, true, false, 11, "Top"},
        {15, true, true, 5, "Parachute"},     {0, false, true, 0, "Face & Skin"},
        {16, false, false, -1, nullptr},      {-1, true, false, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(clothingRowSlot(c.position, c.freemode, c.protagonist), c.slot);
        // Positions 16 and -1 have no label entry, so only the slot is checked for them.
        if (c.label == nullptr) continue;
        // Freemode wins over protagonist, so the case {15, true, true} reads slotLabelsFreemode
        // and expects "Parachute".
        const char* const* labels = c.freemode      ? slotLabelsFreemode
                                    : c.protagonist ? slotLabelsProtagonist
                                                    : slotLabelsOther;
        EXPECT_STREQ(labels[c.position], c.label);
    }
}

// Each grid case gives a name, the starting category, row and column, the key, then the expected
// category, row, column and menu mode.
TEST_F(ClothingEditorTest, KeysMoveTheCursorAndChainTheCategories) {
    // Moving the cursor changes no clothing.
    const auto panel = [&](int position) {
        // position is captured by copy because panel's parameter ends when panel returns, while
        // expectGridMoves calls this handler later.
        return [&, position](MenuAction action, MenuCursor& moved) {
            // The snapshot makes any drawable change caused by plain navigation fail the check
            // below.
            const Appearance before = appearance;
            handleSlotPanelKey(action, appearance, position, moved);
            EXPECT_EQ(appearance.drawables, before.drawables);
        };
    };
    // The model row decides which category follows the list and where Back lands, so each group
    // gets its own handler.
    const auto list = [&](int modelRow) {
        return [&, modelRow](MenuAction action, MenuCursor& moved) {
            const Appearance before = appearance;
            handleClothingKey(action, appearance, moved, modelRow);
            EXPECT_EQ(appearance.drawables, before.drawables);
        };
    };
    // On the Face panel, Right from column 2 wraps to 0. Left from column 0 leaves to the
    // categories, while Left from column 2 steps one column.
    test::expectGridMoves(
        {
            {"Face: select opens Hair", 0, 0, 0, MenuAction::Select, 1, 0, 1, MenuMode::Editor},
            {"Face: back leaves", 0, 0, 1, MenuAction::Back, 0, 0, 1, MenuMode::Categories},
            {"Face: right wraps", 0, 0, 2, MenuAction::Right, 0, 0, 0, MenuMode::Editor},
            {"Face: left steps", 0, 0, 2, MenuAction::Left, 0, 0, 1, MenuMode::Editor},
            {"Face: left from the label leaves", 0, 0, 0, MenuAction::Left, 0, 0, 0, MenuMode::Categories},
        },
        panel(0));
    // Back from a value cell of Hair moves to Face; only Back from the label leaves the editor.
    test::expectGridMoves(
        {
            {"Hair: select opens Clothing", 1, 0, 2, MenuAction::Select, 2, 0, 1, MenuMode::Editor},
            {"Hair: back returns to Face", 1, 0, 2, MenuAction::Back, 0, 0, 1, MenuMode::Editor},
            {"Hair: back from the label leaves", 1, 0, 0, MenuAction::Back, 1, 0, 0, MenuMode::Categories},
        },
        panel(1));
    // The list has rows 0 to 13, and Up and Down wrap between them. Select moves down a row and
    // jumps to column 1. Back from row 0 goes to the Hair category.
    test::expectGridMoves(
        {
            {"List: select walks the rows", 2, 12, 0, MenuAction::Select, 2, 13, 1, MenuMode::Editor},
            {"List: select on the last row opens Tattoos", 2, 13, 2, MenuAction::Select, 3, 0, 1,
             MenuMode::Editor},
            {"List: back moves up", 2, 5, 2, MenuAction::Back, 2, 4, 1, MenuMode::Editor},
            {"List: back from the label leaves", 2, 5, 0, MenuAction::Back, 2, 5, 0, MenuMode::Categories},
            {"List: back on row 0 opens Hair", 2, 0, 1, MenuAction::Back, 1, 0, 1, MenuMode::Editor},
            {"List: up wraps", 2, 0, 0, MenuAction::Up, 2, 13, 0, MenuMode::Editor},
            {"List: down wraps", 2, 13, 0, MenuAction::Down, 2, 0, 0, MenuMode::Editor},
            {"List: right wraps", 2, 3, 2, MenuAction::Right, 2, 3, 0, MenuMode::Editor},
            {"List: left from the label leaves", 2, 3, 0, MenuAction::Left, 2, 3, 0, MenuMode::Categories},
        },
        list(0));
    // Model row 20 also goes on to category 3 from the last row.
    test::expectGridMoves(
        {{"List: other humans go on to Weapon", 2, 13, 1, MenuAction::Select, 3, 0, 1, MenuMode::Editor}},
        list(20));
    // Model row 700 wraps round to category 0 instead.
    test::expectGridMoves(
        {{"List: an animal starts over at Face", 2, 13, 1, MenuAction::Select, 0, 0, 1, MenuMode::Editor}},
        list(700));
    // Back from the first row of category 3 lands on a row that depends on the model row: 12 for
    // row 3 and 13 for row 4.
    test::expectGridMoves(
        {{"List: female back lands on Lipstick", 3, 0, 1, MenuAction::Back, 2, 12, 1, MenuMode::Editor}},
        list(3));
    test::expectGridMoves(
        {{"List: male back lands on Lipstick", 3, 0, 2, MenuAction::Back, 2, 13, 1, MenuMode::Editor}},
        list(4));
}

// Props cycle through -1 (none) as well as their drawables: -1, 0, ..., 149, then -1 again. The
// texture follows to -1 and back to 0, and the ped's prop drawable follows each step.
TEST_F(ClothingEditorTest, PropsStepOffToNoneAndBackOn) {
    // Slot 12 is prop 0, of which the freemode model has 150.
    appearance.drawables[12] = 0;
    appearance.textures[12] = 0;
    stepDrawable(MenuAction::Down, appearance, 12);
    EXPECT_EQ(appearance.drawables[12], -1);
    EXPECT_EQ(appearance.textures[12], -1);
    EXPECT_EQ(ped().propDrawable[0], -1);

    stepDrawable(MenuAction::Up, appearance, 12);
    EXPECT_EQ(appearance.drawables[12], 0);
    EXPECT_EQ(appearance.textures[12], 0);
    EXPECT_EQ(ped().propDrawable[0], 0);

    stepDrawable(MenuAction::Down, appearance, 12); // off again
    stepDrawable(MenuAction::Down, appearance, 12); // from none to the last
    EXPECT_EQ(appearance.drawables[12], 149);
    EXPECT_EQ(ped().propDrawable[0], 149);
    stepDrawable(MenuAction::Up, appearance, 12);
    EXPECT_EQ(appearance.drawables[12], -1);
    EXPECT_EQ(ped().propDrawable[0], -1);

    // Slot 15 is prop 6.
    appearance.drawables[15] = -1;
    appearance.textures[15] = -1;
    stepDrawable(MenuAction::Up, appearance, 15);
    EXPECT_EQ(ped().propDrawable[6], 0);
}

TEST_F(ClothingEditorTest, DrawableChangesKeepOrClampTheTexture) {
    // Find neighbouring tops (component 11) where the next one has fewer textures, and one where it has as
    // many.
    int fewer = -1;
    int same = -1;
    // d + 1 < 400 keeps the neighbour inside the model's 400 tops, and the scan stops once both
    // kinds are found. For 'same', the current top must have more than one texture, so its last
    // texture is above 0 and keeping it is visible.
    for (int d = 0; d + 1 < 400 && (fewer < 0 || same < 0); ++d) {
        if (fewer < 0 && textures(11, d + 1) < textures(11, d)) fewer = d;
        if (same < 0 && textures(11, d + 1) >= textures(11, d) && textures(11, d) > 1) same = d;
    }
    // The model data must hold both kinds of pair, or the checks below would test nothing.
    ASSERT_GE(fewer, 0);
    ASSERT_GE(same, 0);

    appearance.drawables[11] = fewer;
    // Starting on the last texture forces a clamp. If the current top has 5 textures and the next
    // has 3, texture 4 becomes 2.
    appearance.textures[11] = textures(11, fewer) - 1;
    stepDrawable(MenuAction::Up, appearance, 11);
    EXPECT_EQ(appearance.drawables[11], fewer + 1);
    EXPECT_EQ(appearance.textures[11], textures(11, fewer + 1) - 1);
    EXPECT_EQ(ped().drawable[11], fewer + 1);
    EXPECT_EQ(ped().texture[11], appearance.textures[11]);

    // When the next top has at least as many textures, the texture index stays as it was.
    appearance.drawables[11] = same;
    appearance.textures[11] = textures(11, same) - 1;
    stepDrawable(MenuAction::Up, appearance, 11);
    EXPECT_EQ(appearance.textures[11], textures(11, same) - 1);

    // Drawables wrap at both ends: 399 goes up to 0, and 0 goes down to 399.
    appearance.drawables[11] = 399;
    stepDrawable(MenuAction::Up, appearance, 11);
    EXPECT_EQ(appearance.drawables[11], 0);
    stepDrawable(MenuAction::Down, appearance, 11);
    EXPECT_EQ(appearance.drawables[11], 399);
}

TEST_F(ClothingEditorTest, TexturesWrapBothWays) {
    // The loop picks the first top with at least two textures, so a wrap moves the texture to a
    // different value.
    int drawable = 0;
    while (textures(11, drawable) < 2) ++drawable;
    const int last = textures(11, drawable) - 1;
    appearance.drawables[11] = drawable;
    appearance.textures[11] = 0;
    // Down from texture 0 wraps to the last texture, Up wraps back to 0, and the ped shows each
    // value.
    stepTexture(MenuAction::Down, appearance, 11);
    EXPECT_EQ(appearance.textures[11], last);
    EXPECT_EQ(ped().texture[11], last);
    stepTexture(MenuAction::Up, appearance, 11);
    EXPECT_EQ(appearance.textures[11], 0);
    EXPECT_EQ(ped().texture[11], 0);
}

// The step below the first drawable of a slot without drawables is -1, which the game does not survive: it
// never reaches the game, and the slot shows what the ped wears.
TEST_F(ClothingEditorTest, ASlotWithoutDrawablesStaysAsTheModelHasIt) {
    // With no drawables in component 1, a step in either direction must leave the stored value at
    // 0. The world's error list stays empty only if no call reached the game with -1.
    become("a_c_boar"); // an animal offers nothing in component 1
    ASSERT_EQ(drawableCount(1), 0);
    stepDrawable(MenuAction::Down, appearance, 1);
    EXPECT_EQ(appearance.drawables[1], 0);
    stepDrawable(MenuAction::Up, appearance, 1);
    EXPECT_EQ(appearance.drawables[1], 0);
    EXPECT_TRUE(game->world.errors.empty());

    // The row's cells are found by drawing the list and matching texts on the label's y
    // coordinate.
    drawClothingList(MenuMode::Editor, cursor, 100, 100, false, false, appearance);
    // Slot 1 ("Facial Hair", list row 3) has no drawables: both value cells on its row are blank.
    const std::vector<sim::TextDraw>& texts = game->world.frame.texts;
    const auto label = std::find_if(texts.begin(), texts.end(),
                                    [](const sim::TextDraw& text) { return text.text == "Facial Hair"; });
    ASSERT_NE(label, texts.end());
    std::vector<std::string> row;
    // The label itself is excluded by address, since its y matches too.
    for (const sim::TextDraw& text : texts)
        if (text.y == label->y && &text != &*label) row.push_back(text.text);
    EXPECT_EQ(row, (std::vector<std::string>{" ", " "}));
}

// Model is shown one above the stored drawable, so 2 shows as "Model 3 of 400" and the hat at -1
// as "Model 0 of 150". Texture 0 shows as "Texture 1 of" the drawable's count.
TEST_F(ClothingEditorTest, ScreensShowLabelsModelAndTexture) {
    appearance.drawables[11] = 2;
    appearance.textures[11] = 0;
    appearance.drawables[12] = -1;
    appearance.textures[12] = -1;
    at(3, 0, 1);
    drawClothingList(MenuMode::Editor, cursor, 100, 100, true, false, appearance);
    const sim::Frame& frame = game->world.frame;
    EXPECT_TRUE(frame.hasText("Hats"));
    EXPECT_TRUE(frame.hasText("Parachute"));
    EXPECT_TRUE(frame.hasText("Model 3 of 400"));
    EXPECT_TRUE(frame.hasText("Texture 1 of " + std::to_string(textures(11, 2))));
    // Black text marks the cell under the cursor set by at(3, 0, 1).
    EXPECT_EQ(frame.findText("Model 0 of 150")->colour, 0x000000FFu) << "the hat row is under the cursor";
    // Each of the 14 rows draws three texts: label, model and texture.
    EXPECT_EQ(frame.texts.size(), 14u * 3u);

    // After the respawn as a protagonist, the panel at position 1 shows Hair and the list uses the
    // protagonist labels, where position 12 is Shoes.
    become("player_zero");
    drawSlotPanel(MenuMode::Categories, cursor, 100, 100, 1, true, appearance);
    EXPECT_TRUE(game->world.frame.hasText("Hair"));
    drawClothingList(MenuMode::Categories, cursor, 100, 100, false, true, appearance);
    EXPECT_TRUE(game->world.frame.hasText("Shoes"));
}

} // namespace
} // namespace vestora
