// The model of a look file as a word: whatever name an add-on has, a saved look reads back as the same
// model; a hash in hexadecimal has at most eight digits, and more make the file unreadable rather than
// another model.
#include "common/name_hash.h"
#include "storage/look_format.h"

#include "storage/storage_fixture.h"

#include <cstring>
#include <string>

namespace {

using namespace vestora;
using vestora::test::StorageTest;

AddonPedList addonsOf(const std::string& text) {
    AddonPedList list;
    AddonPedParser parser(list);
    parser.feed(text.data(), text.size());
    parser.finish();
    return list;
}

TEST_F(StorageTest, a_look_wearing_any_addon_reads_back_as_that_model) {
    const std::string names[] = {
        "vt_ranger_m_01",
        "1970_ranger",                        // starts with a digit
        "0x1B06D571",                         // looks like a hash
        "-wolf",                              // starts with a sign
        std::string(63, 'r'),                 // the longest the list keeps whole
        std::string(64, 's'),                 // one byte more: the list keeps it cut
        "vt_" + std::string(90, 'u') + "_01", // far longer
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AddonPedList addons = addonsOf(name + " My Add-on\r\n");
        ASSERT_EQ(addons.count, 1);
        const std::uint32_t model = nameHash(name);
        const std::string text = writeLookText(lookDefaults(model), addons);
        Appearance back;
        ASSERT_TRUE(readLookText(text, back)) << text;
        EXPECT_EQ(back.model, model) << text;
    }
}

TEST_F(StorageTest, a_model_hash_in_hexadecimal_has_at_most_eight_digits) {
    struct Case {
        const char* word;
        bool readable;
        std::uint32_t model;
    };
    const Case cases[] = {
        {"0x1B06D571", true, 0x1B06D571},
        {"0x1b06d571", true, 0x1B06D571},
        {"0xFFFFFFFF", true, 0xFFFFFFFF},
        {"0x7", true, 7},
        {"0x1B06D5710", false, 0},  // nine digits: another model once cut to 32 bits
        {"0x11B06D571", false, 0},  // nine, the extra one in front
        {"0x01B06D571", false, 0},  // nine, a leading zero
        {"0x1B06D57100", false, 0}, // ten
        {"0x", false, 0},
        {"0xG", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Appearance back;
        back.model = 42;
        const bool read = readLookText(std::string("Vestora look 1\r\nModel: ") + c.word + "\r\n", back);
        EXPECT_EQ(read, c.readable);
        EXPECT_EQ(back.model, c.readable ? c.model : 42u);
    }
}

} // namespace
