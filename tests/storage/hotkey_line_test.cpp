// The hotkey line: a key code or a key name, then the controller combination.
#include "host/key_names.h"
#include "host/pad_combo.h"
#include "storage/entry_format.h"
#include "storage/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace vestora;

// ORs each button's bit into the mask; the cast is needed because | on uint16_t yields int. A
// repeated button changes nothing, which "A+A" relies on.
constexpr PadCombo combo(std::initializer_list<PadButton> buttons) {
    PadCombo c;
    for (PadButton b : buttons) c.buttons = static_cast<std::uint16_t>(c.buttons | padBit(b));
    return c;
}

// The empty combination is what "off" and "none" read as; kDefault is what a missing or unreadable
// "Pad:" part reads as.
constexpr PadCombo kOff{};
constexpr PadCombo kDefault = kDefaultPadCombo;

TEST(hotkey_line_test, key_and_combination) {
    struct Case {
        const char* value; // after "Hotkey: "
        std::int32_t hotkey;
        PadCombo pad;
    };
    // The key comes first, as digits (read like readSigned, so "120abc" is 120) or as a name in
    // any case. A key that fails gives 119, the code of F8 (0x70 + 7 in the key-name table below).
    // The combination is looked for only after the key, so a line with no key keeps the default.
    // Button names are read in any case, with blanks allowed around '+', and a repeat counts once.
    // More than four buttons, an empty or unknown name or a missing value give the default, not
    // off. A refused key ("255") does not stop the pad part being read.
    const Case cases[] = {
        {"119", 119, kDefault},
        {"F9", 120, kDefault},
        {"f9", 120, kDefault},
        {"NUMPAD5", 101, kDefault},
        {"  F9", 120, kDefault},
        {"F9\t", 120, kDefault},
        {"120abc", 120, kDefault}, // a number is read as it always was: its digits
        {"+120", 120, kDefault},
        {"0", 119, kDefault}, // numbers no key can send mean F8 too
        {"-120", 119, kDefault},
        {"255 Pad: off", 119, kOff},
        {"F25", 119, kDefault}, // unknown names mean F8
        {"F9x", 119, kDefault},
        {"abc", 119, kDefault},
        {"   ", 119, kDefault},
        {"120 Pad: off", 120, kOff},
        {"120 pad: OFF ", 120, kOff},
        {"F9 Pad: none", 120, kOff},
        {"F9 Pad: RB+DpadDown", 120, combo({PadButton::RB, PadButton::DpadDown})},
        {"F9\tPad:rb + d-pad down", 120, combo({PadButton::RB, PadButton::DpadDown})},
        {"F9 Pad: rb+dpad_down", 120, combo({PadButton::RB, PadButton::DpadDown})},
        {"F9 Pad: Cross+R1+L3", 120, combo({PadButton::A, PadButton::RB, PadButton::L3})},
        {"F9 Pad: Back", 120, combo({PadButton::Back})},
        {"F9 Pad: A+A", 120, combo({PadButton::A})},
        {"F9 Pad: A+B+X+Y", 120, combo({PadButton::A, PadButton::B, PadButton::X, PadButton::Y})},
        {"F9 Pad: A+B+X+Y+LB", 120, kDefault}, // more than four: unreadable, the default
        {"F9 Pad: RB+", 120, kDefault},
        {"F9 Pad: RB+Nonsense", 120, kDefault},
        {"F9 Pad:", 120, kDefault},
        {"F9 Pads", 120, kDefault},
        {"Pad: off", 119, kDefault}, // the key comes first
    };
    for (const Case& c : cases) {
        std::int32_t hotkey = 77;
        // 77 and 0x1234 are values no case expects, so each case shows that both outputs were
        // written.
        PadCombo pad{0x1234};
        readHotkeyValue(c.value, hotkey, pad);
        EXPECT_EQ(hotkey, c.hotkey) << c.value;
        EXPECT_EQ(pad.buttons, c.pad.buttons) << c.value;
    }
}

