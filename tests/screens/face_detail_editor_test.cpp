/*
 * Tests the face detail editor. They cover how list rows map to head items (hair -2, eyes -1,
 * overlays 0 to 12) for each model row, how many columns each item has, cursor moves and category
 * chaining, and value stepping that writes through to the simulated ped. Cell names, cell texts
 * and the drawn screen are checked too. The fixture starts a freemode female in Editor mode with
 * every overlay cleared to index -1, colour 0, opacity 20. Each case sets the part of the
 * Appearance it needs before calling the editor.
 */
#include "screens/face_detail_editor.h"

#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vestora {
namespace {

// Model rows passed to the editor. The female list ends at row 12 and the male list at row 13,
// which adds a beard row.
constexpr int kFemale = 3;
constexpr int kMale = 4;

class FaceDetailEditorTest : public test::WorldTest {
  protected:
    void SetUp() override {
        startWorld("mp_f_freemode_01");
        menuMode = MenuMode::Editor;
        // Index -1 means no overlay. Opacity counts in steps of 5 percent, so 20 shows as 100%.
        for (OverlayEntry& entry : appearance.overlays) entry = {-1, 0, 20};
    }
    void at(int category, int row, int column) { cursor = test::editorAt(category, row, column); }
    sim::Ped& ped() { return game->world.player(); }

