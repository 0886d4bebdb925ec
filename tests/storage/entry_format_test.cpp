// Entry lines, number reading, and the slot operations on the data file.
#include "storage/entry_format.h"
#include "storage/save_slots.h"

#include "storage_fixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace vestora;
using vestora::test::crlfFile;
using vestora::test::repeat;
using vestora::test::StorageTest;

constexpr std::uint32_t kOutsideModel = 12345;
constexpr std::uint32_t kMichael = 225514697;       // player_zero
constexpr std::uint32_t kFreemodeMale = 1885233650; // mp_m_freemode_01
constexpr std::uint32_t kPistol = 453432689;

// A look with a distinct value in every field.
Appearance sampleLook(std::uint32_t model) {
    Appearance a;
    a.model = model;
    for (int s = 0; s < kClothingSlots; ++s) {
        a.drawables[s] = s;
        a.textures[s] = s % 3;
    }
    a.drawables[13] = -1;
    a.weapon = kPistol;
    a.weaponTint = 3;
    a.weaponComponents = 5;
    for (int t = 0; t < kTattooSlots; ++t) a.tattoos[t] = t < 3 ? TattooSlot{t + 4, t} : TattooSlot{-1, -1};
    a.mother = 7;
    a.father = 3;
    a.faceMix = 12;
    a.skinMix = 4;
    for (int i = 0; i < kFaceFeatures; ++i) a.faceFeatures[i] = i - 10;
    a.eyeColor = 5;
    a.hairDrawable = 14;
    a.hairColor = 28;
    a.highlightColor = 30;
    for (int k = 0; k < kOverlays; ++k)
        a.overlays[k] = {k == 1 ? 3 : -1, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(20 - k)};
    return a;
}

// A look with other values everywhere, to read into.
Appearance otherLook() {
    Appearance a;
    a.model = 1;
    a.drawables.fill(9);
    a.textures.fill(9);
    a.tattoos.fill({8, 8});
    a.weapon = a.weaponTint = a.weaponComponents = 9;
    a.mother = a.father = 9;
    a.faceMix = a.skinMix = a.eyeColor = a.hairColor = a.highlightColor = 9;
    a.faceFeatures.fill(9);
    a.hairDrawable = 9;
    a.overlays.fill({9, 9, 9});
    a.tattoosKept = a.faceKept = false;
    return a;
}

const std::string kClothingValues = "0 0 1 1 2 2 3 0 4 1 5 2 6 0 7 1 8 2 9 0 10 1 11 2 12 0 -1 1 14 2 15 0 ";
const std::string kWeaponValues = "453432689 3 5 ";
const std::string kTattooValues = "4 0 5 1 6 2 " + repeat("-1 -1 ", 13);
const std::string kFaceValues = "7 3 12 4 -10 -9 -8 -7 -6 -5 -4 -3 -2 -1 0 1 2 3 4 5 6 7 8 9 5 14 28 30 "
                                "-1 0 20 3 1 19 -1 2 18 -1 3 17 -1 4 16 -1 5 15 -1 6 14 -1 7 13 -1 8 12 "
                                "-1 9 11 -1 10 10 -1 11 9 -1 12 8 ";

int valueCount(const std::string& line) {
    int blanks = 0;
    for (char c : line.substr(line.find('>') + 1)) blanks += c == ' ';
    return blanks;
}

TEST(entry_format_test, entry_lines_by_kind_of_model) {
    sim::Game game;
    struct Case {
        std::uint32_t model;
        std::string expected;
        int values;
    };
    const Case cases[] = {
        {kOutsideModel, "<Beach Day>12345 " + kClothingValues + kWeaponValues, 36},
        {kMichael, "<Beach Day>225514697 " + kClothingValues + kWeaponValues + kTattooValues, 68},
        {kFreemodeMale,
         "<Beach Day>1885233650 " + kClothingValues + kWeaponValues + kTattooValues + kFaceValues, 135},
    };
    for (const Case& c : cases) {
        const std::string line = writeEntry("Beach Day", sampleLook(c.model));
        EXPECT_EQ(line, c.expected);
        EXPECT_EQ(valueCount(line), c.values);
        EXPECT_EQ(line.back(), ' ');
    }
}

