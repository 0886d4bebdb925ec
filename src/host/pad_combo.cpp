#include "host/pad_combo.h"

#include "host/key_names.h"
#include "host/natives.h"
#include "host/script_host.h"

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

bool held(PadButton button) {
    return CONTROLS::IS_CONTROL_PRESSED(2, kPadButtons[static_cast<int>(button)].control);
}

// Every button of the combination held; asks the game no more than it must.
bool allHeld(PadCombo combo) {
    for (int i = 0; i < kPadButtonCount; ++i)
        if ((combo.buttons & padBit(static_cast<PadButton>(i))) != 0 && !held(static_cast<PadButton>(i)))
            return false;
    return true;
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

bool padComboOpens(PadHold& hold, PadCombo combo) {
    if (combo.buttons == 0) return false;
    if (!allHeld(combo)) {
        hold.holding = false;
        hold.armed = true;
        return false;
    }
    // Keys bound to the same frontend controls must not open the menu.
    if (!hold.armed || PAD::IS_USING_KEYBOARD_AND_MOUSE(2)) {
        hold.holding = false;
        return false;
    }
    const std::uint32_t now = host::tickCount();
    if (!hold.holding) {
        hold.holding = true;
        hold.since = now;
        return false;
    }
    if (now - hold.since < kPadHoldMs) return false;
    hold = PadHold{};
    return true;
}

bool padComboTouched(PadCombo combo) {
    for (int i = 0; i < kPadButtonCount; ++i)
        if ((combo.buttons & padBit(static_cast<PadButton>(i))) != 0 && held(static_cast<PadButton>(i)))
            return true;
    return false;
}

} // namespace vestora