    Appearance appearance;
    MenuCursor cursor;
};

// Rows shift between models: row 3 is item 3 for the female but item 1 for the male. Model rows
// 700 and -1 map every row to the eyes (-1), which have two columns.
TEST_F(FaceDetailEditorTest, RowsMapToHeadItemsPerModel) {
    struct Case {
        int row, modelRow, item, columns;
    } const cases[] = {
        {0, kFemale, -2, 4},  {1, kFemale, 0, 4},   {2, kFemale, -1, 2},  {3, kFemale, 3, 3},
        {10, kFemale, 10, 3}, {11, kFemale, 11, 4}, {12, kFemale, 12, 4}, {13, kFemale, -1, 2},
        {3, kMale, 1, 4},     {4, kMale, 2, 4},     {12, kMale, 10, 3},   {13, kMale, 12, 4},
        {0, 700, -1, 2},      {0, -1, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " on row " + std::to_string(c.modelRow));
        EXPECT_EQ(faceDetailRowItem(c.row, c.modelRow), c.item);
        EXPECT_EQ(faceDetailColumns(c.item), c.columns);
    }
}

TEST_F(FaceDetailEditorTest, KeysMoveTheCursorAndChainTheCategories) {
    const auto on = [&](int modelRow) {
        // modelRow is copied so the handler stays valid after on() returns.
        return [&, modelRow](MenuAction action, MenuCursor& moved) {
            handleFaceDetailKey(action, appearance, moved, modelRow);
        };
    };
    // Right cycles the value columns and then returns to the label. Eye colour has one value
    // column, Makeup has two.
    test::expectGridMoves(
        {
            {"select walks the rows", 2, 11, 0, MenuAction::Select, 2, 12, 1, MenuMode::Editor},
            {"select on the female Lipstick opens Clothing", 2, 12, 2, MenuAction::Select, 3, 0, 1,
             MenuMode::Editor},
            {"back on Hair returns to ?", 2, 0, 2, MenuAction::Back, 1, 19, 1, MenuMode::Editor},
            {"back moves up a row", 2, 4, 2, MenuAction::Back, 2, 3, 1, MenuMode::Editor},
            {"back from the labels leaves", 2, 4, 0, MenuAction::Back, 2, 4, 0, MenuMode::Categories},
            {"left steps one column", 2, 0, 3, MenuAction::Left, 2, 0, 2, MenuMode::Editor},
            {"left from the labels leaves", 2, 0, 0, MenuAction::Left, 2, 0, 0, MenuMode::Categories},
            {"eye colour: label to value", 2, 2, 0, MenuAction::Right, 2, 2, 1, MenuMode::Editor},
            {"eye colour: value to label", 2, 2, 1, MenuAction::Right, 2, 2, 0, MenuMode::Editor},
            {"Makeup: Index to Opacity", 2, 10, 1, MenuAction::Right, 2, 10, 2, MenuMode::Editor},
            {"Makeup: Opacity to label", 2, 10, 2, MenuAction::Right, 2, 10, 0, MenuMode::Editor},
            {"up wraps to the female's last row", 2, 0, 0, MenuAction::Up, 2, 12, 0, MenuMode::Editor},
            {"down wraps to Hair", 2, 12, 0, MenuAction::Down, 2, 0, 0, MenuMode::Editor},
        },
        on(kFemale));
    // The extra beard row moves every later male row down by one, so Lipstick sits on row 13.
    test::expectGridMoves(
        {
            {"male has a row 13", 2, 12, 1, MenuAction::Select, 2, 13, 1, MenuMode::Editor},
            {"select on the male Lipstick opens Clothing", 2, 13, 1, MenuAction::Select, 3, 0, 1,
             MenuMode::Editor},
            {"Hair: Highlights to label", 2, 0, 3, MenuAction::Right, 2, 0, 0, MenuMode::Editor},
            {"up wraps to the male's last row", 2, 0, 0, MenuAction::Up, 2, 13, 0, MenuMode::Editor},
        },
        on(kMale));
}

// The overlay index cycles -1, 0, ..., 33, -1. Colours wrap at their own counts. Opacity wraps
// between 0 and 20.
TEST_F(FaceDetailEditorTest, OverlayValuesCycleAndReachThePed) {
    struct Case {
        const char* name;
        int item, column;
        OverlayEntry start;
        MenuAction action;
        OverlayEntry want;
    } const cases[] = {
        // Eyebrow (game overlay 2) has 34 variants in the game.
        {"none, Up: first variant", 0, 1, {-1, 0, 20}, MenuAction::Up, {0, 0, 20}},
        {"none, Down: last variant", 0, 1, {-1, 0, 20}, MenuAction::Down, {33, 0, 20}},
        {"last variant, Up: none", 0, 1, {33, 0, 20}, MenuAction::Up, {-1, 0, 20}},
        {"first variant, Down: none", 0, 1, {0, 0, 20}, MenuAction::Down, {-1, 0, 20}},
        // Each colour count from both sides of its end: 28 for eyebrow, beard and chest hair, 27 for blush,
        // 39 for lipstick.
        {"eyebrow colour 0, Down: 27", 0, 2, {1, 0, 20}, MenuAction::Down, {1, 27, 20}},
        {"eyebrow colour 26, Up: 27", 0, 2, {1, 26, 20}, MenuAction::Up, {1, 27, 20}},
        {"eyebrow colour 27, Up: 0", 0, 2, {1, 27, 20}, MenuAction::Up, {1, 0, 20}},
        {"beard colour 0, Down: 27", 1, 2, {1, 0, 20}, MenuAction::Down, {1, 27, 20}},
        {"chest hair colour 0, Down: 27", 2, 2, {1, 0, 20}, MenuAction::Down, {1, 27, 20}},
        {"blush colour 0, Down: 26", 11, 2, {1, 0, 20}, MenuAction::Down, {1, 26, 20}},
        {"blush colour 25, Up: 26", 11, 2, {1, 25, 20}, MenuAction::Up, {1, 26, 20}},
        {"blush colour 26, Up: 0", 11, 2, {1, 26, 20}, MenuAction::Up, {1, 0, 20}},
        {"lipstick colour 0, Down: 38", 12, 2, {1, 0, 20}, MenuAction::Down, {1, 38, 20}},
        {"lipstick colour 37, Up: 38", 12, 2, {1, 37, 20}, MenuAction::Up, {1, 38, 20}},
        {"lipstick colour 38, Up: 0", 12, 2, {1, 38, 20}, MenuAction::Up, {1, 0, 20}},
        {"opacity 95%, Up: 100%", 12, 3, {1, 3, 19}, MenuAction::Up, {1, 3, 20}},
        {"opacity 100% wraps to 0", 12, 3, {1, 3, 20}, MenuAction::Up, {1, 3, 0}},
        {"opacity 0 wraps to 100%", 3, 2, {2, 0, 0}, MenuAction::Down, {2, 0, 20}},
        {"opacity 100%, Down: 95%", 3, 2, {2, 0, 20}, MenuAction::Down, {2, 0, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlayEntry& entry = appearance.overlays[static_cast<std::size_t>(c.item)];
        entry = c.start;
        stepFaceDetailValue(c.action, appearance, c.column, c.item);
        EXPECT_EQ(entry.index, c.want.index);
        EXPECT_EQ(entry.color, c.want.color);
        EXPECT_EQ(entry.opacity, c.want.opacity);
        // overlayGameId picks the ped's head overlay for the item. With no overlay the ped holds
        // value 0 and opacity 0; otherwise opacity is the step times 0.05, so 19 gives 0.95.
        const sim::HeadOverlay& onPed = ped().overlays[static_cast<std::size_t>(overlayGameId(c.item))];
        EXPECT_EQ(onPed.value, c.want.index < 0 ? 0 : c.want.index);
        EXPECT_FLOAT_EQ(onPed.opacity, c.want.index < 0 ? 0.0f : static_cast<float>(c.want.opacity) * 0.05f);
    }
}

TEST_F(FaceDetailEditorTest, HairAndEyesWrapAndKeepTheHairSlotInStep) {
    // The freemode model has 80 hair drawables and the game 64 hair colours.
    appearance.hairDrawable = 0;
    // Hair drawables wrap 0 to 79. The value is mirrored into drawables[2] and the ped's component
    // 2.
    stepFaceDetailValue(MenuAction::Down, appearance, 1, -2);
    EXPECT_EQ(appearance.hairDrawable, 79);
    EXPECT_EQ(appearance.drawables[2], 79);
    EXPECT_EQ(ped().drawable[2], 79);
    stepFaceDetailValue(MenuAction::Up, appearance, 1, -2);
    EXPECT_EQ(appearance.hairDrawable, 0);

    // Column 2 steps the hair colour, which also becomes textures[2]. Column 3 steps the
    // highlight, which leaves textures[2] at 63.
    stepFaceDetailValue(MenuAction::Down, appearance, 2, -2);
    EXPECT_EQ(appearance.hairColor, 63u);
    EXPECT_EQ(appearance.textures[2], 63);
    EXPECT_EQ(ped().hairColour, 63);
    stepFaceDetailValue(MenuAction::Up, appearance, 2, -2);
    EXPECT_EQ(appearance.hairColor, 0u);
    appearance.hairColor = 62;
    stepFaceDetailValue(MenuAction::Up, appearance, 2, -2);
    EXPECT_EQ(appearance.hairColor, 63u);
    appearance.highlightColor = 0;
    stepFaceDetailValue(MenuAction::Down, appearance, 3, -2);
    EXPECT_EQ(appearance.highlightColor, 63u);
    EXPECT_EQ(ped().highlightColour, 63);
    stepFaceDetailValue(MenuAction::Up, appearance, 3, -2);
    EXPECT_EQ(appearance.highlightColor, 0u);
    EXPECT_EQ(appearance.textures[2], 63) << "the highlight is not the hair texture";

    // With zero colours reported, stepping must stay on 0 instead of wrapping to -1.
    game->world.hairColourCount = 0;
    stepFaceDetailValue(MenuAction::Down, appearance, 2, -2);
    EXPECT_EQ(appearance.hairColor, 0u) << "no colours reported: stay on the first";

    // Eye colours wrap between 31 and 0 in both directions.
    appearance.eyeColor = 31;
    stepFaceDetailValue(MenuAction::Up, appearance, 1, -1);
    EXPECT_EQ(appearance.eyeColor, 0u);
    stepFaceDetailValue(MenuAction::Down, appearance, 1, -1);
    EXPECT_EQ(appearance.eyeColor, 31u);
    EXPECT_EQ(ped().eyeColour, 31);
}

// Column 0 names the row with an empty value. Index -1 shows as a blank " ". Opacity 7 shows as
// 35%.
TEST_F(FaceDetailEditorTest, CellsShowNameAndValue) {
    appearance.overlays[0] = {-1, 5, 20};
    appearance.overlays[3] = {0, 0, 7};
    appearance.hairDrawable = 4;
    appearance.highlightColor = 5;
    appearance.eyeColor = 12;
    struct Case {
        int item, column;
        const char* name;
        const char* value;
    } const cases[] = {
        {0, 0, "Eyebrow", ""},     {0, 1, "Index", " "},       {0, 2, "Color", "5"},
        {0, 3, "Opacity", "100%"}, {3, 1, "Index", "0"},       {3, 2, "Opacity", "35%"},
        {-2, 1, "Index", "4"},     {-2, 3, "Highlights", "5"}, {-1, 0, "Eyecolor", ""},
        {-1, 1, "Color", "12"},    {12, 0, "Lipstick", ""},    {1, 0, "Beard", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + "/" + std::to_string(c.column));
        char name[32];
        char value[32];
        faceDetailCellName(c.item, c.column, name, sizeof name);
        faceDetailCellText(appearance, c.item, c.column, value, sizeof value);
        EXPECT_STREQ(name, c.name);
        EXPECT_STREQ(value, c.value);
    }
    // A 4-byte buffer holds three characters and the terminator, so "Highlights" is cut to "Hig".
    char tiny[4];
    faceDetailCellName(-2, 3, tiny, sizeof tiny);
    EXPECT_STREQ(tiny, "Hig");

    // The drawn texts join each name and value with a space. The female screen has no beard row.
    drawFaceDetailScreen(MenuMode::Editor, 3, 1, 100, 100, kFemale, appearance);
    const sim::Frame& frame = game->world.frame;
    EXPECT_TRUE(frame.hasText("Opacity 100%"));
    EXPECT_TRUE(frame.hasText("Highlights 5"));
    EXPECT_TRUE(frame.hasText("Opacity 35%"));
    EXPECT_FALSE(frame.hasText("Beard ")) << "the female list has no beard";
    EXPECT_EQ(frame.findText("Opacity 100%")->colour, 0x000000FFu);
    // 13 rows: hair 4 cells, eyebrow 4, eyes 2, eight overlays 3, blush and lipstick 4.
    EXPECT_EQ(frame.texts.size(), 4u + 4u + 2u + 8u * 3u + 4u + 4u);
}

} // namespace
} // namespace vestora
