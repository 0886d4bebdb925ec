// The settings lines, the default file and the conversion of older data files.
#include "storage/settings.h"

#include "storage/entry_format.h"
#include "storage/save_slots.h"
#include "storage/storage_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace vestora;
using vestora::test::crlfFile;
using vestora::test::repeat;
using vestora::test::StorageTest;

const std::string kDefaultFile = "Vestora.ini v2.1\r\nHotkey: 119\r\n" + repeat("\r\n", 25);
const std::string kCurrentHeader = "Vestora.ini v2.1\r\nHotkey: 119\r\n";

TEST_F(StorageTest, missing_file_is_created_with_defaults) {
    std::int32_t hotkey = 119;
    EXPECT_EQ(readSettings(hotkey), 0);
    EXPECT_EQ(hotkey, 119);
    EXPECT_EQ(game->readDataFile(), kDefaultFile);
    EXPECT_EQ(folderContents(), std::vector<std::string>{"Vestora.ini"});
}

TEST_F(StorageTest, settings_lines) {
    struct Case {
        std::string file;
        int status;
        std::int32_t hotkey; // starting from 77
    };
    const Case cases[] = {
        {"Vestora.ini v2.1\r\nHotkey: 120\r\n", 0, 120},
        {"Vestora.ini v2.1\nHotkey: 120", 0, 120},
        {"Vestora.ini v2.1\r\nHotkey: \r\n", 0, 77},     // no value: unchanged
        {"Vestora.ini v2.1\r\nHotkey: abc\r\n", 0, 119}, // not a number: the default
        {"Vestora.ini v2.1\r\nHotkey: 99999999999\r\n", 0, 119},
        // No key sends these: F8, as for a value that is no number.
        {"Vestora.ini v2.1\r\nHotkey: 0\r\n", 0, 119},
        {"Vestora.ini v2.1\r\nHotkey: -5\r\n", 0, 119},
        {"Vestora.ini v2.1\r\nHotkey: 255\r\n", 0, 119},
        {"Vestora.ini v2.1\r\nHotkey: 2147483647\r\n", 0, 119},
        {"Vestora.ini v2.1\r\nHotkey: 1\r\n", 0, 119}, // the left mouse button: no key sends it
        {"Vestora.ini v2.1\r\nHotkey: 49\r\n", 0, 49}, // the 1 key
        {"Vestora.ini v2.1\r\nHotkey:F9\r\n", 0, 120}, // no blank after the colon
        {"Vestora.ini v2.1\r\nhotkey:\t 121\r\n", 0, 121},
        {"Vestora.ini v2.1\r\nHOTKEY:F10 Pad: off\r\n", 0, 121},
        {"Vestora.ini v2.1\r\nHotkey:\r\n", 0, 77},
        {"Vestora.ini v2.1\r\nHot key:120\r\n", 0, 120}, // not the label: read after its first 8 characters
        {"Vestora.ini v2.1\r\nHotkey: 254\r\n", 0, 254},
        {"Whatever.xx v2.1\r\nHotkey: 121\r\n", 0, 121}, // only the version is compared
        {"Vestora.ini v2.0\r\nHotkey: 120\r\n", 1, 77},
        {"Vestora.ini v2.1 \r\nHotkey: 120\r\n", 2, 77},
        {"Vestora.ini\r\nHotkey: 120\r\n", 2, 77},
        {"", 2, 77},
    };
    for (const Case& c : cases) {
        game->writeDataFile(c.file);
        std::int32_t hotkey = 77;
        EXPECT_EQ(readSettings(hotkey), c.status) << c.file;
        EXPECT_EQ(hotkey, c.hotkey) << c.file;
        EXPECT_EQ(game->readDataFile(), c.file); // reading never writes
    }
}

TEST_F(StorageTest, the_hotkey_line_turns_the_camera_off) {
    struct Case {
        const char* file;
        bool camera;
    };
    const Case cases[] = {
        {"Vestora.ini v2.1\r\nHotkey: 119 Camera: off\r\n", false},
        {"Vestora.ini v2.1\r\nHotkey:F9 Pad: off Camera: off\r\n", false},
        {"Vestora.ini v2.1\r\nHotkey: 119\r\n", true},
        {"Vestora.ini v2.1\r\nHotkey: 119 Camera: on\r\n", true},
        {"Vestora.ini v2.0\r\nHotkey: 119 Camera: off\r\n", true}, // an old file's line is not read
        {"", true},
    };
    for (const Case& c : cases) {
        game->writeDataFile(c.file);
        std::int32_t hotkey = 77;
        PadCombo pad;
        bool camera = !c.camera;
        readSettings(hotkey, pad, camera);
        EXPECT_EQ(camera, c.camera) << c.file;
    }
}

