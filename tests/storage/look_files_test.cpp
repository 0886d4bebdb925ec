// The look files in their folder: listed by name, saved whole or not at all, read within their size, and
// never outside the folder whatever name is typed.
#include "storage/look_files.h"

#include "common/name_hash.h"
#include "host/file_system.h"
#include "storage/look_format.h"
#include "storage/storage_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vestora;
using vestora::test::StorageTest;
namespace stdfs = std::filesystem;

class LookFilesTest : public StorageTest {
  protected:
    stdfs::path folder() const { return game->dataDirectory() / kLookFolder; }
    void writeLookFile(const std::string& name, const std::string& bytes) const {
        stdfs::create_directories(folder());
        std::ofstream(folder() / name, std::ios::binary) << bytes;
    }
    std::string lookFileBytes(const std::string& name) const {
        std::ifstream in(folder() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> listed() {
        listLookFiles(list);
        std::vector<std::string> names;
        for (int i = 0; i < list.count; ++i) names.push_back(list[i]);
        return names;
    }
    std::vector<std::string> folderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : stdfs::directory_iterator(folder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    Appearance look(const char* model) const {
        Appearance a = lookDefaults(nameHash(model));
        a.drawables[11] = 7;
        return a;
    }
    // A save into an empty cell of the grid, typed as the name, the folder listed as a grid lists it.
    bool saveLookFile(std::string_view typed, const Appearance& a, const AddonPedList& addons) const {
        LookFileList files;
        listLookFiles(files);
        return saveLookInCell(typed, nullptr, files, a, addons).outcome == LookSave::Outcome::Saved;
    }
    LookFileList list;
};

TEST_F(LookFilesTest, files_are_listed_by_name_case_ignored) {
    EXPECT_TRUE(listed().empty()); // no folder: nothing, and no folder made
    EXPECT_FALSE(stdfs::exists(folder()));
    const std::string cafe = "Caf\xC3\xA9";
    const std::string night = "\xE5\xA4\x9C";
    for (const std::string& name :
         {std::string("zebra"), std::string("Beach Day"), cafe, night, std::string("apple")})
        ASSERT_TRUE(saveLookFile(name, look("player_zero"), AddonPedList{})) << name;
    writeLookFile("Apple.txt", "Vestora look 1\r\nModel: player_one\r\n"); // two files only off Windows
    writeLookFile("Upper.TXT", "Vestora look 1\r\nModel: player_one\r\n");
    for (const char* other :
         {"notes.md", "x.txt.tmp", ".txt", "Vestora.ini", "bad\xFF.txt", "line\nbreak.txt", "COM1.txt",
          "nul.old.txt", "Con .txt"}) // devices on Windows: a read could hang on a port
        writeLookFile(other, "x");
    stdfs::create_directories(folder() / "folder.txt");
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"Apple", "apple", "Beach Day", cafe, "Upper", "zebra", night}));
    EXPECT_TRUE(notifications().empty());
    EXPECT_TRUE(game->world.callCounts.empty()); // the file work asks nothing of the game

    // The same list again takes no new room.
    const LookFileList::Room* room = list.room.get();
    stdfs::remove(folder() / "zebra.txt");
    EXPECT_EQ(listed().size(), 6u) << ::testing::PrintToString(listed());
    EXPECT_EQ(list.room.get(), room);
}

TEST_F(LookFilesTest, at_most_2000_files_are_listed) {
    stdfs::create_directories(folder());
    for (int i = 0; i < kMaxLookFiles + 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Look %04d.txt", (i * 7919) % (kMaxLookFiles + 5));
        std::ofstream(folder() / name) << "Vestora look 1\r\nModel: player_zero\r\n";
    }
    const std::vector<std::string> names = listed();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kMaxLookFiles));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    Appearance a;
    EXPECT_TRUE(loadLookFile(names.back(), a));
}

