// A look file's text: every field of a look comes back, names stand where the catalogues have them, damaged
// text changes nothing, and typed names become file names that stay in their folder.
#include "storage/look_format.h"

#include "catalog/ped_catalog.h"
#include "catalog/weapon_catalog.h"
#include "common/name_hash.h"
#include "common/text.h"
#include "storage/storage_fixture.h"

#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace vestora;
using vestora::test::StorageTest;

constexpr std::uint32_t kFreemodeMale = nameHash("mp_m_freemode_01");
constexpr std::uint32_t kFranklin = nameHash("player_one");
constexpr std::uint32_t kChop = nameHash("a_c_chop");
constexpr std::uint32_t kRanger = nameHash("vt_ranger_m_01");

AddonPedList addonsOf(const char* text) {
    AddonPedList list;
    AddonPedParser parser(list);
    parser.feed(text, std::strlen(text));
    parser.finish();
    return list;
}

// Every value of a look differs from its default and from the others near it.
Appearance fullLook(std::uint32_t model) {
    Appearance a = lookDefaults(model);
    for (int s = 0; s < kClothingSlots; ++s) {
        a.drawables[static_cast<std::size_t>(s)] = s * 3 + 1;
        a.textures[static_cast<std::size_t>(s)] = s % 4 + 1;
    }
    a.drawables[13] = -1; // no glasses
    a.textures[13] = -1;
    a.weapon = nameHash("WEAPON_CARBINERIFLE");
    a.weaponComponents = 0b10101; // clip, flashlight, scope
    a.weaponTint = 5;
    const int row = catalogIndex(model);
    if (wearsTattoos(row)) {
        for (int t = 0; t < kTattooSlots; ++t) {
            const int zone = tattooSlotZone(t);
            const int count = tattooCount(row, zone);
            if (count > 0) a.tattoos[static_cast<std::size_t>(t)] = {(t * 7) % count, t % kCollections};
        }
        a.tattoos[15] = {2, 8};  // the hair slot, which has no names: by number
        a.tattoos[3] = {-1, -1}; // one left empty
    }
    if (isFreemodeRow(row)) {
        a.mother = 23;
        a.father = 2;
        a.faceMix = 5;
        a.skinMix = 11;
        for (int f = 0; f < kFaceFeatures; ++f) a.faceFeatures[static_cast<std::size_t>(f)] = f % 21 - 10;
        a.eyeColor = 7;
        a.hairDrawable = 12;
        a.hairColor = 33;
        a.highlightColor = 44;
        for (int o = 0; o < kOverlays; ++o)
            a.overlays[static_cast<std::size_t>(o)] = {o - 1, static_cast<std::uint32_t>(o * 2),
                                                       static_cast<std::uint32_t>(20 - o)};
    }
    return a;
}

// What a read gives back: the look, with the flags a load sets and the reader's own ped.
Appearance asRead(Appearance a, const Appearance& reader) {
    a.tattoosKept = wearsTattoos(catalogIndex(a.model));
    a.faceKept = true;
    a.describedPed = reader.describedPed;
    a.describedModel = reader.describedModel;
    return a;
}

std::uint64_t nativeCalls(const sim::Game& game) {
    std::uint64_t calls = 0;
    for (const auto& [hash, count] : game.world.callCounts) calls += count;
    return calls;
}

