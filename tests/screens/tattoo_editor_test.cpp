/*
 * Checks the tattoo editor's key handler and screen against the simulated world for different
 * characters, passed as a character index. SetUp starts the world in Editor mode and marks all
 * tattoo slots empty as {-1, -1}. Key tests call handleTattooKey on a slot's value cell, then
 * check the slot's overlay and collection, the decorations on the player ped, and the world's call
 * counts. The screen test draws 15 zone rows and checks each label and value text in order.
 */
#include "screens/tattoo_editor.h"

#include "catalog/tattoo_catalog.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vestora {
namespace {

// Character indices passed as the last argument to handleTattooKey, drawTattooScreen and
// tattooNameHash.
constexpr int kMichael = 0;
constexpr int kTrevor = 2;
constexpr int kFreemodeFemale = 3;
constexpr std::uint64_t kZoneQuery = 0x9FD452BFBE7A7A8B;
constexpr std::uint64_t kClearDecorations = 0x0E5173C163976E38;

class TattooEditorTest : public test::WorldTest {
  protected:
    void SetUp() override {
        startWorld();
        menuMode = MenuMode::Editor;
        // An overlay of -1 with collection -1 is the empty slot, shown as no tattoo and putting no
        // decoration on the ped.
        appearance.tattoos.fill(TattooSlot{-1, -1});
    }
    void at(int category, int row, int column) { cursor = test::editorAt(category, row, column); }
    const sim::Ped& ped() { return game->world.player(); }
    std::uint64_t calls(std::uint64_t hash) { return game->world.callCounts[hash]; }

