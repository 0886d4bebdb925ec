// Finding a skin by name in the skin list: Y on the pad or Tab on the keyboard opens the game's on-screen
// keyboard, and the rows whose names hold every typed word are listed in place of the full list.
#include "look/addon_peds.h"
#include "sim_fixture.h"

#include <fstream>
#include <string>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint64_t kDisplayKeyboard = 0x00DC833F2568DBF6;
constexpr std::uint64_t kJustReleased = 0x50F940259D3841E6;

class SkinFindScenario : public test::GameTest {
  protected:
    // Opens the menu on the skin list, on page `page` (0-based) and line `line`.
    void openSkinList(int page = 0, int line = 0) {
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select});
        for (int i = 0; i < page; ++i) press(Key::Right);
        for (int i = 0; i < line; ++i) press(Key::Down);
    }
    // Y / Tab, the keyboard answering as scripted.
    void find(const std::string& text, sim::KeyboardOutcome outcome = sim::KeyboardOutcome::Confirm) {
        game->world.keyboardScripts.push_back({3, outcome, text});
        press(Key::Find, 8);
    }
    void pick() { press(Key::Select, 15); } // streaming the model takes a few frames
    std::string highlighted() const {
        for (const sim::TextDraw& t : frame().texts)
            if (t.colour == kHighlightColours.text && t.text.rfind("< ", 0) == 0) return t.text;
        return "";
    }
    // Lines of the list drawn this frame (every text below the main bar).
    int listLines() const {
        int n = 0;
        for (const sim::TextDraw& t : frame().texts) n += t.y > 55.0f / 720.0f ? 1 : 0;
        return n;
    }
    // The page header's text and box: the heading font's line after the title.
    std::size_t headerIndex() const {
        for (std::size_t i = 1; i < frame().texts.size(); ++i)
            if (frame().texts[i].font == 1) return i;
        return frame().texts.size();
    }
    std::uint64_t calls(std::uint64_t native) const {
        const auto it = game->world.callCounts.find(native);
        return it == game->world.callCounts.end() ? 0 : it->second;
    }
    // Calls of IS_CONTROL_JUST_RELEASED for one control in the last frame.
    int releaseReads(int control) const {
        int n = 0;
        for (const sim::NativeCall& c : frame().calls)
            n += c.hash == kJustReleased && c.args.size() == 2 && sim::argInt(c.args[1]) == control ? 1 : 0;
        return n;
    }
    void writeAddonFile(const std::string& bytes) const {
        std::ofstream(game->dataDirectory() / kAddonFileName, std::ios::binary) << bytes;
    }
};

TEST_F(SkinFindScenario, a_find_with_several_pages_pages_and_moves_like_the_full_list) {
    openSkinList(2, 3);
    ASSERT_TRUE(drawn("Page 3 of 37"));
    const std::string fullLine = highlighted();
    const std::uint64_t displays = calls(kDisplayKeyboard);

    // The keyboard is the save prompt's, with the find's title, no initial text and 32 characters.
    game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "  Female "});
    game->step(13);
    game->releaseControl(204);
    bool sawDisplay = false;
    for (int i = 0; i < 8 && !sawDisplay; ++i) {
        game->step();
        for (const sim::NativeCall& c : frame().calls) {
            if (c.hash != kDisplayKeyboard) continue;
            sawDisplay = true;
            ASSERT_EQ(c.args.size(), 8u);
            EXPECT_EQ(sim::argInt(c.args[0]), 1);
            EXPECT_EQ(sim::argInt(c.args[7]), 32);
            for (int text : {2, 3, 4, 5, 6})
                EXPECT_STREQ(reinterpret_cast<const char*>(c.args[static_cast<std::size_t>(text)]), "")
                    << text;
        }
    }
    EXPECT_TRUE(sawDisplay);
    game->step(8);
    EXPECT_EQ(calls(kDisplayKeyboard), displays + 1);
    EXPECT_EQ(game->world.keyboardTitle, "Find Skin");
    EXPECT_EQ(game->world.keyboardInitial, "");
    EXPECT_EQ(game->world.keyboardMaxLength, 32);

    // 93 rows hold "female": five pages, opened on the first line, the header in the page header's place.
    EXPECT_TRUE(drawn("Find \"Female\": Page 1 of 5"));
    EXPECT_FALSE(drawn("Page 3 of 37"));
    EXPECT_EQ(highlighted(), "< Freemode Female >");
    EXPECT_TRUE(drawn("Ballas Female"));
    EXPECT_TRUE(drawn("Cop Female"));
    EXPECT_FALSE(drawn("Cop Male"));
    EXPECT_EQ(listLines(), 20);
    press(Key::Up);
    EXPECT_EQ(highlighted(), "< Cop Female >"); // the twentieth
    press(Key::Down);
    press(Key::Right);
    EXPECT_TRUE(drawn("Find \"Female\": Page 2 of 5"));
    EXPECT_EQ(highlighted(), "< Corpse Female >");
    press(Key::Up);
    press(Key::Left);
    press(Key::Left);
    EXPECT_TRUE(drawn("Find \"Female\": Page 5 of 5"));
    EXPECT_EQ(listLines(), 13);
    EXPECT_EQ(highlighted(), "< Yoga Female >"); // the line clamped to the short last page's last
    EXPECT_TRUE(drawn("Tennis Player Female"));
    press(Key::Right);
    EXPECT_TRUE(drawn("Find \"Female\": Page 1 of 5"));
    EXPECT_EQ(highlighted(), "< Beverly Hills Young Female 4 >");

    // The full list waited where it was.
    press(Key::Back);
    EXPECT_TRUE(drawn("Page 3 of 37"));
    EXPECT_EQ(highlighted(), fullLine);
    EXPECT_TRUE(game->world.notifications.empty());
}

