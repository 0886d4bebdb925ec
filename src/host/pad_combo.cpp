#include "host/pad_combo.h"

#include "host/natives.h"
#include "host/script_host.h"

namespace vestora {

namespace {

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
    // Asked in the menu, which keeps some of the buttons' controls (Start's pause) from the game.
    for (int i = 0; i < kPadButtonCount; ++i)
        if ((combo.buttons & padBit(static_cast<PadButton>(i))) != 0 &&
            PAD::IS_DISABLED_CONTROL_PRESSED(2, kPadButtons[i].control))
            return true;
    return false;
}

} // namespace vestora
