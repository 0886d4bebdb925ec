// The paged skin list: page lengths, moving through lines and pages, drawing, and picking.
#include "menu/draw.h"
#include "screens/skin_list.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vestora {
namespace {

MenuCursor at(int page, int line) {
    MenuCursor cursor;
    cursor.xOf(MenuMode::SkinList) = page;
    cursor.yOf(MenuMode::SkinList) = line;
    return cursor;
}

TEST(SkinList, PageLinesAreFixedPerPage) {
    struct Case {
        int row, lines;
    };
    const Case cases[] = {{0, 5},    {19, 5},   {20, 20}, {679, 20}, {680, 1},  {699, 1},
                          {700, 20}, {719, 20}, {720, 6}, {739, 6},  {740, 20}, {-1, 20}};
    for (const Case& c : cases) EXPECT_EQ(skinPageLines(c.row, 0), c.lines) << c.row;
}

TEST(SkinList, PagesWrapAndClampTheLine) {
    struct Case {
        int page, line;
        MenuAction action;
        int newPage, newLine;
    };
    const Case cases[] = {
        {0, 3, MenuAction::Left, 36, 3},   {35, 10, MenuAction::Right, 36, 5},
        {1, 10, MenuAction::Left, 0, 4},   {36, 4, MenuAction::Right, 0, 4},
        {36, 5, MenuAction::Right, 0, 4},  {33, 12, MenuAction::Right, 34, 0},
        {34, 0, MenuAction::Right, 35, 0}, {2, 19, MenuAction::Right, 3, 19},
    };
    for (const Case& c : cases) {
        MenuCursor cursor = at(c.page, c.line);
        stepPage(c.action, cursor, 0);
        EXPECT_EQ(cursor.xOf(MenuMode::SkinList), c.newPage) << c.page << "/" << c.line;
        EXPECT_EQ(cursor.yOf(MenuMode::SkinList), c.newLine) << c.page << "/" << c.line;
    }
}

TEST(SkinList, AddonPagesFollowTheCatalogue) {
    struct Count {
        int addons, pages;
    };
    for (const Count& c : {Count{0, 37}, Count{1, 38}, Count{20, 38}, Count{21, 39}, Count{2000, 137}})
        EXPECT_EQ(skinPageCount(c.addons), c.pages) << c.addons;

    struct Lines {
        int row, addons, lines;
    };
    const Lines lines[] = {{740, 3, 3},   {759, 3, 3},   {740, 20, 20}, {760, 21, 1},    {779, 21, 1},
                           {740, 40, 20}, {760, 40, 20}, {725, 3, 6},   {2739, 2000, 20}};
    for (const Lines& c : lines)
        EXPECT_EQ(skinPageLines(c.row, c.addons), c.lines) << c.row << "/" << c.addons;

    struct Step {
        int page, line;
        MenuAction action;
        int addons, newPage, newLine;
    };
    const Step steps[] = {
        {36, 5, MenuAction::Right, 3, 37, 2},  {37, 2, MenuAction::Right, 3, 0, 2},
        {0, 4, MenuAction::Left, 3, 37, 2},    {37, 1, MenuAction::Left, 3, 36, 1},
        {37, 0, MenuAction::Right, 21, 38, 0}, {38, 0, MenuAction::Left, 21, 37, 0},
    };
    for (const Step& c : steps) {
        MenuCursor cursor = at(c.page, c.line);
        stepPage(c.action, cursor, c.addons);
        EXPECT_EQ(cursor.xOf(MenuMode::SkinList), c.newPage) << c.page << "/" << c.line;
        EXPECT_EQ(cursor.yOf(MenuMode::SkinList), c.newLine) << c.page << "/" << c.line;
    }
}

class SkinListGame : public test::WorldTest {
  protected:
    void SetUp() override {
        startWorld();
        menuMode = MenuMode::SkinList;
    }
    void key(MenuAction action, MenuCursor& cursor) {
        handleSkinListKey(action, record, cursor, weaponState, returnModel, restorePending, snapshotA,
                          snapshotB, addons);
    }
    Appearance record;
    AddonPedList addons;
    WeaponEntry weaponState;
    std::uint32_t returnModel = 0;
    bool restorePending = false;
    WeaponObjectList snapshotA;
    ThrownAmmoList snapshotB;
};

TEST_F(SkinListGame, LinesWrapWithinThePage) {
    struct Case {
        int page, line;
        MenuAction action;
        int newLine;
    };
    const Case cases[] = {{0, 4, MenuAction::Down, 0},  {0, 0, MenuAction::Up, 4},
                          {34, 0, MenuAction::Up, 0},   {34, 0, MenuAction::Down, 0},
                          {36, 5, MenuAction::Down, 0}, {5, 0, MenuAction::Up, 19}};
    for (const Case& c : cases) {
        MenuCursor cursor = at(c.page, c.line);
        key(c.action, cursor);
        EXPECT_EQ(cursor.yOf(MenuMode::SkinList), c.newLine) << c.page << "/" << c.line;
        EXPECT_EQ(cursor.xOf(MenuMode::SkinList), c.page);
    }
    MenuCursor cursor = at(3, 3);
    key(MenuAction::Back, cursor);
    EXPECT_EQ(menuMode, MenuMode::MainBar);
}

TEST_F(SkinListGame, DrawsHeaderAndMarksTheSelectedLine) {
    drawSkinList(0, 1, 438, 63, addons);
    const sim::Frame& frame = game->world.frame;
    EXPECT_TRUE(frame.hasText("Page 1 of 37"));
    EXPECT_TRUE(frame.hasText("Michael"));
    EXPECT_TRUE(frame.hasText("< Franklin >"));
    EXPECT_FALSE(frame.hasText("Franklin"));
    EXPECT_TRUE(frame.hasText("Freemode Male"));
    // Five named rows and the header: empty rows draw nothing unless selected.
    EXPECT_EQ(frame.texts.size(), 6u);
    const sim::TextDraw* selected = frame.findText("< Franklin >");
    EXPECT_EQ(selected->colour, kHighlightColours.text);
    // Line i sits at top + 22 * i, its text 2 pixels lower.
    EXPECT_NEAR(selected->y, (63.0f + 22.0f + 2.0f) / 720.0f - 0.00278f, 1e-5f);

    game->world.frame = {};
    drawSkinList(34, 5, 438, 63, addons); // an empty line under the cursor still shows its brackets
    EXPECT_TRUE(game->world.frame.hasText("<  >"));
    EXPECT_TRUE(game->world.frame.hasText("Page 35 of 37"));
}

TEST_F(SkinListGame, SelectPicksTheRowAndOpensItsFirstCategory) {
    MenuCursor cursor = at(0, 3);
    cursor.yOf(MenuMode::Categories) = 4;
    key(MenuAction::Select, cursor);
    EXPECT_EQ(record.model, game->world.modelHash("mp_f_freemode_01"));
    EXPECT_EQ(game->world.player().model, record.model);
    EXPECT_EQ(cursor.yOf(MenuMode::Categories), 0);
    EXPECT_EQ(menuMode, MenuMode::Categories);
}

} // namespace
} // namespace vestora