TEST_F(StorageTest, a_v2_0_file_gets_the_current_header_and_keeps_its_entries) {
    std::vector<std::string> lines = {"Vestora.ini v2.0", "Hotkey: 120"};
    for (int slot = 0; slot < kSaveSlots; ++slot)
        lines.push_back(slot == 3 ? "<Kept>12345 0 0 1 1 " : slot == 24 ? "<Last>1 " : "");
    const std::string original = crlfFile(lines, true);
    game->writeDataFile(original);

    std::int32_t status = 1;
    convertOldSaves(status);
    EXPECT_EQ(status, 0);
    lines[0] = "Vestora.ini v2.1";
    lines[1] = "Hotkey: 119";
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, false));
    EXPECT_EQ(readFile(kBackupFileName), original);
    EXPECT_EQ(notifications(), std::vector<std::string>{"Vestora found an old save file, converting."});
    std::int32_t hotkey = 0;
    EXPECT_EQ(readSettings(hotkey), 0);

    convertOldSaves(status); // once only
    EXPECT_EQ(notifications().size(), 1u);
}

// Old form: a name, then values k = 0, 1, ... One token per old position, value k unless given.
std::string oldLine(const std::string& name, std::uint32_t model, std::vector<std::pair<int, int>> values,
                    int count = 44) {
    std::string line = name + " " + std::to_string(model);
    for (int k = 1; k < count; ++k) {
        int value = k;
        for (auto [position, v] : values)
            if (position == k) value = v;
        line += " " + std::to_string(value);
    }
    return line;
}

constexpr std::uint32_t kFranklin = 2602752943;
constexpr std::uint32_t kFreemodeMale = 1885233650;
constexpr std::uint32_t kFreemodeFemale = 2627665880;
const std::string kTattooBlock = repeat("-1 ", 32);
const std::string kOverlayBlock = repeat("-1 0 20 ", 13);

TEST_F(StorageTest, old_entries_in_the_current_form) {
    // Parent heads in the simulated game: 21 of type 0, 21 of type 1, 3 of type 2, 1 of type 3.
    struct Case {
        std::string old;
        std::string expected;
    };
    const Case cases[] = {
        {oldLine("Franklin", kFranklin, {{41, 12}, {42, 2}, {43, 1}}),
         "<Franklin>2602752943 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 24 25 26 27 28 "
         "29 36 "
         "37 453432689 2 1 " +
             kTattooBlock},
        // Head 30 lies past the 24 fathers: mother 30 - 3 - 21 = 6, fully hers.
        {oldLine("FreeM", kFreemodeMale, {{1, 30}, {6, 7}, {41, 18}, {42, 0}, {43, 3}}),
         "<FreeM>1885233650 0 2 3 4 5 7 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 24 25 26 27 28 29 "
         "36 37 "
         "3696079510 0 3 " +
             kTattooBlock + "6 0 0 0 " + repeat("0 ", 21) + "5 7 7 " + kOverlayBlock},
        // Cut short after the hair: father 10, fully his; defaults fill positions 8 to 36.
        {"FreeF 2627665880 10 1 1 1 3 4", "<FreeF>2627665880 0 1 1 1 3 4 " + repeat("0 ", 18) +
                                              repeat("-1 ", 8) + "2725352035 0 0 " + kTattooBlock +
                                              "0 10 16 16 " + repeat("0 ", 21) + "3 4 4 " + kOverlayBlock},
        // A head beyond all parents is head 0: the first father.
        {"Big " + std::to_string(kFreemodeFemale) + " 99",
         "<Big>2627665880 0 " + repeat("0 ", 23) + repeat("-1 ", 8) + "2725352035 0 0 " + kTattooBlock +
             "0 0 16 16 " + repeat("0 ", 21) + "0 0 0 " + kOverlayBlock},
        // A model outside the catalogue becomes Franklin.
        {"X 12345",
         "<X>2602752943 " + repeat("0 ", 24) + repeat("-1 ", 8) + "2725352035 0 0 " + kTattooBlock},
        // An animal keeps its model and gets no tattoo block.
        {"Dog 1318032802 4", "<Dog>1318032802 4 " + repeat("0 ", 23) + repeat("-1 ", 8) + "2725352035 0 0 "},
        // Values past the old form's last are not carried into the tattoo block.
        {oldLine("Long", kFranklin, {{41, 0}}, 50), "<Long>2602752943 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 "
                                                    "17 18 19 20 21 22 23 24 24 25 26 27 28 29 36 37 "
                                                    "2725352035 42 43 " +
                                                        kTattooBlock},
        {"Solo", ""},
        {"", ""},
        {"Bad 2602752943 abc", ""},
        {"Bad 2602752943 1 x", ""},
        {"Bad 2602752943 1  2", ""},
        {"Bad -", ""},
        // Control bytes in a copied value would end up inside the saved line.
        {"Bad 2602752943 1 1 1\r 1", ""},
        {std::string("Bad 2602752943\0 1", 18), ""},
        // A clothing value must read back as a signed number.
        {"Bad 2602752943 1 4294967295", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(convertOldEntry(c.old), c.expected) << c.old;
}

TEST_F(StorageTest, old_weapon_indexes) {
    // Old index i becomes i + 1 past 11, + 1 more past 18 after that, + 1 more past 25: both sides of each
    // step and of the list's end. The weapons by name, hashed by the game.
    struct Case {
        int oldIndex;
        const char* weapon;
    };
    const Case cases[] = {
        {0, "WEAPON_UNARMED"},       {11, "WEAPON_SNOWBALL"},    {12, "WEAPON_PISTOL"},
        {13, "WEAPON_COMBATPISTOL"}, {17, "WEAPON_HEAVYPISTOL"}, {18, "WEAPON_MARKSMANPISTOL"},
        {23, "WEAPON_ASSAULTSMG"},   {24, "WEAPON_MG"},          {58, "WEAPON_BRIEFCASE_02"},
        {59, "WEAPON_UNARMED"},      {-1, "WEAPON_UNARMED"},     {2147483647, "WEAPON_UNARMED"},
    };
    for (const Case& c : cases) {
        const std::string line = convertOldEntry(oldLine("W", 12345, {{41, c.oldIndex}}));
        Appearance look;
        ASSERT_TRUE(readEntry(line, look)) << line;
        EXPECT_EQ(look.weapon, game->world.modelHash(c.weapon)) << c.oldIndex << " " << c.weapon;
    }
}

TEST_F(StorageTest, an_old_form_file_is_converted_and_kept) {
    const std::vector<std::string> oldLines = {
        "Vestora.ini v1.3",
        "Hotkey: 120",
        oldLine("Franklin", kFranklin, {{41, 12}, {42, 2}, {43, 1}}),
        "Solo",
        oldLine("FreeM", kFreemodeMale, {{1, 30}, {6, 7}, {41, 18}, {42, 0}, {43, 3}}),
        "FreeF 2627665880 10 1 1 1 3 4"};
    const std::string original = crlfFile(oldLines, false);
    game->writeDataFile(original);
    std::int32_t hotkey = 119;
    std::int32_t status = readSettings(hotkey);
    ASSERT_EQ(status, 2);

    convertOldSaves(status);
    std::vector<std::string> lines = {"Vestora.ini v2.1", "Hotkey: 119"};
    for (std::size_t i = 2; i < oldLines.size(); ++i) lines.push_back(convertOldEntry(oldLines[i]));
    lines.resize(kDataFileLines);
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, false));
    EXPECT_EQ(readFile(kBackupFileName), original);
    EXPECT_EQ(readSettings(hotkey), 0);

    SaveNameList names;
    readSaveNames(names);
    EXPECT_STREQ(names[0].data(), "Franklin");
    EXPECT_STREQ(names[1].data(), " ");
    EXPECT_STREQ(names[3].data(), "FreeF");
    Appearance look;
    ASSERT_TRUE(loadSlot(2, look));
    EXPECT_EQ(look.model, kFreemodeMale);
    EXPECT_EQ(look.mother, 6);
    EXPECT_EQ(look.hairColor, 7u);
}

