// Entry lines and number reading: text in, text out, with no game behind them (this program links no host).
#include "storage/entry_format.h"

#include "storage/entry_samples.h"

#include <cstdint>
#include <string>

namespace {

using namespace vestora;
using namespace vestora::test;

// Counts the blanks after the first '>', which closes the name. Every value is followed by exactly
// one blank (the line ends in one, as checked below), so the count equals the number of values.
// Example: "<a>1 2 " gives 2.
int valueCount(const std::string& line) {
    int blanks = 0;
    for (char c : line.substr(line.find('>') + 1)) blanks += c == ' ';
    return blanks;
}

TEST(entry_format_test, entry_lines_by_kind_of_model) {
    struct Case {
        std::uint32_t model;
        std::string expected;
        int values;
    };
    // The values a line carries depend on the model. For kOutsideModel: 1 model + 32 clothing + 3
    // weapon = 36. For kMichael: 32 tattoo values more, 68. For kFreemodeMale: 67 face values
    // more, 135.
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

TEST(entry_format_test, round_trip_of_every_field) {
    struct Case {
        std::uint32_t model;
        bool tattoos, face;
    };
    for (const Case& c :
         {Case{kOutsideModel, false, false}, Case{kMichael, true, false}, Case{kFreemodeMale, true, true}}) {
        const Appearance saved = sampleLook(c.model);
        Appearance read = otherLook();
        // Fields the line does not carry keep otherLook's values, which expectSameFields checks
        // when a flag is false. tattoosKept follows whether tattoos were written, while faceKept
        // comes back true for every model kind.
        ASSERT_TRUE(readEntry(writeEntry("a name", saved) + "77 88", read)) << c.model; // extras are ignored
        expectSameFields(read, saved, c.tattoos, c.face);
        EXPECT_EQ(read.tattoosKept, c.tattoos);
        EXPECT_TRUE(read.faceKept);
    }
}

// A hand-edited mix of -1 reads as 4294967295 and is written back that way; the next load must still read it.
TEST(entry_format_test, a_mix_outside_the_signed_range_survives_a_second_round_trip) {
    // Both values are 2^31 or above, which readSigned refuses (see "2147483648" below), so they
    // come back only if the mix fields are read as unsigned.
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
    // Unsigned reading wraps a minus sign modulo 2^32 ("-1" gives 4294967295, "-4294967295" gives
    // 1) and fails on a magnitude above 4294967295. Signed reading keeps -2147483648 to
    // 2147483647. Both stop at the first non-digit after at least one digit, so "12abc" is 12 and
    // "0xA2719263" is 0. A leading '+' or blank is allowed; an empty token, a lone '-' or a
    // leading letter fails.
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
        // Both results are widened to 64 bits, so one expected column serves the signed and the
        // unsigned reader.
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
        // The value is compared only on success; what a failed read leaves in v is not checked.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.token << '"';
        }
    }
}

// Whatever makes the line unreadable, the record keeps every field and both kept flags from before
// the call, so reading into a live record loses nothing on a bad line.
TEST(entry_format_test, damaged_entries_leave_the_record_alone) {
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
}

} // namespace
