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

// Where `label` starts in text, case aside; npos when it is not there.
std::size_t findLabel(std::string_view text, std::string_view label) {
    for (std::size_t i = 0; i + label.size() <= text.size(); ++i)
        if (equalsIgnoringCase(text.substr(i, label.size()), label)) return i;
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
        combo = combo.substr(0, findLabel(combo, kCameraLabel)); // the camera's part may follow
        combo.remove_prefix(std::min(combo.size(), combo.find_first_not_of(kSpace)));
        combo = combo.substr(0, combo.find_last_not_of(kSpace) + 1);
        readPadCombo(combo, pad); // a combination it cannot read leaves the default
        return;
    }
}

bool readCameraSetting(std::string_view value) {
    const std::string_view rest = afterKey(value);
    const std::size_t label = findLabel(rest, kCameraLabel);
    if (label == std::string_view::npos) return true;
    std::string_view word = rest.substr(label + kCameraLabel.size());
    word.remove_prefix(std::min(word.size(), word.find_first_not_of(kBlanks)));
    word = word.substr(0, word.find_first_of(kBlanks));
    return !equalsIgnoringCase(word, "off");
}

} // namespace vestora
