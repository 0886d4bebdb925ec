// A game folder that cannot be written (installed under Program Files, or locked while the game runs): the
// player saves as always, the data go to %APPDATA%\Vestora with one notification, and the next game reads
// them from there.
#include "sim_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace vestora {
namespace {

using test::Key;
namespace stdfs = std::filesystem;

constexpr const char* kMoved = "Vestora saves in %APPDATA%\\Vestora now: the game folder cannot be written.";

std::string bytesOf(const stdfs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SecondFolderScenario : public test::GameTest {
  protected:
    void SetUp() override {}
    void TearDown() override {
        test::GameTest::TearDown();
        std::error_code ec;
        stdfs::remove_all(root, ec);
    }
    // A game in folders that outlive it, so that a second game finds what the first left.
    void startIn(const std::function<void(sim::Game&)>& prepare = nullptr) {
        if (root.empty()) {
            root = stdfs::temp_directory_path() /
                   ("vestora-second-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
            stdfs::remove_all(root);
        }
        sim::GameOptions options = test::pluginOptions();
        options.dataDirectory = root / "Game";
        options.ownDataDirectory = false;
        options.appDataDirectory = root / "AppData";
        start(options, prepare);
    }
    // Saves the look in the slot the Down presses reach, naming it.
    void saveAs(const std::string& name, int downs) {
        game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, name});
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Right, Key::Select});
        for (int i = 0; i < downs; ++i) press(Key::Down);
        press(Key::Select, 10);
        press(Key::Back);
    }
    stdfs::path secondFile() const { return root / "AppData" / "Vestora" / "Vestora.ini"; }
    stdfs::path root;
};

TEST_F(SecondFolderScenario, a_refused_save_lands_in_the_second_folder_and_the_next_game_reads_it) {
    struct Case {
        const char* name;
        std::function<void(sim::Game&)> refuse;
    };
    const Case cases[] = {
        {"the data file read-only",
         [](sim::Game& g) {
             stdfs::permissions(g.dataFile(), stdfs::perms::owner_read | stdfs::perms::others_read);
         }},
        {"every file of the folder refused", [](sim::Game& g) { g.refuseGameFolderWrites(); }},
        {"the data file held open by another program", [](sim::Game& g) { g.holdDataFileOpen(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.reset();
        if (!root.empty()) stdfs::remove_all(root);
        startIn();
        saveAs("Written", 0);
        ASSERT_TRUE(game->world.notifications.empty());
        ASSERT_TRUE(stdfs::is_empty(root / "AppData")) << "a writable game folder leaves %APPDATA% alone";
        const std::string gameFile = game->readDataFile();

        c.refuse(*game);
        saveAs("Moved", 1);
        EXPECT_EQ(game->world.notifications, std::vector<std::string>{kMoved});
        const std::string moved = bytesOf(secondFile());
        EXPECT_NE(moved.find("\r\n<Written>"), std::string::npos) << "every slot comes along";
        EXPECT_NE(moved.find("\r\n<Moved>"), std::string::npos) << "and the change";
        EXPECT_EQ(game->readDataFile(), gameFile) << "the game folder is left as it was";

        // The next game: the second folder's file is the one used, without another word.
        game.reset();
        stdfs::permissions(root / "Game" / "Vestora.ini", stdfs::perms::owner_all);
        startIn();
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Right, Key::Right, Key::Select}); // the Load grid
        EXPECT_TRUE(drawn("Moved"));
        EXPECT_TRUE(drawn("Written"));
        press(Key::Back);
        press(Key::Back);
        saveAs("Again", 2);
        EXPECT_NE(bytesOf(secondFile()).find("\r\n<Again>"), std::string::npos);
        EXPECT_EQ(game->readDataFile(), gameFile);
        EXPECT_TRUE(game->world.notifications.empty());
    }
}

// The notification is one text component, whole, whatever the real folder's path.
TEST_F(SecondFolderScenario, the_message_is_shown_whole) {
    startIn([](sim::Game& g) { g.refuseGameFolderWrites(); });
    game->step(5);
    ASSERT_EQ(game->world.notifications, std::vector<std::string>{kMoved})
        << "the first start made the file there";
    EXPECT_FALSE(stdfs::exists(root / "Game" / "Vestora.ini"));
    EXPECT_TRUE(stdfs::exists(secondFile()));
}

} // namespace
} // namespace vestora
