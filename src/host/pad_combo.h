#pragma once
// Opening the menu from a controller: a combination of pad buttons held for a moment while a controller is in
// use. The keyboard drives the same frontend controls (E is RB, the arrow keys are the D-pad), so the
// combination counts only while the game says a controller is in use.
#include <cstdint>
#include <string_view>

namespace vestora {

// clang-format off
enum class PadButton : std::uint8_t {
    A, B, X, Y, LB, RB, LT, RT, L3, R3, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight
};
// clang-format on
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::DpadRight) + 1;

struct PadButtonInfo {
    std::string_view name;
    std::int32_t control; // the frontend control of input group 2 the button drives
};

// Indexed by PadButton.
inline constexpr PadButtonInfo kPadButtons[kPadButtonCount] = {
    {"A", 201},      {"B", 202},        {"X", 203},        {"Y", 204},         // ACCEPT, CANCEL, X, Y
    {"LB", 205},     {"RB", 206},       {"LT", 207},       {"RT", 208},        //
    {"L3", 209},     {"R3", 210},       {"Back", 217},     {"Start", 199},     // LS, RS, SELECT, PAUSE
    {"DpadUp", 188}, {"DpadDown", 187}, {"DpadLeft", 189}, {"DpadRight", 190}, //
};

struct PadCombo {
    std::uint16_t buttons = 0; // one bit per PadButton; none: switched off
    friend constexpr bool operator==(PadCombo, PadCombo) = default;
};

constexpr std::uint16_t padBit(PadButton button) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(button));
}

// R3 and D-pad Right: neither starts anything that lasts (R3 looks back while held, D-pad Right talks to a
// passer-by or turns the headlights), and the popular menus take RB with the D-pad.
inline constexpr PadCombo kDefaultPadCombo{
    static_cast<std::uint16_t>(padBit(PadButton::R3) | padBit(PadButton::DpadRight))};
inline constexpr int kMaxPadComboButtons = 4;
inline constexpr std::uint32_t kPadHoldMs = 250;

// Reads "R3+DpadRight" (button names joined by '+'; case, blanks, '-' and '_' do not matter; PlayStation
// names too) or "off". False, and combo unchanged, for anything else: an unknown name, no name, more than
// four.
bool readPadCombo(std::string_view text, PadCombo& combo);

// The hold in progress, kept by the script loop between its passes.
struct PadHold {
    std::uint32_t since = 0; // tick at which every button of the combination was first held
    bool holding = false;
    bool armed = false; // the combination was let go since the last opening (or the start)
};

// Polled once per pass of the script loop: true once the whole combination has been held for kPadHoldMs
// while a controller is in use. It must be let go before it opens the menu again.
bool padComboOpens(PadHold& hold, PadCombo combo);
// Any button of the combination held, whether or not its control is disabled in this frame.
bool padComboTouched(PadCombo combo);

} // namespace vestora
