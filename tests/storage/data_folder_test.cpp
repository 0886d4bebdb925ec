// Where the data lives: the game folder while it can be written; once Windows refuses a write there, the
// whole of it in %APPDATA%\Vestora, read from there from then on, and nothing in the game folder changed.
#include "storage/data_folder.h"

#include "common/name_hash.h"
#include "host/posix/test_folders.h"
#include "look/addon_peds.h"
#include "storage/look_files.h"
#include "storage/look_format.h"
#include "storage/save_slots.h"
#include "storage/settings.h"
#include "storage/storage_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vestora;
using vestora::test::StorageTest;
namespace stdfs = std::filesystem;

// Reads the whole file as raw bytes, so CR LF endings are compared as written. A file that cannot
// be opened yields an empty string, so a check on a missing file fails on its contents rather than
// throwing.
std::string bytesOf(const stdfs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Lists every file and folder below the given one as a path relative to it, with forward slashes.
// The list is sorted, so two listings taken at different times compare equal whatever order the
// walk used. The error_code overload makes a missing folder give an empty list instead of
// throwing, which the empty %APPDATA% check relies on.
std::vector<std::string> namesIn(const stdfs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : stdfs::recursive_directory_iterator(folder, ec))
        names.push_back(stdfs::relative(entry.path(), folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every test starts from a game folder holding a default data file, slot 0 saved as "Before" and
// one hand-made look file. It keeps a snapshot of that folder to show later that nothing in it
// changed.
class DataFolderTest : public StorageTest {
  protected:
    void SetUp() override {
        // true starts the game with an %APPDATA% folder; the case at the end of the second-folder
        // test uses false for a game without one.
        startGame(true);
        writeDefaultDataFile();
        ASSERT_TRUE(saveSlot(0, "Before", test::sampleLook(test::kMichael)));
        stdfs::create_directories(game->dataDirectory() / kLookFolder);
        // The file is written directly rather than through the plug-in, so a move must also carry
        // look files it did not make itself. Its text is checked byte for byte in the second
        // folder.
        std::ofstream(game->dataDirectory() / kLookFolder / "Old.txt", std::ios::binary) << "an old look";
        // The snapshot is taken after every setup write, so it holds the state right before a
        // refusal is applied.
        gameFiles = namesIn(game->dataDirectory());
        gameFile = game->readDataFile();
    }
    // The folder inside %APPDATA% that the data move to; it need not exist yet.
    stdfs::path second() const { return game->appDataDirectory() / kSecondFolderName; }
    // Nothing in the game folder changed, and nothing was left beside its files.
    void expectGameFolderAsItWas() {
        EXPECT_EQ(game->readDataFile(), gameFile);
        EXPECT_EQ(namesIn(game->dataDirectory()), gameFiles);
    }
    std::vector<std::string> gameFiles;
    std::string gameFile;
};

// One way of making a write to the game folder fail. Its name is shown through SCOPED_TRACE, so a
// failure tells which way it was.
struct Refusal {
    const char* name;
    std::function<void(sim::Game&)> apply;
};
const Refusal kRefusals[] = {
    {"the data file read-only",
     [](sim::Game& g) {
         // Only read bits stay set, so writing the data file fails while the folder's own
         // permissions are left as they were. The main test puts owner_all back before its
         // simulated next start.
         stdfs::permissions(g.dataFile(), stdfs::perms::owner_read | stdfs::perms::others_read);
     }},
    {"every file of the folder refused", [](sim::Game& g) { g.refuseGameFolderWrites(); }},
    {"the data file held open by another program", [](sim::Game& g) { g.holdDataFileOpen(); }},
};

// With nothing refused, neither a slot save nor a look file reaches %APPDATA%, and no message is
// shown.
TEST_F(DataFolderTest, a_writable_game_folder_puts_nothing_in_appdata) {
    ASSERT_TRUE(saveSlot(1, "After", test::otherLook()));
    ASSERT_TRUE(writeLookFile("New", test::otherLook(), AddonPedList{}));
    EXPECT_TRUE(namesIn(game->appDataDirectory()).empty());
    EXPECT_TRUE(notifications().empty());
    EXPECT_FALSE(dataInSecondFolder());
}

TEST_F(DataFolderTest, a_refused_save_moves_the_whole_data_file_and_tells_the_player_once) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        // SetUp is called again at the head of each pass, so each refusal is applied to a newly
        // started game with its own snapshot.
        SetUp();
        r.apply(*game);
        ASSERT_TRUE(saveSlot(1, "After", test::otherLook()));
        EXPECT_EQ(notifications(), std::vector<std::string>{kMovedMessage});
        EXPECT_TRUE(dataInSecondFolder());
        const std::string moved = bytesOf(second() / "Vestora.ini");
        EXPECT_EQ(lineAt(moved, 0), lineAt(gameFile, 0));
        EXPECT_EQ(lineAt(moved, 1), lineAt(gameFile, 1));
        EXPECT_EQ(lineAt(moved, 2), lineAt(gameFile, 2)) << "every slot comes along";
        // The moved file is the old file with the save applied, not the save alone written into a
        // fresh file.
        EXPECT_EQ(lineAt(moved, 3), writeEntry("After", test::otherLook())) << "and the change";
        for (int line = 4; line < kDataFileLines; ++line) EXPECT_EQ(lineAt(moved, line), "");
        // The look files come along too; new ones are saved there.
        EXPECT_EQ(bytesOf(second() / kLookFolder / "Old.txt"), "an old look");
        ASSERT_TRUE(writeLookFile("New", test::otherLook(), AddonPedList{}));
        EXPECT_TRUE(stdfs::exists(second() / kLookFolder / "New.txt"));
        // Later saves go there without another word.
        ASSERT_TRUE(saveSlot(2, "Later", test::otherLook()));
        EXPECT_EQ(notifications().size(), 1u);
        expectGameFolderAsItWas();

        // The next start reads the second folder, even with the game folder writable again.
        game->world.notifications.clear();
        vestora::fs::platform::clearRefusalsForTest();
        stdfs::permissions(game->dataFile(), stdfs::perms::owner_all);
        useGameFolderForTest();
        chooseDataFolder();
        EXPECT_TRUE(dataInSecondFolder());
        // Both saves made after the move are read back from the moved file.
        SaveNameList names{};
        readSaveNames(names);
        EXPECT_STREQ(names[1].data(), "After");
        EXPECT_STREQ(names[2].data(), "Later");
        LookFileList list;
        listLookFiles(list);
        // Old.txt exists in both folders but is counted once, so the listing does not add the game
        // folder's copy; names come sorted, New before Old.
        ASSERT_EQ(list.count, 2);
        EXPECT_STREQ(list[0], "New");
        EXPECT_STREQ(list[1], "Old");
        // Choosing the folder again is silent; the message came only with the move.
        EXPECT_TRUE(notifications().empty());
    }
}

// A refused look-file write moves the data as well. With no slot changed, the moved data file is
// byte for byte the game folder's.
TEST_F(DataFolderTest, a_refused_look_file_moves_the_data_too) {
    game->refuseGameFolderWrites();
    ASSERT_TRUE(writeLookFile("New", test::otherLook(), AddonPedList{}));
    EXPECT_EQ(notifications(), std::vector<std::string>{kMovedMessage});
    EXPECT_TRUE(stdfs::exists(second() / kLookFolder / "New.txt"));
    EXPECT_EQ(bytesOf(second() / "Vestora.ini"), gameFile);
    expectGameFolderAsItWas();
}

// A write the second folder refuses too is reported as always, and the data stay where they were.
TEST_F(DataFolderTest, a_second_folder_that_cannot_be_written_loses_nothing) {
    // Two ways to make the second folder unusable: a plain file standing where the folder would be
    // created, and %APPDATA% itself refused.
    const std::function<void(sim::Game&)> secondFails[] = {
        [](sim::Game& g) { std::ofstream(g.appDataDirectory() / kSecondFolderName) << "a file, no folder"; },
        [](sim::Game& g) { vestora::fs::platform::refuseFolderForTest(g.appDataDirectory().string()); },
    };
    for (const auto& secondFail : secondFails) {
        SetUp();
        secondFail(*game);
        game->refuseGameFolderWrites();
        // The message is the plain write message, not kMovedMessage, and no Vestora.ini is left in
        // the second folder.
        EXPECT_FALSE(saveSlot(1, "After", test::otherLook()));
        EXPECT_EQ(notifications(), std::vector<std::string>{"Could not write data file."});
        EXPECT_FALSE(dataInSecondFolder());
        EXPECT_FALSE(stdfs::exists(second() / "Vestora.ini"));
        expectGameFolderAsItWas();
    }
    // With no %APPDATA% at all.
    startGame(false);
    writeDefaultDataFile();
    // The bytes are taken before the refusal, so the last check shows the failed save changed
    // nothing.
    const std::string before = game->readDataFile();
    game->refuseGameFolderWrites();
    EXPECT_FALSE(saveSlot(1, "After", test::otherLook()));
    EXPECT_EQ(notifications(), std::vector<std::string>{"Could not write data file."});
    EXPECT_EQ(game->readDataFile(), before);
}

// A first start in a folder that cannot be written: the new data file goes to the second folder.
TEST_F(DataFolderTest, a_first_start_in_a_refused_folder_makes_the_data_file_there) {
    startGame(true);
    game->refuseGameFolderWrites();
    std::int32_t hotkey = 0;
    EXPECT_EQ(readSettings(hotkey), 0);
    EXPECT_EQ(notifications(), std::vector<std::string>{kMovedMessage});
    EXPECT_FALSE(stdfs::exists(game->dataFile()));
    EXPECT_EQ(lineAt(bytesOf(second() / "Vestora.ini"), 1), "Hotkey: 119");
}

TEST_F(DataFolderTest, the_addon_list_is_read_from_the_game_folder_else_from_the_second) {
    game->world.installAddonModels();
    stdfs::create_directories(second());
    // Lines end in CR LF and start with a model name; here only the second folder has the file, so
    // it is the one read.
    std::ofstream(second() / kAddonFileName, std::ios::binary) << "vt_wolf_01 Second Wolf\r\n";
    AddonPedList list;
    readAddonPeds(list);
    ASSERT_EQ(list.count, 1);
    // The entry keeps the nameHash of the model name, not its text.
    EXPECT_EQ(list[0].model, nameHash("vt_wolf_01"));
    // Once a file exists in the game folder, it wins over the second folder's on the next read.
    std::ofstream(game->dataDirectory() / kAddonFileName, std::ios::binary) << "vt_ranger_m_01 Ranger\r\n";
    readAddonPeds(list);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list[0].model, nameHash("vt_ranger_m_01"));
}

} // namespace
