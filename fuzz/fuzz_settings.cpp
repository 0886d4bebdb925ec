// Settings lines over arbitrary file bytes.
#include "fuzz_host.h"
#include "host/keyboard.h"
#include "storage/storage.h"

#include <bit>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::game();
    fuzz::writeDataFile(data, size);
    std::int32_t hotkey = 119;
    vestora::PadCombo pad;
    const int status = vestora::readSettings(hotkey, pad);
    if (status < 0 || status > 2) __builtin_trap();
    // Whatever the line says, the menu stays reachable and a combination has at most four buttons.
    if (!vestora::isUsableKeyCode(hotkey)) __builtin_trap();
    if (std::popcount(pad.buttons) > vestora::kMaxPadComboButtons) __builtin_trap();
    return 0;
}
