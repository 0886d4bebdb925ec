// A save damaged or edited by hand may hold any 32-bit number at every position. Loading such a look, drawing
// every editor over it and stepping every value cell up and down must stay well defined (the sanitizer
// build checks every sum) and bring each stepped value back into its range.
#include "catalog/ped_catalog.h"
#include "plugin/menu_controller.h"
#include "screens/save_load.h"
#include "sim_fixture.h"
#include "storage/entry_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vestora {
namespace {

constexpr std::uint32_t kFreemodeMale = 1885233650; // mp_m_freemode_01
constexpr std::uint32_t kMichael = 225514697;       // player_zero
constexpr std::uint32_t kOther = 1318032802;        // a human outside rows 0-4

// An entry of the model with the same token at each of its other positions.
std::string extremeEntry(std::uint32_t model, int values, const std::string& token) {
    std::string line = "<Extreme>" + std::to_string(model) + " ";
    for (int i = 1; i < values; ++i) line += token + " ";
    return line;
}

class DamagedValuesTest : public test::WorldTest {
  protected:
    void SetUp() override { startWorld("player_zero"); }

    // Loads slot 0 of a file holding only line, as the Load grid does, and draws the menu over it.
    int load(const std::string& line) {
        std::string file = "Vestora.ini v2.1\r\nHotkey: 119\r\n" + line + "\r\n";
        for (int i = 1; i < kSaveSlots; ++i) file += "\r\n";
        game->writeDataFile(file);
        SwitchState switching;
        loadLook(0, appearance, opening.weaponState, switching);
        opening.row = catalogIndex(appearance.model);
        menuMode = MenuMode::MainBar;
        drawMenuFrame(opening, appearance);
        return opening.row;
    }

    Appearance appearance;
    MenuOpening opening;
};

// The numbers a text shows, a leading '-' included.
std::vector<std::int64_t> numbersIn(const std::string& text) {
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') continue;
        const bool negative = i > 0 && text[i - 1] == '-';
        std::int64_t n = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = n * 10 + (text[i] - '0');
        numbers.push_back(negative ? -n : n);
    }
    return numbers;
}