TEST_F(SkinFindScenario, two_words_find_the_row_holding_both_and_select_picks_it) {
    openSkinList(1, 0);
    find("fre fem");
    EXPECT_TRUE(drawn("Find \"fre fem\": Page 1 of 1"));
    EXPECT_EQ(highlighted(), "< Freemode Female >");
    EXPECT_EQ(listLines(), 1);
    EXPECT_FALSE(drawn("Freemode Male"));
    pick();
    EXPECT_EQ(game->world.player().model, game->world.modelHash("mp_f_freemode_01"));
    for (const char* label : {"Freemode Female", "Base Face", "Face Shape", "Face Detail", "Tattoos"})
        EXPECT_TRUE(drawn(label)) << label;
}

TEST_F(SkinFindScenario, a_find_matches_addons_by_shown_and_model_name_and_picks_them_as_the_list_does) {
    game->world.installAddonModels();
    writeAddonFile("vt_ranger_m_01 Park Ranger\nvt_wolf_01 Grey Wolf\nvt_ghost_m_01 Lost Ranger\n");
    openSkinList();
    find("RANGER");
    EXPECT_TRUE(drawn("Find \"RANGER\": Page 1 of 1"));
    // The catalogue's rangers, then the add-ons in file order.
    EXPECT_EQ(highlighted(), "< Ranger Female >");
    for (const char* name : {"Ranger Male", "Republican Space Ranger", "Park Ranger", "Lost Ranger"})
        EXPECT_TRUE(drawn(name)) << name;
    EXPECT_EQ(listLines(), 5);

    // An add-on the game lacks: "Model not found.", and the found list stays.
    press(Key::Up);
    EXPECT_EQ(highlighted(), "< Lost Ranger >");
    const std::uint32_t model = game->world.player().model;
    pick();
    ASSERT_EQ(game->world.notifications.size(), 1u);
    EXPECT_EQ(game->world.notifications.back(), "Model not found.");
    EXPECT_EQ(game->world.player().model, model);
    EXPECT_EQ(highlighted(), "< Lost Ranger >");

    // By its model name only.
    find("vt_wolf");
    EXPECT_TRUE(drawn("Find \"vt_wolf\": Page 1 of 1"));
    EXPECT_EQ(highlighted(), "< Grey Wolf >");
    pick();
    EXPECT_EQ(game->world.player().model, game->world.modelHash("vt_wolf_01"));
    EXPECT_TRUE(drawn("Grey Wolf")); // the main bar names the add-on
    EXPECT_TRUE(drawn("Clothing"));
}

TEST_F(SkinFindScenario, no_match_says_so_and_leaves_the_list_on_screen) {
    openSkinList(4, 2);
    const std::string fullLine = highlighted();
    find("zebra");
    ASSERT_EQ(game->world.notifications.size(), 1u);
    EXPECT_EQ(game->world.notifications.back(), "No skin found.");
    EXPECT_TRUE(drawn("Page 5 of 37"));
    EXPECT_EQ(highlighted(), fullLine);

    // From a found list: the found list stays, where it was.
    find("cop");
    press(Key::Down);
    find("cop zebra");
    EXPECT_EQ(game->world.notifications.size(), 2u);
    EXPECT_TRUE(drawn("Find \"cop\": Page 1 of 1"));
    EXPECT_EQ(highlighted(), "< Rocco Pelosi >");
}

