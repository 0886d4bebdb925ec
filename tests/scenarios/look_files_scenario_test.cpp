// Look files through the menu: the pages of the Save and Load grids (RB / E, LB / Q), saving a look into a
// file with the on-screen keyboard, loading one, and files shared by copying them into the folder.
#include "common/name_hash.h"
#include "screens/save_load.h"
#include "sim_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vestora::test;
using vestora::nameHash;
namespace stdfs = std::filesystem;

constexpr std::uint64_t kIsControlJustReleased = 0x50F940259D3841E6;

struct Drawn {
    std::vector<sim::TextDraw> texts;
    std::vector<sim::RectDraw> rects;
};

Drawn drawnOf(const sim::Frame& frame) {
    return {frame.texts, frame.rects};
}

// The same texts and boxes, every value to the bit.
void expectSameDrawing(const Drawn& got, const Drawn& want) {
    ASSERT_EQ(got.texts.size(), want.texts.size());
    for (std::size_t i = 0; i < got.texts.size(); ++i) {
        const sim::TextDraw& a = got.texts[i];
        const sim::TextDraw& b = want.texts[i];
        EXPECT_TRUE(a.text == b.text && a.font == b.font && a.scale == b.scale && a.colour == b.colour &&
                    a.centred == b.centred && a.x == b.x && a.y == b.y)
            << i << ": " << a.text << " / " << b.text;
    }
    ASSERT_EQ(got.rects.size(), want.rects.size());
    for (std::size_t i = 0; i < got.rects.size(); ++i) {
        const sim::RectDraw& a = got.rects[i];
        const sim::RectDraw& b = want.rects[i];
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
                    a.colour == b.colour)
            << i;
    }
}

