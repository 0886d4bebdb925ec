// Every write of the data file replaces it whole or not at all, whichever step fails.
#include "host/file_system.h"

#include "storage/entry_format.h"
#include "storage/save_slots.h"
#include "storage/settings.h"
#include "storage/storage_fixture.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace vestora;
using vestora::test::StorageTest;

// Each pass restores the same file, arms one failing step, then tries a save and a header rewrite;
// afterwards the file must read back byte for byte, be the folder's only entry, and have produced
// exactly two identical notifications.
TEST_F(StorageTest, failed_writes_leave_the_previous_file) {
    // The CR LF endings, the blank before the last break and the slot line mean a rewrite that
    // changed even line endings or spacing fails the exact comparison.
    const std::string original = "Vestora.ini v2.1\r\nHotkey: 120\r\n<Keep me>12345 \r\n";
    // These are the four stages of replacing a file, and each is made to fail in its own pass.
    for (fs::FailStep step :
         {fs::FailStep::Open, fs::FailStep::Write, fs::FailStep::Flush, fs::FailStep::Replace}) {
        // The file is written before the failure is armed, so the setup succeeds and each pass
        // starts from the same bytes.
        game->writeDataFile(original);
        // The notifications are cleared so the check below counts only this pass.
        game->world.notifications.clear();
        fs::failStepForTest(step);
        Appearance look;
        look.model = 12345;
        EXPECT_FALSE(saveSlot(1, "new", look));
        writeDefaultDataFile();
        // Both calls run while the step still fails, and the read below shows that neither changed
        // the file.
        EXPECT_FALSE(rewriteHeader());
        // The failure is disarmed before the checks, because the next pass's setup write must
        // succeed.
        fs::failStepForTest(fs::FailStep::None);
        // Streaming the step's number names the failing pass in any failure message.
        EXPECT_EQ(game->readDataFile(), original) << static_cast<int>(step);
        // A single entry means the failed attempt left no temporary file behind.
        EXPECT_EQ(folderContents(), std::vector<std::string>{"Vestora.ini"}) << static_cast<int>(step);
        // Exactly two messages are expected across the two attempts, both with the same text.
        EXPECT_EQ(notifications(),
                  (std::vector<std::string>{"Could not write data file.", "Could not write data file."}));
    }
}

// A player who protects the data file gets the refusal Windows gives: the file and its mode stay.
TEST_F(StorageTest, a_read_only_file_is_not_replaced) {
    const std::string original = "Vestora.ini v2.1\r\nHotkey: 120\r\n<Keep me>12345 \r\n";
    game->writeDataFile(original);
    // Only read bits are set: there is no write bit for owner, group or others.
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    std::filesystem::permissions(game->dataFile(), readOnly);
    Appearance look;
    look.model = 12345;
    // The save must fail with the single notification below instead of working around the mode.
    EXPECT_FALSE(saveSlot(1, "new", look));
    EXPECT_EQ(notifications(), std::vector<std::string>{"Could not write data file."});
    EXPECT_EQ(game->readDataFile(), original);
    // The mode is compared as well as the bytes, so a replacement that restored the content but
    // changed the permissions fails here.
    EXPECT_EQ(std::filesystem::status(game->dataFile()).permissions(), readOnly);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"Vestora.ini"});
    // perm_options::add sets owner write beside the read bits, and the same save then succeeds,
    // which ties the earlier refusal to the mode alone.
    std::filesystem::permissions(game->dataFile(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(saveSlot(1, "new", look));
}

// Lines keep their own endings, and asking for more lines than exist returns the whole file; each
// case starts from out = "stale", so a pass also shows the output is replaced, not appended to.
TEST_F(StorageTest, only_the_first_lines_are_read) {
    struct Case {
        std::string file;
        int lines;
        std::string read;
    };
    // 3u << 20 is 3,145,728 bytes with no line break, placed after the lines asked for; the first
    // case still reads Ok, so bytes past the requested lines do not make the file unreadable.
    const std::string tail(3u << 20, 'z');
    // "a\nb" has LF endings and no final break, and it comes back unchanged; an empty file reads
    // Ok as an empty string.
    const Case cases[] = {
        {"a\r\nb\r\nc\r\n" + tail, 2, "a\r\nb\r\n"},
        {"a\nb", 27, "a\nb"},
        {"\xEF\xBB\xBF"
         "a\r\nb\r\n",
         1, "a\r\n"},                                  // the byte-order mark is not part of the text
        {"a\xEF\xBB\xBF\r\n", 1, "a\xEF\xBB\xBF\r\n"}, // only at the start
        {"", 27, ""},
    };
    for (const Case& c : cases) {
        game->writeDataFile(c.file);
        std::string out = "stale";
        EXPECT_EQ(fs::readFirstLines(game->dataFile().c_str(), c.lines, out), fs::ReadStatus::Ok);
        EXPECT_EQ(out, c.read);
    }
    // Lines too large to be ours are refused rather than filling the game's memory.
    game->writeDataFile(std::string(fs::kMaxLinesBytes + 1, 'x'));
    std::string out;
    // A single line one byte over kMaxLinesBytes, with no break in it, is refused as Unreadable.
    EXPECT_EQ(fs::readFirstLines(game->dataFile().c_str(), 27, out), fs::ReadStatus::Unreadable);
    // On Unreadable, nothing partial is handed back.
    EXPECT_TRUE(out.empty());
    std::filesystem::remove(game->dataFile());
    // Once the file is removed, the status is Missing, told apart from Unreadable.
    EXPECT_EQ(fs::readFirstLines(game->dataFile().c_str(), 27, out), fs::ReadStatus::Missing);
}

TEST_F(StorageTest, a_new_file_never_replaces_one_that_exists) {
    game->writeDataFile("data");
    const std::string copy = (game->dataDirectory() / "copy").string();
    // The first copy creates the new file.
    EXPECT_EQ(fs::copyToNewFile(game->dataFile().c_str(), copy.c_str()), fs::CopyStatus::Ok);
    game->writeDataFile("other data");
    // The second copy finds the name taken and returns Exists, so the copy keeps "data" rather
    // than "other data".
    EXPECT_EQ(fs::copyToNewFile(game->dataFile().c_str(), copy.c_str()), fs::CopyStatus::Exists);
    EXPECT_EQ(readFile("copy"), "data");
    // Only the two named files exist, so the refused copy left no temporary behind.
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"Vestora.ini", "copy"}));
}