TEST_F(SkinFindScenario, a_cancelled_or_failed_keyboard_changes_nothing) {
    openSkinList(3, 1);
    const std::string fullLine = highlighted();
    find("cop", sim::KeyboardOutcome::Cancel);
    EXPECT_TRUE(drawn("Page 4 of 37"));
    EXPECT_EQ(highlighted(), fullLine);

    find("cop");
    press(Key::Down);
    find("female", sim::KeyboardOutcome::Cancel);
    EXPECT_TRUE(drawn("Find \"cop\": Page 1 of 1"));
    EXPECT_EQ(highlighted(), "< Rocco Pelosi >");
    find("female", sim::KeyboardOutcome::Fail);
    EXPECT_TRUE(drawn("Find \"cop\": Page 1 of 1"));
    EXPECT_EQ(highlighted(), "< Rocco Pelosi >");
    EXPECT_TRUE(game->world.notifications.empty());
}

TEST_F(SkinFindScenario, back_returns_to_the_full_list_as_it_was_then_to_the_main_bar) {
    openSkinList(6, 7);
    const std::string fullLine = highlighted();
    find("cop");
    find("beach"); // a second find: Back still goes to the full list, not to the first find
    EXPECT_TRUE(drawn("Find \"beach\": Page 1 of 1"));
    press(Key::Back);
    EXPECT_TRUE(drawn("Page 7 of 37"));
    EXPECT_EQ(highlighted(), fullLine);
    press(Key::Back);
    EXPECT_EQ(highlightedItem(), 1); // "Pick Skin" on the main bar
    press(Key::Select);
    EXPECT_TRUE(drawn("Page 7 of 37")); // the find has ended

    // Blanks only also return to the full list.
    find("cop");
    find("   ");
    EXPECT_TRUE(drawn("Page 7 of 37"));
    EXPECT_EQ(highlighted(), fullLine);
    EXPECT_TRUE(game->world.notifications.empty());
}

TEST_F(SkinFindScenario, the_found_list_survives_the_categories_and_ends_when_the_menu_closes) {
    openSkinList(2, 0);
    find("cop");
    press(Key::Down);
    press(Key::Down);
    press(Key::Down); // "Cop Female"
    pick();
    EXPECT_EQ(game->world.player().model, game->world.modelHash("s_f_y_cop_01"));
    EXPECT_TRUE(drawn("Cop Female")); // the main bar's label
    press(Key::Down);                 // another category
    press(Key::Back);                 // out of the categories
    EXPECT_TRUE(drawn("Find \"cop\": Page 1 of 1"));
    EXPECT_EQ(highlighted(), "< Cop Female >");

    // Closed and opened again: the full list, where the cursor starts at every opening.
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
    ASSERT_TRUE(game->world.playerControl);
    openSkinList();
    EXPECT_TRUE(drawn("Page 1 of 37"));
    EXPECT_EQ(highlighted(), "< Michael >");
}

TEST_F(SkinFindScenario, a_new_find_searches_the_whole_list) {
    openSkinList();
    find("cop");
    EXPECT_EQ(listLines(), 8);
    find("fre fem"); // not among the cops
    EXPECT_TRUE(drawn("Find \"fre fem\": Page 1 of 1"));
    EXPECT_EQ(highlighted(), "< Freemode Female >");
    find("beach");
    EXPECT_TRUE(drawn("Find \"beach\": Page 1 of 1"));
    EXPECT_EQ(listLines(), 14);
    EXPECT_EQ(highlighted(), "< Beach Female >");
}

