// Saving and loading looks through the menu, and the conversion of older data files at the first opening.
#include "sim_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vestora::test;

const std::string kDefaultFile = [] {
    std::string text = "Vestora.ini v2.1\r\nHotkey: 119\r\n";
    for (int i = 0; i < 25; ++i) text += "\r\n";
    return text;
}();

std::string lineOf(const std::string& text, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// What a player sees of the ped's look and carries.
struct Look {
    std::uint32_t model;
    std::array<int, 3> shape, skin;
    float shapeMix, skinMix;
    std::array<float, 20> features;
    int hairColour, highlightColour, eyeColour;
    std::vector<int> overlays;
    std::array<int, 12> drawable, texture;
    std::array<int, 10> propDrawable;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> decorations;
    std::vector<std::uint32_t> weapons;
    std::uint32_t currentWeapon;
};

Look lookOf(const sim::Ped& ped) {
    Look look{ped.model,
              ped.headBlend.shape,
              ped.headBlend.skin,
              ped.headBlend.shapeMix,
              ped.headBlend.skinMix,
              ped.faceFeatures,
              ped.hairColour,
              ped.highlightColour,
              ped.eyeColour,
              {},
              ped.drawable,
              ped.texture,
              ped.propDrawable,
              ped.decorations,
              {},
              ped.currentWeapon};
    for (const sim::HeadOverlay& overlay : ped.overlays) {
        look.overlays.push_back(overlay.value);
        look.overlays.push_back(static_cast<int>(overlay.opacity * 20.0f + 0.5f));
        look.overlays.push_back(overlay.colour);
    }
    for (const auto& [weapon, state] : ped.weapons) look.weapons.push_back(weapon);
    return look;
}

void expectSameLook(const Look& got, const Look& want) {
    EXPECT_EQ(got.model, want.model);
    EXPECT_EQ(got.shape, want.shape);
    EXPECT_EQ(got.skin, want.skin);
    EXPECT_EQ(got.shapeMix, want.shapeMix);
    EXPECT_EQ(got.skinMix, want.skinMix);
    EXPECT_EQ(got.features, want.features);
    EXPECT_EQ(got.hairColour, want.hairColour);
    EXPECT_EQ(got.highlightColour, want.highlightColour);
    EXPECT_EQ(got.eyeColour, want.eyeColour);
    EXPECT_EQ(got.overlays, want.overlays);
    EXPECT_EQ(got.drawable, want.drawable);
    EXPECT_EQ(got.texture, want.texture);
    EXPECT_EQ(got.propDrawable, want.propDrawable);
    EXPECT_EQ(got.decorations, want.decorations);
    EXPECT_EQ(got.weapons, want.weapons);
    EXPECT_EQ(got.currentWeapon, want.currentWeapon);
}

class SaveLoadScenario : public GameTest {
  protected:
    void SetUp() override {}
    void openGrid(int mainBarItem) {
        openMenu();
        for (int i = 0; i < mainBarItem; ++i) press(Key::Right);
        press(Key::Select);
    }
    sim::World& world() { return game->world; }
};

TEST_F(SaveLoadScenario, save_with_the_keyboard_confirmed_then_cancelled) {
    start();
    world().keyboardScripts.push_back({4, sim::KeyboardOutcome::Confirm, "Beach Day"});
    openGrid(2);
    press(Key::Right); // slot 5
    press(Key::Select, 10);
    EXPECT_EQ(world().keyboardTitle, "Save Name");
    EXPECT_EQ(world().keyboardInitial, "Enter a name.");
    EXPECT_EQ(world().keyboardMaxLength, 64);
    const std::string file = game->readDataFile();
    EXPECT_EQ(lineOf(file, 7).rfind("<Beach Day>225514697 ", 0), 0u) << lineOf(file, 7);
    EXPECT_TRUE(world().notifications.empty());
    press(Key::Select); // back on the main bar: the grid shows the new name
    EXPECT_TRUE(drawn("Beach Day"));

    world().keyboardScripts.push_back({2, sim::KeyboardOutcome::Cancel, "ignored"});
    press(Key::Select, 10);
    EXPECT_EQ(world().notifications, std::vector<std::string>{"Save failed."});
    EXPECT_EQ(game->readDataFile(), file);
    EXPECT_FALSE(drawn("Beach Day")); // on the main bar again
}

// A long name of letters that take more than a byte: the file keeps it whole, and the grid shows as much of
// it as a name's room holds, ending at a whole letter.
TEST_F(SaveLoadScenario, a_long_name_is_shown_whole_letters_only) {
    const auto times = [](int n, const std::string& letter) {
        std::string out;
        for (int i = 0; i < n; ++i) out += letter;
        return out;
    };
    struct Case {
        const char* what;
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"45 letters of two bytes", times(45, "\xC3\xA9"), times(39, "\xC3\xA9")},
        {"30 of three", times(30, "\xE2\x82\xAC"), times(26, "\xE2\x82\xAC")},
        {"21 of four", times(21, "\xF0\x9F\x90\xBA"), times(19, "\xF0\x9F\x90\xBA")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, c.name});
        openGrid(2);
        press(Key::Select, 10); // slot 0
        EXPECT_EQ(lineOf(game->readDataFile(), 2).rfind("<" + c.name + ">", 0), 0u)
            << "the file keeps it whole";
        press(Key::Select); // the grid again
        EXPECT_TRUE(drawn(c.shown));
        EXPECT_TRUE(world().notifications.empty());
    }
}

