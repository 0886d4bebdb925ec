#pragma once
// Which game controls a pad button and a keyboard key drive, from the game's public control list. A pad
// button drives many controls at once (RB is cover on foot, the handbrake in a vehicle and FRONTEND_RB in a
// menu), and the keyboard drives the same frontend controls through its own keys (E is FRONTEND_RB too).
#include <cstdint>
#include <span>

namespace sim {

enum class PadButton {
    A,
    B,
    X,
    Y,
    LB,
    RB,
    LT,
    RT,
    L3,
    R3,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight
};

namespace data {

std::span<const int> controlsOfPadButton(PadButton button);
// Controls a keyboard key (or a mouse button, by its virtual-key code) drives by default; empty for a key
// that drives none a menu reads.
std::span<const int> controlsOfKey(int vk);

} // namespace data
} // namespace sim