    Appearance appearance;
    MenuCursor cursor;
};

TEST_F(TattooEditorTest, KeysMoveTheCursorAndChainTheCategories) {
    test::expectGridMoves(
        {
            {"select walks the rows", 3, 13, 0, MenuAction::Select, 3, 14, 1, MenuMode::Editor},
            {"select on Right Leg opens Weapon", 3, 14, 1, MenuAction::Select, 4, 0, 1, MenuMode::Editor},
            {"back on row 0 opens Clothing's last row", 3, 0, 1, MenuAction::Back, 2, 13, 1,
             MenuMode::Editor},
            {"back moves up", 3, 9, 1, MenuAction::Back, 3, 8, 1, MenuMode::Editor},
            {"back from the labels leaves", 3, 9, 0, MenuAction::Back, 3, 9, 0, MenuMode::Categories},
            {"left to the labels", 3, 9, 1, MenuAction::Left, 3, 9, 0, MenuMode::Editor},
            {"left from the labels leaves", 3, 9, 0, MenuAction::Left, 3, 9, 0, MenuMode::Categories},
            {"right toggles", 3, 9, 1, MenuAction::Right, 3, 9, 0, MenuMode::Editor},
            {"up wraps to Right Leg", 3, 0, 0, MenuAction::Up, 3, 14, 0, MenuMode::Editor},
            {"down wraps to Torso", 3, 14, 0, MenuAction::Down, 3, 0, 0, MenuMode::Editor},
        },
        [&](MenuAction action, MenuCursor& moved) { handleTattooKey(action, appearance, moved, kMichael); });
    // Read from a fresh world without a before value, so it also proves SetUp made no such call.
    EXPECT_EQ(calls(kClearDecorations), 0u) << "moving the cursor changes no tattoo";
}

// The eight tattoos and the empty slot form a ring of nine. Up from empty gives 0, Down from empty
// gives 7, Up from 7 and Down from 0 both give empty, and 3 Up gives 4.
TEST_F(TattooEditorTest, SlotsCycleThroughTheZoneListAndReachThePed) {
    // Michael's torso list holds 8 tattoos, all in collection 0, which needs no question to the game: the
    // only questions are the checks of the three tattoos put on.
    struct Case {
        std::int32_t start;
        MenuAction action;
        TattooSlot want;
    } const cases[] = {
        {-1, MenuAction::Up, {0, 0}},    {-1, MenuAction::Down, {7, 0}}, {7, MenuAction::Up, {-1, -1}},
        {0, MenuAction::Down, {-1, -1}}, {3, MenuAction::Up, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // A filled slot starts in collection 0 and an empty one in collection -1, matching what
        // the handler writes.
        appearance.tattoos[1] = {c.start, c.start < 0 ? -1 : 0};
        at(3, 1, 1);
        handleTattooKey(c.action, appearance, cursor, kMichael);
        EXPECT_EQ(appearance.tattoos[1].overlay, c.want.overlay);
        EXPECT_EQ(appearance.tattoos[1].collection, c.want.collection);
        EXPECT_EQ(ped().decorations.size(), c.want.overlay < 0 ? 0u : 1u);
    }
    // Three cases end with a tattoo on, so three zone queries in all.
    EXPECT_EQ(calls(kZoneQuery), 3u);
}

// Trevor's Face & Neck list (row 8) is empty, so both directions leave the slot empty. The
// decorations are still cleared once per press, and the torso tattoo in slot 0 is applied again
// afterwards.
TEST_F(TattooEditorTest, TrevorsFaceAndNeckStaysEmptyButIsReapplied) {
    appearance.tattoos[0] = {2, 0};
    for (MenuAction action : {MenuAction::Up, MenuAction::Down}) {
        at(3, 8, 1);
        const std::uint64_t clears = calls(kClearDecorations);
        handleTattooKey(action, appearance, cursor, kTrevor);
        EXPECT_EQ(appearance.tattoos[8].overlay, -1);
        EXPECT_EQ(appearance.tattoos[8].collection, -1);
        EXPECT_EQ(calls(kClearDecorations), clears + 1);
        EXPECT_EQ(ped().decorations.size(), 1u) << "the torso tattoo is put back";
    }
}

TEST_F(TattooEditorTest, FreemodeTattoosFindTheirCollection) {
    at(4, 9, 1); // Left Arm
    handleTattooKey(MenuAction::Up, appearance, cursor, kFreemodeFemale);
    EXPECT_EQ(appearance.tattoos[9].overlay, 0);
    EXPECT_GE(appearance.tattoos[9].collection, 1);
    EXPECT_GT(calls(kZoneQuery), 0u);
    ASSERT_EQ(ped().decorations.size(), 1u);
    // The second element of the decoration must equal the name hash the catalogue gives for this
    // character and list position.
    EXPECT_EQ(ped().decorations[0].second, tattooNameHash(kFreemodeFemale, 2, 0));
}

TEST_F(TattooEditorTest, ScreenShowsZoneLabelsAndPositions) {
    appearance.tattoos[0] = {1, 0};
    // The slot holds overlay 0, but with no tattoos in Trevor's list the value reads "None".
    appearance.tattoos[8] = {0, -1}; // chosen, but Trevor's list is empty
    drawTattooScreen(MenuMode::Editor, 1, 0, 100, 100, kTrevor, appearance);
    const sim::Frame& frame = game->world.frame;
    // Two texts per row, label then value, for 15 rows.
    ASSERT_EQ(frame.texts.size(), 30u);
    const char* const want[15][2] = {
        {"Torso", "2 of 17"}, {" ", " "},        {" ", " "},
        {" ", " "},           {" ", " "},        {" ", " "},
        {" ", " "},           {" ", " "},        {"Face & Neck", "None"},
        {"Left Arm", " "},    {" ", " "},        {"Right Arm", " "},
        {" ", " "},           {"Left Leg", " "}, {"Right Leg", " "},
    };
    for (int r = 0; r < 15; ++r) {
        EXPECT_EQ(frame.texts[static_cast<std::size_t>(2 * r)].text, want[r][0]) << r;
        EXPECT_EQ(frame.texts[static_cast<std::size_t>(2 * r + 1)].text, want[r][1]) << r;
    }
    // Mode Editor with the cursor arguments 1, 0 highlights only Torso's value. Its label stays
    // white.
    EXPECT_EQ(frame.texts[1].colour, 0x000000FFu);
    EXPECT_EQ(frame.texts[0].colour, 0xFFFFFFFFu);
}

} // namespace
} // namespace vestora
