#include "storage/hotkey_line.h"

#include "host/key_names.h"
#include "host/keyboard.h"
#include "storage/entry_format.h"

#include <algorithm>
#include <iterator>

namespace vestora {

namespace {

// The keys the menu reads itself: Enter and Space select, Backspace and Escape go back, the arrows and
// W, A, S, D move, Tab finds in the skin list, E and Q turn the save/load grid's pages. As the hotkey,
// releasing one of them in the menu would close it instead.
constexpr std::int32_t kMenuKeys[] = {0x0D, 0x20, 0x08, 0x1B, 0x25, 0x26, 0x27, 0x28,
                                      0x57, 0x41, 0x53, 0x44, 0x09, 0x45, 0x51};

bool canOpenMenu(std::int32_t code) {
    if (!isUsableKeyCode(code) || !isKeyboardKeyCode(code)) return false;
    return std::find(std::begin(kMenuKeys), std::end(kMenuKeys), code) == std::end(kMenuKeys);
}

// The white space between the parts of the line, as the key's reading takes it.
constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kCameraLabel = "camera:";
constexpr std::string_view kKeepLookLabel = "keep look:";
constexpr std::string_view kStartLookLabel = "start look:";
// The labels that may follow a controller combination, which ends where one begins.
constexpr std::string_view kLabelsAfterPad[] = {kCameraLabel, kKeepLookLabel, kStartLookLabel};

bool isBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

// The length of `label` at text[at], case aside, a blank inside the label standing for any run of blanks;
// 0 when it is not there.
std::size_t labelLength(std::string_view text, std::size_t at, std::string_view label) {
    std::size_t i = at;
    for (char want : label) {
        if (want == ' ') {
            if (i >= text.size() || !isBlank(text[i])) return 0;
            while (i < text.size() && isBlank(text[i])) ++i;
            continue;
        }
        if (i >= text.size() || !equalsIgnoringCase(text.substr(i, 1), std::string_view(&want, 1))) return 0;
        ++i;
    }
    return i - at;
}

// Where `label` starts in text, case aside; npos when it is not there. length: how long it is there.
std::size_t findLabel(std::string_view text, std::string_view label, std::size_t* length = nullptr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t found = labelLength(text, i, label);
        if (found == 0) continue;
        if (length != nullptr) *length = found;
        return i;
    }
    return std::string_view::npos;
}

// What follows the key: the value after it, the key's own text skipped.
std::string_view afterKey(std::string_view value) {
    const std::size_t start = value.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) return {};
    const std::size_t end = value.find_first_of(kBlanks, start);
    return end == std::string_view::npos ? std::string_view{} : value.substr(end);
}

} // namespace

void readHotkeyValue(std::string_view value, std::int32_t& hotkey, PadCombo& pad) {
    // The same white space the number reading skips.
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    pad = kDefaultPadCombo;
    const std::size_t start = value.find_first_not_of(kSpace);
    if (start == std::string_view::npos) {
        hotkey = kDefaultHotkey;
        return;
    }
    const std::size_t end = value.find_first_of(kSpace, start);
    const std::string_view key = value.substr(start, end - start);
    if ((key[0] >= '0' && key[0] <= '9') || key[0] == '+' || key[0] == '-') {
        std::int32_t code = 0;
        // A value no key sends, or one the menu takes for itself, would lock the player out of the menu.
        hotkey = readSigned(value, code) && canOpenMenu(code) ? code : kDefaultHotkey;
    } else {
        const std::int32_t code = keyCodeOf(key);
        hotkey = code >= 0 && canOpenMenu(code) ? code : kDefaultHotkey;
    }
    if (end == std::string_view::npos) return;
    const std::string_view rest = value.substr(end);
    constexpr std::string_view kPadLabel = "pad:";
    for (std::size_t i = 0; i + kPadLabel.size() <= rest.size(); ++i) {
        if (!equalsIgnoringCase(rest.substr(i, kPadLabel.size()), kPadLabel)) continue;
        std::string_view combo = rest.substr(i + kPadLabel.size());
        for (std::string_view other : kLabelsAfterPad) // the other settings may follow
            combo = combo.substr(0, findLabel(combo, other));
        combo.remove_prefix(std::min(combo.size(), combo.find_first_not_of(kSpace)));
        combo = combo.substr(0, combo.find_last_not_of(kSpace) + 1);
        readPadCombo(combo, pad); // a combination it cannot read leaves the default
        return;
    }
}

namespace {

// The first word after `label` in what follows the key; empty, and present false, when the label is not
// there.
std::string_view wordAfter(std::string_view value, std::string_view label, bool& present) {
    const std::string_view rest = afterKey(value);
    std::size_t length = 0;
    const std::size_t at = findLabel(rest, label, &length);
    present = at != std::string_view::npos;
    if (!present) return {};
    std::string_view word = rest.substr(at + length);
    word.remove_prefix(std::min(word.size(), word.find_first_not_of(kBlanks)));
    return word.substr(0, word.find_first_of(kBlanks));
}

} // namespace

bool readCameraSetting(std::string_view value) {
    bool present = false;
    const std::string_view word = wordAfter(value, kCameraLabel, present);
    return !present || !equalsIgnoringCase(word, "off");
}

bool readKeepLookSetting(std::string_view value) {
    bool present = false;
    return equalsIgnoringCase(wordAfter(value, kKeepLookLabel, present), "on");
}

int readStartLookSetting(std::string_view value) {
    bool present = false;
    const std::string_view word = wordAfter(value, kStartLookLabel, present);
    // Digits only: "3rd", "+3" or "3.0" name no slot.
    if (word.empty() || word.size() > 2) return 0;
    int slot = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return 0;
        slot = slot * 10 + (c - '0');
    }
    return slot >= 1 && slot <= kStartLookSlots ? slot : 0;
}

void readHotkeyLine(std::string_view value, HotkeyLineSettings& settings) {
    settings = HotkeyLineSettings{};
    if (value.empty()) return;
    readHotkeyValue(value, settings.hotkey, settings.pad);
    settings.camera = readCameraSetting(value);
    settings.keepLook = readKeepLookSetting(value);
    settings.startLook = readStartLookSetting(value);
}

} // namespace vestora
