#pragma once
// The keyboard handler's per-key table. The host calls the handler on its own thread; the script thread reads
// and clears entries without a lock, so each field is a single 32-bit atomic.
#include <atomic>
#include <cstdint>

namespace vestora {

struct KeyState {
    std::atomic<std::uint32_t> lastEventTime{0}; // tick of the key's last message
    std::atomic<std::uint32_t> altHeld{0};
    std::atomic<std::uint32_t> wasDown{0};
    std::atomic<std::uint32_t> isUp{0}; // that message released the key
};

inline constexpr int kKeyCount = 255;
// A Windows virtual-key code the table can hold and a keyboard can send: 1..254.
constexpr bool isUsableKeyCode(std::int32_t key) {
    return key >= 1 && key < kKeyCount;
}
extern KeyState keyStates[kKeyCount];

void onKeyboardMessage(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode,
                       std::int32_t isExtended, std::int32_t isWithAlt, std::int32_t wasDownBefore,
                       std::int32_t isUpNow);
// True once for a release of key that arrived less than 100 ms ago.
bool takeKeyRelease(std::int32_t key);
void clearKeyStates();

} // namespace vestora