bool hasLine(const std::string& text, const std::string& line) {
    return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

// Reading and writing is text work: the game is never asked and nothing is shown.
TEST_F(StorageTest, every_field_comes_back_by_name_without_the_game) {
    const AddonPedList addons = addonsOf("vt_ranger_m_01 Park Ranger\n");
    struct Case {
        const char* what;
        std::uint32_t model;
        std::vector<std::string> lines; // among the file's
    };
    const Case cases[] = {
        {"freemode with a full face",
         kFreemodeMale,
         {"Model: mp_m_freemode_01", "Weapon: WEAPON_CARBINERIFLE",
          "Weapon Components: COMPONENT_CARBINERIFLE_CLIP_01 COMPONENT_AT_AR_FLSH COMPONENT_AT_SCOPE_MEDIUM",
          "Weapon Tint: 5", "Top: 34 4", "Glasses: -1 -1",
          "Tattoo Torso 1: singleplayer_overlays FM_Tat_Award_M_003", "Tattoo Torso 4: none",
          "Tattoo Hair: hairOverlay 2", "Mother: 23", "Neck Thickness: 9", "Eyebrow: -1 0 20",
          "Lipstick: 11 24 8", "Hair Style: 12", "Highlight Colour: 44"}},
        {"protagonist", kFranklin, {"Model: player_one", "Tattoo Torso 2: multiplayer_overlays fr_024"}},
        {"add-on", kRanger, {"Model: vt_ranger_m_01"}},
        {"animal", kChop, {"Model: a_c_chop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Appearance look = fullLook(c.model);
        const std::uint64_t calls = nativeCalls(*game);
        const std::string text = writeLookText(look, addons);
        EXPECT_EQ(text.rfind("Vestora look 1\r\n", 0), 0u);
        for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(text, line)) << line << "\n" << text;
        const int row = catalogIndex(c.model);
        EXPECT_EQ(text.find("Tattoo") != std::string::npos, wearsTattoos(row));
        EXPECT_EQ(text.find("Mother") != std::string::npos, isFreemodeRow(row));

        Appearance reader;
        reader.describedPed = 77;
        reader.describedModel = 88;
        ASSERT_TRUE(readLookText(text, reader)) << text;
        Appearance want = asRead(look, reader);
        // No catalogue names an add-on: the record keeps the file's name for it.
        if (c.model == kRanger) std::snprintf(want.modelName, sizeof want.modelName, "vt_ranger_m_01");
        EXPECT_TRUE(reader == want);
        EXPECT_EQ(writeLookText(reader, addons), text);
        EXPECT_EQ(writeLookText(reader, AddonPedList{}), text) << "the name, even with no list";
        EXPECT_EQ(nativeCalls(*game), calls);
        EXPECT_TRUE(notifications().empty());
    }
}

// Without a name to write, the number is written, and it reads back the same.
TEST_F(StorageTest, numbers_stand_where_no_name_is_known) {
    struct Case {
        const char* what;
        Appearance look;
        std::vector<std::string> lines;
    };
    std::vector<Case> cases;
    {
        Appearance a = fullLook(kRanger); // an add-on the player's list does not name
        a.weapon = 0x12345678;            // a weapon outside the catalogue, with bits of its own
        a.weaponComponents = 0x80000003;
        cases.push_back({"outside the lists",
                         a,
                         {"Model: 3457790041", "Weapon: 305419896", "Weapon Components: 0 1 31"}});
    }
    {
        Appearance a = fullLook(kFreemodeMale);
        a.tattoos[0] = {35, 2};  // the male torso's second MP_Bea_M_Stom_000: its first is at 33
        a.tattoos[1] = {99, -4}; // from a damaged save
        a.tattoos[2] = {-1, 4};
        a.weaponComponents = 0b1000000; // a slot this rifle has nothing in
        cases.push_back({"positions no name finds",
                         a,
                         {"Tattoo Torso 1: mpBeach_overlays 35", "Tattoo Torso 2: -4 99",
                          "Tattoo Torso 3: mpChristmas2_overlays -1", "Weapon Components: 6"}});
    }
    {
        Appearance a = fullLook(kFranklin);
        a.weaponComponents = 0;
        a.drawables[0] = -2147483647 - 1;
        a.textures[0] = 2147483647;
        cases.push_back({"extremes", a, {"Weapon Components: none", "Face: -2147483648 2147483647"}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = writeLookText(c.look, AddonPedList{});
        for (const std::string& line : c.lines) EXPECT_TRUE(hasLine(text, line)) << line << "\n" << text;
        Appearance read;
        ASSERT_TRUE(readLookText(text, read)) << text;
        EXPECT_TRUE(read == asRead(c.look, read));
    }
}

// The format is what other players' files hold: a look written by this version reads exactly so.
TEST_F(StorageTest, a_protagonist_look_file_reads_so) {
    Appearance a = lookDefaults(kFranklin);
    a.drawables[11] = 3;
    a.textures[11] = 1;
    a.drawables[12] = 4;
    a.textures[12] = 0;
    a.weapon = nameHash("WEAPON_PISTOL");
    a.weaponComponents = 0b101;
    a.weaponTint = 2;
    a.tattoos[0] = {4, 0};
    a.tattoos[9] = {0, 0};
    const std::string expected =
        "Vestora look 1\r\n"
        "Model: player_one\r\n"
        "Face: 0 0\r\nMask: 0 0\r\nHair: 0 0\r\nUpper Skin: 0 0\r\nPants: 0 0\r\n"
        "Parachute: 0 0\r\nShoes: 0 0\r\nAccessories: 0 0\r\nUnder Coat: 0 0\r\n"
        "Armor: 0 0\r\nDecals: 0 0\r\nTop: 3 1\r\nHats: 4 0\r\nGlasses: -1 -1\r\n"
        "Ear: -1 -1\r\nWatch: -1 -1\r\n"
        "Weapon: WEAPON_PISTOL\r\n"
        "Weapon Tint: 2\r\n"
        "Weapon Components: component_pistol_clip_01 COMPONENT_AT_PI_FLSH\r\n"
        "Tattoo Torso 1: singleplayer_overlays fr_018\r\n"
        "Tattoo Torso 2: none\r\nTattoo Torso 3: none\r\nTattoo Torso 4: none\r\n"
        "Tattoo Torso 5: none\r\nTattoo Torso 6: none\r\nTattoo Torso 7: none\r\n"
        "Tattoo Torso 8: none\r\nTattoo Face & Neck: none\r\n"
        "Tattoo Left Arm 1: singleplayer_overlays fr_001\r\n"
        "Tattoo Left Arm 2: none\r\nTattoo Right Arm 1: none\r\nTattoo Right Arm 2: none\r\n"
        "Tattoo Left Leg: none\r\nTattoo Right Leg: none\r\nTattoo Hair: none\r\n";
    EXPECT_EQ(writeLookText(a, AddonPedList{}), expected);
}

// A file edited by hand or from another program: any case, blanks, LF alone, a byte-order mark, hexadecimal
// hashes, keys this version does not know, keys in any order; what is missing is the model's default.
TEST_F(StorageTest, a_look_file_may_be_written_by_hand) {
    const std::string text = "\xEF\xBB\xBF"
                             "Vestora look 1\n"
                             "# a comment, and a line with no colon\n"
                             "  top :  15   2  \n"
                             "MODEL: MP_M_FREEMODE_01\n"
                             "Shoe Colour: red\n"
                             "Weapon: 0x1B06D571\n"
                             "weapon components: COMPONENT_AT_PI_FLSH component_of_a_later_version\n"
                             "Tattoo Torso 1: MULTIPLAYER_OVERLAYS fm_tat_m_004\n"
                             "Tattoo Torso 2: mpLater_overlays FM_Tat_M_009\n"
                             "Tattoo Torso 3: multiplayer_overlays FM_Tat_Later_001\n"
                             "Future Key: 1 2 3\n"
                             "Hair: 9 4\n"
                             "Nose Width: 99\n"
                             "Mother: 3\n"
                             "Mother: 4\n";
    Appearance a;
    ASSERT_TRUE(readLookText(text, a));
    Appearance want = lookDefaults(kFreemodeMale);
    want.drawables[11] = 15;
    want.textures[11] = 2;
    want.drawables[2] = 9;
    want.textures[2] = 4;
    want.weapon = nameHash("WEAPON_PISTOL");
    // the pistol's flashlight slot; the unknown component keeps the bit no slot has, so the load can say so
    want.weaponComponents = 1u << 2 | 1u << 31;
    want.tattoos[0] = {12, 1}; // FM_Tat_M_004 is the male torso's 13th
    // a collection or a tattoo this version does not know leaves its slot empty
    want.faceFeatures[0] = 10; // brought to the editor's nearer end
    want.mother = 4;           // the last line of a key counts
    want.hairDrawable = 9;     // without its keys, the hair is the clothing's
    want.hairColor = want.highlightColor = 4;
    EXPECT_TRUE(a == asRead(want, a)) << writeLookText(a, AddonPedList{});
}

// Face values no editor allows are brought to the nearer end of the editor's range when the file is read,
// where that range is the same in every game; parents and overlay variants only below their first (the game's
// lists give the rest when the look is put on).
TEST_F(StorageTest, face_values_past_the_editors_ranges_are_clamped) {
    const std::string text = "Vestora look 1\r\n"
                             "Model: mp_f_freemode_01\r\n"
                             "Mother: 2147483647\r\n"
                             "Father: -2147483648\r\n"
                             "Face Mix: 17\r\n"
                             "Skin Mix: 4294967295\r\n"
                             "Nose Width: -11\r\n"
                             "Neck Thickness: 2147483647\r\n"
                             "Eye Colour: 32\r\n"
                             "Hair Colour: 4000\r\n"
                             "Eyebrow: -2 28 21\r\n"
                             "Blush: 3 27 20\r\n"
                             "Lipstick: 5 39 0\r\n"
                             "Ageing: 2 4000 7\r\n";
    Appearance a;
    ASSERT_TRUE(readLookText(text, a));
    EXPECT_EQ(a.mother, 2147483647);
    EXPECT_EQ(a.father, 0);
    EXPECT_EQ(a.faceMix, 16u);
    EXPECT_EQ(a.skinMix, 16u);
    EXPECT_EQ(a.faceFeatures[0], -10);
    EXPECT_EQ(a.faceFeatures[19], 10);
    EXPECT_EQ(a.eyeColor, 31u);
    EXPECT_EQ(a.hairColor, 4000u); // the game's colours are known when it is put on
    EXPECT_EQ(a.overlays[0], (OverlayEntry{-1, 27, 20}));
    EXPECT_EQ(a.overlays[11], (OverlayEntry{3, 26, 20}));
    EXPECT_EQ(a.overlays[12], (OverlayEntry{5, 38, 0}));
    EXPECT_EQ(a.overlays[4], (OverlayEntry{2, 4000, 7})); // ageing takes no colour
    Appearance again;
    ASSERT_TRUE(readLookText(writeLookText(a, AddonPedList{}), again));
    EXPECT_TRUE(again == a);
}

// Text that is no look changes nothing; a look cut at a line's end loads what it has.
TEST_F(StorageTest, damaged_look_files_change_nothing) {
    const std::string whole = writeLookText(fullLook(kFreemodeMale), AddonPedList{});
    std::string binary(600, '\0');
    std::iota(binary.begin(), binary.end(), static_cast<char>(0));
    struct Case {
        const char* what;
        std::string text;
    };
    const Case damaged[] = {
        {"empty", ""},
        {"the first line only", "Vestora look 1\r\n"},
        {"cut inside the model's line", whole.substr(0, whole.find("Model: ") + 5)},
        {"cut inside a pair", whole.substr(0, whole.find("Top: 34") + 7)},
        {"cut inside the face details", whole.substr(0, whole.find("Blush: ") + 9)},
        {"binary", binary},
        {"binary after the first line", "Vestora look 1\r\n" + binary},
        {"a later format", "Vestora look 2\r\nModel: player_one\r\n"},
        {"the data file", "Vestora.ini v2.1\r\nHotkey: 119\r\n"},
        {"another case", "vestora look 1\r\nModel: player_one\r\n"},
        {"a number too large", "Vestora look 1\r\nModel: player_one\r\nTop: 4294967296 0\r\n"},
        {"a signed number too large", "Vestora look 1\r\nModel: mp_m_freemode_01\r\nMother: 2147483648\r\n"},
        {"a model too large", "Vestora look 1\r\nModel: 4294967296\r\n"},
        {"letters after digits", "Vestora look 1\r\nModel: player_one\r\nTop: 12abc 0\r\n"},
        {"no number", "Vestora look 1\r\nModel: player_one\r\nWeapon Tint: red\r\n"},
        {"an empty model", "Vestora look 1\r\nModel:\r\n"},
        {"an empty weapon", "Vestora look 1\r\nModel: player_one\r\nWeapon: \r\n"},
        {"a component bit past 31", "Vestora look 1\r\nModel: player_one\r\nWeapon Components: 32\r\n"},
        {"a tattoo without its name", "Vestora look 1\r\nModel: player_one\r\nTattoo Torso 1: 3\r\n"},
        {"a bad hexadecimal model", "Vestora look 1\r\nModel: 0x12G4\r\n"},
        {"a face detail short of its opacity", "Vestora look 1\r\nModel: mp_f_freemode_01\r\nBeard: 1 2\r\n"},
    };
    for (const Case& c : damaged) {
        Appearance a = fullLook(kFranklin);
        const Appearance before = a;
        EXPECT_FALSE(readLookText(c.text, a)) << c.what;
        EXPECT_TRUE(a == before) << c.what;
    }
    // Cut after a whole line: the keys read are taken, the rest are the model's defaults.
    const std::string cut = whole.substr(0, whole.find("Pants: "));
    Appearance a;
    ASSERT_TRUE(readLookText(cut, a));
    Appearance want = lookDefaults(kFreemodeMale);
    for (int s = 0; s < 4; ++s) {
        want.drawables[static_cast<std::size_t>(s)] =
            fullLook(kFreemodeMale).drawables[static_cast<std::size_t>(s)];
        want.textures[static_cast<std::size_t>(s)] =
            fullLook(kFreemodeMale).textures[static_cast<std::size_t>(s)];
    }
    want.hairDrawable = want.drawables[2];
    want.hairColor = want.highlightColor = static_cast<std::uint32_t>(want.textures[2]);
    EXPECT_TRUE(a == asRead(want, a)) << writeLookText(a, AddonPedList{});
}

TEST_F(StorageTest, a_look_of_the_model_alone_has_its_defaults) {
    for (const char* model :
         {"mp_f_freemode_01", "mp_m_freemode_01", "player_zero", "a_c_chop", "vt_wolf_01"}) {
        Appearance a;
        ASSERT_TRUE(readLookText(std::string("Vestora look 1\r\nModel: ") + model + "\r\n", a)) << model;
        Appearance want;
        want.model = nameHash(model);
        want.drawables.fill(0);
        for (int s = kFirstPropSlot; s < kClothingSlots; ++s) {
            want.drawables[static_cast<std::size_t>(s)] = -1; // no props
            want.textures[static_cast<std::size_t>(s)] = -1;
        }
        want.tattoos.fill({-1, -1});
        want.weapon = kUnarmedHash;
        if (std::string(model) == "mp_m_freemode_01") want.faceMix = want.skinMix = 16; // as a pick gives it
        if (std::string(model).rfind("mp_", 0) == 0) want.overlays.fill({-1, 0, 20});
        // An add-on: the name is kept, for the skin label and the next save.
        if (std::string(model) == "vt_wolf_01")
            std::snprintf(want.modelName, sizeof want.modelName, "%s", model);
        EXPECT_TRUE(a == asRead(want, a)) << model;
    }
}

// The names of files: whatever the player types, the file is in the folder and Windows can make it.
TEST(look_name_test, typed_names_become_safe_file_names) {
    struct Case {
        std::string typed;
        std::string name;
    };
    const std::string e = "\xC3\xA9"; // é
    std::string longName;
    for (int i = 0; i < 33; ++i) longName += e;
    const Case cases[] = {
        {"Beach Day", "Beach Day"},
        {"..\\..\\x", ".._.._x"},
        {"../../x", ".._.._x"},
        {"C:\\x", "C__x"},
        {"\\\\server\\x", "__server_x"},
        {"a/b", "a_b"},
        {"/", "_"},
        {"<>:\"/\\|?*", "_________"},
        {"tab\there\nnew\x7F", "tab_here_new_"},
        {std::string("nul\0byte", 8), "nul_byte"},
        {"name. . .", "name"},
        {"...", ""},
        {".", ""},
        {"..", ""},
        {"", ""},
        {"   ", ""},
        {" lead", " lead"},
        {".hidden", ".hidden"},
        {"CON", "CON_"},
        {"con.txt", "con_.txt"},
        {"Aux.backup.old", "Aux_.backup.old"},
        {"NUL ", "NUL_"},
        {"nul .x", "nul_ .x"},
        {"PRN.", "PRN_"},
        {"COM1", "COM1_"},
        {"lpt9", "lpt9_"},
        {"COM0", "COM0_"},
        {"CONIN$", "CONIN$_"},
        {"COM\xC2\xB9", "COM\xC2\xB9_"},
        {"COM10", "COM10"},
        {"CONSOLE", "CONSOLE"},
        {"my con", "my con"},
        {"Caf" + e, "Caf" + e},
        {"\xE5\xA4\x9C", "\xE5\xA4\x9C"}, // 夜
        {"\xF0\x9F\x98\x80 smile", "\xF0\x9F\x98\x80 smile"},
        {longName, longName.substr(0, 64)}, // 32 letters
        {"\xFF\xFEx", "__x"},               // no UTF-8
        {"cut \xC3", "cut _"},
        {"\xC0\xAF", "__"},      // an overlong '/'
        {"\xED\xA0\x80", "___"}, // a surrogate
        {"\xE2\x80\x8B.", "\xE2\x80\x8B"},
    };
    for (const Case& c : cases) {
        const std::string name = safeLookName(c.typed);
        EXPECT_EQ(name, c.name) << c.typed;
        EXPECT_EQ(name.find_first_of(std::string("<>:\"/\\|?*\0", 10)), std::string::npos) << c.typed;
        EXPECT_FALSE(!name.empty() && (name.back() == '.' || name.back() == ' ')) << c.typed;
        EXPECT_FALSE(isDeviceName(name)) << c.typed;
        EXPECT_EQ(wholeLetterLength(name.c_str(), name.size()), name.size()) << c.typed;
    }
}

TEST(look_name_test, a_cut_keeps_whole_letters) {
    EXPECT_EQ(wholeLetterLength("Caf\xC3\xA9", 4), 3u);
    EXPECT_EQ(wholeLetterLength("Caf\xC3\xA9", 5), 5u);
    EXPECT_EQ(wholeLetterLength("\xE5\xA4\x9C\xE5\xA4\x9C", 5), 3u);
    EXPECT_TRUE(isUtf8("Caf\xC3\xA9 \xE5\xA4\x9C"));
    for (const char* bad : {"\xFF", "Caf\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(isUtf8(bad)) << bad;
}

} // namespace
