// The slot operations on the data file: which lines a save changes, what a load reads, what is survived.
#include "storage/save_slots.h"

#include "storage/entry_format.h"
#include "storage/storage_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace vestora;
using namespace vestora::test;

// Two header lines, then one line per slot, so slot n sits at index 2 + n; even slots hold an
// entry and odd ones are empty.
std::vector<std::string> sampleFileLines() {
    std::vector<std::string> lines = {"Vestora.ini v2.1", "Hotkey: 120"};
    for (int slot = 0; slot < kSaveSlots; ++slot)
        lines.push_back(slot % 2 ? ""
                                 : "<Slot " + std::to_string(slot) + ">12345 " + kClothingValues + "1 2 3 ");
    return lines;
}

TEST_F(StorageTest, saving_into_slot_7_changes_only_line_10) {
    std::vector<std::string> lines = sampleFileLines();
    game->writeDataFile(crlfFile(lines, true));
    const Appearance look = sampleLook(kMichael);
    ASSERT_TRUE(saveSlot(7, "Beach Day", look));
    // Index 9 is slot 7 (2 + 7), the tenth line of the file.
    lines[9] = writeEntry("Beach Day", look);
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));
    // Only the data file remains, so the save left no temporary file behind.
    EXPECT_EQ(folderContents(), std::vector<std::string>{"Vestora.ini"});
    EXPECT_TRUE(notifications().empty());
}

TEST_F(StorageTest, save_into_a_short_file_writes_missing_lines_empty) {
    // LF line breaks, no final break: the missing slots must not repeat the last line.
    game->writeDataFile("Vestora.ini v2.1\nHotkey: 119\n<Old>12345 " + kClothingValues + "1 2 3 ");
    ASSERT_TRUE(saveSlot(4, "New", sampleLook(kOutsideModel)));
    std::vector<std::string> lines = {"Vestora.ini v2.1", "Hotkey: 119",
                                      "<Old>12345 " + kClothingValues + "1 2 3 "};
    // Resizing pads with empty strings, so slots 1 to 24 that the file lacked come back empty;
    // index 6 is slot 4.
    lines.resize(kDataFileLines);
    lines[6] = writeEntry("New", sampleLook(kOutsideModel));
    // The LF input comes back with CRLF breaks and a final break.
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));
}

TEST_F(StorageTest, save_drops_lines_after_the_last_slot_and_characters_a_name_cannot_hold) {
    std::vector<std::string> lines = sampleFileLines();
    lines.push_back("stray");
    game->writeDataFile(crlfFile(lines, false));
    // The name loses '>', CR, LF and tab, leaving "abcd" in slot 0 at index 2.
    ASSERT_TRUE(saveSlot(0, "a>b\r\nc\td", sampleLook(kOutsideModel)));
    // The stray line after the last slot is dropped, and the file, written without a final break,
    // gets one.
    lines.pop_back();
    lines[2] = writeEntry("abcd", sampleLook(kOutsideModel));
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));

    // A name of nothing but such characters cannot be saved; the caller reports it.
    EXPECT_FALSE(saveSlot(1, ">\n", sampleLook(kOutsideModel)));
    // The refused save leaves the file as the first save wrote it and shows no message.
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));
    EXPECT_TRUE(notifications().empty());
}

TEST_F(StorageTest, save_without_a_data_file_creates_nothing) {
    EXPECT_FALSE(saveSlot(3, "x", sampleLook(kOutsideModel)));
    EXPECT_EQ(notifications(), std::vector<std::string>{"Could not read data file."});
    EXPECT_TRUE(folderContents().empty());
    SaveNameList names;
    readSaveNames(names);
    // With no file, every name reads as a single blank.
    for (const auto& name : names) EXPECT_STREQ(name.data(), " ");
}

TEST_F(StorageTest, names_and_loads_by_slot) {
    std::vector<std::string> lines = sampleFileLines();
    // Slot 24 is the last slot, so it sits on the last of the 27 lines.
    lines[2 + 24] = writeEntry("Last one", sampleLook(kFreemodeMale));
    lines[2 + 3] = "no brackets";
    // A name longer than the buffer is cut to kSaveNameSize - 1 characters.
    lines[2 + 5] = "<" + std::string(100, 'n') + ">12345 ";
    // A '>' before the '<' gives no name, as a line with no brackets does.
    lines[2 + 9] = ">x<";
    game->writeDataFile(crlfFile(lines, false));

    SaveNameList names;
    readSaveNames(names);
    EXPECT_STREQ(names[0].data(), "Slot 0");
    EXPECT_STREQ(names[1].data(), " ");
    EXPECT_STREQ(names[3].data(), " ");
    EXPECT_EQ(std::string(names[5].data()), std::string(kSaveNameSize - 1, 'n'));
    EXPECT_STREQ(names[9].data(), " ");
    EXPECT_STREQ(names[24].data(), "Last one");

    Appearance a = otherLook();
    ASSERT_TRUE(loadSlot(24, a));
    expectSameFields(a, sampleLook(kFreemodeMale), true, true);
    ASSERT_TRUE(loadSlot(99, a)); // past the last slot reads the last slot
    a = otherLook();
    EXPECT_FALSE(loadSlot(1, a)); // free slot
    expectSameFields(a, otherLook(), true, true);
    // This one message comes from the load of the free slot; the name read and the other loads
    // showed none.
    EXPECT_EQ(notifications(), std::vector<std::string>{"Damaged data file."});
}

