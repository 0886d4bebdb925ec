/*
 * Records each keyboard message from the host thread in a per-key table, which the script thread
 * reads once per release. onKeyboardMessage writes isUp last with release order, so a reader that
 * acquires isUp also sees the other fields of that message. takeKeyRelease reports a release less
 * than 100 ticks old and zeroes its entry. clearKeyStates resets the whole table.
 */
#include "host/keyboard.h"

#include "host/script_host.h"

namespace vestora {

KeyState keyStates[kKeyCount];

void onKeyboardMessage(std::uint32_t key, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t isWithAlt,
                       std::int32_t wasDownBefore, std::int32_t isUpNow) {
    // Codes at or above kKeyCount are dropped, keeping the index inside the table.
    if (key >= kKeyCount) return;
    KeyState& entry = keyStates[key];
    entry.lastEventTime.store(host::tickCount(), std::memory_order_relaxed);
    entry.altHeld.store(static_cast<std::uint32_t>(isWithAlt), std::memory_order_relaxed);
    entry.wasDown.store(static_cast<std::uint32_t>(wasDownBefore), std::memory_order_relaxed);
    entry.isUp.store(static_cast<std::uint32_t>(isUpNow), std::memory_order_release);
}

bool takeKeyRelease(std::int32_t key) {
    // The cast turns a negative key into a huge value, e.g. -1 into 4294967295, so this one test
    // rejects it.
    if (static_cast<std::uint32_t>(key) >= kKeyCount) return false;
    KeyState& entry = keyStates[key];
    const std::uint32_t now = host::tickCount();
    const std::uint32_t isUp = entry.isUp.load(std::memory_order_acquire);
    // The sum wraps in 32 bits, as the window test always has.
    const std::uint32_t windowEnd = entry.lastEventTime.load(std::memory_order_relaxed) + 100u;
    // With lastEventTime 5000, windowEnd is 5100: a call at 5099 succeeds, one at 5100 does not.
    if (now < windowEnd && isUp != 0) {
        // Zeroing the entry makes later calls return false until a new message arrives.
        entry.lastEventTime.store(0, std::memory_order_relaxed);
        entry.altHeld.store(0, std::memory_order_relaxed);
        entry.wasDown.store(0, std::memory_order_relaxed);
        entry.isUp.store(0, std::memory_order_relaxed);
        return true;
    }
    return false;
}

void clearKeyStates() {
    for (KeyState& entry : keyStates) {
        entry.lastEventTime.store(0);
        entry.altHeld.store(0);
        entry.wasDown.store(0);
        entry.isUp.store(0);
    }
}

} // namespace vestora