void expectSameFields(const Appearance& got, const Appearance& want, bool tattoos, bool face) {
    EXPECT_EQ(got.model, want.model);
    EXPECT_EQ(got.drawables, want.drawables);
    EXPECT_EQ(got.textures, want.textures);
    EXPECT_EQ(got.weapon, want.weapon);
    EXPECT_EQ(got.weaponTint, want.weaponTint);
    EXPECT_EQ(got.weaponComponents, want.weaponComponents);
    const Appearance other = otherLook();
    const Appearance& t = tattoos ? want : other;
    for (int i = 0; i < kTattooSlots; ++i) {
        EXPECT_EQ(got.tattoos[i].overlay, t.tattoos[i].overlay);
        EXPECT_EQ(got.tattoos[i].collection, t.tattoos[i].collection);
    }
    const Appearance& f = face ? want : other;
    EXPECT_EQ(got.mother, f.mother);
    EXPECT_EQ(got.father, f.father);
    EXPECT_EQ(got.faceMix, f.faceMix);
    EXPECT_EQ(got.skinMix, f.skinMix);
    EXPECT_EQ(got.faceFeatures, f.faceFeatures);
    EXPECT_EQ(got.eyeColor, f.eyeColor);
    EXPECT_EQ(got.hairDrawable, f.hairDrawable);
    EXPECT_EQ(got.hairColor, f.hairColor);
    EXPECT_EQ(got.highlightColor, f.highlightColor);
    for (int k = 0; k < kOverlays; ++k) {
        EXPECT_EQ(got.overlays[k].index, f.overlays[k].index);
        EXPECT_EQ(got.overlays[k].color, f.overlays[k].color);
        EXPECT_EQ(got.overlays[k].opacity, f.overlays[k].opacity);
    }
}

TEST(entry_format_test, round_trip_of_every_field) {
    sim::Game game;
    struct Case {
        std::uint32_t model;
        bool tattoos, face;
    };
    for (const Case& c :
         {Case{kOutsideModel, false, false}, Case{kMichael, true, false}, Case{kFreemodeMale, true, true}}) {
        const Appearance saved = sampleLook(c.model);
        Appearance read = otherLook();
        ASSERT_TRUE(readEntry(writeEntry("a name", saved) + "77 88", read)) << c.model; // extras are ignored
        expectSameFields(read, saved, c.tattoos, c.face);
        EXPECT_EQ(read.tattoosKept, c.tattoos);
        EXPECT_TRUE(read.faceKept);
    }
    EXPECT_TRUE(game.world.notifications.empty());
}

// A hand-edited mix of -1 reads as 4294967295 and is written back that way; the next load must still read it.
TEST(entry_format_test, a_mix_outside_the_signed_range_survives_a_second_round_trip) {
    sim::Game game;
    Appearance look = sampleLook(kFreemodeMale);
    look.faceMix = 0xFFFFFFFFu;
    look.skinMix = 0x80000000u;
    Appearance read = otherLook();
    ASSERT_TRUE(readEntry(writeEntry("mix", look), read));
    EXPECT_EQ(read.faceMix, 0xFFFFFFFFu);
    EXPECT_EQ(read.skinMix, 0x80000000u);
}

TEST(entry_format_test, number_reading) {
    struct Case {
        const char* token;
        bool isSigned;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"0xA2719263", false, true, 0},  {"-1", false, true, 4294967295},
        {"-4294967295", false, true, 1}, {"4294967295", false, true, 4294967295},
        {"4294967296", false, false, 0}, {"2147483647", true, true, 2147483647},
        {"2147483648", true, false, 0},  {"-2147483648", true, true, -2147483648LL},
        {"-2147483649", true, false, 0}, {"99999999999999999999999", false, false, 0},
        {"12abc", true, true, 12},       {"+7", true, true, 7},
        {"\t5", true, true, 5},          {"", true, false, 0},
        {"", false, false, 0},           {"-", true, false, 0},
        {"abc", false, false, 0},        {"x1", true, false, 0},
    };
    for (const Case& c : cases) {
        std::int64_t value = 0;
        bool ok = false;
        if (c.isSigned) {
            std::int32_t v = 0;
            ok = readSigned(c.token, v);
            value = v;
        } else {
            std::uint32_t v = 0;
            ok = readUnsigned(c.token, v);
            value = v;
        }
        EXPECT_EQ(ok, c.ok) << '"' << c.token << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.token << '"';
        }
    }
}

TEST(entry_format_test, damaged_entries_leave_the_record_alone) {
    sim::Game game;
    const std::string good = writeEntry("x", sampleLook(kFreemodeMale));
    const std::string cases[] = {
        "",                                       // a free slot
        good.substr(0, good.size() - 40),         // cut short inside the overlays
        "<a>b>" + good.substr(3),                 // ">" in the name: reading starts inside it
        "<x>1885233650  0 1 1",                   // two blanks
        "<x>4294967296 " + kClothingValues,       // out of range
        "<x>1885233650 " + kClothingValues + "z", // not a number
    };
    for (const std::string& line : cases) {
        Appearance a = otherLook();
        a.faceKept = true;
        a.tattoosKept = true;
        EXPECT_FALSE(readEntry(line, a)) << line;
        expectSameFields(a, otherLook(), true, true);
        EXPECT_TRUE(a.faceKept);
        EXPECT_TRUE(a.tattoosKept);
    }
    // Reading is pure text work: telling the player is the slot operation's job.
    EXPECT_TRUE(game.world.notifications.empty());
}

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
    lines[9] = writeEntry("Beach Day", look);
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));
    EXPECT_EQ(folderContents(), std::vector<std::string>{"Vestora.ini"});
    EXPECT_TRUE(notifications().empty());
}

