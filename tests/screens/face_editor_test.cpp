/*
 * Checks the face editor's Base Face and Face Shape key handlers and screens against the simulated
 * world. SetUp starts a world with the female freemode model and puts the menu in Editor mode, so
 * a case that leaves the editor shows up as menuMode becoming Categories. Each test sets the
 * fixture's appearance and cursor, calls a handler or draw function directly, then checks three
 * things: the Appearance record, the player ped in the world, and how often each world call was
 * counted. Base Face is category 0 with rows 0 to 3, and Face Shape is category 1 with rows 0 to
 * 19.
 */
#include "screens/face_editor.h"

#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vestora {
namespace {

// Keys into the world's call counts. A test reads a count before one key press and expects it to
// grow by exactly one, so calls made during SetUp or by earlier cases in the same loop don't
// matter.
constexpr std::uint64_t kSetHeadBlend = 0x9414E18B9434C2FE;
constexpr std::uint64_t kUpdateHeadBlend = 0x723538F61C647C5A;
constexpr std::uint64_t kSetFaceFeature = 0x71A5C1DBA060049E;

class FaceEditorTest : public test::WorldTest {
  protected:
    void SetUp() override {
        startWorld("mp_f_freemode_01");
        menuMode = MenuMode::Editor;
    }
    // Column 1 is the value column and column 0 holds the labels, as the grid cases show: Left
    // from column 1 lands on column 0.
    void at(int category, int row, int column) { cursor = test::editorAt(category, row, column); }
    sim::Ped& ped() { return game->world.player(); }
    std::uint64_t calls(std::uint64_t hash) { return game->world.callCounts[hash]; }

