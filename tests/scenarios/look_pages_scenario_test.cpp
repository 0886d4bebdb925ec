// The grids' pages of look files follow the folder as it is when a grid opens: files deleted or added while
// the menu stays open never leave the page shown past the pages there are.
#include "sim_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace vestora::test;
namespace stdfs = std::filesystem;

class LookPagesScenario : public GameTest {
  protected:
    stdfs::path folder() const { return game->dataDirectory() / "VestoraLooks"; }
    std::string lookName(int i) const { return std::string(i < 10 ? "Look 0" : "Look ") + std::to_string(i); }
    void writeLooks(int count) const {
        stdfs::create_directories(folder());
        for (int i = 0; i < count; ++i)
            std::ofstream(folder() / (lookName(i) + ".txt"), std::ios::binary)
                << "Vestora look 1\r\nModel: player_zero\r\n";
    }
    void keepLooks(int count) const {
        for (int i = count; i < 60; ++i) stdfs::remove(folder() / (lookName(i) + ".txt"));
    }
    // "Looks: Page X of Y" as drawn; {0, 0} on the slots' page.
    std::pair<int, int> pageShown() const {
        for (const sim::TextDraw& text : frame().texts) {
            int page = 0, pages = 0;
            if (std::sscanf(text.text.c_str(), "Looks: Page %d of %d", &page, &pages) == 2)
                return {page, pages};
        }
        return {0, 0};
    }
};

TEST_F(LookPagesScenario, FilesDeletedWhileTheMenuIsOpenBringTheGridBackWithinItsPages) {
    struct Case {
        const char* name;
        int grid; // main bar item: 2 Save, 3 Load
        int kept; // files left
        std::pair<int, int> shown;
    };
    const Case cases[] = {
        {"Load, ten files left", 3, 10, {2, 2}},
        {"Save, ten files left", 2, 10, {2, 2}},
        {"Load, none left", 3, 0, {2, 2}},
        {"Load, thirty left: the page stays", 3, 30, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        writeLooks(60); // pages 2 to 4 of 4
        openMenu();
        for (int i = 0; i < c.grid; ++i) press(Key::Right);
        press(Key::Select);
        press(Key::NextPage);
        press(Key::NextPage);
        ASSERT_EQ(pageShown(), (std::pair<int, int>{3, 4}));
        press(Key::Back); // the main bar
        keepLooks(c.kept);
        press(Key::Select);
        EXPECT_EQ(pageShown(), c.shown);
        for (int i = 0; i < 6 && drawn("Vestora v2.1"); ++i) press(Key::Back);
    }
}

// A look file's name longer than a cell holds is shown cut at a whole letter, whatever its letters' sizes.
TEST_F(LookPagesScenario, ALongNameInACellIsCutAtAWholeLetter) {
    auto times = [](int n, const std::string& letter) {
        std::string out;
        for (int i = 0; i < n; ++i) out += letter;
        return out;
    };
    const std::string names[] = {
        times(100, "\xC3\xA9"),           // two-byte letters
        "a" + times(70, "\xE2\x82\xAC"),  // three-byte letters, one byte in
        "ab" + times(70, "\xE2\x82\xAC"), // two bytes in
        times(55, "\xF0\x9F\x90\xBA"),    // four-byte letters
        "b" + times(55, "\xF0\x9F\x90\xBA"),
        "cc" + times(55, "\xF0\x9F\x90\xBA"),
        "ddd" + times(55, "\xF0\x9F\x90\xBA"),
    };
    stdfs::create_directories(folder());
    for (const std::string& name : names)
        std::ofstream(folder() / (name + ".txt"), std::ios::binary)
            << "Vestora look 1\r\nModel: player_zero\r\n";
    openMenu();
    for (int i = 0; i < 3; ++i) press(Key::Right);
    press(Key::Select);
    press(Key::NextPage);
    ASSERT_EQ(pageShown(), (std::pair<int, int>{2, 2}));
    for (const std::string& name : names) {
        SCOPED_TRACE(name.substr(0, 6));
        const sim::TextDraw* cell = nullptr;
        for (const sim::TextDraw& text : frame().texts)
            if (text.text.size() >= 4 && name.compare(0, 4, text.text, 0, 4) == 0) cell = &text;
        ASSERT_NE(cell, nullptr) << "the name is shown";
        std::string kept = cell->text;
        if (kept.size() >= 3 && kept.compare(kept.size() - 3, 3, "...") == 0) kept.resize(kept.size() - 3);
        ASSERT_LT(kept.size(), name.size()) << "a name this long is cut";
        EXPECT_EQ(name.compare(0, kept.size(), kept), 0) << "the start of the name";
        EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80) << "cut inside a letter";
    }
    press(Key::Back);
    press(Key::Back);
}

} // namespace