TEST_F(SaveLoadScenario, a_keyboard_that_fails_ends_the_save_at_once) {
    start();
    world().keyboardScripts.push_back({2, sim::KeyboardOutcome::Fail, "lost"});
    world().keyboardScripts.push_back({2, sim::KeyboardOutcome::Confirm, "Asked again"});
    openGrid(2);
    press(Key::Select, 10);
    EXPECT_EQ(world().keyboardDisplays, 1) << "not asked again";
    EXPECT_EQ(world().notifications, std::vector<std::string>{"Save failed."});
    EXPECT_EQ(game->readDataFile(), kDefaultFile);
}

// With nowhere to move the data to (the system names no %APPDATA%).
TEST_F(SaveLoadScenario, a_save_onto_a_read_only_file_fails_and_keeps_it) {
    sim::GameOptions options = pluginOptions();
    options.appData = false;
    start(options);
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::others_read;
    std::filesystem::permissions(game->dataFile(), readOnly);
    world().keyboardScripts.push_back({2, sim::KeyboardOutcome::Confirm, "Protected"});
    openGrid(2);
    press(Key::Select, 10);
    EXPECT_EQ(world().notifications,
              (std::vector<std::string>{"Could not write data file.", "Save failed."}));
    EXPECT_EQ(game->readDataFile(), kDefaultFile);
    EXPECT_EQ(std::filesystem::status(game->dataFile()).permissions(), readOnly);
}

TEST_F(SaveLoadScenario, loading_an_empty_or_damaged_slot_changes_nothing) {
    start();
    game->writeDataFile(kDefaultFile.substr(0, 31) + "\r\n<Bad>225514697 1 x\r\n");
    const int changes = world().modelChanges;
    openGrid(3);
    press(Key::Select, 4); // slot 0: empty
    press(Key::Down);
    press(Key::Select, 4); // slot 1: damaged
    EXPECT_EQ(world().notifications, (std::vector<std::string>{"Damaged data file.", "Load failed",
                                                               "Damaged data file.", "Load failed"}));
    EXPECT_EQ(world().modelChanges, changes);
    EXPECT_TRUE(drawn("Michael")); // the skin label stays
}