// A hotkey no keyboard key sends, or one the menu reads itself, would lock the player out: it means F8.
TEST(hotkey_line_test, keys_that_cannot_open_the_menu_mean_f8) {
    struct Group {
        const char* what;
        std::initializer_list<const char*> values;
    };
    // Each number in the menu group is the code of a name in the group after it; for example 87 is
    // 0x41 + 22, the code of W. A name the menu uses is refused even with a valid "Pad:" part
    // after it.
    const Group meanF8[] = {
        {"mouse buttons", {"1", "2", "4", "5", "6"}},
        {"Cancel", {"3"}},
        {"unassigned or reserved",
         {"7", "10", "11", "14", "15", "58", "64", "94", "136", "143", "151", "159", "184", "185", "193",
          "218", "224", "232"}},
        {"left and right Shift, Ctrl, Alt: the handler gets one code each", {"160", "161", "164", "165"}},
        {"the menu's own, by number",
         {"13", "32", "8", "27", "37", "38", "39", "40", "87", "65", "83", "68", "9", "69", "81"}},
        {"the menu's own, by name",
         {"Enter", "space", "BACKSPACE", "Escape", "Esc", "Left", "up", "Right", "Down", "W", "a", "S", "d",
          "Enter Pad: off", "Tab", "tab Pad: off", "E", "q"}},
    };
    for (const Group& group : meanF8) {
        for (const char* value : group.values) {
            std::int32_t hotkey = 77;
            PadCombo pad;
            readHotkeyValue(value, hotkey, pad);
            EXPECT_EQ(hotkey, 119) << group.what << ": " << value;
        }
    }
    struct Case {
        const char* value;
        std::int32_t hotkey;
    };
    // Codes beside refused ones still work: the digits 48 to 57, and the shared Shift code 16
    // while its left and right codes 160 and 161 are refused. So do other codes such as 146, 166,
    // 192 and 254, and the names R, F, Shift and CapsLock.
    const Case work[] = {
        {"48", 48},  {"49", 49},    {"57", 57},   {"19", 0x13}, {"12", 12},   {"16", 16},   {"R", 0x52},
        {"F", 0x46}, {"Shift", 16}, {"146", 146}, {"166", 166}, {"192", 192}, {"254", 254}, {"CapsLock", 20},
    };
    for (const Case& c : work) {
        std::int32_t hotkey = 77;
        PadCombo pad;
        readHotkeyValue(c.value, hotkey, pad);
        EXPECT_EQ(hotkey, c.hotkey) << c.value;
    }
}

// "Camera: off" after the key turns the face close-up off; it may stand before or after the combination,
// and neither part spoils the other.
TEST(hotkey_line_test, the_camera_setting_beside_the_combination) {
    struct Case {
        const char* value; // after "Hotkey: "
        bool camera;
        std::int32_t hotkey;
        PadCombo pad;
    };
    const PadCombo rbDown = combo({PadButton::RB, PadButton::DpadDown});
    // readCameraSetting reads the same value separately from readHotkeyValue. Only the word "off"
    // after "Camera:", in any case and with blanks or tabs around it, turns the close-up off. An
    // empty word, "on" or "offline" leave it on, and with no key first the setting is not looked
    // for.
    const Case cases[] = {
        {"119", true, 119, kDefault},
        {"119 Camera: off", false, 119, kDefault},
        {"F9 camera:OFF", false, 120, kDefault},
        {"F9\tCAMERA:\toff\t", false, 120, kDefault},
        {"F9 Camera: on", true, 120, kDefault},
        {"F9 Camera: offline", true, 120, kDefault}, // a word that is not "off" leaves it on
        {"F9 Camera:", true, 120, kDefault},
        {"F9 Camera: off Pad: RB+DpadDown", false, 120, rbDown},
        {"F9 Pad: RB+DpadDown Camera: off", false, 120, rbDown},
        {"F9 Pad: off Camera: off", false, 120, kOff},
        {"F9 Pad: rb + dpad down camera: on", true, 120, rbDown},
        {"Camera: off", true, 119, kDefault}, // the key comes first: "Camera:" is no key, and nothing follows
        {"", true, 119, kDefault},
    };
    for (const Case& c : cases) {
        std::int32_t hotkey = 77;
        PadCombo pad{0x1234};
        readHotkeyValue(c.value, hotkey, pad);
        EXPECT_EQ(readCameraSetting(c.value), c.camera) << c.value;
        EXPECT_EQ(hotkey, c.hotkey) << c.value;
        EXPECT_EQ(pad.buttons, c.pad.buttons) << c.value;
    }
}