TEST_F(StorageTest, a_conversion_without_a_file_leaves_the_default_file) {
    std::int32_t status = 2;
    convertOldSaves(status);
    EXPECT_EQ(game->readDataFile(), kDefaultFile);
    EXPECT_FALSE(fileExists(kBackupFileName));
    EXPECT_EQ(notifications(), (std::vector<std::string>{"Vestora found an old save file, converting.",
                                                         "Count not open data file."}));
    EXPECT_EQ(status, 0);
}

TEST_F(StorageTest, a_current_file_with_a_byte_order_mark_is_current) {
    game->writeDataFile("\xEF\xBB\xBFVestora.ini v2.1\r\nHotkey: 120\r\n<Kept>12345 \r\n");
    std::int32_t hotkey = 119;
    EXPECT_EQ(readSettings(hotkey), 0);
    EXPECT_EQ(hotkey, 120);
    // An old file with one is converted as any other, and the result has none.
    game->writeDataFile("\xEF\xBB\xBFVestora.ini v2.0\r\nHotkey: 120\r\n<Kept>12345 \r\n");
    std::int32_t status = readSettings(hotkey);
    ASSERT_EQ(status, 1);
    convertOldSaves(status);
    EXPECT_EQ(game->readDataFile().rfind("Vestora.ini v2.1\r\nHotkey: 119\r\n<Kept>12345 \r\n", 0), 0u);
}

TEST_F(StorageTest, a_conversion_never_overwrites_an_earlier_backup) {
    for (int run = 0; run < 3; ++run) {
        const std::string original = "Vestora.ini v2.0\r\nHotkey: 120\r\nrun " + std::to_string(run) + "\r\n";
        game->writeDataFile(original);
        std::int32_t status = 1;
        convertOldSaves(status);
        EXPECT_EQ(status, 0);
        const std::string name = run == 0 ? "Vestora.ini.bak" : "Vestora.ini." + std::to_string(run) + ".bak";
        EXPECT_EQ(readFile(name.c_str()), original);
    }
    EXPECT_EQ(readFile("Vestora.ini.bak"), "Vestora.ini v2.0\r\nHotkey: 120\r\nrun 0\r\n");
    EXPECT_EQ(folderContents(), (std::vector<std::string>{"Vestora.ini", "Vestora.ini.1.bak",
                                                          "Vestora.ini.2.bak", "Vestora.ini.bak"}));
}

} // namespace