// An old file whose original cannot be kept, or whose conversion cannot be written, stays exactly as it is;
// nothing is saved into it, and the next opening converts it.
TEST_F(StorageTest, a_conversion_that_cannot_write_keeps_the_old_file) {
    // This is a version 1.0 file with an old-style slot line; a conversion rewrites the header and
    // hotkey and puts the slot in the <name> form checked at the end of each pass.
    const std::string original = "Vestora.ini v1.0\r\nHotkey: 120\r\nOld 2602752943 1 2\r\n";
    // The conversion announces itself first; two write failures follow, across the failed
    // conversion and the refused save.
    const std::vector<std::string> failed = {"Vestora found an old save file, converting.",
                                             "Could not write data file.", "Could not write data file."};
    // ReadOnly removes write permission instead of arming a step, and BackupAlone fails only
    // writes of the backup file.
    enum Failure { Open, Write, Flush, Replace, ReadOnly, BackupAlone };
    for (Failure failure : {Open, Write, Flush, Replace, ReadOnly, BackupAlone}) {
        // With nowhere to move the data to: the system names no %APPDATA%.
        startGame(false);
        // Any error the simulator reports becomes a failure of this test.
        game->world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
        game->writeDataFile(original);
        if (failure == ReadOnly)
            std::filesystem::permissions(game->dataFile(), std::filesystem::perms::owner_read);
        else if (failure == BackupAlone) // the converted file could be written
            fs::failStepForTest(fs::FailStep::Write, kBackupFileName);
        else
            fs::failStepForTest(static_cast<fs::FailStep>(static_cast<int>(failure) + 1));
        // The status starts at 2; a failed conversion must leave it there, and the successful one
        // below sets it to 0.
        std::int32_t status = 2;
        convertOldSaves(status);
        EXPECT_EQ(status, 2) << failure;
        Appearance look;
        look.model = 12345;
        // The failure is disarmed before the save, so the save is refused because the file is
        // still old, not because of an injected step.
        fs::failStepForTest(fs::FailStep::None);
        EXPECT_FALSE(saveSlot(0, "new", look)) << failure;
        EXPECT_EQ(notifications(), failed) << failure;
        // The old bytes are intact: neither the failed conversion nor the save changed the file.
        EXPECT_EQ(game->readDataFile(), original) << failure;

        // Owner write is given back, undoing the ReadOnly case; for the other cases this only adds
        // a bit.
        std::filesystem::permissions(game->dataFile(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        // The same call with nothing failing stands for the next start of the game.
        convertOldSaves(status); // the next opening
        EXPECT_EQ(status, 0) << failure;
        // rfind(prefix, 0) == 0 matches only at position 0, so this is a prefix test: the new
        // header, hotkey 119 and the slot line in <name> form, with the rest of that line
        // unchecked.
        EXPECT_EQ(game->readDataFile().rfind("Vestora.ini v2.1\r\nHotkey: 119\r\n<Old>2602752943 1 ", 0), 0u);
        // The backup file holds the pre-conversion bytes exactly.
        EXPECT_EQ(readFile(kBackupFileName), original) << failure;
        // With the file converted, the same save now succeeds.
        EXPECT_TRUE(saveSlot(0, "new", look)) << failure;
    }
}

// Two files are the same only when every byte is, and so is their length: a file that begins with another's
// bytes is another file, wherever the two part.
TEST_F(StorageTest, two_files_are_the_same_only_when_they_hold_the_same_bytes) {
    // big is 8192 + 8192 + 4 = 16388 bytes.
    const std::string block(8192, 'b');
    const std::string big = block + block + "tail";
    std::string changedLate = big;
    // Index 8292 lies in the second 8192-byte block, so the first block still compares equal.
    changedLate[8192 + 100] = 'x';
    std::string changedLast = big;
    // Index 16387 is the last byte of the four-byte tail.
    changedLast.back() = 'x';
    struct Case {
        const char* what;
        std::string first, second;
        bool same;
    };
    const Case cases[] = {
        {"equal, small", "Vestora", "Vestora", true},
        {"equal, three blocks and more", big, big, true},
        {"both empty", "", "", true},
        {"one begins with the other", "Vestora", "Vestora.ini", false},
        {"the longer one first", big, block, false},
        {"one empty", "", "x", false},
        {"the first block equal, the second not", big, changedLate, false},
        {"only the last byte differs", big, changedLast, false},
        {"different from the first byte", "abc", "xbc", false},
    };
    for (const Case& c : cases) {
        // "wb" truncates, so each case starts from exactly its own bytes even when the previous
        // case's file was longer.
        std::FILE* f = std::fopen((game->dataDirectory() / "first").string().c_str(), "wb");
        std::fwrite(c.first.data(), 1, c.first.size(), f);
        std::fclose(f);
        f = std::fopen((game->dataDirectory() / "second").string().c_str(), "wb");
        std::fwrite(c.second.data(), 1, c.second.size(), f);
        std::fclose(f);
        const std::string first = (game->dataDirectory() / "first").string();
        const std::string second = (game->dataDirectory() / "second").string();
        EXPECT_EQ(fs::sameBytes(first.c_str(), second.c_str()), c.same) << c.what;
        // Both orders are checked, so the argument order decides nothing; for example, "Vestora"
        // against "Vestora.ini" is false either way.
        EXPECT_EQ(fs::sameBytes(second.c_str(), first.c_str()), c.same) << c.what << ", the other way round";
    }
    const std::string missing = (game->dataDirectory() / "missing").string();
    const std::string first = (game->dataDirectory() / "first").string();
    // The same missing path on both sides still gives false.
    EXPECT_FALSE(fs::sameBytes(missing.c_str(), missing.c_str())) << "a file that cannot be read";
    EXPECT_FALSE(fs::sameBytes(first.c_str(), missing.c_str()));
}

// Folders: made once, read entry by entry until the reader has enough; a file is no folder.
TEST_F(StorageTest, folders_are_made_and_read) {
    // The visitor marks folders with a trailing slash and returns false once three names are seen,
    // which asks readFolder to stop.
    const auto visit = [](void* context, const char* name, bool isFile) {
        auto& seen = *static_cast<std::vector<std::string>*>(context);
        seen.push_back(std::string(name) + (isFile ? "" : "/"));
        return seen.size() < 3;
    };
    std::vector<std::string> seen;
    // Before Looks exists, reading it fails.
    EXPECT_FALSE(fs::readFolder("Looks", visit, &seen));
    EXPECT_TRUE(fs::makeFolder("Looks"));
    // A second makeFolder on an existing folder still succeeds.
    EXPECT_TRUE(fs::makeFolder("Looks"));
    EXPECT_TRUE(fs::readFolder("Looks", visit, &seen));
    std::sort(seen.begin(), seen.end());
    // The names are sorted because the order is not checked; "." and ".." are reported like any
    // entry and counted as folders.
    EXPECT_EQ(seen, (std::vector<std::string>{"../", "./"})); // the folder itself and its parent
    for (const char* name : {"Looks/a.txt", "Looks/b.txt", "Looks/c.txt", "Looks/d.txt"})
        ASSERT_TRUE(fs::replaceFile(name, "x"));
    // A link to a file is reported as a file (no slash in the list below), and a folder with a
    // file-like name is reported as a folder.
    std::filesystem::create_symlink("a.txt", game->dataDirectory() / "Looks" / "link.txt");
    std::filesystem::create_directory(game->dataDirectory() / "Looks" / "folder.txt");
    std::vector<std::string> all;
    EXPECT_TRUE(fs::readFolder(
        "Looks",
        [](void* context, const char* name, bool isFile) {
            static_cast<std::vector<std::string>*>(context)->push_back(std::string(name) +
                                                                       (isFile ? "" : "/"));
            return true;
        },
        &all));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"../", "./", "a.txt", "b.txt", "c.txt", "d.txt", "folder.txt/",
                                             "link.txt"}));
    seen.clear();
    EXPECT_TRUE(fs::readFolder("Looks", visit, &seen));
    // Ten entries exist, but the visitor's false after the third ends the walk, and readFolder
    // still returns true.
    EXPECT_EQ(seen.size(), 3u); // the reader said it had enough
    // A file is not read as a folder.
    EXPECT_FALSE(fs::readFolder("Looks/a.txt", visit, &seen));
    EXPECT_FALSE(fs::makeFolder("Looks/a.txt"));
    // makeFolder does not create a missing parent.
    EXPECT_FALSE(fs::makeFolder("Missing/Looks"));
}