// "Keep look: on" and "Start look: N" after the key, in any order with "Pad:" and "Camera:", case and blanks
// as for them; none of the parts spoils another.
TEST(hotkey_line_test, keep_look_and_start_look_beside_the_other_settings) {
    struct Case {
        const char* value; // after "Hotkey: "
        bool keepLook;
        int startLook;
        bool camera;
        std::int32_t hotkey;
        PadCombo pad;
    };
    const PadCombo rbDown = combo({PadButton::RB, PadButton::DpadDown});
    // The "119" case shows what a line without these parts gives: keepLook false, startLook 0,
    // camera on, pad default. Start look takes only 1 to 25 written as plain digits; 0, 26, a
    // sign, a suffix, a leading zero or a missing number give 0, the same as no setting. Keep look
    // needs the two words, with any blanks between them, and the exact word "on".
    const Case cases[] = {
        {"119", false, 0, true, 119, kDefault},
        {"119 Keep look: on", true, 0, true, 119, kDefault},
        {"F9 keep LOOK:ON", true, 0, true, 120, kDefault},
        {"F9\tKeep \t look:\ton\t", true, 0, true, 120, kDefault},
        {"F9 Keep look: off", false, 0, true, 120, kDefault},
        {"F9 Keep look: online", false, 0, true, 120, kDefault}, // only "on" keeps it
        {"F9 Keeplook: on", false, 0, true, 120, kDefault},      // two words
        {"F9 Start look: 3", false, 3, true, 120, kDefault},
        {"F9 start look:25", false, 25, true, 120, kDefault},
        {"F9 Start look: 1", false, 1, true, 120, kDefault},
        {"F9 Start look: 0", false, 0, true, 120, kDefault},
        {"F9 Start look: 26", false, 0, true, 120, kDefault},
        {"F9 Start look: 3rd", false, 0, true, 120, kDefault},
        {"F9 Start look: +3", false, 0, true, 120, kDefault},
        {"F9 Start look: 003", false, 0, true, 120, kDefault},
        {"F9 Start look:", false, 0, true, 120, kDefault},
        {"F9 Pad: RB+DpadDown Keep look: on Start look: 7 Camera: off", true, 7, false, 120, rbDown},
        {"F9 Start look: 7 Camera: off Keep look: on Pad: RB+DpadDown", true, 7, false, 120, rbDown},
        {"F9 Pad: rb + dpad down start look: 12", false, 12, true, 120, rbDown},
        {"F9 Pad: RB+DpadDown keep look: on", true, 0, true, 120, rbDown},
        {"Keep look: on", false, 0, true, 119, kDefault}, // the key comes first
    };
    for (const Case& c : cases) {
        // HotkeyLineSettings starts at its own defaults; only hotkey is preset, to 77, so each
        // case shows that the key is written.
        HotkeyLineSettings settings;
        settings.hotkey = 77;
        readHotkeyLine(c.value, settings);
        EXPECT_EQ(settings.keepLook, c.keepLook) << c.value;
        EXPECT_EQ(settings.startLook, c.startLook) << c.value;
        EXPECT_EQ(settings.camera, c.camera) << c.value;
        EXPECT_EQ(settings.hotkey, c.hotkey) << c.value;
        EXPECT_EQ(settings.pad.buttons, c.pad.buttons) << c.value;
    }
}

