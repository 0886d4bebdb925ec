// The menu controller: category lists, the category screen keys, and the frame loop driven as a player
// would, through the simulated game.
#include "menu/draw.h"
#include "plugin/menu_controller.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vestora {
namespace {

using test::Key;

// Builds a row's category list the way the menu does: categoryCount gives its length, and
// categoryLabelIndex maps each position into categoryLabels. Row 3, for example, yields the six
// freemode names.
std::vector<std::string> categoryNames(int row) {
    std::vector<std::string> names;
    for (int i = 0; i < categoryCount(row); ++i)
        names.emplace_back(categoryLabels[categoryLabelIndex(i, row)]);
    return names;
}

// The rows sit on both edges of each range and just past them. 0 and 2 share one list, 3 and 4
// another, 700 and 725 a third, and 5, 699, 726 and -1 fall to the fourth.
TEST(MenuCategories, ListsFollowTheKindOfModel) {
    using Names = std::vector<std::string>;
    const Names protagonist = {"Face", "Hair", "Clothing", "Tattoos", "Weapon"};
    const Names freemode = {"Base Face", "Face Shape", "Face Detail", "Clothing", "Tattoos", "Weapon"};
    const Names animal = {"Face", "Hair", "Clothing"};
    const Names other = {"Face", "Hair", "Clothing", "Weapon"};
    struct Case {
        int row;
        const Names* names;
    };
    const Case cases[] = {{0, &protagonist}, {2, &protagonist}, {3, &freemode}, {4, &freemode},
                          {700, &animal},    {725, &animal},    {5, &other},    {699, &other},
                          {726, &other},     {-1, &other}};
    for (const Case& c : cases) {
        EXPECT_EQ(categoryNames(c.row), *c.names) << c.row;
        EXPECT_EQ(categoryLabelIndex(categoryCount(c.row), c.row), 8) << c.row;
    }
    EXPECT_STREQ(categoryLabels[8], "");
}

// Up from category 0 wraps to the row's last category, which is count minus one. Row 3 has six,
// giving 5, and row -1 has four, giving 3. Down from row 700's last (2 of three) wraps to 0.
TEST(MenuCategories, KeysWrapEnterAndLeave) {
    struct Case {
        int row, category;
        MenuAction action;
        int newCategory;
        MenuMode mode;
    };
    const Case cases[] = {
        {3, 0, MenuAction::Up, 5, MenuMode::Categories},
        {3, 5, MenuAction::Down, 0, MenuMode::Categories},
        {700, 2, MenuAction::Down, 0, MenuMode::Categories},
        {-1, 0, MenuAction::Up, 3, MenuMode::Categories},
        {0, 2, MenuAction::Left, 2, MenuMode::Categories},
        {0, 2, MenuAction::Back, 2, MenuMode::SkinList},
        {0, 2, MenuAction::Select, 2, MenuMode::Editor},
        {0, 4, MenuAction::Right, 4, MenuMode::Editor},
    };
    for (const Case& c : cases) {
        menuMode = MenuMode::Categories;
        MenuCursor cursor;
        cursor.yOf(MenuMode::Categories) = c.category;
        // The editor cursor starts away from 0,0 so the cases that enter the Editor prove that
        // entering resets both coordinates.
        cursor.xOf(MenuMode::Editor) = 3;
        cursor.yOf(MenuMode::Editor) = 2;
        handleCategoriesKey(c.action, cursor, c.row);
        EXPECT_EQ(cursor.yOf(MenuMode::Categories), c.newCategory) << c.row << "/" << c.category;
        EXPECT_EQ(menuMode, c.mode) << c.row << "/" << c.category;
        if (c.mode == MenuMode::Editor) {
            EXPECT_EQ(cursor.xOf(MenuMode::Editor), 0);
            EXPECT_EQ(cursor.yOf(MenuMode::Editor), 0);
        }
    }
    menuMode = MenuMode::MainBar;
}

class MenuTest : public test::GameTest {
  protected:
    // The menu counts as open when its title text was drawn in the current frame.
    bool menuShown() const { return drawn("Vestora v2.1"); }
    void hotkeyAfterInterval() {
        // The 13 frames of 16 ms, about 208 ms, pass the 200 ms step interval measured below, so
        // the tap is not lost as coming too soon after the previous action.
        game->step(13);
        test::tapHotkey(*game);
    }
};

TEST_F(MenuTest, OpensOnTheMainBarWithControlTakenAndClosesWithControlBack) {
    EXPECT_FALSE(menuShown());
    openMenu();
    EXPECT_TRUE(menuShown());
    EXPECT_FALSE(game->world.playerControl);
    // Opening sets the control flags to 256, and closing clears them back to 0 together with
    // handing control back.
    EXPECT_EQ(game->world.playerControlFlags, 256);
    EXPECT_EQ(highlightedItem(), 0);
    const sim::TextDraw* item = frame().findText("Load");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->centred);
    press(Key::Back);
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(game->world.playerControl);
    EXPECT_EQ(game->world.playerControlFlags, 0);
}