TEST_F(StorageTest, any_bytes_in_the_file_are_survived) {
    // The literal holds NULs, so sizeof minus the terminator is what keeps all its bytes in the
    // string.
    static constexpr char kWithNuls[] = "Vestora.ini v2.1\r\n\r\n<\0>\0 1 2\r\n";
    std::string junk;
    // 37 is odd, so (i * 37) & 0xFF passes through all 256 byte values every 256 steps.
    for (int i = 0; i < 5000; ++i) junk.push_back(static_cast<char>((i * 37) & 0xFF));
    const std::string cases[] = {
        junk,
        std::string(3000, '\0'),
        std::string(100000, '<'),
        std::string(kWithNuls, sizeof kWithNuls - 1) + std::string(50000, '9'),
    };
    // Nothing is checked here: names and loads only have to return on each of these files.
    for (const std::string& bytes : cases) {
        game->writeDataFile(bytes);
        SaveNameList names;
        readSaveNames(names);
        for (int slot = 0; slot < kSaveSlots; ++slot) {
            Appearance a;
            loadSlot(slot, a);
        }
    }
    // A file of no known form is never written into, however large.
    const std::string huge(5u << 20, 'x');
    game->writeDataFile(huge);
    EXPECT_FALSE(saveSlot(0, "x", sampleLook(kOutsideModel)));
    EXPECT_EQ(notifications().back(), "Could not write data file.");
    // The failed save leaves every byte of the file in place.
    EXPECT_EQ(game->readDataFile().size(), huge.size());
    SaveNameList names;
    readSaveNames(names);
    EXPECT_STREQ(names[0].data(), " ");
}

// Whatever follows the 27 lines is never read: a large tail leaves names, loads and saves working.
TEST_F(StorageTest, what_follows_the_slots_does_not_matter) {
    std::vector<std::string> lines = {"Vestora.ini v2.1", "Hotkey: 119"};
    for (int slot = 0; slot < kSaveSlots; ++slot) lines.push_back("");
    lines[2 + 4] = writeEntry("Four", sampleLook(kMichael));
    const std::string slots = crlfFile(lines, true);
    // One tail is 6 MiB of a digit, the other 700,000 copies of an 11-byte entry line.
    for (const std::string& tail : {std::string(6u << 20, '7'), repeat("<Extra>1 \r\n", 700000)}) {
        game->writeDataFile(slots + tail);
        // Cleared on each pass so each tail's check sees only its own messages.
        game->world.notifications.clear();
        SaveNameList names;
        readSaveNames(names);
        EXPECT_STREQ(names[4].data(), "Four");
        Appearance a = otherLook();
        EXPECT_TRUE(loadSlot(4, a));
        EXPECT_TRUE(saveSlot(7, "Seven", sampleLook(kOutsideModel)));
        lines[2 + 7] = writeEntry("Seven", sampleLook(kOutsideModel));
        EXPECT_EQ(game->readDataFile(), crlfFile(lines, true)); // the tail is dropped, as any line after 27
        // Slot 7 is put back to empty to match the file written on the next pass.
        lines[2 + 7] = "";
        EXPECT_TRUE(notifications().empty());
    }
}

// A byte-order mark some editors put first is no part of the file: the file is current, a save drops it.
TEST_F(StorageTest, a_byte_order_mark_is_ignored) {
    std::vector<std::string> lines = {"Vestora.ini v2.1", "Hotkey: 119"};
    for (int slot = 0; slot < kSaveSlots; ++slot) lines.push_back(slot == 0 ? "<First>12345 " : "");
    // The UTF-8 byte-order mark goes before the current header.
    game->writeDataFile("\xEF\xBB\xBF" + crlfFile(lines, true));
    SaveNameList names;
    readSaveNames(names);
    EXPECT_STREQ(names[0].data(), "First");
    EXPECT_TRUE(saveSlot(1, "Second", sampleLook(kOutsideModel)));
    lines[3] = writeEntry("Second", sampleLook(kOutsideModel));
    // The file written back starts at the header, with no mark.
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));
}

} // namespace
