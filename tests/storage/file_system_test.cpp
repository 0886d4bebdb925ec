// Every write of the data file replaces it whole or not at all, whichever step fails.
#include "storage/file_system.h"

#include "storage/entry_format.h"
#include "storage/settings.h"
#include "storage_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace vestora;
using vestora::test::StorageTest;

// For each step at which a write can fail, a slot save and a header rewrite both return false and
// each shows the write message once. The file keeps its original bytes, with no other file left
// beside it.
TEST_F(StorageTest, failed_writes_leave_the_previous_file) {
    const std::string original = "Vestora.ini v2.1\r\nHotkey: 120\r\n<Keep me>12345 \r\n";
    for (fs::FailStep step :
         {fs::FailStep::Open, fs::FailStep::Write, fs::FailStep::Flush, fs::FailStep::Replace}) {
        game->writeDataFile(original);
        game->world.notifications.clear();
        fs::failStepForTest(step);
        Appearance look;
        look.model = 12345;
        EXPECT_FALSE(saveSlot(1, "new", look));
        writeDefaultDataFile();
        EXPECT_FALSE(rewriteHeader());
        fs::failStepForTest(fs::FailStep::None);
        EXPECT_EQ(game->readDataFile(), original) << static_cast<int>(step);
        EXPECT_EQ(folderContents(), std::vector<std::string>{"Vestora.ini"}) << static_cast<int>(step);
        EXPECT_EQ(notifications(),
                  (std::vector<std::string>{"Could not write data file.", "Could not write data file."}));
    }
}

// A v1.0 file is announced as converting, and when replacing it fails the old file stays as it
// was.
TEST_F(StorageTest, a_conversion_that_cannot_write_keeps_the_old_file) {
    const std::string original = "Vestora.ini v1.0\r\nHotkey: 120\r\nOld 2602752943 1 2\r\n";
    game->writeDataFile(original);
    fs::failStepForTest(fs::FailStep::Replace);
    // status starts at 2, so the check shows the conversion set it to 0.
    std::int32_t status = 2;
    convertOldSaves(status);
    fs::failStepForTest(fs::FailStep::None);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(game->readDataFile(), original);
    EXPECT_EQ(notifications(), (std::vector<std::string>{"Vestora found an old save file, converting.",
                                                         "Could not write data file."}));
}

} // namespace
