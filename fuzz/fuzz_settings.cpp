// Settings lines over arbitrary file bytes.
#include "fuzz_host.h"
#include "storage/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::game();
    fuzz::writeDataFile(data, size);
    std::int32_t hotkey = 119;
    const int status = vestora::readSettings(hotkey);
    if (status < 0 || status > 2) __builtin_trap();
    return 0;
}