TEST_F(StorageTest, save_into_a_short_file_writes_missing_lines_empty) {
    // LF line breaks, no final break: the missing slots must not repeat the last line.
    game->writeDataFile("Vestora.ini v2.1\nHotkey: 119\n<Old>12345 " + kClothingValues + "1 2 3 ");
    ASSERT_TRUE(saveSlot(4, "New", sampleLook(kOutsideModel)));
    std::vector<std::string> lines = {"Vestora.ini v2.1", "Hotkey: 119",
                                      "<Old>12345 " + kClothingValues + "1 2 3 "};
    lines.resize(kDataFileLines);
    lines[6] = writeEntry("New", sampleLook(kOutsideModel));
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));
}

TEST_F(StorageTest, save_drops_lines_after_the_last_slot_and_characters_a_name_cannot_hold) {
    std::vector<std::string> lines = sampleFileLines();
    lines.push_back("stray");
    game->writeDataFile(crlfFile(lines, false));
    ASSERT_TRUE(saveSlot(0, "a>b\r\nc\td", sampleLook(kOutsideModel)));
    lines.pop_back();
    lines[2] = writeEntry("abcd", sampleLook(kOutsideModel));
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));

    // A name of nothing but such characters cannot be saved; the caller reports it.
    EXPECT_FALSE(saveSlot(1, ">\n", sampleLook(kOutsideModel)));
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));
    EXPECT_TRUE(notifications().empty());
}

TEST_F(StorageTest, save_without_a_data_file_creates_nothing) {
    EXPECT_FALSE(saveSlot(3, "x", sampleLook(kOutsideModel)));
    EXPECT_EQ(notifications(), std::vector<std::string>{"Could not read data file."});
    EXPECT_TRUE(folderContents().empty());
    SaveNameList names;
    readSaveNames(names);
    for (const auto& name : names) EXPECT_STREQ(name.data(), " ");
}

TEST_F(StorageTest, names_and_loads_by_slot) {
    std::vector<std::string> lines = sampleFileLines();
    lines[2 + 24] = writeEntry("Last one", sampleLook(kFreemodeMale));
    lines[2 + 3] = "no brackets";
    lines[2 + 5] = "<" + std::string(100, 'n') + ">12345 ";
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
    EXPECT_EQ(notifications(), std::vector<std::string>{"Damaged data file."});
}

TEST_F(StorageTest, any_bytes_in_the_file_are_survived) {
    static constexpr char kWithNuls[] = "Vestora.ini v2.1\r\n\r\n<\0>\0 1 2\r\n";
    std::string junk;
    for (int i = 0; i < 5000; ++i) junk.push_back(static_cast<char>((i * 37) & 0xFF));
    const std::string cases[] = {
        junk,
        std::string(3000, '\0'),
        std::string(100000, '<'),
        std::string(kWithNuls, sizeof kWithNuls - 1) + std::string(50000, '9'),
    };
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
    for (const std::string& tail : {std::string(6u << 20, '7'), repeat("<Extra>1 \r\n", 700000)}) {
        game->writeDataFile(slots + tail);
        game->world.notifications.clear();
        SaveNameList names;
        readSaveNames(names);
        EXPECT_STREQ(names[4].data(), "Four");
        Appearance a = otherLook();
        EXPECT_TRUE(loadSlot(4, a));
        EXPECT_TRUE(saveSlot(7, "Seven", sampleLook(kOutsideModel)));
        lines[2 + 7] = writeEntry("Seven", sampleLook(kOutsideModel));
        EXPECT_EQ(game->readDataFile(), crlfFile(lines, true)); // the tail is dropped, as any line after 27
        lines[2 + 7] = "";
        EXPECT_TRUE(notifications().empty());
    }
}

// A byte-order mark some editors put first is no part of the file: the file is current, a save drops it.
TEST_F(StorageTest, a_byte_order_mark_is_ignored) {
    std::vector<std::string> lines = {"Vestora.ini v2.1", "Hotkey: 119"};
    for (int slot = 0; slot < kSaveSlots; ++slot) lines.push_back(slot == 0 ? "<First>12345 " : "");
    game->writeDataFile("\xEF\xBB\xBF" + crlfFile(lines, true));
    SaveNameList names;
    readSaveNames(names);
    EXPECT_STREQ(names[0].data(), "First");
    EXPECT_TRUE(saveSlot(1, "Second", sampleLook(kOutsideModel)));
    lines[3] = writeEntry("Second", sampleLook(kOutsideModel));
    EXPECT_EQ(game->readDataFile(), crlfFile(lines, true));
}

} // namespace