class LookFilesScenario : public GameTest {
  protected:
    stdfs::path folder() const { return game->dataDirectory() / "VestoraLooks"; }
    void writeLook(const std::string& name, const std::string& text) const {
        stdfs::create_directories(folder());
        std::ofstream(folder() / (name + ".txt"), std::ios::binary) << text;
    }
    std::string lookText(const std::string& name) const {
        std::ifstream in(folder() / (name + ".txt"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeLooks(int count) const {
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Look %02d", i);
            writeLook(name, "Vestora look 1\r\nModel: player_zero\r\n");
        }
    }
    // From the main bar: item 2 is Save, 3 Load.
    void openGrid(int mainBarItem) {
        for (int i = 0; i < mainBarItem; ++i) press(Key::Right);
        press(Key::Select);
    }
    // The text drawn in the highlight colours: the main bar's item, or the grid's cell in the grid.
    std::string highlighted() const {
        for (const sim::TextDraw& text : frame().texts)
            if (text.colour == vestora::kHighlightColours.text) return text.text;
        return "(none)";
    }
    bool pollsPages() const {
        bool next = false;
        bool previous = false;
        for (const sim::NativeCall& call : frame().calls) {
            if (call.hash != kIsControlJustReleased) continue;
            next = next || call.args == std::vector<std::uint64_t>{2, 206};
            previous = previous || call.args == std::vector<std::uint64_t>{2, 205};
        }
        EXPECT_EQ(next, previous);
        return next;
    }
    sim::World& world() { return game->world; }
};

TEST(look_pages_test, the_last_page_has_an_empty_cell_until_2000_are_listed) {
    const std::pair<int, int> counts[] = {{0, 2},  {1, 2},  {24, 2},    {25, 3},
                                          {49, 3}, {50, 4}, {1999, 81}, {2000, 81}};
    for (const auto& [files, pages] : counts) EXPECT_EQ(vestora::lookPageCount(files), pages) << files;
}

// RB (E) and LB (Q) turn the pages of both grids, wrapping; the cell keeps its place; page 1 is the slots'
// grid exactly as before, with no header.
TEST_F(LookFilesScenario, pages_of_both_grids) {
    for (int grid : {2, 3}) {
        SCOPED_TRACE(grid == 2 ? "Save" : "Load");
        start();
        writeLooks(30);
        openMenu();
        openGrid(grid);
        press(Key::Down);
        press(Key::Right); // column 1, row 1: the seventh cell
        const Drawn slots = drawnOf(frame());
        EXPECT_EQ(highlighted(), " ");
        for (const sim::TextDraw& text : frame().texts)
            EXPECT_EQ(text.text.rfind("Looks", 0), std::string::npos);

        press(Key::NextPage);
        EXPECT_TRUE(drawn("Looks: Page 2 of 3"));
        EXPECT_EQ(highlighted(), "Look 06");
        EXPECT_TRUE(drawn("Look 00") && drawn("Look 24"));
        EXPECT_FALSE(drawn("Look 25"));
        press(Key::NextPage);
        EXPECT_TRUE(drawn("Looks: Page 3 of 3"));
        EXPECT_TRUE(drawn("Look 25") && drawn("Look 29"));
        EXPECT_EQ(highlighted(), " "); // past the last file: an empty cell
        press(Key::NextPage);          // wraps to the slots
        expectSameDrawing(drawnOf(frame()), slots);
        press(Key::PreviousPage); // and back round to the last
        EXPECT_TRUE(drawn("Looks: Page 3 of 3"));
        press(Key::PreviousPage);
        press(Key::Left);
        EXPECT_EQ(highlighted(), "Look 01");
        press(Key::Back);
        press(Key::Back);
        EXPECT_TRUE(world().playerControl);
    }
}

// E and Q on the keyboard, RB and LB on the pad, as the game reports them; only the grids ask for them, so
// every other screen's frame is as it was and the keys do nothing there.
TEST_F(LookFilesScenario, the_grid_alone_reads_the_page_keys) {
    writeLooks(30);
    openMenu();
    EXPECT_FALSE(pollsPages()); // the main bar
    press(Key::Right);
    press(Key::Select);
    EXPECT_FALSE(pollsPages()); // the skin list: RB turns no page of it
    pressControl(*game, 206);
    EXPECT_TRUE(drawn("Page 1 of 37"));
    press(Key::Select, 8); // Michael's categories
    EXPECT_FALSE(pollsPages());
    press(Key::Back);
    press(Key::Back);
    press(Key::Right);
    press(Key::Select);
    EXPECT_TRUE(pollsPages());

    game->step(13);
    game->holdBoundKey('E');
    game->step();
    game->releaseBoundKey('E');
    game->step(3);
    EXPECT_TRUE(drawn("Looks: Page 2 of 3"));
    game->step(13);
    game->holdPadButton(sim::PadButton::RB);
    game->step();
    game->releasePadButton(sim::PadButton::RB);
    game->step(3);
    EXPECT_TRUE(drawn("Looks: Page 3 of 3"));
    game->step(13);
    game->holdBoundKey('Q');
    game->step();
    game->releaseBoundKey('Q');
    game->step(3);
    EXPECT_TRUE(drawn("Looks: Page 2 of 3"));
    EXPECT_FALSE(world().playerControl); // E, Q and RB did not close the menu
}

// Select on a file page's cell asks for the file's name; the file is made, replaced or left as the name
// says. The data file is never touched.
TEST_F(LookFilesScenario, a_look_is_saved_in_a_file) {
    const std::string dataFile = game->readDataFile();
    openMenu();
    openGrid(2);
    press(Key::NextPage);
    EXPECT_TRUE(drawn("Looks: Page 2 of 2"));
    world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Beach Day"});
    press(Key::Select, 10);
    EXPECT_EQ(world().keyboardTitle, "Look Name");
    EXPECT_EQ(world().keyboardInitial, "");
    EXPECT_EQ(world().keyboardMaxLength, 32);
    EXPECT_EQ(lookText("Beach Day").rfind("Vestora look 1\r\nModel: player_zero\r\n", 0), 0u);
    EXPECT_TRUE(world().notifications.empty());
    EXPECT_EQ(highlighted(), "Save"); // on the main bar, as after a slot's save
    press(Key::Select);
    EXPECT_TRUE(drawn("Looks: Page 2 of 2"));
    EXPECT_EQ(highlighted(), "Beach Day");

    // Saved again under the same name: the file holds the look as it is now.
    press(Key::Back);
    press(Key::Back);
    world().player().drawable[11] = 2;
    openMenu(); // a new opening starts on the slots' page
    openGrid(2);
    press(Key::NextPage);
    world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Beach Day"});
    press(Key::Select, 10);
    EXPECT_EQ(world().keyboardInitial, "Beach Day");
    const std::string replaced = lookText("Beach Day");
    EXPECT_NE(replaced.find("\r\nTop: 2 0\r\n"), std::string::npos) << replaced;

    // Another name is another file; the first stays. A name of any script works.
    press(Key::Select);
    world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Caf\xC3\xA9 \xE5\xA4\x9C"});
    press(Key::Select, 10);
    EXPECT_EQ(lookText("Beach Day"), replaced);
    EXPECT_EQ(lookText("Caf\xC3\xA9 \xE5\xA4\x9C"), replaced);

    // A cancelled keyboard, or a name left empty, saves nothing.
    for (const auto outcome : {sim::KeyboardOutcome::Cancel, sim::KeyboardOutcome::Confirm}) {
        world().notifications.clear();
        press(Key::Select);
        world().keyboardScripts.push_back({3, outcome, ""});
        press(Key::Select, 10);
        EXPECT_EQ(world().notifications, std::vector<std::string>{"Save failed."});
    }
    press(Key::Select);
    press(Key::Down);
    press(Key::Down); // the third cell, the last page's empty one
    EXPECT_EQ(highlighted(), " ");
    world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "..\\..\\Vestora"});
    press(Key::Select, 10);
    std::vector<std::string> files;
    for (const auto& entry : stdfs::directory_iterator(folder()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{".._.._Vestora.txt", "Beach Day.txt",
                                               "Caf\xC3\xA9 \xE5\xA4\x9C.txt"}));
    EXPECT_EQ(game->readDataFile(), dataFile);
}