// Every control the menu reads, alternates included, each where its effect shows: on the main bar and in
// Michael's category list (Face, Hair, Clothing, Tattoos, Weapon).
TEST_F(MenuTest, EveryMenuControlActs) {
    enum class Shows { Highlighted, Drawn, Closed };
    struct Case {
        int control;
        std::vector<Key> before;
        Shows shows;
        const char* text;
    };
    const std::vector<Key> inCategories = {Key::Right, Key::Select, Key::Select};
    // Left and Up wrap from the first item to the last. Up in Michael's five categories lands on
    // Weapon, and Down lands on Hair.
    const Case cases[] = {
        {189, {}, Shows::Highlighted, "Load"}, // Left from the first main-bar item wraps to the last
        {34, {}, Shows::Highlighted, "Load"},
        {190, {}, Shows::Highlighted, "Pick Skin"},
        {35, {}, Shows::Highlighted, "Pick Skin"},
        {188, inCategories, Shows::Highlighted, "Weapon"}, // Up from the first category wraps to the last
        {32, inCategories, Shows::Highlighted, "Weapon"},
        {187, inCategories, Shows::Highlighted, "Hair"},
        {33, inCategories, Shows::Highlighted, "Hair"},
        {18, {Key::Right}, Shows::Drawn, "Page 1 of 37"},
        {177, {}, Shows::Closed, "Vestora v2.1"},
        {204, {Key::Right, Key::Select}, Shows::Drawn, "Find \"michael\": Page 1 of 1"}, // typed below
        {206, {Key::Right, Key::Right, Key::Select}, Shows::Drawn, "Looks: Page 2 of 2"},
        {205, {Key::Right, Key::Right, Key::Select}, Shows::Drawn, "Looks: Page 2 of 2"}, // wraps to the last
    };
    // The table must have one case per entry of kMenuControls, so a control added there without a
    // case here fails this check.
    ASSERT_EQ(std::size(cases), std::size(test::kMenuControls));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Each case restarts the game and queues a keyboard result that types "michael" and
        // confirms. Control 204 opens the on-screen keyboard, which is why its case expects Find
        // "michael".
        start();
        game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "michael"});
        openMenu();
        for (Key key : c.before) press(key);
        // The press lasts 8 frames so the on-screen keyboard has time to open and return its text
        // before the frame is read.
        test::pressControl(*game, c.control, 8); // time for the on-screen keyboard
        const sim::TextDraw* text = frame().findText(c.text);
        switch (c.shows) {
        case Shows::Highlighted:
            ASSERT_NE(text, nullptr);
            // An item counts as highlighted when its text is drawn in kHighlightColours.text.
            EXPECT_EQ(text->colour, kHighlightColours.text);
            break;
        case Shows::Drawn: EXPECT_NE(text, nullptr); break;
        case Shows::Closed:
            EXPECT_EQ(text, nullptr);
            EXPECT_TRUE(game->world.playerControl);
            break;
        }
    }
}

