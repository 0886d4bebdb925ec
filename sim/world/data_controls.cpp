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

// The keyboard and mouse defaults of the controls a menu may read. Enter, Space and the left mouse button
// all skip a cut-scene (18), which is what a menu's Select reads; W/A/S/D walk (32-35, and the two axes).
constexpr int kKeyE[] = {206};          // FRONTEND_RB
constexpr int kKeyQ[] = {205};          // FRONTEND_LB
constexpr int kSpace[] = {18, 22, 203}; // SKIP_CUTSCENE, JUMP, FRONTEND_X
constexpr int kEnter[] = {18, 176, 191,
                          201}; // SKIP_CUTSCENE, CELLPHONE_SELECT, FRONTEND_RDOWN, FRONTEND_ACCEPT
constexpr int kLeftMouse[] = {18, 24, 176}; // SKIP_CUTSCENE, ATTACK, CELLPHONE_SELECT
constexpr int kKeyW[] = {31, 32};           // MOVE_UD, MOVE_UP_ONLY
constexpr int kKeyS[] = {31, 33};           // MOVE_UD, MOVE_DOWN_ONLY
constexpr int kKeyA[] = {30, 34};           // MOVE_LR, MOVE_LEFT_ONLY
constexpr int kKeyD[] = {30, 35};           // MOVE_LR, MOVE_RIGHT_ONLY
constexpr int kTab[] = {204};               // FRONTEND_Y
constexpr int kPageDown[] = {207};          // FRONTEND_LT
constexpr int kPageUp[] = {208};            // FRONTEND_RT
constexpr int kShift[] = {209};             // FRONTEND_LS
constexpr int kCtrl[] = {210};              // FRONTEND_RS
constexpr int kUp[] = {188};
constexpr int kDown[] = {187};
constexpr int kLeft[] = {189};
constexpr int kRight[] = {190};
constexpr int kBackspace[] = {177, 194, 202}; // CELLPHONE_CANCEL, FRONTEND_RRIGHT, FRONTEND_CANCEL
constexpr int kEscape[] = {177, 200, 202};    // the same cancel, and FRONTEND_PAUSE_ALTERNATE: the pause menu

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
    case 0x0D: return kEnter;
    case 0x01: return kLeftMouse;
    case 'W': return kKeyW;
    case 'S': return kKeyS;
    case 'A': return kKeyA;
    case 'D': return kKeyD;
    case 0x09: return kTab;
    case 0x22: return kPageDown;
    case 0x21: return kPageUp;
    case 0x10: return kShift;
    case 0x11: return kCtrl;
    case 0x26: return kUp;
    case 0x28: return kDown;
    case 0x25: return kLeft;
    case 0x27: return kRight;
    case 0x08: return kBackspace;
    case 0x1B: return kEscape;
    }
    return {};
}

} // namespace sim::data