// Someone put a link where the save writes its temporary file: the save makes a file of its own beside it,
// and nothing outside the look's own file changes, the data file least of all.
TEST_F(LookFilesScenario, a_link_named_like_the_temporary_file_is_never_written_through) {
    const std::string dataFile = game->readDataFile();
    stdfs::create_directories(folder());
    stdfs::create_symlink("../Vestora.ini", folder() / "zz.txt.tmp");
    openMenu();
    openGrid(2);
    press(Key::NextPage);
    world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "zz"});
    press(Key::Select, 10);
    EXPECT_TRUE(world().notifications.empty());
    EXPECT_EQ(game->readDataFile(), dataFile);
    EXPECT_EQ(lookText("zz").rfind("Vestora look 1\r\nModel: player_zero\r\n", 0), 0u);
    EXPECT_TRUE(stdfs::is_symlink(folder() / "zz.txt.tmp"));
    EXPECT_EQ(stdfs::read_symlink(folder() / "zz.txt.tmp"), "../Vestora.ini");
    std::vector<std::string> files;
    for (const auto& entry : stdfs::directory_iterator(folder()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"zz.txt", "zz.txt.tmp"}));
}

// A file copied in by hand while the game runs shows at the next opening of a grid, and loads through a
// slot's checks: the player becomes the look's model with its weapons carried over.
TEST_F(LookFilesScenario, a_shared_file_is_loaded) {
    sim::Ped& ped = world().player();
    world().giveWeapon(ped, nameHash("WEAPON_KNIFE"), -1);
    openMenu();
    openGrid(3);
    press(Key::NextPage);
    EXPECT_EQ(highlighted(), " ");
    press(Key::Select, 4); // an empty cell holds nothing to load
    EXPECT_TRUE(world().notifications.empty());
    press(Key::Back);

    writeLook("From a friend", "Vestora look 1\r\n"
                               "Model: mp_f_freemode_01\r\n"
                               "Pants: 1 0\r\n"
                               "Weapon: WEAPON_PISTOL\r\n"
                               "Tattoo Torso 1: mpBusiness_overlays MP_Buis_F_Chest_000\r\n"
                               "Mother: 3\r\n"
                               "Face Mix: 8\r\n"
                               "A key of a later version: 42\r\n");
    press(Key::Select);
    EXPECT_EQ(highlighted(), "From a friend");
    press(Key::Select, 12);
    const sim::Ped& now = world().player();
    EXPECT_EQ(now.model, nameHash("mp_f_freemode_01"));
    EXPECT_EQ(now.headBlend.shape[0], 24); // the fourth mother
    EXPECT_EQ(now.headBlend.shapeMix, 0.5f);
    EXPECT_EQ(now.drawable[4], 1);
    const std::pair<std::uint32_t, std::uint32_t> tattoo{nameHash("mpBusiness_overlays"),
                                                         nameHash("MP_Buis_F_Chest_000")};
    using Decorations = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    EXPECT_EQ(now.decorations, Decorations{tattoo});
    EXPECT_EQ(now.currentWeapon, nameHash("WEAPON_PISTOL"));
    EXPECT_TRUE(now.weapons.contains(nameHash("WEAPON_KNIFE")));
    EXPECT_TRUE(drawn("Freemode Female"));
    EXPECT_TRUE(world().notifications.empty());
    EXPECT_TRUE(drawn("Looks: Page 2 of 2")); // a load leaves the grid open
}