    // Shared by each handler call in a test, so loop cases must reset the fields they depend on.
    Appearance appearance;
    MenuCursor cursor;
};

TEST_F(FaceEditorTest, KeysMoveTheCursorAndChainTheCategories) {
    // Moving the cursor changes no value.
    const auto with = [&](void (*handler)(MenuAction, Appearance&, MenuCursor&)) {
        // handler is captured by copy because it is a parameter of the outer lambda and would
        // dangle by reference once that call returns; appearance is reached through the captured
        // this.
        return [&, handler](MenuAction action, MenuCursor& moved) {
            // Snapshot before the call, so any change the handler makes to the feature array or
            // the mother fails the test.
            const Appearance before = appearance;
            handler(action, appearance, moved);
            EXPECT_EQ(appearance.faceFeatures, before.faceFeatures);
            EXPECT_EQ(appearance.mother, before.mother);
        };
    };
    // Base Face: category 0, rows 0-3
    test::expectGridMoves(
        {
            {"select walks the values", 0, 0, 0, MenuAction::Select, 0, 1, 1, MenuMode::Editor},
            {"select on Skin M:F opens Face Shape", 0, 3, 1, MenuAction::Select, 1, 0, 1, MenuMode::Editor},
            {"back moves up a value", 0, 2, 1, MenuAction::Back, 0, 1, 1, MenuMode::Editor},
            {"back on Mother leaves", 0, 0, 1, MenuAction::Back, 0, 0, 1, MenuMode::Categories},
            {"back in the label column leaves", 0, 2, 0, MenuAction::Back, 0, 2, 0, MenuMode::Categories},
            {"left to the labels", 0, 1, 1, MenuAction::Left, 0, 1, 0, MenuMode::Editor},
            {"left from the labels leaves", 0, 1, 0, MenuAction::Left, 0, 1, 0, MenuMode::Categories},
            {"right toggles to values", 0, 1, 0, MenuAction::Right, 0, 1, 1, MenuMode::Editor},
            {"right toggles back", 0, 1, 1, MenuAction::Right, 0, 1, 0, MenuMode::Editor},
            {"up wraps to the last row", 0, 0, 0, MenuAction::Up, 0, 3, 0, MenuMode::Editor},
            {"down wraps to the first row", 0, 3, 0, MenuAction::Down, 0, 0, 0, MenuMode::Editor},
        },
        with(handleBaseFaceKey));
    // Face Shape: category 1, rows 0-19
    test::expectGridMoves(
        {
            {"select on ? opens Face Detail", 1, 19, 0, MenuAction::Select, 2, 0, 1, MenuMode::Editor},
            {"select walks the features", 1, 18, 1, MenuAction::Select, 1, 19, 1, MenuMode::Editor},
            {"back on Nose Width returns to Skin M:F", 1, 0, 1, MenuAction::Back, 0, 3, 1, MenuMode::Editor},
            {"back moves up a feature", 1, 5, 1, MenuAction::Back, 1, 4, 1, MenuMode::Editor},
            {"back from the labels leaves", 1, 5, 0, MenuAction::Back, 1, 5, 0, MenuMode::Categories},
            {"left from the labels leaves", 1, 5, 0, MenuAction::Left, 1, 5, 0, MenuMode::Categories},
            {"up wraps to ?", 1, 0, 0, MenuAction::Up, 1, 19, 0, MenuMode::Editor},
            {"down wraps to Nose Width", 1, 19, 0, MenuAction::Down, 1, 0, 0, MenuMode::Editor},
        },
        with(handleFaceShapeKey));
}

// Up moves to the next parent and Down to the previous, both wrapping. Down from index 0 lands on
// index 21, the last mother, whose id 45 goes to both the shape and skin slots. Up from 21 wraps
// back to index 0, id 21. For fathers, Down from 0 lands on index 23, whose id is 44.
TEST_F(FaceEditorTest, ParentsWrapBothWaysAndReachThePed) {
    // 21 mothers of type 1 (ids 21..41) then 1 of type 3 (id 45): 22 in all.
    at(0, 0, 1);
    handleBaseFaceKey(MenuAction::Down, appearance, cursor);
    EXPECT_EQ(appearance.mother, 21);
    EXPECT_EQ(ped().headBlend.shape[0], 45);
    EXPECT_EQ(ped().headBlend.skin[0], 45);
    handleBaseFaceKey(MenuAction::Up, appearance, cursor);
    EXPECT_EQ(appearance.mother, 0);
    EXPECT_EQ(ped().headBlend.shape[0], 21);

    // 21 fathers of type 0 then 3 of type 2: 24 in all.
    at(0, 1, 1);
    handleBaseFaceKey(MenuAction::Down, appearance, cursor);
    EXPECT_EQ(appearance.father, 23);
    EXPECT_EQ(ped().headBlend.shape[1], 44);
    handleBaseFaceKey(MenuAction::Up, appearance, cursor);
    EXPECT_EQ(appearance.father, 0);
}

TEST_F(FaceEditorTest, NoParentHeadsKeepsTheFirstAndStillApplies) {
    // With every parent count at zero there is no head to pick. The mother falls back to index 0
    // from 5 in either direction, and the head blend is still sent once.
    game->world.parentCounts = {0, 0, 0, 0};
    for (MenuAction action : {MenuAction::Up, MenuAction::Down}) {
        appearance.mother = 5;
        at(0, 0, 1);
        const std::uint64_t before = calls(kSetHeadBlend);
        handleBaseFaceKey(action, appearance, cursor);
        EXPECT_EQ(appearance.mother, 0);
        EXPECT_EQ(calls(kSetHeadBlend), before + 1);
    }
}

// Mixes run from 0 to 16 and are clamped rather than wrapped. The value sent is mix times 0.0625,
// so 8 Up gives 9 and 0.5625. A press at a limit keeps the value but still counts one update.
TEST_F(FaceEditorTest, MixesClampAndAreReappliedAtTheLimits) {
    struct Case {
        int row;
        std::uint32_t start;
        MenuAction action;
        std::uint32_t want;
    } const cases[] = {
        {2, 16, MenuAction::Up, 16}, {2, 0, MenuAction::Down, 0}, {2, 8, MenuAction::Up, 9},
        {3, 16, MenuAction::Up, 16}, {3, 0, MenuAction::Down, 0}, {3, 1, MenuAction::Down, 0},
    };
    for (const Case& c : cases) {
        // Labels each case as row times 100 plus the start, so row 3 starting at 16 traces as 316.
        SCOPED_TRACE(c.row * 100 + static_cast<int>(c.start));
        // A reference, so setting the start and checking the result act on whichever mix the row
        // edits.
        std::uint32_t& mix = c.row == 2 ? appearance.faceMix : appearance.skinMix;
        mix = c.start;
        at(0, c.row, 1);
        const std::uint64_t before = calls(kUpdateHeadBlend);
        handleBaseFaceKey(c.action, appearance, cursor);
        EXPECT_EQ(mix, c.want);
        EXPECT_EQ(calls(kUpdateHeadBlend), before + 1);
        EXPECT_FLOAT_EQ(c.row == 2 ? ped().headBlend.shapeMix : ped().headBlend.skinMix,
                        static_cast<float>(c.want) * 0.0625f);
    }
}

// Features run from -10 to 10 and clamp, but the float sent depends on the feature. In these cases
// feature 0 sends value / 10 (10 gives 1.0), feature 1 sends the negated value / 10 (10 gives
// -1.0), and feature 19 maps -10..10 onto 0..1 (-10 gives 0.0).
TEST_F(FaceEditorTest, FeaturesClampAndAreSentEitherWay) {
    struct Case {
        int feature;
        std::int32_t start;
        MenuAction action;
        std::int32_t want;
        float sent;
    } const cases[] = {
        {0, 10, MenuAction::Up, 10, 1.0f},  {0, -10, MenuAction::Down, -10, -1.0f},
        {1, 9, MenuAction::Up, 10, -1.0f},  {19, -9, MenuAction::Down, -10, 0.0f},
        {19, 10, MenuAction::Up, 10, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        appearance.faceFeatures[static_cast<std::size_t>(c.feature)] = c.start;
        at(1, c.feature, 1);
        const std::uint64_t before = calls(kSetFaceFeature);
        handleFaceShapeKey(c.action, appearance, cursor);
        EXPECT_EQ(appearance.faceFeatures[static_cast<std::size_t>(c.feature)], c.want);
        EXPECT_EQ(calls(kSetFaceFeature), before + 1);
        EXPECT_FLOAT_EQ(ped().faceFeatures[static_cast<std::size_t>(c.feature)], c.sent);
    }
}

// Shown values are 1-based with totals from the parent counts: mother 21 reads "22 of 22" and
// father 0 reads "1 of 24". A mix m reads (16 - m):m, so 8 is "8:8" and 0 is "16:0". A feature v
// reads (10 - v):(10 + v), so -10 is "20:0", 10 is "0:20" and untouched features are "10:10".
TEST_F(FaceEditorTest, ScreensShowCountsMixesAndFeatures) {
    appearance.mother = 21;
    appearance.faceMix = 8;
    appearance.skinMix = 0;
    appearance.faceFeatures[0] = -10;
    appearance.faceFeatures[19] = 10;
    drawBaseFaceScreen(MenuMode::Editor, 1, 0, 100, 100, appearance);
    // Drawn in Categories mode, so this screen contributes no highlighted text to the count below.
    drawFaceShapeScreen(MenuMode::Categories, 0, 0, 100, 100, appearance);
    const sim::Frame& frame = game->world.frame;
    for (const char* text : {"Mother", "22 of 22", "1 of 24", "Face M:F", "8:8", "16:0", "Nose Width", "20:0",
                             "0:20", "10:10", "Chkbone Height", "?"})
        EXPECT_TRUE(frame.hasText(text)) << text;
    // Only the cursor's cell is highlighted, and only in the editor.
    int highlighted = 0;
    // Counts every text drawn in the highlight colour across both screens.
    for (const sim::TextDraw& text : frame.texts) highlighted += text.colour == 0x000000FF ? 1 : 0;
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(frame.findText("22 of 22")->colour, 0x000000FFu);
    // The total follows the game's counts at once.
    game->world.parentCounts[3] = 2;
    drawBaseFaceScreen(MenuMode::Editor, 1, 0, 100, 100, appearance);
    EXPECT_TRUE(game->world.frame.hasText("22 of 23"));
}

} // namespace
} // namespace vestora
