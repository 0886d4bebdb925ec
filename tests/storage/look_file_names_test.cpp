// Look file names at the longest a folder holds (255 bytes with ".txt"): each listed whole, apart from its
// neighbours, and loaded by the name listed; a listing into the room of an earlier one holds only its own
// names.
#include "storage/look_files.h"
#include "storage/look_format.h"

#include "storage/storage_fixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using namespace vestora;
namespace stdfs = std::filesystem;

class LookFileNamesTest : public vestora::test::StorageTest {
  protected:
    stdfs::path folder() const { return game->dataDirectory() / kLookFolder; }
    void writeLook(const std::string& stem) const {
        stdfs::create_directories(folder());
        std::ofstream(folder() / (stem + ".txt"), std::ios::binary)
            << "Vestora look 1\r\nModel: player_one\r\n";
    }
    std::set<std::string> listed() {
        listLookFiles(list);
        std::set<std::string> names;
        for (int i = 0; i < list.count; ++i) names.insert(list[i]);
        return names;
    }
    LookFileList list;
};

std::string accented(int letters, char last) {
    std::string out;
    for (int i = 0; i < letters; ++i) out += "\xC3\xA9";
    return out + last;
}

TEST_F(LookFileNamesTest, TheLongestNamesAreListedWholeAndLoad) {
    const std::set<std::string> longest = {std::string(251, 'a'), std::string(251, 'b'), accented(125, 'c'),
                                           std::string(249, 'd') + "\xC3"
                                                                   "\xA9"};
    for (const std::string& stem : longest) {
        ASSERT_EQ(stem.size() + 4, 255u);
        writeLook(stem);
    }
    writeLook("e");
    std::set<std::string> want = longest;
    want.insert("e");
    EXPECT_EQ(listed(), want);
    for (int i = 0; i < list.count; ++i) {
        SCOPED_TRACE(std::string(list[i]).substr(0, 8));
        Appearance look;
        EXPECT_TRUE(loadLookFile(list[i], look));
        EXPECT_EQ(look.model, game->world.modelHash("player_one"));
    }
    EXPECT_TRUE(notifications().empty());

    // The same room, now for short names: nothing of the long ones is left in them.
    for (const std::string& stem : longest) stdfs::remove(folder() / (stem + ".txt"));
    for (const char* stem : {"f", "gg", "hhh", "iiii"}) writeLook(stem);
    EXPECT_EQ(listed(), (std::set<std::string>{"e", "f", "gg", "hhh", "iiii"}));
}

} // namespace