// What a slot's load refuses, a file's load refuses the same way, and nothing changes.
TEST_F(LookFilesScenario, looks_that_cannot_be_loaded_change_nothing) {
    world().installAddonModels();
    writeLook("1 Statue", "Vestora look 1\r\nModel: vt_statue_01\r\n");
    writeLook("2 Missing", "Vestora look 1\r\nModel: nobody_m_01\r\n");
    writeLook("3 Damaged", "Vestora look 1\r\nModel: player_one\r\nTop: one 0\r\n");
    writeLook("4 No look", "Hello\r\n");
    writeLook("5 Too large", "Vestora look 1\r\nModel: player_one\r\n#" + std::string(70000, 'x') + "\r\n");
    const int changes = world().modelChanges;
    openMenu();
    openGrid(3);
    press(Key::NextPage);
    const std::vector<std::string> notFound = {"Model not found.", "Load failed"};
    const std::vector<std::string> damaged = {"Damaged look file.", "Load failed"};
    for (const auto& expected : {notFound, notFound, damaged, damaged, damaged}) {
        SCOPED_TRACE(highlighted());
        world().notifications.clear();
        press(Key::Select, 12);
        EXPECT_EQ(world().notifications, expected);
        EXPECT_EQ(world().modelChanges, changes);
        EXPECT_TRUE(drawn("Michael"));
        press(Key::Down);
    }
}

// A player who only ever uses the slots gets no folder and the data file as before.
TEST_F(LookFilesScenario, the_slots_alone_make_no_folder) {
    openMenu();
    openGrid(2);
    world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Slot look"});
    press(Key::Select, 10);
    press(Key::Right);
    press(Key::Select);
    press(Key::Select, 12);
    EXPECT_TRUE(world().notifications.empty());
    EXPECT_EQ(game->readDataFile().find("<Slot look>225514697 "), 31u);
    EXPECT_FALSE(stdfs::exists(folder()));
}

// [SECTION] Odd names, a full folder, what the page shows, files from other editors

class LookNamesScenario : public LookFilesScenario {
  protected:
    // From the main bar's Save: the first look page, the cell at column x, row y.
    void openLookCell(int grid, int x, int y) {
        openMenu();
        openGrid(grid);
        press(Key::NextPage);
        for (int i = 0; i < x; ++i) press(Key::Right);
        for (int i = 0; i < y; ++i) press(Key::Down);
    }
    // Select with the keyboard confirming text (the cell's own name when none is given).
    void typeName(const char* text) {
        world().notifications.clear();
        if (text != nullptr) world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, text});
        press(Key::Select, 10);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        if (!stdfs::exists(folder())) return names;
        for (const auto& entry : stdfs::directory_iterator(folder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The drawn text starting with prefix, and the box drawn with it.
    std::size_t textIndex(const std::string& prefix) const {
        for (std::size_t i = 0; i < frame().texts.size(); ++i)
            if (frame().texts[i].text.rfind(prefix, 0) == 0) return i;
        return frame().texts.size();
    }
    void expectInsideItsBox(std::size_t at) const {
        ASSERT_LT(at, frame().texts.size());
        ASSERT_LT(at, frame().rects.size());
        const sim::TextDraw& text = frame().texts[at];
        const sim::RectDraw& box = frame().rects[at];
        const float width = game->world.textWidthOf(text.text, text.scale, text.font);
        const float left = text.centred ? text.x - width / 2 : text.x;
        EXPECT_GE(left, box.x - box.width / 2) << text.text;
        EXPECT_LE(left + width, box.x + box.width / 2) << text.text << ": the text ends inside its box";
    }
};

// A name of nothing but blanks or dots is no name: nothing is written, and no other look is replaced.
TEST_F(LookNamesScenario, blank_and_dot_only_names_save_nothing) {
    writeLook("Look", "Vestora look 1\r\nModel: player_one\r\n");
    const std::string before = lookText("Look");
    for (const char* name : {"   ", ".", "...", " . . "}) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        openLookCell(2, 1, 0);
        EXPECT_EQ(highlighted(), " ");
        typeName(name);
        EXPECT_EQ(world().notifications, std::vector<std::string>{"Save failed."});
        EXPECT_EQ(files(), std::vector<std::string>{"Look.txt"});
        EXPECT_EQ(lookText("Look"), before);
        press(Key::Back);
    }
}