// A failed write leaves the file as it was, whichever step fails, and nothing beside it.
TEST_F(LookFilesTest, a_write_that_fails_keeps_the_old_file) {
    ASSERT_TRUE(saveLookFile("Keep", look("player_zero"), AddonPedList{}));
    const std::string old = lookFileBytes("Keep.txt");
    const std::string path = lookFilePath("Keep");
    for (fs::FailStep step :
         {fs::FailStep::Open, fs::FailStep::Write, fs::FailStep::Flush, fs::FailStep::Replace}) {
        fs::failStepForTest(step, path.c_str());
        EXPECT_FALSE(saveLookFile("Keep", look("player_one"), AddonPedList{})) << static_cast<int>(step);
        fs::failStepForTest(fs::FailStep::None);
        EXPECT_EQ(lookFileBytes("Keep.txt"), old) << static_cast<int>(step);
        EXPECT_EQ(folderFiles(), std::vector<std::string>{"Keep.txt"}) << static_cast<int>(step);
    }
    // A read-only file is not replaced; a name the folder has as a file cannot be made a folder.
    stdfs::permissions(folder() / "Keep.txt", stdfs::perms::owner_read);
    EXPECT_FALSE(saveLookFile("Keep", look("player_one"), AddonPedList{}));
    EXPECT_EQ(lookFileBytes("Keep.txt"), old);
    stdfs::remove_all(folder());
    std::ofstream(game->dataDirectory() / kLookFolder) << "not a folder";
    EXPECT_FALSE(saveLookFile("Keep", look("player_one"), AddonPedList{}));
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(notifications().empty()); // the grid says "Save failed."

    stdfs::remove(game->dataDirectory() / kLookFolder);
    ASSERT_TRUE(saveLookFile("Keep", look("player_one"), AddonPedList{}));
    Appearance a;
    ASSERT_TRUE(loadLookFile("Keep", a));
    EXPECT_EQ(a.model, nameHash("player_one"));
}

// Whatever is typed, the file is made in the folder, under a name Windows can have, and nothing else changes.
TEST_F(LookFilesTest, typed_names_never_leave_the_folder) {
    const char* typed[] = {"..\\..\\x", "../../x",         "C:\\x",         "\\\\server\\x",
                           "a/b",       "/etc/passwd",     "CON",           "nul.txt",
                           "x:stream",  "..\\Vestora.ini", "../Vestora.ini"};
    const std::string data = game->readDataFile();
    for (const char* name : typed)
        ASSERT_TRUE(saveLookFile(name, look("player_zero"), AddonPedList{})) << name;
    EXPECT_FALSE(saveLookFile("..", look("player_zero"), AddonPedList{})); // no name at all
    EXPECT_EQ(game->readDataFile(), data);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"VestoraLooks"});
    EXPECT_EQ(folderFiles(), // "../../x" is made ".._.._x" too: beside the first, a number.
              (std::vector<std::string>{".._.._x 2.txt", ".._.._x.txt", ".._Vestora.ini 2.txt",
                                        ".._Vestora.ini.txt", "CON_.txt", "C__x.txt", "__server_x.txt",
                                        "_etc_passwd.txt", "a_b.txt", "nul_.txt.txt", "x_stream.txt"}));
}

// A file is read only up to the most a look file holds; what cannot be read as a look is reported.
TEST_F(LookFilesTest, files_that_are_no_look_are_reported) {
    const std::string head = "Vestora look 1\r\nModel: player_one\r\n";
    const auto padded = [&](std::size_t size) {
        return head + "#" + std::string(size - head.size() - 3, 'x') + "\r\n";
    };
    writeLookFile("Largest.txt", padded(kMaxLookFileBytes));
    writeLookFile("Too large.txt", padded(kMaxLookFileBytes + 1));
    writeLookFile("Empty.txt", "");
    writeLookFile("Damaged.txt", "Vestora look 1\r\nModel: player_one\r\nTop: x\r\n");
    Appearance a;
    EXPECT_TRUE(loadLookFile("Largest", a));
    EXPECT_TRUE(notifications().empty());
    a = Appearance{};
    for (const char* name : {"Too large", "Empty", "Damaged"}) {
        game->world.notifications.clear();
        EXPECT_FALSE(loadLookFile(name, a)) << name;
        EXPECT_TRUE(a == Appearance{}) << name;
        EXPECT_EQ(notifications(), std::vector<std::string>{"Damaged look file."}) << name;
    }
    // One that is not there to read is not called damaged.
    game->world.notifications.clear();
    EXPECT_FALSE(loadLookFile("Gone", a));
    EXPECT_TRUE(a == Appearance{});
    EXPECT_EQ(notifications(), std::vector<std::string>{"Look file not found."});
}

} // namespace