TEST_F(DamagedValuesTest, extreme_values_are_loaded_shown_and_stepped_back_into_range) {
    struct Case {
        std::uint32_t model;
        int values;
    };
    const Case models[] = {{kFreemodeMale, 135}, {kMichael, 68}, {kOther, 36}};
    // Everything drawn over the damaged look: the largest value counted one up still shows as the largest,
    // never wrapped round to the most negative.
    const auto expectShownWhole = [&](const std::string& token) {
        if (token != "2147483647") return;
        for (const sim::TextDraw& text : game->world.frame.texts)
            EXPECT_EQ(text.text.find("-2147483648"), std::string::npos) << text.text;
    };
    for (const std::string token : {"2147483647", "-2147483648", "-1"}) {
        for (const Case& model : models) {
            const int row = load(extremeEntry(model.model, model.values, token));
            ASSERT_EQ(appearance.model, model.model) << token;
            const Appearance loaded = appearance;
            game->world.recordCalls = false; // thousands of frames: only the texts matter here
            for (int category = 0; category < categoryCount(row); ++category) {
                appearance = loaded;
                opening.cursor = test::editorAt(category, 0, 1);
                menuMode = MenuMode::Editor;
                game->world.frame = {};
                drawMenuFrame(opening, appearance);
                expectShownWhole(token);
                for (int line = 0; line < 21; ++line) {
                    for (int column = 1; column < 4; ++column) {
                        for (MenuAction action : {MenuAction::Up, MenuAction::Down}) {
                            SCOPED_TRACE(token + " model " + std::to_string(model.model) + " category " +
                                         std::to_string(category) + " line " + std::to_string(line) +
                                         " column " + std::to_string(column) +
                                         (action == MenuAction::Up ? " up" : " down"));
                            appearance = loaded;
                            opening.cursor = test::editorAt(category, line, column);
                            menuMode = MenuMode::Editor;
                            handleEditorKey(action, appearance, opening.cursor, row, opening.weaponState);
                            menuMode = MenuMode::Editor;
                            opening.cursor = test::editorAt(category, line, column);
                            game->world.frame = {};
                            drawMenuFrame(opening, appearance);
                            expectShownWhole(token);
                            // The stepped cell is the highlighted one: what it shows lies in its range.
                            for (const sim::TextDraw& text : game->world.frame.texts) {
                                if (text.colour != kHighlightColours.text) continue;
                                const std::vector<std::int64_t> n = numbersIn(text.text);
                                for (std::int64_t v : n) {
                                    EXPECT_GE(v, 0) << text.text;
                                    EXPECT_LE(v, 1000) << text.text;
                                }
                                // An empty range ("1 of 0") leaves the value on its first.
                                if (text.text.find(" of ") != std::string::npos && n.size() == 2) {
                                    EXPECT_LE(n[0], std::max<std::int64_t>(n[1], 1)) << text.text;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

// What one step makes of an extreme value, per editor rule: clamped values stop at the nearer end, wrapping
// ones come round to the end their wrap reaches.
TEST_F(DamagedValuesTest, a_step_from_outside_the_range_lands_on_its_end) {
    struct Case {
        const char* what;
        int category, line, column;
        MenuAction action;
        const char* token;
        std::int64_t (*value)(const Appearance&);
        std::int64_t want;
    };
    const Case cases[] = {
        {"mother up", 0, 0, 1, MenuAction::Up, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.mother; }, 0},
        {"mother down", 0, 0, 1, MenuAction::Down, "-2147483648",
         [](const Appearance& a) -> std::int64_t { return a.mother; }, 21},
        {"mother up from below", 0, 0, 1, MenuAction::Up, "-2147483648",
         [](const Appearance& a) -> std::int64_t { return a.mother; }, 0},
        {"mother down from above", 0, 0, 1, MenuAction::Down, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.mother; }, 21},
        {"face mix up", 0, 2, 1, MenuAction::Up, "-1",
         [](const Appearance& a) -> std::int64_t { return a.faceMix; }, 16},
        {"face mix down", 0, 2, 1, MenuAction::Down, "-1",
         [](const Appearance& a) -> std::int64_t { return a.faceMix; }, 16},
        {"feature up", 1, 0, 1, MenuAction::Up, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.faceFeatures[0]; }, 10},
        {"feature down", 1, 0, 1, MenuAction::Down, "-2147483648",
         [](const Appearance& a) -> std::int64_t { return a.faceFeatures[0]; }, -10},
        {"feature up from below", 1, 0, 1, MenuAction::Up, "-2147483648",
         [](const Appearance& a) -> std::int64_t { return a.faceFeatures[0]; }, -10},
        {"feature down from above", 1, 0, 1, MenuAction::Down, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.faceFeatures[0]; }, 10},
        {"hair up", 2, 0, 1, MenuAction::Up, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.hairDrawable; }, 0},
        {"opacity down", 2, 1, 3, MenuAction::Down, "-1",
         [](const Appearance& a) -> std::int64_t { return a.overlays[0].opacity; }, 20},
        {"overlay up", 2, 1, 1, MenuAction::Up, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.overlays[0].index; }, -1},
        {"tattoo up", 4, 0, 1, MenuAction::Up, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.tattoos[0].overlay; }, -1},
        {"hat up", 3, 0, 1, MenuAction::Up, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.drawables[12]; }, -1},
        {"hat texture down", 3, 0, 2, MenuAction::Down, "2147483647",
         [](const Appearance& a) -> std::int64_t { return a.textures[12]; }, -1},
    };
    for (const Case& c : cases) {
        const std::string line = extremeEntry(kFreemodeMale, 135, c.token);
        const int row = load(line);
        // The load brought every value into what the game has; an editor still copes with a record that is
        // not.
        Appearance raw = appearance;
        ASSERT_TRUE(readEntry(line, raw));
        raw.describedPed = appearance.describedPed;
        raw.describedModel = appearance.describedModel;
        appearance = raw;
        opening.cursor = test::editorAt(c.category, c.line, c.column);
        menuMode = MenuMode::Editor;
        handleEditorKey(c.action, appearance, opening.cursor, row, opening.weaponState);
        EXPECT_EQ(c.value(appearance), c.want) << c.what;
    }
}

} // namespace
} // namespace vestora