// A typed name made safe into another look's name takes the next free number; the chosen cell's own name,
// made safe or not, replaces that very file.
TEST_F(LookNamesScenario, a_safe_name_never_replaces_another_look) {
    writeLook("What_", "Vestora look 1\r\nModel: player_one\r\n");
    writeLook("What_ 2", "Vestora look 1\r\nModel: player_one\r\n");
    const std::string theirs = lookText("What_");
    openLookCell(2, 1, 0); // an empty cell
    typeName("What?");
    EXPECT_EQ(world().notifications, std::vector<std::string>{"Saved as What_ 3."});
    EXPECT_EQ(lookText("What_"), theirs);
    EXPECT_EQ(lookText("What_ 2"), theirs);
    EXPECT_EQ(lookText("What_ 3").rfind("Vestora look 1\r\nModel: player_zero\r\n", 0), 0u);

    // "x." is "x" on Windows: beside a look "x", another file.
    writeLook("x", "Vestora look 1\r\nModel: player_one\r\n");
    press(Key::Select); // the same cell: four files fill column 0 alone
    EXPECT_EQ(highlighted(), " ");
    typeName("x.");
    EXPECT_EQ(world().notifications, std::vector<std::string>{"Saved as x 2."});
    EXPECT_EQ(lookText("x").find("player_zero"), std::string::npos);

    // On the cell "What_" itself, "What?" is that look: replaced, no number.
    press(Key::Select);
    press(Key::Left);
    EXPECT_EQ(highlighted(), "What_");
    typeName("What?");
    EXPECT_TRUE(world().notifications.empty());
    EXPECT_NE(lookText("What_").find("player_zero"), std::string::npos);
    EXPECT_EQ(files().size(), 5u);

    // A name reaching a file the list does not have under it (copied in after the grid opened; on Windows
    // also a short name such as BEACHD~1) is never written through.
    press(Key::Select);
    writeLook("Late", "Vestora look 1\r\nModel: player_one\r\n");
    typeName("Late");
    EXPECT_EQ(world().notifications, std::vector<std::string>{"Saved as Late 2."});
    EXPECT_EQ(lookText("Late").find("player_zero"), std::string::npos);
}

// The listed name is the file's own, whatever its length: kept, it replaces that file, not a cut copy.
TEST_F(LookNamesScenario, a_long_name_kept_replaces_its_file) {
    const std::string name = "A look with a name of exactly forty let";
    ASSERT_EQ(name.size(), 39u);
    const std::string forty = name + "s";
    writeLook(forty, "Vestora look 1\r\nModel: player_one\r\n");
    openLookCell(2, 0, 0);
    typeName(nullptr); // the keyboard confirms what it was given
    EXPECT_EQ(world().keyboardInitial, forty);
    EXPECT_TRUE(world().notifications.empty());
    EXPECT_EQ(files(), std::vector<std::string>{forty + ".txt"});
    EXPECT_NE(lookText(forty).find("Model: player_zero"), std::string::npos);
}

// 2000 listed files fill 80 pages and leave no empty cell; a new name is refused with the reason, a listed
// file can still be replaced.
TEST_F(LookNamesScenario, a_full_folder_offers_no_empty_cell) {
    stdfs::create_directories(folder());
    for (int i = 0; i < 2001; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "Look %04d.txt", i);
        std::ofstream(folder() / file, std::ios::binary) << "Vestora look 1\r\nModel: player_one\r\n";
    }
    openMenu();
    openGrid(2);
    press(Key::PreviousPage); // round to the last page
    EXPECT_TRUE(drawn("Looks: Page 81 of 81"));
    expectInsideItsBox(textIndex("Looks: "));
    int empty = 0;
    for (const sim::TextDraw& text : frame().texts) empty += text.text == " ";
    EXPECT_EQ(empty, 0);
    press(Key::Right);
    press(Key::Right);
    press(Key::Right);
    press(Key::Right);
    press(Key::Down);
    press(Key::Down);
    press(Key::Down);
    press(Key::Down); // the last cell
    const std::string last = highlighted();
    typeName("One more");
    EXPECT_EQ(world().notifications,
              std::vector<std::string>{"2000 look files: move some out of VestoraLooks to save more."});
    EXPECT_FALSE(stdfs::exists(folder() / "One more.txt"));
    press(Key::Select); // the same page and cell
    EXPECT_EQ(highlighted(), last);
    typeName(nullptr); // its own name: replaced
    EXPECT_TRUE(world().notifications.empty());
    EXPECT_NE(lookText(last).find("player_zero"), std::string::npos);
    EXPECT_EQ(files().size(), 2001u);
}