// Each hotkey tap goes up one level: from categories to the skin list, then to the main bar with
// Pick Skin (item 1) still highlighted, then closes the menu.
TEST_F(MenuTest, HotkeyGoesBackOneLevelAndClosesOnTheMainBar) {
    openMenu();
    test::pressKeys(*game, {Key::Right, Key::Select, Key::Select}); // Pick Skin, then Michael
    EXPECT_TRUE(drawn("Tattoos"));
    hotkeyAfterInterval();
    EXPECT_TRUE(drawn("Page 1 of 37"));
    EXPECT_FALSE(drawn("Tattoos"));
    hotkeyAfterInterval();
    EXPECT_FALSE(drawn("Page 1 of 37"));
    EXPECT_EQ(highlightedItem(), 1);
    hotkeyAfterInterval();
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(game->world.playerControl);
}

TEST_F(MenuTest, SelectTooSoonAfterAnActionIsLost) {
    openMenu();
    press(Key::Right);
    EXPECT_EQ(highlightedItem(), 1);
    // Select is released only 3 frames after Right was acted on, which is inside the interval.
    // Twenty more frames show the press was dropped, not queued, since item 1 stays and no list
    // opens. A later Select works.
    game->releaseControl(18); // 3 frames after Right was acted on
    game->step(20);
    EXPECT_EQ(highlightedItem(), 1);
    EXPECT_FALSE(drawn("Page 1 of 37"));
    press(Key::Select);
    EXPECT_TRUE(drawn("Page 1 of 37"));
}

TEST_F(MenuTest, HeldDirectionRepeatsEvery200MsAndWraps) {
    openMenu();
    // Waiting 13 frames first keeps the first move outside the interval that started when the menu
    // opened.
    game->step(13);
    game->holdControl(190);
    std::vector<int> items;
    std::vector<int> changedAt;
    for (int f = 0; f < 70; ++f) {
        game->step();
        const int item = highlightedItem();
        if (items.empty() || items.back() != item) {
            items.push_back(item);
            changedAt.push_back(f);
        }
    }
    game->world.heldControls.erase(190);
    ASSERT_GE(items.size(), 6u);
    // The main bar has four items, so holding Right walks 0, 1, 2, 3 and wraps to 0.
    EXPECT_EQ(std::vector<int>(items.begin(), items.begin() + 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    // One move per 200 ms: every step takes the same 13 frames of 16 ms.
    for (std::size_t i = 2; i < changedAt.size(); ++i) EXPECT_EQ(changedAt[i] - changedAt[i - 1], 13);
}

TEST_F(MenuTest, SkinLabelDoesNothingAndEveryOpeningStartsAtZero) {
    openMenu();
    // Item 0 is the skin label. Select on it neither moves the highlight nor opens the skin list.
    press(Key::Select);
    EXPECT_EQ(highlightedItem(), 0);
    EXPECT_FALSE(drawn("Page 1 of 37"));
    test::pressKeys(*game, {Key::Right, Key::Select, Key::Right, Key::Down});
    EXPECT_TRUE(drawn("Page 2 of 37"));
    test::pressKeys(*game, {Key::Back, Key::Back});
    EXPECT_FALSE(menuShown());

    // A reopened menu is back on item 0, and its skin list starts again at page 1 with Michael
    // shown, not at page 2 as left before.
    openMenu();
    EXPECT_EQ(highlightedItem(), 0);
    test::pressKeys(*game, {Key::Right, Key::Select});
    EXPECT_TRUE(drawn("Page 1 of 37"));
    EXPECT_TRUE(drawn("< Michael >"));
}

TEST_F(MenuTest, BackInTheCategoryListReturnsToTheSkinList) {
    openMenu();
    test::pressKeys(*game, {Key::Right, Key::Select, Key::Select, Key::Up});
    const sim::TextDraw* weapon = frame().findText("Weapon");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->colour, kHighlightColours.text); // Up on the first category selects the last
    press(Key::Back);
    EXPECT_TRUE(drawn("Page 1 of 37"));
    EXPECT_FALSE(drawn("Weapon"));
}

} // namespace
} // namespace vestora