TEST_F(SaveLoadScenario, a_freemode_look_comes_back_on_an_animal) {
    start(pluginOptions("mp_f_freemode_01"));
    sim::Ped& ped = world().player();
    ped.headBlend.shape = ped.headBlend.skin = {25, 3, 0};
    ped.headBlend.shapeMix = ped.headBlend.skinMix = 0.25f;
    ped.overlays[1].value = 2;
    if (world().drawableCount(ped.model, 4) > 1) ped.drawable[4] = 1;
    const std::uint32_t pistol = world().modelHash("WEAPON_PISTOL");
    world().giveWeapon(ped, world().modelHash("WEAPON_KNIFE"), -1);
    world().giveWeapon(ped, pistol, 50);
    ped.currentWeapon = pistol;

    openMenu();
    press(Key::Right);  // "Pick Skin"
    press(Key::Select); // page 1
    pressKeys(*game, {Key::Down, Key::Down, Key::Down});
    press(Key::Select, 8); // Freemode Female again: the look is kept
    pressKeys(*game,
              {Key::Down, Key::Down, Key::Down, Key::Down, Key::Select, Key::Right, Key::Up}); // a tattoo
    pressKeys(*game, {Key::Left, Key::Left, Key::Back, Key::Back, Key::Right, Key::Select});   // grid
    world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Freemode look"});
    press(Key::Select, 10);
    const Look saved = lookOf(world().player());
    ASSERT_FALSE(saved.decorations.empty());
    ASSERT_EQ(saved.currentWeapon, pistol);

    // Loaded on the same model, the look is what was saved, as far as the game lets it be read back.
    pressKeys(*game, {Key::Right, Key::Select});
    press(Key::Select, 12);
    const Look reference = lookOf(world().player());
    EXPECT_EQ(reference.model, saved.model);
    EXPECT_EQ(reference.shape, saved.shape);
    EXPECT_EQ(reference.skin, saved.skin);
    EXPECT_EQ(reference.shapeMix, saved.shapeMix);
    EXPECT_EQ(reference.drawable, saved.drawable);
    EXPECT_EQ(reference.texture, saved.texture);
    EXPECT_EQ(reference.decorations, saved.decorations);
    EXPECT_EQ(reference.overlays[3], 2);
    EXPECT_EQ(reference.weapons, saved.weapons);
    EXPECT_EQ(reference.currentWeapon, pistol);

    pressKeys(*game,
              {Key::Back, Key::Left, Key::Left, Key::Select, Key::Left, Key::Left}); // the animal pages
    press(Key::Select, 12);
    ASSERT_FALSE(world().player().human);
    pressKeys(*game, {Key::Back, Key::Back, Key::Right, Key::Right, Key::Select}); // "Load" grid
    EXPECT_TRUE(drawn("Freemode look"));
    press(Key::Select, 12);

    ASSERT_TRUE(world().player().human);
    expectSameLook(lookOf(world().player()), reference);
    EXPECT_TRUE(drawn("Freemode Female"));
    EXPECT_TRUE(world().notifications.empty());
}