TEST(hotkey_line_test, an_older_reader_still_finds_a_number_before_the_combination) {
    // Older versions read the line's value as one number and ignore what follows its digits.
    for (const char* value : {"120 Pad: RB+DpadDown", "120 Pad: off", "120 Camera: off Pad: off",
                              "120 Keep look: on Start look: 3"}) {
        // Keeping the key as digits first is what lets a one-number reader still get 120; a key
        // written by name, such as F9, would not read as a number at all.
        std::int32_t older = 0;
        ASSERT_TRUE(readSigned(value, older));
        EXPECT_EQ(older, 120);
    }
}

// Each name the players' guide gives, short and long, and the Windows virtual-key code of its key.
TEST(hotkey_line_test, key_names_are_windows_key_codes) {
    struct Case {
        std::string name;
        std::int32_t code;
    };
    // Short forms such as Ins, Del, PgUp, PgDn and Esc map to the same code as the long names.
    std::vector<Case> cases = {
        {"Multiply", 0x6A},    {"Add", 0x6B},         {"Separator", 0x6C},  {"Subtract", 0x6D},
        {"Decimal", 0x6E},     {"Divide", 0x6F},      {"NumLock", 0x90},    {"Insert", 0x2D},
        {"Ins", 0x2D},         {"Delete", 0x2E},      {"Del", 0x2E},        {"Home", 0x24},
        {"End", 0x23},         {"PageUp", 0x21},      {"PgUp", 0x21},       {"PageDown", 0x22},
        {"PgDn", 0x22},        {"Left", 0x25},        {"Up", 0x26},         {"Right", 0x27},
        {"Down", 0x28},        {"Pause", 0x13},       {"ScrollLock", 0x91}, {"CapsLock", 0x14},
        {"PrintScreen", 0x2C}, {"Backspace", 0x08},   {"Tab", 0x09},        {"Enter", 0x0D},
        {"Escape", 0x1B},      {"Esc", 0x1B},         {"Space", 0x20},      {"Shift", 0x10},
        {"Ctrl", 0x11},        {"Alt", 0x12},         {"Semicolon", 0xBA},  {"Equals", 0xBB},
        {"Comma", 0xBC},       {"Minus", 0xBD},       {"Period", 0xBE},     {"Slash", 0xBF},
        {"Backquote", 0xC0},   {"LeftBracket", 0xDB}, {"Backslash", 0xDC},  {"RightBracket", 0xDD},
        {"Quote", 0xDE},
    };
    // F1 to F24 from 0x70, A to Z from 0x41 and NumPad0 to NumPad9 from 0x60 complete the list, so
    // F8 is 0x77, which is 119.
    for (int i = 0; i < 24; ++i) cases.push_back({"F" + std::to_string(i + 1), 0x70 + i});
    for (int i = 0; i < 26; ++i) cases.push_back({std::string(1, static_cast<char>('A' + i)), 0x41 + i});
    for (int i = 0; i < 10; ++i) cases.push_back({"NumPad" + std::to_string(i), 0x60 + i});

    for (const Case& c : cases) {
        EXPECT_EQ(keyCodeOf(c.name), c.code) << c.name;
        std::string lower = c.name;
        // Each name is also tried in lower case, so a name matches whatever its case.
        for (char& ch : lower) ch = lowerAscii(ch);
        EXPECT_EQ(keyCodeOf(lower), c.code) << lower;
    }
    // The plug-in knows no name this list lacks.
    for (const KeyName& key : kKeyNames) {
        // The match here is exact, so a table name that differs only in case from the list's
        // spelling fails this check.
        const bool listed =
            std::any_of(cases.begin(), cases.end(), [&](const Case& c) { return c.name == key.name; });
        EXPECT_TRUE(listed) << key.name;
    }
    EXPECT_EQ(keyCodeOf("0"), -1) << "a number is a key code, never the digit key";
    EXPECT_EQ(keyCodeOf(""), -1);
}

} // namespace
