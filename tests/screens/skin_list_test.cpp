// The paged skin list: page lengths, moving through lines and pages, drawing, and picking.
#include "menu/draw.h"
#include "screens/skin_list.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
        handleSkinListKey(action, record, cursor, weaponState, switching, addons, find);
    }
    Appearance record;
    AddonPedList addons;
    WeaponEntry weaponState;
    SwitchState switching;
    SkinFind find;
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

// ---- Find

AddonPedList addonList(const std::string& text) {
    AddonPedList list;
    AddonPedParser parser(list);
    parser.feed(text.data(), text.size());
    parser.finish();
    return list;
}

const AddonPedList& rangers() {
    static const AddonPedList list =
        addonList("vt_ranger_m_01 Park Ranger\nvt_wolf_01 Grey Wolf\nmy_cop_01\n");
    return list;
}

TEST(SkinFind, EachWordIsInTheShownOrTheModelName) {
    struct Case {
        int row;
        const char* text;
        bool match;
    };
    const Case cases[] = {
        {302, "cop", true},             // "Cop Male", s_m_y_cop_01
        {300, "COP", true},             // any case
        {162, "cop", true},             // only the model name holds it: csb_roccopelosi
        {3, "fre fem", true},           // "Freemode Female"
        {4, "fre fem", false},          // "Freemode Male", mp_m_freemode_01: no "fem"
        {3, "female FREEMODE", true},   // words in any order
        {3, "female mp_f_", true},      // one word in each name
        {3, "freemode_female", false},  // a word lies within one name
        {0, "  michael\t ", true},      // blanks around and between words
        {0, "michael x", false},        // every word must be found
        {5, "a", false},                // an empty row
        {681, "", false},               // an empty row and no words
        {0, "", false},                 // no words match nothing
        {725, "shepherd a_c_", true},   // an animal
        {kFirstAddonRow, "park", true}, // an add-on by its shown name
        {kFirstAddonRow, "VT_RANGER", true},
        {kFirstAddonRow, "ranger vt_", true},
        {kFirstAddonRow + 1, "ranger", false},
        {kFirstAddonRow + 2, "cop", true}, // no name given: the model name is both
        {kFirstAddonRow + 3, "a", false},  // past the add-ons
        {-1, "a", false},
        {kSkinRows, "a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skinRowMatches(c.row, c.text, rangers()), c.match) << c.row << " \"" << c.text << "\"";
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The rows a find must give, worked out the slow way over the catalogue and the add-ons.
std::vector<int> expectedRows(const std::vector<std::string>& words, const AddonPedList& addons) {
    std::vector<int> rows;
    for (int row = 0; row < kFirstAddonRow + addons.count; ++row) {
        const bool addon = row >= kFirstAddonRow;
        const std::string model = lowered(addon ? addons[row - kFirstAddonRow].modelName : pedModelName(row));
        const std::string name = lowered(addon ? addons[row - kFirstAddonRow].label : pedDisplayName(row));
        if (model.empty()) continue;
        const bool all = std::all_of(words.begin(), words.end(), [&](const std::string& w) {
            return name.find(lowered(w)) != std::string::npos || model.find(lowered(w)) != std::string::npos;
        });
        if (all) rows.push_back(row);
    }
    return rows;
}

std::vector<int> foundRows(const SkinFind& find) {
    return std::vector<int>(find.rows.begin(), find.rows.begin() + find.count);
}

TEST(SkinFind, FindsEveryMatchingRowInListOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"cop", {"cop"}},       {"Female", {"female"}},      {" a_c_ ", {"a_c_"}},
        {"ranger", {"ranger"}}, {"(cs) ig", {"(cs)", "ig"}}, {"m", {"m"}},
    };
    for (const Case& c : cases) {
        auto find = std::make_unique<SkinFind>();
        ASSERT_EQ(applyFind(*find, c.text, rangers()), FindOutcome::Found) << c.text;
        EXPECT_EQ(foundRows(*find), expectedRows(c.words, rangers())) << c.text;
        EXPECT_TRUE(find->shown);
    }
    // Catalogue rows first, then the add-ons, in list order.
    auto find = std::make_unique<SkinFind>();
    applyFind(*find, "ranger", rangers());
    EXPECT_EQ(foundRows(*find), (std::vector<int>{549, 550, 552, kFirstAddonRow}));
    applyFind(*find, "fre fem", rangers());
    EXPECT_EQ(foundRows(*find), std::vector<int>{3});
}

TEST(SkinFind, BlanksEndTheFoundListAndNoMatchKeepsIt) {
    auto find = std::make_unique<SkinFind>();
    const AddonPedList none;
    EXPECT_EQ(applyFind(*find, "   ", none), FindOutcome::Ended);
    EXPECT_FALSE(find->shown);

    EXPECT_EQ(applyFind(*find, " \t Cop  Male ", none), FindOutcome::Found);
    EXPECT_STREQ(find->text, "Cop  Male");                     // as typed, blanks at the ends dropped
    EXPECT_EQ(foundRows(*find), (std::vector<int>{301, 302})); // "Cop Female" holds "male" too
    applyFind(*find, "cop", none);
    find->page = 0;
    find->line = 5;
    const std::vector<int> before = foundRows(*find);

    EXPECT_EQ(applyFind(*find, "zzz cop", none), FindOutcome::NothingFound);
    EXPECT_TRUE(find->shown);
    EXPECT_STREQ(find->text, "cop");
    EXPECT_EQ(foundRows(*find), before);
    EXPECT_EQ(find->line, 5);

    // A new find searches the whole list and opens on its first line.
    EXPECT_EQ(applyFind(*find, "Michael", none), FindOutcome::Found);
    EXPECT_EQ(foundRows(*find), std::vector<int>{0});
    EXPECT_EQ(find->line, 0);

    EXPECT_EQ(applyFind(*find, " ", none), FindOutcome::Ended);
    EXPECT_FALSE(find->shown);
    EXPECT_EQ(applyFind(*find, "", none), FindOutcome::Ended);

    // A text longer than its room is cut, not overrun.
    const std::string longText(1000, 'x');
    EXPECT_EQ(applyFind(*find, longText.c_str(), none), FindOutcome::NothingFound);
}

// A typed text longer than the find keeps is cut at a whole letter: the words found and shown are whole.
TEST(SkinFind, ATextLongerThanItsRoomKeepsWholeLetters) {
    const std::string e = "\xC3\xA9";
    AddonPedList cafe;
    AddonPedParser parser(cafe);
    const std::string file = "vt_cafe " + e + e + e + e + "\n";
    parser.feed(file.data(), file.size());
    parser.finish();
    // The room's end falls inside the last letter.
    const std::string typed = e + std::string(150, ' ') + e + e + e + e;
    ASSERT_EQ(typed.size(), static_cast<std::size_t>(kFindTextSize));
    auto find = std::make_unique<SkinFind>();
    ASSERT_EQ(applyFind(*find, typed.c_str(), cafe), FindOutcome::Found);
    EXPECT_EQ(std::string(find->text), e + std::string(150, ' ') + e + e + e);
}

TEST(SkinFind, FoundPagesHoldTwentyLines) {
    struct Case {
        int count, pages, page, lines;
    };
    const Case cases[] = {{1, 1, 0, 1},   {20, 1, 0, 20}, {21, 2, 0, 20},      {21, 2, 1, 1},
                          {40, 2, 1, 20}, {41, 3, 2, 1},  {2692, 135, 134, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(foundPageCount(c.count), c.pages) << c.count;
        EXPECT_EQ(foundPageLines(c.page, c.count), c.lines) << c.count << "/" << c.page;
    }
}

class SkinFindGame : public SkinListGame {
  protected:
    // A found list of 45 rows (three pages, the last of five) at the given place.
    void show(int page, int line) {
        find.shown = true;
        find.count = 45;
        for (int i = 0; i < 45; ++i)
            find.rows[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(20 + 2 * i);
        find.page = page;
        find.line = line;
        find.text[0] = '\0';
        appendText(find.text, sizeof find.text, "Cs");
    }
};

TEST_F(SkinFindGame, KeysMoveThroughTheFoundListAsThroughTheFullList) {
    struct Case {
        int page, line;
        MenuAction action;
        int newPage, newLine;
    };
    const Case cases[] = {
        {0, 0, MenuAction::Up, 0, 19},   {0, 19, MenuAction::Down, 0, 0},  {2, 4, MenuAction::Down, 2, 0},
        {2, 0, MenuAction::Up, 2, 4},    {1, 12, MenuAction::Right, 2, 4}, {0, 7, MenuAction::Left, 2, 4},
        {2, 3, MenuAction::Right, 0, 3}, {1, 3, MenuAction::Left, 0, 3},
    };
    for (const Case& c : cases) {
        show(c.page, c.line);
        MenuCursor cursor = at(7, 9);
        key(c.action, cursor);
        EXPECT_EQ(find.page, c.newPage) << c.page << "/" << c.line;
        EXPECT_EQ(find.line, c.newLine) << c.page << "/" << c.line;
        EXPECT_EQ(cursor.xOf(MenuMode::SkinList), 7); // the full list waits where it was
        EXPECT_EQ(cursor.yOf(MenuMode::SkinList), 9);
        EXPECT_EQ(menuMode, MenuMode::SkinList);
    }
    // Back ends the found list, and the next Back leaves the skin list.
    MenuCursor cursor = at(7, 9);
    key(MenuAction::Back, cursor);
    EXPECT_FALSE(find.shown);
    EXPECT_EQ(menuMode, MenuMode::SkinList);
    key(MenuAction::Back, cursor);
    EXPECT_EQ(menuMode, MenuMode::MainBar);
}

TEST_F(SkinFindGame, DrawsItsHeaderAndOnlyTheFoundRows) {
    show(2, 1);
    drawFoundList(find, 438, 63, addons);
    const sim::Frame& frame = game->world.frame;
    EXPECT_TRUE(frame.hasText("Find \"Cs\": Page 3 of 3"));
    EXPECT_TRUE(frame.hasText(pedDisplayName(100)));
    EXPECT_TRUE(frame.hasText(std::string("< ") + pedDisplayName(102) + " >"));
    EXPECT_EQ(frame.texts.size(), 6u); // the header and five rows
    const sim::TextDraw* found = frame.findText("Find \"Cs\": Page 3 of 3");
    ASSERT_TRUE(found);
    const sim::TextDraw header = *found; // a copy: the next frame replaces the texts
    game->world.frame = {};
    drawSkinList(0, 0, 438, 63, addons);
    const sim::TextDraw* pageHeader = game->world.frame.findText("Page 1 of 37");
    ASSERT_TRUE(pageHeader);
    EXPECT_EQ(header.x, pageHeader->x); // in the page header's place
    EXPECT_EQ(header.y, pageHeader->y);
}

TEST_F(SkinFindGame, SelectPicksTheFoundRowAsTheFullListWould) {
    show(1, 3); // row 20 + 2 * 23 = 66
    MenuCursor cursor = at(7, 9);
    cursor.yOf(MenuMode::Categories) = 2;
    key(MenuAction::Select, cursor);
    EXPECT_EQ(record.model, game->world.modelHash(pedModelName(66)));
    EXPECT_EQ(game->world.player().model, record.model);
    EXPECT_EQ(cursor.yOf(MenuMode::Categories), 0);
    EXPECT_EQ(menuMode, MenuMode::Categories);
    EXPECT_TRUE(find.shown); // still there when the player comes back from the categories
    EXPECT_EQ(find.page, 1);
    EXPECT_EQ(find.line, 3);
}

} // namespace
} // namespace vestora
