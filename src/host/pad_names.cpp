// Reading a combination from the hotkey line: text only, so the line's readers and their tests need no game.
#include "host/key_names.h"
#include "host/pad_combo.h"

namespace vestora {

namespace {

// Names of the same buttons on a PlayStation pad, and the stick clicks by their other names.
constexpr struct {
    std::string_view name;
    PadButton button;
} kPadAliases[] = {
    {"Cross", PadButton::A}, {"Circle", PadButton::B}, {"Square", PadButton::X}, {"Triangle", PadButton::Y},
    {"L1", PadButton::LB},   {"R1", PadButton::RB},    {"L2", PadButton::LT},    {"R2", PadButton::RT},
    {"LS", PadButton::L3},   {"RS", PadButton::R3},
};

// A name with the characters a player may add or leave out ("D-pad Down", "dpad_down") taken away.
bool sameName(std::string_view written, std::string_view name) {
    std::size_t j = 0;
    for (char c : written) {
        if (c == ' ' || c == '\t' || c == '-' || c == '_') continue;
        if (j >= name.size() || lowerAscii(c) != lowerAscii(name[j])) return false;
        ++j;
    }
    return j == name.size();
}

int buttonOf(std::string_view written) {
    for (int i = 0; i < kPadButtonCount; ++i)
        if (sameName(written, kPadButtons[i].name)) return i;
    for (const auto& alias : kPadAliases)
        if (sameName(written, alias.name)) return static_cast<int>(alias.button);
    return -1;
}

} // namespace

bool readPadCombo(std::string_view text, PadCombo& combo) {
    if (sameName(text, "off") || sameName(text, "none")) {
        combo = PadCombo{};
        return true;
    }
    std::uint16_t buttons = 0;
    int count = 0;
    for (;;) {
        const std::size_t plus = text.find('+');
        const int button = buttonOf(text.substr(0, plus));
        if (button < 0) return false;
        const auto bit = static_cast<std::uint16_t>(1u << button);
        if ((buttons & bit) == 0 && ++count > kMaxPadComboButtons) return false;
        buttons |= bit;
        if (plus == std::string_view::npos) break;
        text.remove_prefix(plus + 1);
    }
    combo.buttons = buttons;
    return true;
}

} // namespace vestora