// Names longer than a cell end in "..." at a whole letter; the highlighted one shows whole above the grid;
// the header fits its box; a '~' in a name shows, never read as a formatting code.
TEST_F(LookNamesScenario, names_are_shown_as_they_are) {
    const std::string longName = "Beach day with the red hat and the bag";
    const std::string longName2 = "Beach day with the red hat and the dog";
    writeLook(longName, "Vestora look 1\r\nModel: player_one\r\n");
    writeLook(longName2, "Vestora look 1\r\nModel: player_one\r\n");
    writeLook("Red ~r~ look", "Vestora look 1\r\nModel: player_one\r\n");
    openLookCell(3, 0, 2);
    EXPECT_EQ(highlighted(), "Red \xCB\x9Cr\xCB\x9C look");
    EXPECT_FALSE(drawn(longName));
    EXPECT_TRUE(drawn("Beach day wit...")); // both
    for (const char* prefix : {"Looks: ", "Beach day wit", "Red "}) {
        SCOPED_TRACE(prefix);
        expectInsideItsBox(textIndex(prefix));
    }
    press(Key::Up);
    EXPECT_TRUE(drawn(longName2));
    EXPECT_FALSE(drawn(longName));
    expectInsideItsBox(textIndex(longName2));
    press(Key::Up);
    EXPECT_TRUE(drawn(longName));
    EXPECT_FALSE(drawn(longName2));
}

// An add-on the player installed but did not list, worn from a shared look: the skin label is its name from
// the file, and a save writes that name again.
TEST_F(LookNamesScenario, an_unlisted_addon_keeps_its_name) {
    world().installAddonModels();
    writeLook("Ranger", "Vestora look 1\r\nModel: vt_ranger_m_01\r\nTop: 1 0\r\n");
    openLookCell(3, 0, 0);
    press(Key::Select, 12);
    ASSERT_EQ(world().player().model, nameHash("vt_ranger_m_01"));
    EXPECT_TRUE(world().notifications.empty());
    EXPECT_TRUE(drawn("vt_ranger_m_01"));
    press(Key::Back);
    press(Key::Back);
    ASSERT_TRUE(world().playerControl);
    openMenu(); // a new opening reads the ped again
    EXPECT_TRUE(drawn("vt_ranger_m_01"));
    openGrid(2);
    press(Key::NextPage);
    press(Key::Down);
    typeName("Ranger again");
    EXPECT_EQ(lookText("Ranger again").rfind("Vestora look 1\r\nModel: vt_ranger_m_01\r\n", 0), 0u);
}

// Files Notepad saves as "Unicode" (UTF-16 LE), PowerShell's '>' (UTF-16 with its mark), big-endian UTF-16
// and UTF-8 with its mark are looks like any other.
TEST_F(LookNamesScenario, files_in_utf16_and_with_a_mark_load) {
    const std::string text = "Vestora look 1\r\nModel: mp_f_freemode_01\r\nPants: 3 0\r\n";
    const auto utf16 = [&](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (char c : text) {
            const char pair[2] = {bigEndian ? '\0' : c, bigEndian ? c : '\0'};
            bytes.append(pair, 2);
        }
        return bytes;
    };
    writeLook("1 LE", utf16(false));
    writeLook("2 BE", utf16(true));
    writeLook("3 UTF-8 mark", "\xEF\xBB\xBF" + text);
    openLookCell(3, 0, 0);
    for (const char* name : {"1 LE", "2 BE", "3 UTF-8 mark"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(highlighted(), name);
        world().player().drawable[4] = 0;
        press(Key::Select, 12);
        EXPECT_TRUE(world().notifications.empty());
        EXPECT_EQ(world().player().model, nameHash("mp_f_freemode_01"));
        EXPECT_EQ(world().player().drawable[4], 3);
        press(Key::Down);
    }
}

// A file gone since the grid listed it is not there to be damaged.
TEST_F(LookNamesScenario, a_vanished_file_is_not_found) {
    writeLook("Gone soon", "Vestora look 1\r\nModel: player_one\r\n");
    openLookCell(3, 0, 0);
    EXPECT_EQ(highlighted(), "Gone soon");
    stdfs::remove(folder() / "Gone soon.txt");
    press(Key::Select, 12);
    EXPECT_EQ(world().notifications, (std::vector<std::string>{"Look file not found.", "Load failed"}));
    EXPECT_TRUE(drawn("Michael"));
}

} // namespace
