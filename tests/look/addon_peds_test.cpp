// The add-on list file: what a line gives, in whatever pieces the bytes arrive, and the bounds of a reading.
#include "common/name_hash.h"
#include "look/addon_peds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace vestora {
namespace {

using Entries = std::vector<std::pair<std::uint32_t, std::string>>;

Entries entriesOf(const AddonPedList& list) {
    Entries out;
    // Copies the first count entries, model hash and label, for comparison.
    for (int i = 0; i < list.count; ++i) out.emplace_back(list[i].model, list[i].label);
    return out;
}

// Parses text handed over in pieces of `piece` bytes.
Entries parse(const std::string& text, std::size_t piece) {
    // A fresh list and parser per call, so no case sees another's entries.
    AddonPedList list;
    AddonPedParser parser(list);
    for (std::size_t at = 0; at < text.size(); at += piece) {
        // Feeding stops once feed returns false, which the list-full test shows happens when the
        // list has no more room.
        if (!parser.feed(text.data() + at, std::min(piece, text.size() - at))) break;
    }
    // finish completes a last line that has no line break, as in the "no label" case.
    parser.finish();
    return entriesOf(list);
}

TEST(AddonPeds, LinesGiveModelAndName) {
    const std::string longModel(300, 'm');
    const std::string model64(64, 'n');
    // 61 bytes plus the three-byte euro sign make 64, one past the 63 bytes a label keeps, so the
    // whole sign is dropped.
    const std::string cutEuro =
        std::string(61, 'a') + "\xE2\x82\xAC"; // the euro sign would end past 63 bytes
    struct Case {
        const char* what;
        std::string text;
        Entries want;
    };
    // The expected hash is of the lowercase name while the label keeps the case as written; a
    // control character ends the model name and is dropped from the label.
    const Case cases[] = {
        {"name and label", "a_m_y_addon Mr Addon\n", {{nameHash("a_m_y_addon"), "Mr Addon"}}},
        {"no label: the model name shows", "A_M_Y_Addon", {{nameHash("a_m_y_addon"), "A_M_Y_Addon"}}},
        {"blanks, tabs and CR LF around",
         "  \tped_one \t Big  Name \t\r\n",
         {{nameHash("ped_one"), "Big  Name"}}},
        {"blank lines and comments skipped",
         "\n\r\n \t \n# ped_one Not me\n  #ped_two\nped_three\n",
         {{nameHash("ped_three"), "ped_three"}}},
        {"a byte-order mark is not part of the name",
         "\xEF\xBB\xBFped_one One\n",
         {{nameHash("ped_one"), "One"}}},
        {"half a byte-order mark is",
         "\xEF\xBBped_one\n",
         {{nameHash("\xEF\xBBped_one"), "\xEF\xBBped_one"}}},
        {"control characters end the name, leave the label",
         "ped\x01one Na\x7Fme\n",
         {{nameHash("ped"), "one Name"}}},
        {"an overlong model name hashes whole", longModel + " X\n", {{nameHash(longModel), "X"}}},
        {"a long model name without a name to show is cut to the room",
         model64 + "\n" + longModel + "\nped_after\n",
         {{nameHash(model64), model64.substr(0, 63)},
          {nameHash(longModel), longModel.substr(0, 63)},
          {nameHash("ped_after"), "ped_after"}}},
        {"an overlong label is cut to its room",
         "p " + std::string(500, 'L') + "\n",
         {{nameHash("p"), std::string(63, 'L')}}},
        {"a cut never splits a character", "p " + cutEuro + "\n", {{nameHash("p"), std::string(61, 'a')}}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        // The text is fed as one piece (size + 1 covers it whole), a byte at a time and seven
        // bytes at a time, so line breaks, the mark and multi-byte letters also arrive split.
        EXPECT_EQ(parse(c.text, c.text.size() + 1), c.want) << c.what;
        EXPECT_EQ(parse(c.text, 1), c.want) << c.what << ", a byte at a time";
        EXPECT_EQ(parse(c.text, 7), c.want) << c.what << ", 7 bytes at a time";
    }
}

// The skin find matches model names too: each entry keeps its own as written, even when a label is given.
TEST(AddonPeds, EntriesKeepTheirModelNameAsWritten) {
    AddonPedList list;
    const std::string text = "\tMy_Ranger_01  Park Ranger\n" + std::string(100, 'w') + "\nshort\n";
    AddonPedParser first(list);
    first.feed(text.data(), text.size());
    first.finish();
    ASSERT_EQ(list.count, 3);
    EXPECT_STREQ(list[0].modelName, "My_Ranger_01");
    // A 100-byte model name is kept cut to kAddonLabelSize - 1 bytes, the same room as a label.
    EXPECT_STREQ(list[1].modelName, std::string(kAddonLabelSize - 1, 'w').c_str());
    EXPECT_STREQ(list[2].modelName, "short");
    // A reading into the same storage leaves nothing of a longer name before it.
    const std::string again = "ab Alpha Beta\n";
    // A second parser over the same list starts the count over.
    AddonPedParser second(list);
    second.feed(again.data(), again.size());
    second.finish();
    ASSERT_EQ(list.count, 1);
    EXPECT_STREQ(list[0].modelName, "ab");
    EXPECT_STREQ(list[0].label, "Alpha Beta");
}

// Notepad's "Unicode" and PowerShell's ">": UTF-16 with its byte-order mark, in either byte order.
std::string utf16(const std::u16string& text, bool bigEndian) {
    // FE FF marks big-endian and FF FE little-endian.
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // Big-endian writes the high byte of each unit first; little-endian writes the low byte
        // first.
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

TEST(AddonPeds, Utf16FilesReadAsTheirUtf8Text) {
    struct Case {
        const char* what;
        std::u16string text;
        Entries want;
    };
    // A high DBFF with a low DFFF gives 0x10000 + (0x3FF << 10) + 0x3FF = 0x10FFFF, and D800 with
    // DC00 gives 0x10000; a surrogate without its partner becomes U+FFFD.
    const Case cases[] = {
        {"entries, blanks and comments",
         u"# my add-ons\r\nvt_ranger_m_01 Park Ranger\r\n\r\n  vt_wolf_01\tGrey Wolf\r\nvt_ranger_f_01",
         {{nameHash("vt_ranger_m_01"), "Park Ranger"},
          {nameHash("vt_wolf_01"), "Grey Wolf"},
          {nameHash("vt_ranger_f_01"), "vt_ranger_f_01"}}},
        {"names outside ASCII kept, control characters dropped",
         u"ped_one Caf\u00e9 \u20ac\u0001 \U0001F43A\n",
         {{nameHash("ped_one"), "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xBA"}}},
        {"a lone surrogate is a replacement character", u"p \xD800x\n", {{nameHash("p"), "\xEF\xBF\xBDx"}}},
        {"the highest pair of surrogates is U+10FFFF",
         u"p \xDBFF\xDFFFx\n",
         {{nameHash("p"), "\xF4\x8F\xBF\xBFx"}}},
        {"the lowest pair is U+10000", u"p \xD800\xDC00x\n", {{nameHash("p"), "\xF0\x90\x80\x80x"}}},
        {"a lone low surrogate is a replacement character",
         u"p \xDC00x \xDFFF\n",
         {{nameHash("p"), "\xEF\xBF\xBDx \xEF\xBF\xBD"}}},
        {"a high surrogate before a letter outside the low range is one too",
         u"p \xDBFF\xE000\n",
         {{nameHash("p"), "\xEF\xBF\xBD\xEE\x80\x80"}}},
        {"a high surrogate the end of the file cuts off is one too",
         u"p a\xD83D",
         {{nameHash("p"), "a\xEF\xBF\xBD"}}},
    };
    for (const Case& c : cases) {
        for (const bool bigEndian : {false, true}) {
            const std::string bytes = utf16(c.text, bigEndian);
            SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
            EXPECT_EQ(parse(bytes, bytes.size() + 1), c.want) << c.what;
            EXPECT_EQ(parse(bytes, 1), c.want) << c.what << ", a byte at a time";
            EXPECT_EQ(parse(bytes, 7), c.want) << c.what << ", 7 bytes at a time";
        }
    }
    // Without its mark, the file is read as UTF-8 bytes, as before.
    EXPECT_EQ(parse(std::string("p\0q\n", 4), 4), (Entries{{nameHash("p"), "q"}}));
}

TEST(AddonPeds, AtMost2000EntriesAreRead) {
    // The last entry a long model name with no name to show: its cut stays within the list.
    const std::string last = "ped_1999_" + std::string(70, 'z');
    std::string text;
    // 2100 entries, each after a comment line, are more than the list holds.
    for (int i = 0; i < 2100; ++i)
        text += "# note\n" + (i == 1999 ? last : "ped_" + std::to_string(i)) + "\n";
    AddonPedList list;
    AddonPedParser parser(list);
    // The full list makes feed return false even though the text was handed over whole.
    EXPECT_FALSE(parser.feed(text.data(), text.size()));
    parser.finish();
    ASSERT_EQ(list.count, kMaxAddonPeds);
    EXPECT_EQ(std::string(list[1999].label), last.substr(0, 63));
    // The 2000th entry, index 1999, is the last one kept, and ped_2000 lies past it.
    EXPECT_EQ(findAddonPed(list, nameHash(last)), &list[1999]);
    EXPECT_EQ(findAddonPed(list, nameHash("ped_2000")), nullptr);
}

TEST(AddonPeds, AModelListedTwiceGoesByItsFirstName) {
    AddonPedList list;
    AddonPedParser parser(list);
    const std::string text = "ped_one First\nped_two\nped_one Second\n";
    parser.feed(text.data(), text.size());
    parser.finish();
    // Both ped_one lines are stored, and the lookup returns the first.
    ASSERT_EQ(list.count, 3);
    const AddonPed* found = findAddonPed(list, nameHash("ped_one"));
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->label, "First");
}

class AddonPedFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named from this fixture's address and made current, so readAddonPeds finds
        // kAddonFileName by its relative name.
        folder = std::filesystem::temp_directory_path() /
                 ("vestora-addons-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    void TearDown() override {
        // The working directory is restored before its folder is removed.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    // The file is written in binary, so the bytes land exactly, with no line-ending translation.
    void write(const std::string& bytes) { std::ofstream(kAddonFileName, std::ios::binary) << bytes; }
    std::filesystem::path folder, previous;
};

TEST_F(AddonPedFile, EachReadingReplacesTheLastAndAMissingFileGivesNone) {
    AddonPedList list;
    readAddonPeds(list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.entries, nullptr); // nothing taken for a player without the file

    write("ped_one One\nped_two");
    readAddonPeds(list);
    // The last line, which has no break, still counts.
    EXPECT_EQ(entriesOf(list), (Entries{{nameHash("ped_one"), "One"}, {nameHash("ped_two"), "ped_two"}}));

    write("ped_three\n");
    readAddonPeds(list);
    // The second reading replaces the first list instead of adding to it.
    EXPECT_EQ(entriesOf(list), (Entries{{nameHash("ped_three"), "ped_three"}}));

    std::filesystem::remove(kAddonFileName);
    readAddonPeds(list);
    // Removing the file empties the list.
    EXPECT_EQ(list.count, 0);

    std::filesystem::create_directory(kAddonFileName); // a folder of that name is no list either
    readAddonPeds(list);
    EXPECT_EQ(list.count, 0);
}

TEST_F(AddonPedFile, OnlyTheFirstMegabyteIsReadAndALineItCutsIsDropped) {
    std::string text = "ped_first\n";
    text += "# " + std::string(kMaxAddonFileBytes - text.size() - 3 - 8, '.') + "\n";
    text += "ped_cut_at_the_limit\nped_after\n"; // "ped_cut_" is all that lies within the limit
    write(text);
    AddonPedList list;
    readAddonPeds(list);
    // The line the limit cuts is dropped whole rather than read as ped_cut_, and ped_after is
    // never reached.
    EXPECT_EQ(entriesOf(list), (Entries{{nameHash("ped_first"), "ped_first"}}));
}

} // namespace
} // namespace vestora