TEST_F(StorageTest, a_write_can_be_made_to_fail_for_one_file_alone) {
    // Only writes to other.txt are armed to fail; the data file's write below goes through.
    fs::failStepForTest(fs::FailStep::Write, "other.txt");
    EXPECT_FALSE(fs::replaceFile("other.txt", "other"));
    EXPECT_TRUE(fs::replaceFile(kDataFileName, "data"));
    fs::failStepForTest(fs::FailStep::None);
    // The failed write left neither other.txt nor a temporary behind.
    EXPECT_EQ(folderContents(), std::vector<std::string>{"Vestora.ini"});
    // Once disarmed, the same write succeeds.
    EXPECT_TRUE(fs::replaceFile("other.txt", "other"));
}

// Whatever has the temporary file's name (a link to another file, a file a crash left, a folder) is left
// alone: the write goes through a new file of its own, and the target alone changes.
TEST_F(StorageTest, the_temporary_file_is_always_a_new_one) {
    namespace stdfs = std::filesystem;
    const stdfs::path dir = game->dataDirectory();
    // The closing listing includes other.txt and a.txt.tmp3, so these relative names land in the
    // same folder that dir points at.
    std::FILE* other = std::fopen("other.txt", "wb");
    std::fputs("keep", other);
    std::fclose(other);
    // Writing through this link would overwrite other.txt, which must still read "keep" below.
    stdfs::create_symlink("other.txt", dir / "a.txt.tmp");
    // This link dangles: following it would create missing.txt, which must not exist afterwards.
    stdfs::create_symlink("missing.txt", dir / "a.txt.tmp1");
    // A folder and a leftover file also hold names beginning with a.txt.tmp; both must survive
    // unchanged.
    stdfs::create_directory(dir / "a.txt.tmp2");
    std::FILE* left = std::fopen("a.txt.tmp3", "wb");
    std::fputs("left", left);
    std::fclose(left);
    ASSERT_TRUE(fs::replaceFile("a.txt", "new"));
    // The copy runs with the same names in the way.
    ASSERT_EQ(fs::copyToNewFile("a.txt", "b.txt"), fs::CopyStatus::Ok);
    // The helper reads one line; no file here has a line break, so that line is the whole text.
    const auto text = [](const char* name) {
        std::string out;
        EXPECT_EQ(fs::readFirstLines(name, 1, out), fs::ReadStatus::Ok) << name;
        return out;
    };
    EXPECT_EQ(text("a.txt"), "new");
    EXPECT_EQ(text("b.txt"), "new");
    EXPECT_EQ(text("other.txt"), "keep");
    EXPECT_EQ(text("a.txt.tmp3"), "left");
    EXPECT_FALSE(stdfs::exists(dir / "missing.txt"));
    // The link itself stays a link and is not turned into a regular file.
    EXPECT_TRUE(stdfs::is_symlink(dir / "a.txt.tmp"));
    // Exactly these names remain: the write's own temporary is gone, and none of the blockers was
    // added to or removed.
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"a.txt", "a.txt.tmp", "a.txt.tmp1", "a.txt.tmp2",
                                                          "a.txt.tmp3", "b.txt", "other.txt"}));
}

} // namespace