// Start-up and a menu opening leave the data file as it was: one the plug-in cannot read is not its to
// replace, and a big one is read by its first lines only.
TEST_F(SaveLoadScenario, start_up_leaves_the_data_file_as_it_was) {
    namespace fs = std::filesystem;
    // Past its first lines the file may hold anything, however much.
    const std::string bigTail = [] {
        std::string text = "Vestora.ini v2.1\r\nHotkey: 120\r\n";
        for (int i = 0; i < 25; ++i) text += "\r\n";
        return text + std::string(5u << 20, 'x') + "\r\n";
    }();
    // Its first line alone is larger than the plug-in ever reads: not a file of ours.
    const std::string hugeHeader = "Vestora.ini v2.1 " + std::string(33u << 20, 'x');
    const auto writes = [](const std::string& bytes) {
        return [&bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
    };
    const auto holds = [](const std::string& bytes) {
        return [&bytes](const fs::path& file) {
            std::ifstream in(file, std::ios::binary);
            EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == bytes) << "the bytes changed";
        };
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::function<void(const fs::path&)> expectKept;
        int hotkey; // that opens the menu
    };
    const Case cases[] = {
        {"a link that points at itself",
         [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
         [](const fs::path& file) {
             ASSERT_TRUE(fs::is_symlink(file));
             EXPECT_EQ(fs::read_symlink(file), file.filename());
         },
         kF8},
        {"a link to a folder",
         [](const fs::path& file) {
             fs::create_directory(file.parent_path() / "Looks");
             fs::create_directory_symlink("Looks", file);
         },
         [](const fs::path& file) {
             EXPECT_TRUE(fs::is_symlink(file));
             EXPECT_TRUE(fs::is_empty(file.parent_path() / "Looks"));
         },
         kF8},
        {"a folder",
         [](const fs::path& file) {
             fs::create_directory(file);
             std::ofstream(file / "kept.txt") << "kept";
         },
         [](const fs::path& file) {
             EXPECT_TRUE(fs::is_directory(file));
             EXPECT_TRUE(fs::exists(file / "kept.txt"));
         },
         kF8},
        {"a first line of 33 MiB", writes(hugeHeader), holds(hugeHeader), kF8},
        {"5 MiB after the first lines, which set F9", writes(bigTail), holds(bigTail), kF9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(pluginOptions(), [&](sim::Game& g) { c.make(g.dataFile()); });
        const fs::path file = game->dataFile();
        game->step(10);
        c.expectKept(file);
        tapHotkey(*game, c.hotkey);
        EXPECT_TRUE(drawn("Vestora v2.1"));
        press(Key::Back);
        c.expectKept(file);
        EXPECT_FALSE(fs::exists(file.parent_path() / "Vestora.ini.tmp"));
        EXPECT_TRUE(game->world.playerControl);
    }
}

// Starts the plug-in on a data folder that already holds a file.
class ConversionScenario : public GameTest {
  protected:
    void SetUp() override {}
    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    void startWith(const std::string& bytes) {
        folder = std::filesystem::temp_directory_path() /
                 ("vestora-conversion-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Vestora.ini", std::ios::binary) << bytes;
        sim::GameOptions options = pluginOptions();
        options.dataDirectory = folder;
        options.ownDataDirectory = false;
        // A file that cannot be written stays where it is: nowhere to move the data to.
        options.appData = false;
        start(options);
    }
    std::string backup() const {
        std::ifstream in(folder / "Vestora.ini.bak", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path folder;
};

TEST_F(ConversionScenario, files_are_converted_at_the_first_opening_and_kept) {
    struct Case {
        std::string original;
        std::string firstEntry; // slot 0 after the conversion
    };
    const std::string v20Entry = "<Old v2.0>225514697 0 0 ";
    const Case cases[] = {
        {"Vestora.ini v2.0\r\nHotkey: 120\r\n" + v20Entry + "\r\n", v20Entry},
        {"Vestora.ini v1.2\r\nHotkey: 120\r\nOldest 12345 1", "<Oldest>2602752943 1 "},
    };
    for (const Case& c : cases) {
        startWith(c.original);
        EXPECT_EQ(game->readDataFile(), c.original); // nothing happens before the menu opens
        openMenu();
        EXPECT_EQ(game->world.notifications,
                  std::vector<std::string>{"Vestora found an old save file, converting."});
        const std::string converted = game->readDataFile();
        EXPECT_EQ(lineOf(converted, 0), "Vestora.ini v2.1");
        EXPECT_EQ(lineOf(converted, 1), "Hotkey: 119");
        EXPECT_EQ(lineOf(converted, 2).rfind(c.firstEntry, 0), 0u) << lineOf(converted, 2);
        EXPECT_EQ(backup(), c.original);
        press(Key::Back);
        openMenu(); // once only
        EXPECT_EQ(game->world.notifications.size(), 1u);
        EXPECT_EQ(game->readDataFile(), converted);
        game.reset();
        std::filesystem::remove_all(folder);
    }
}

TEST_F(ConversionScenario, an_old_file_that_cannot_be_converted_waits_untouched) {
    const std::string original = "Vestora.ini v1.2\r\nHotkey: 120\r\nOldest 12345 1";
    startWith(original);
    std::filesystem::permissions(folder / "Vestora.ini", std::filesystem::perms::owner_read);
    openMenu();
    EXPECT_EQ(game->world.notifications,
              (std::vector<std::string>{"Vestora found an old save file, converting.",
                                        "Could not write data file."}));
    // A save would put a current entry into the old file: it is refused, the file stays as it is.
    game->world.notifications.clear();
    game->world.keyboardScripts.push_back({2, sim::KeyboardOutcome::Confirm, "Too early"});
    pressKeys(*game, {Key::Right, Key::Right, Key::Select});
    press(Key::Select, 10);
    EXPECT_EQ(game->world.notifications,
              (std::vector<std::string>{"Could not write data file.", "Save failed."}));
    EXPECT_EQ(game->readDataFile(), original);
    press(Key::Back);
    EXPECT_TRUE(game->world.playerControl);

    // Once the file can be written, the next opening converts it.
    std::filesystem::permissions(folder / "Vestora.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    game->world.notifications.clear();
    game->step(15);
    openMenu();
    EXPECT_EQ(game->world.notifications,
              std::vector<std::string>{"Vestora found an old save file, converting."});
    EXPECT_EQ(lineOf(game->readDataFile(), 2).rfind("<Oldest>2602752943 1 ", 0), 0u);
}

// A file that cannot be replaced is tried again at every opening; its original is backed up once.
TEST_F(ConversionScenario, an_original_is_backed_up_once_however_often_the_conversion_is_tried) {
    const std::string original = "Vestora.ini v1.2\r\nHotkey: 120\r\nOldest 12345 1";
    const std::string edited = "Vestora.ini v1.2\r\nHotkey: 120\r\nEdited 12345 2";
    const auto readOnly = std::filesystem::perms::owner_read;
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto openAndClose = [&](int times) {
        for (int i = 0; i < times; ++i) {
            openMenu();
            press(Key::Back);
            game->step(15);
        }
    };
    startWith(original);
    std::filesystem::permissions(folder / "Vestora.ini", readOnly);
    openAndClose(3);
    EXPECT_EQ(files(), (std::vector<std::string>{"Vestora.ini", "Vestora.ini.bak"}));
    EXPECT_EQ(backup(), original);
    EXPECT_EQ(game->readDataFile(), original);

    // Other bytes are another original: kept beside the first, once.
    std::filesystem::permissions(folder / "Vestora.ini", std::filesystem::perms::owner_all);
    std::ofstream(folder / "Vestora.ini", std::ios::binary) << edited;
    std::filesystem::permissions(folder / "Vestora.ini", readOnly);
    openAndClose(2);
    EXPECT_EQ(files(), (std::vector<std::string>{"Vestora.ini", "Vestora.ini.1.bak", "Vestora.ini.bak"}));
    std::ifstream in(folder / "Vestora.ini.1.bak", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), edited);

    // Once it can be replaced, the conversion goes through without another copy.
    std::filesystem::permissions(folder / "Vestora.ini", std::filesystem::perms::owner_all);
    openAndClose(1);
    EXPECT_EQ(lineOf(game->readDataFile(), 2).rfind("<Edited>2602752943 2 ", 0), 0u);
    EXPECT_EQ(files().size(), 3u);
}

// A backup is "the same" only when it holds every byte of the original: an earlier backup that equals the
// original in its first 8 KB, or holds only the start of it, does not keep it, and the original gets its own.
TEST_F(ConversionScenario, an_original_that_differs_from_a_backup_late_or_in_length_is_kept_too) {
    std::string original = "Vestora.ini v1.2\r\nHotkey: 120\r\nOldest 12345 1\r\n";
    for (int i = 1; i < 25; ++i) original += "\r\n";
    for (int i = 0; i < 800; ++i) original += "# notes past the lines the plug-in reads\r\n";
    ASSERT_GT(original.size(), 3u * 8192);
    std::string changedLate = original;
    changedLate[8192 + 1000] = '!';
    struct Case {
        const char* what;
        std::string backup;
    };
    const Case cases[] = {
        {"the same first 8 KB, a byte differs after", changedLate},
        {"the original's first 8 KB alone", original.substr(0, 8192)},
        {"all of the original but its last byte", original.substr(0, original.size() - 1)},
        {"the original and a byte more", original + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(original);
        std::ofstream(folder / "Vestora.ini.bak", std::ios::binary) << c.backup;
        openMenu();
        EXPECT_EQ(backup(), c.backup) << "an earlier backup is never replaced";
        std::ifstream in(folder / "Vestora.ini.1.bak", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
        EXPECT_EQ(lineOf(game->readDataFile(), 2).rfind("<Oldest>2602752943 1 ", 0), 0u);
        game.reset();
        std::filesystem::remove_all(folder);
    }
}

// The hotkey does nothing for a player lying dead or being arrested: the menu would close at once for the
// switch back, so nothing of an opening happens, not the player's control, not the conversion of an old file,
// not its backup. Up again, the hotkey opens the menu as ever.
TEST_F(ConversionScenario, the_hotkey_does_nothing_while_the_player_is_down) {
    constexpr std::uint64_t kSetPlayerControl = 0x8D32347D6D4C40A2;
    const std::string original = "Vestora.ini v1.2\r\nHotkey: 120\r\nOldest 12345 1";
    for (const bool arrest : {false, true}) {
        SCOPED_TRACE(arrest ? "being arrested" : "dead");
        startWith(original);
        sim::World& world = game->world;
        if (arrest)
            world.arrestPlayer();
        else
            world.killPlayer();
        game->step();
        const std::uint64_t controls = world.callCounts[kSetPlayerControl];
        tapHotkey(*game);
        game->step(5);
        EXPECT_EQ(world.callCounts[kSetPlayerControl], controls) << "the player's control is not touched";
        EXPECT_EQ(game->readDataFile(), original) << "not converted";
        EXPECT_FALSE(std::filesystem::exists(folder / "Vestora.ini.bak")) << "not backed up";
        EXPECT_TRUE(world.notifications.empty());
        EXPECT_FALSE(drawn("Vestora v2.1"));

        game->step(world.respawnFrames + world.arrestFrames);
        openMenu();
        EXPECT_TRUE(drawn("Vestora v2.1"));
        EXPECT_EQ(backup(), original);
        game.reset();
        std::filesystem::remove_all(folder);
    }
}

} // namespace
