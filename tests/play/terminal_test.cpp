// The terminal side of the playground: key decoding and the text picture of a frame.
#include "play.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace play {
namespace {

TEST(terminal_input_test, decodes_the_keys_of_common_terminals) {
    struct Case {
        const char* bytes;
        bool flush;
        std::vector<Input> keys;
        const char* left; // bytes kept for the next read
    };
    const Input f8{InputKey::FunctionKey, 119};
    const Case cases[] = {
        {"\x1b[19~", false, {f8}, ""},
        {"\x1b[19;2~", false, {f8}, ""}, // with a modifier
        {"\x1bOP\x1b[24~", false, {{InputKey::FunctionKey, 112}, {InputKey::FunctionKey, 123}}, ""},
        {"\x1b[[E", false, {{InputKey::FunctionKey, 116}}, ""},  // Linux console F5
        {"\x1b[11~", false, {{InputKey::FunctionKey, 112}}, ""}, // rxvt F1
        {"\x1b[A\x1b[B\x1bOC\x1b[D",
         false,
         {{InputKey::Up}, {InputKey::Down}, {InputKey::Right}, {InputKey::Left}},
         ""},
        {"\r\n\x7f\x08",
         false,
         {{InputKey::Enter}, {InputKey::Enter}, {InputKey::Back}, {InputKey::Back}},
         ""},
        {"qk\x03", false, {{InputKey::Char, 'q'}, {InputKey::Char, 'k'}, {InputKey::Quit}}, ""},
        {"\tc", false, {{InputKey::Tab}, {InputKey::Char, 'c'}}, ""}, // Tab: the skin list's find
        {"\x1b", false, {}, "\x1b"},                                  // maybe the start of a sequence
        {"\x1b", true, {{InputKey::Escape}}, ""},
        {"a\x1b[1", false, {{InputKey::Char, 'a'}}, "\x1b[1"},
        {"\x1b[5~\x1b[6~", false, {{InputKey::PageUp}, {InputKey::PageDown}}, ""}, // the grid's pages
        {"\x1b[2~\x1b[200~", false, {}, ""}, // keys the menu has no use for are dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
        std::string buffer = c.bytes;
        EXPECT_EQ(decodeInput(buffer, c.flush), c.keys);
        EXPECT_EQ(buffer, c.left);
    }
}

// The picture with the colour codes taken out, one string per terminal row.
std::vector<std::string> plainRows(const std::string& ansi) {
    std::vector<std::string> rows;
    const std::regex code("\x1b\\[([0-9;?]*)([A-Za-z])");
    std::size_t pos = 0;
    for (std::sregex_iterator it(ansi.begin(), ansi.end(), code), end; it != end; ++it) {
        if (!rows.empty()) rows.back() += ansi.substr(pos, static_cast<std::size_t>(it->position()) - pos);
        if ((*it)[2] == "H") rows.emplace_back();
        pos = static_cast<std::size_t>(it->position() + it->length());
    }
    return rows;
}

TEST(terminal_picture_test, lays_out_the_menu_and_marks_the_highlighted_line) {
    sim::World world;
    // Title box at the top-left; a highlighted and a normal main bar item at y = 41 px.
    world.lastFrame.rects = {{125 / 1280.f, 15 / 720.f, 250 / 1280.f, 30 / 720.f, 0x000000FF},
                             {538 / 1280.f, 50 / 720.f, 200 / 1280.f, 18 / 720.f, 0xF2DAF2FF},
                             {742 / 1280.f, 50 / 720.f, 200 / 1280.f, 18 / 720.f, 0x5F465FFF}};
    world.lastFrame.texts = {{"Vestora v2.1", 1, 0.6f, 0xFFFFFFFF, false, 3 / 1280.f, 1 / 720.f},
                             {"Pick Skin", 0, 0.35f, 0x000000FF, true, 538 / 1280.f, 41 / 720.f},
                             {"Save", 0, 0.35f, 0xFFFFFFFF, true, 742 / 1280.f, 41 / 720.f}};
    world.notifications = {"Switching to player"};
    TermPicture picture;
    picture.cols = 120;
    picture.rows = 30;
    picture.prompt = " Save Name: Mine_";
    const std::string ansi = renderTerminal(world, picture);

    const std::vector<std::string> rows = plainRows(ansi);
    ASSERT_EQ(rows.size(), 30u);
    for (const std::string& row : rows) EXPECT_EQ(row.size(), 120u);
    EXPECT_EQ(rows[0].rfind("Vestora v2.1", 0), 0u);
    EXPECT_NE(rows[2].find("Pick Skin"), std::string::npos);
    EXPECT_LT(rows[2].find("Pick Skin"), rows[2].find("Save"));
    EXPECT_EQ(rows[29].rfind(" Save Name: Mine_", 0), 0u);
    bool notified = false;
    for (const std::string& row : rows)
        notified = notified || row.find("Switching to player") != std::string::npos;
    EXPECT_TRUE(notified);

    // The highlighted item in reverse video; the normal one on the dark purple of its box (256-colour 96).
    EXPECT_TRUE(std::regex_search(ansi, std::regex("\x1b\\[0;7m *Pick Skin")));
    EXPECT_NE(ansi.find(";48;5;96mSave"), std::string::npos);
}

TEST(terminal_picture_test, a_wide_screens_menu_shows_where_a_16_9_screens_does) {
    // The same menu line drawn on a 16:9 screen and, in its centred area, on a 21:9 one.
    auto rowOf = [](float aspect, float k) {
        sim::World world;
        world.aspectRatio = aspect;
        const float x = 0.5f + (438 / 1280.f - 0.5f) * k;
        world.lastFrame.rects = {
            {0.5f + (538 / 1280.f - 0.5f) * k, 50 / 720.f, 200 / 1280.f * k, 18 / 720.f, 0x5F465FFF}};
        world.lastFrame.texts = {{"Pick Skin", 0, 0.35f, 0xFFFFFFFF, false, x, 41 / 720.f}};
        TermPicture picture;
        picture.cols = 120;
        picture.rows = 30;
        return plainRows(renderTerminal(world, picture)).at(2);
    };
    const std::string at16by9 = rowOf(16.0f / 9.0f, 1.0f);
    ASSERT_NE(at16by9.find("Pick Skin"), std::string::npos);
    EXPECT_EQ(rowOf(21.0f / 9.0f, 16.0f / 21.0f), at16by9);
}

TEST(terminal_picture_test, draws_the_players_figure_coarsely_and_follows_its_edits) {
    TermPicture picture; // 80 x 24
    auto render = [&](const std::function<void(sim::World&, sim::Ped&)>& edit) {
        sim::World world;
        world.spawnPlayer(world.modelHash("mp_f_freemode_01"));
        edit(world, world.player());
        return renderTerminal(world, picture);
    };
    const std::string plain = render([](sim::World&, sim::Ped&) {});
    EXPECT_EQ(plain, render([](sim::World&, sim::Ped&) {}));
    for (const std::string& row : plainRows(plain)) EXPECT_EQ(row.size(), 80u);
    const std::pair<const char*, std::function<void(sim::World&, sim::Ped&)>> edits[] = {
        {"top", [](sim::World&, sim::Ped& p) { p.drawable[11] = 7; }},
        {"trousers", [](sim::World&, sim::Ped& p) { p.texture[4] = 2; }},
        {"hat", [](sim::World&, sim::Ped& p) { p.propDrawable[0] = 2; }},
        {"hair colour", [](sim::World&, sim::Ped& p) { p.hairColour = 33; }},
        {"rifle", [](sim::World& w, sim::Ped& p) { p.currentWeapon = w.modelHash("WEAPON_CARBINERIFLE"); }},
        {"a dog", [](sim::World& w, sim::Ped&) { w.spawnPlayer(w.modelHash("a_c_husky")); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        EXPECT_NE(render(edit), plain);
    }
}

} // namespace
} // namespace play
