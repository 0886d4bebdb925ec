#pragma once
// Key names a player may write instead of a Windows virtual-key code: "F9", "K", "NumPad5", "Insert".
// Only keys whose own code reaches the keyboard handler are named: the handler sees Shift, Ctrl and Alt as
// one code each, never their left and right variants.
#include <cstdint>
#include <iterator>
#include <string_view>

namespace vestora {

struct KeyName {
    std::string_view name;
    std::int32_t code; // Windows virtual-key code
};

// clang-format off
inline constexpr KeyName kKeyNames[] = {
    {"F1", 0x70},  {"F2", 0x71},  {"F3", 0x72},  {"F4", 0x73},  {"F5", 0x74},  {"F6", 0x75},
    {"F7", 0x76},  {"F8", 0x77},  {"F9", 0x78},  {"F10", 0x79}, {"F11", 0x7A}, {"F12", 0x7B},
    {"F13", 0x7C}, {"F14", 0x7D}, {"F15", 0x7E}, {"F16", 0x7F}, {"F17", 0x80}, {"F18", 0x81},
    {"F19", 0x82}, {"F20", 0x83}, {"F21", 0x84}, {"F22", 0x85}, {"F23", 0x86}, {"F24", 0x87},
    {"A", 0x41}, {"B", 0x42}, {"C", 0x43}, {"D", 0x44}, {"E", 0x45}, {"F", 0x46}, {"G", 0x47},
    {"H", 0x48}, {"I", 0x49}, {"J", 0x4A}, {"K", 0x4B}, {"L", 0x4C}, {"M", 0x4D}, {"N", 0x4E},
    {"O", 0x4F}, {"P", 0x50}, {"Q", 0x51}, {"R", 0x52}, {"S", 0x53}, {"T", 0x54}, {"U", 0x55},
    {"V", 0x56}, {"W", 0x57}, {"X", 0x58}, {"Y", 0x59}, {"Z", 0x5A},
    {"NumPad0", 0x60}, {"NumPad1", 0x61}, {"NumPad2", 0x62}, {"NumPad3", 0x63}, {"NumPad4", 0x64},
    {"NumPad5", 0x65}, {"NumPad6", 0x66}, {"NumPad7", 0x67}, {"NumPad8", 0x68}, {"NumPad9", 0x69},
    {"Multiply", 0x6A}, {"Add", 0x6B}, {"Separator", 0x6C}, {"Subtract", 0x6D}, {"Decimal", 0x6E},
    {"Divide", 0x6F}, {"NumLock", 0x90},
    {"Insert", 0x2D}, {"Delete", 0x2E}, {"Home", 0x24}, {"End", 0x23}, {"PageUp", 0x21}, {"PageDown", 0x22},
    {"Ins", 0x2D}, {"Del", 0x2E}, {"PgUp", 0x21}, {"PgDn", 0x22},
    {"Left", 0x25}, {"Up", 0x26}, {"Right", 0x27}, {"Down", 0x28},
    {"Pause", 0x13}, {"ScrollLock", 0x91}, {"CapsLock", 0x14}, {"PrintScreen", 0x2C},
    {"Backspace", 0x08}, {"Tab", 0x09}, {"Enter", 0x0D}, {"Escape", 0x1B}, {"Esc", 0x1B}, {"Space", 0x20},
    {"Shift", 0x10}, {"Ctrl", 0x11}, {"Alt", 0x12},
    // The punctuation keys, named for their place on a US keyboard.
    {"Semicolon", 0xBA}, {"Equals", 0xBB}, {"Comma", 0xBC}, {"Minus", 0xBD}, {"Period", 0xBE},
    {"Slash", 0xBF}, {"Backquote", 0xC0}, {"LeftBracket", 0xDB}, {"Backslash", 0xDC},
    {"RightBracket", 0xDD}, {"Quote", 0xDE},
};
// clang-format on

constexpr char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// The code of a key name, whatever its case; -1 for a name that is not in the table.
constexpr std::int32_t keyCodeOf(std::string_view name) {
    for (const KeyName& key : kKeyNames)
        if (equalsIgnoringCase(key.name, name)) return key.code;
    return -1;
}

// Whether a keyboard key sends this Windows virtual-key code to the keyboard handler. The mouse buttons and
// Cancel (1-6), the codes Windows leaves unassigned or reserved, and the left and right variants of Shift,
// Ctrl and Alt (the handler gets one code for each pair) never arrive: a hotkey there cannot open the menu.
constexpr bool isKeyboardKeyCode(std::int32_t code) {
    struct Range {
        std::int32_t first, last;
    };
    constexpr Range kNeverSent[] = {
        {0x00, 0x07}, {0x0A, 0x0B}, {0x0E, 0x0F}, {0x3A, 0x40}, {0x5E, 0x5E}, {0x88, 0x8F}, {0x97, 0x9F},
        {0xA0, 0xA5}, {0xB8, 0xB9}, {0xC1, 0xDA}, {0xE0, 0xE0}, {0xE8, 0xE8}, {0xFF, 0xFF},
    };
    if (code < 0 || code > 0xFF) return false;
    for (const Range& r : kNeverSent)
        if (code >= r.first && code <= r.last) return false;
    return true;
}

namespace detail {
constexpr bool keyNamesAreDistinct() {
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i)
        for (std::size_t j = i + 1; j < std::size(kKeyNames); ++j)
            if (equalsIgnoringCase(kKeyNames[i].name, kKeyNames[j].name)) return false;
    return true;
}
} // namespace detail
static_assert(detail::keyNamesAreDistinct(), "a key name may stand for one key only");
static_assert(
    [] {
        for (const KeyName& key : kKeyNames)
            if (!isKeyboardKeyCode(key.code)) return false;
        return true;
    }(),
    "every named key is one a keyboard sends");
static_assert(keyCodeOf("f8") == 119 && keyCodeOf("NUMPAD0") == 0x60 && keyCodeOf("F") == 0x46);

} // namespace vestora
