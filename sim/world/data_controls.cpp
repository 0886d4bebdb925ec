#include "world/data_controls.h"

namespace sim::data {

namespace {

constexpr int kA[] = {18, 21, 176, 191, 201};
constexpr int kB[] = {45, 140, 177, 194, 202};
constexpr int kX[] = {22, 193, 203};
constexpr int kY[] = {23, 49, 192, 204};
constexpr int kLB[] = {37, 38, 68, 89, 152, 185, 205, 226};
constexpr int kRB[] = {44, 55, 69, 76, 90, 102, 153, 183, 206, 211, 227};
constexpr int kLT[] = {25, 72, 207};
constexpr int kRT[] = {24, 71, 208};
constexpr int kL3[] = {28, 36, 86, 209};
constexpr int kR3[] = {26, 29, 210};
constexpr int kBack[] = {0, 217};
constexpr int kStart[] = {199};
constexpr int kDpadUp[] = {27, 42, 172, 188, 232};
constexpr int kDpadDown[] = {19, 20, 43, 48, 173, 187, 233};
constexpr int kDpadLeft[] = {15, 47, 52, 58, 85, 174, 189, 234, 261};
constexpr int kDpadRight[] = {14, 46, 51, 54, 74, 175, 190, 235, 262, 344};

// The keyboard defaults of the frontend controls.
constexpr int kKeyE[] = {206};     // FRONTEND_RB
constexpr int kKeyQ[] = {205};     // FRONTEND_LB
constexpr int kSpace[] = {203};    // FRONTEND_X
constexpr int kTab[] = {204};      // FRONTEND_Y
constexpr int kPageDown[] = {207}; // FRONTEND_LT
constexpr int kPageUp[] = {208};   // FRONTEND_RT
constexpr int kShift[] = {209};    // FRONTEND_LS
constexpr int kCtrl[] = {210};     // FRONTEND_RS
constexpr int kUp[] = {188};
constexpr int kDown[] = {187};
constexpr int kLeft[] = {189};
constexpr int kRight[] = {190};
constexpr int kCancel[] = {177}; // CELLPHONE_CANCEL: Backspace and Esc

} // namespace

std::span<const int> controlsOfPadButton(PadButton button) {
    switch (button) {
    case PadButton::A: return kA;
    case PadButton::B: return kB;
    case PadButton::X: return kX;
    case PadButton::Y: return kY;
    case PadButton::LB: return kLB;
    case PadButton::RB: return kRB;
    case PadButton::LT: return kLT;
    case PadButton::RT: return kRT;
    case PadButton::L3: return kL3;
    case PadButton::R3: return kR3;
    case PadButton::Back: return kBack;
    case PadButton::Start: return kStart;
    case PadButton::DpadUp: return kDpadUp;
    case PadButton::DpadDown: return kDpadDown;
    case PadButton::DpadLeft: return kDpadLeft;
    case PadButton::DpadRight: return kDpadRight;
    }
    return {};
}

std::span<const int> controlsOfKey(int vk) {
    switch (vk) {
    case 'E': return kKeyE;
    case 'Q': return kKeyQ;
    case 0x20: return kSpace;
    case 0x09: return kTab;
    case 0x22: return kPageDown;
    case 0x21: return kPageUp;
    case 0x10: return kShift;
    case 0x11: return kCtrl;
    case 0x26: return kUp;
    case 0x28: return kDown;
    case 0x25: return kLeft;
    case 0x27: return kRight;
    case 0x08:
    case 0x1B: return kCancel;
    }
    return {};
}

} // namespace sim::data