// The found list's header sits in the page header's place, its box as wide as its text; typed words of
// letters that take three bytes make a header longer than the game keeps of a text, which is cut at a whole
// letter.
TEST_F(SkinFindScenario, the_header_box_holds_the_words_found) {
    const auto times = [](int n, const std::string& letter) {
        std::string out;
        for (int i = 0; i < n; ++i) out += letter;
        return out;
    };
    const std::string euro = "\xE2\x82\xAC";
    const std::string tenEuros = times(10, euro);
    game->world.installAddonModels();
    writeAddonFile("vt_ranger_m_01 " + times(20, euro) + "\n");
    openSkinList();
    struct Case {
        std::string typed;
        std::string header;
    };
    const Case cases[] = {
        {"freemode female", "Find \"freemode female\": Page 1 of 1"},
        {"cop", "Find \"cop\": Page 1 of 1"},
        // 32 letters, 92 bytes: the header would be 112.
        {tenEuros + " " + tenEuros + " " + tenEuros,
         "Find \"" + tenEuros + " " + tenEuros + " " + times(9, euro) + "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        find(c.typed);
        const std::size_t at = headerIndex();
        ASSERT_LT(at, frame().rects.size());
        const sim::TextDraw& header = frame().texts[at];
        const sim::RectDraw& box = frame().rects[at];
        ASSERT_EQ(header.text, c.header);
        EXPECT_EQ(header.font, 1);
        const float boxLeft = box.x - box.width / 2;
        const float boxRight = box.x + box.width / 2;
        const float textRight = header.x + game->world.textWidthOf(header.text, header.scale, header.font);
        EXPECT_FLOAT_EQ(boxLeft, 150.0f / 1280);
        EXPECT_LE(textRight, boxRight) << "the text ends inside its box";
        EXPECT_LE(boxRight - textRight, 3.0f / 1280 + (textRight - header.x) * 0.1f)
            << "no wider than its text";
        EXPECT_LE(boxRight, 0.5f + 406.0f / 1280) << "within the menu";
        EXPECT_NEAR(box.y - box.height / 2, 0.0f, 1e-6f) << "at the top of the screen";
        EXPECT_EQ(highlighted().empty(), false);
    }
    EXPECT_TRUE(game->world.notifications.empty());
    press(Key::Back);
    ASSERT_EQ(frame().texts.at(headerIndex()).text, "Page 1 of 38");
    EXPECT_FLOAT_EQ(frame().rects.at(headerIndex()).width, 100.0f / 1280) << "the full list's header as ever";
}

// A player who chose Tab as the hotkey finds with it, as every player does: it means F8.
TEST_F(SkinFindScenario, tab_is_the_find_and_not_the_hotkey) {
    start(test::pluginOptions(), [](sim::Game& g) {
        std::string file = "Vestora.ini v2.1\r\nHotkey: Tab\r\n";
        for (int i = 0; i < 25; ++i) file += "\r\n";
        g.writeDataFile(file);
    });
    game->tapKey(0x09);
    game->step(3);
    EXPECT_FALSE(drawn("Vestora v2.1")) << "Tab opens nothing";
    openSkinList(); // with F8
    game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "cop"});
    game->step(13);
    game->holdBoundKey(0x09);
    game->step();
    game->releaseBoundKey(0x09);
    game->step(10);
    EXPECT_TRUE(drawn("Find \"cop\": Page 1 of 1"));
    EXPECT_FALSE(game->world.playerControl) << "the menu is still open";
}

TEST_F(SkinFindScenario, pad_y_and_tab_open_it_in_the_skin_list_only) {
    // Elsewhere Y does nothing and the frame does not ask for it.
    openMenu();
    EXPECT_EQ(releaseReads(204), 0);
    const std::uint64_t displays = calls(kDisplayKeyboard);
    game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "cop"});
    game->step(13);
    game->holdPadButton(sim::PadButton::Y);
    game->step();
    game->releasePadButton(sim::PadButton::Y);
    game->step(10);
    EXPECT_EQ(calls(kDisplayKeyboard), displays);
    EXPECT_EQ(highlightedItem(), 0);

    // In the skin list: one read of the control a frame, and Y opens the keyboard.
    test::pressKeys(*game, {Key::Right, Key::Select});
    EXPECT_EQ(releaseReads(204), 1);
    game->step(13);
    game->holdPadButton(sim::PadButton::Y);
    game->step();
    game->releasePadButton(sim::PadButton::Y);
    game->step(10);
    EXPECT_EQ(calls(kDisplayKeyboard), displays + 1);
    EXPECT_TRUE(drawn("Find \"cop\": Page 1 of 1"));

    // Tab on the keyboard, as the game binds it.
    game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "beach"});
    game->step(13);
    game->holdBoundKey(0x09);
    game->step();
    game->releaseBoundKey(0x09);
    game->step(10);
    EXPECT_EQ(calls(kDisplayKeyboard), displays + 2);
    EXPECT_TRUE(drawn("Find \"beach\": Page 1 of 1"));
}

} // namespace
} // namespace vestora
