// Cutting shown text: at a whole UTF-8 letter, never inside one, wherever a text meets the end of its room.
#include "common/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace vestora;

std::string times(int n, const std::string& letter) {
    std::string out;
    for (int i = 0; i < n; ++i) out += letter;
    return out;
}

const std::string kE = "\xC3\xA9";            // é, two bytes
const std::string kEuro = "\xE2\x82\xAC";     // €, three bytes
const std::string kWolf = "\xF0\x9F\x90\xBA"; // a wolf's face, four bytes

TEST(text_test, a_cut_ends_at_a_whole_letter) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t room;
        std::size_t kept;
    };
    const Case cases[] = {
        {"plain letters", "Beach Day", 5, 5},
        {"room for all", "Beach Day", 9, 9},
        {"45 two-byte letters in 79 bytes", times(45, kE), 79, 78},
        {"in 80", times(45, kE), 80, 80},
        {"inside the first letter", kE, 1, 0},
        {"a three-byte letter cut after one byte", "ab" + kEuro, 3, 2},
        {"after two", "ab" + kEuro, 4, 2},
        {"whole", "ab" + kEuro, 5, 5},
        {"a four-byte letter cut after one byte", "a" + kWolf, 2, 1},
        {"after two", "a" + kWolf, 3, 1},
        {"after three", "a" + kWolf, 4, 1},
        {"whole", "a" + kWolf, 5, 5},
        {"nothing", "", 0, 0},
        {"bytes that are no UTF-8 stay", "a\x80\x80\x80\x80", 5, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeLetterLength(c.text.data(), c.room), c.kept) << c.what << " (" << c.room << ")";
}

TEST(text_test, appended_text_is_cut_at_a_whole_letter) {
    char buffer[8] = "ab";
    appendText(buffer, sizeof buffer, (kEuro + kEuro).c_str());
    EXPECT_EQ(std::string(buffer), "ab" + kEuro) << "the second euro sign needs a byte more than is left";
    char whole[9] = "ab";
    appendText(whole, sizeof whole, (kEuro + kEuro).c_str());
    EXPECT_EQ(std::string(whole), "ab" + kEuro + kEuro);
    char full[4] = "";
    appendText(full, sizeof full, (kE + kE).c_str());
    EXPECT_EQ(std::string(full), kE);
}

// A text fitted into a number of letters and of bytes: whole when it fits both, else cut at a whole letter
// and ended by "...", within both.
TEST(text_test, a_text_too_long_for_its_room_ends_in_dots) {
    struct Case {
        const char* what;
        std::string text;
        int letters;
        std::size_t size;
        std::string shown;
    };
    const Case cases[] = {
        {"fits", "Find \"cop\"", 20, 100, "Find \"cop\""},
        {"exactly the letters", "abcdef", 6, 100, "abcdef"},
        {"a letter too many", "abcdefg", 6, 100, "abc..."},
        {"exactly the bytes", "abcdef", 20, 7, "abcdef"},
        {"a byte too many", "abcdefg", 20, 7, "abc..."},
        {"two-byte letters by the letter", times(10, kE), 8, 100, times(5, kE) + "..."},
        {"two-byte letters by the byte", times(10, kE), 20, 12, times(4, kE) + "..."},
        {"three-byte letters at 99 bytes", times(40, kEuro), 100, 100, times(32, kEuro) + "..."},
        {"four-byte letters", times(30, kWolf), 100, 100, times(24, kWolf) + "..."},
        {"empty", "", 5, 10, ""},
    };
    for (const Case& c : cases) {
        char out[128];
        std::memset(out, '#', sizeof out);
        const int letters = fitText(c.text.c_str(), c.letters, out, c.size);
        EXPECT_EQ(std::string(out), c.shown) << c.what;
        EXPECT_LE(std::strlen(out), c.size - 1) << c.what;
        int counted = 0;
        for (const char* p = out; *p != '\0'; ++p) counted += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
        EXPECT_EQ(letters, counted) << c.what;
        EXPECT_LE(letters, c.letters) << c.what;
    }
}

// A '~' never reaches the game as the start of a code; the copy stays within its room at a whole letter.
TEST(text_test, tildes_are_shown_not_read) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t size;
        std::string shown;
    };
    const std::string t = kShownTilde;
    const Case cases[] = {
        {"none", "Beach Day", 64, "Beach Day"},
        {"a code", "Red ~r~ look", 64, "Red " + t + "r" + t + " look"},
        {"alone at the end", "x~", 64, "x" + t},
        {"no room for the last", "ab~", 4, "ab"},
        {"a letter cut", "~" + times(3, kE), 6, t + kE},
    };
    for (const Case& c : cases) {
        char out[64];
        withoutCodes(c.text.c_str(), out, c.size);
        EXPECT_EQ(std::string(out), c.shown) << c.what;
    }
}

TEST(text_test, leading_bytes_keep_both_bounds) {
    EXPECT_EQ(leadingBytes("abcdef", 4, 99), 4u);
    EXPECT_EQ(leadingBytes("abcdef", 10, 3), 3u);
    EXPECT_EQ(leadingBytes(times(5, kEuro).c_str(), 10, 7), 6u); // never half a letter
    EXPECT_EQ(leadingBytes("", 4, 4), 0u);
    EXPECT_EQ(letterCount(times(3, kEuro).c_str()), 3);
}

// A page label whose prefix (a look's or a find's text) is longer than the label's room: cut at its end, at a
// whole letter, never inside one.
TEST(text_test, a_long_page_label_is_cut_at_a_whole_letter) {
    struct Case {
        const char* what;
        std::string prefix;
        std::string shown;
    };
    const Case cases[] = {
        {"short", "Looks: Page ", "Looks: Page 3 of 12"},
        {"two-byte letters cut in the middle of one", times(80, kE), times(79, kE)},
        {"two-byte letters after one byte", "a" + times(80, kE), "a" + times(79, kE)},
        {"three-byte letters ending whole", times(60, kEuro), times(53, kEuro)},
        {"three-byte letters cut after one byte", "ab" + times(60, kEuro), "ab" + times(52, kEuro)},
        {"three-byte letters cut after two bytes", "a" + times(60, kEuro), "a" + times(52, kEuro)},
        {"four-byte letters", times(40, kWolf), times(39, kWolf)},
        {"the count cut short", times(155, "x"), times(155, "x") + "3 of"},
    };
    for (const Case& c : cases) {
        const LabelText label = counterLabel(c.prefix.c_str(), 3, 12);
        EXPECT_EQ(std::string(label.c_str()), c.shown) << c.what;
        EXPECT_LT(std::strlen(label.c_str()), sizeof label.text) << c.what;
    }
}

} // namespace
