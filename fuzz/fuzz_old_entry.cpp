// Old-form entry lines: the converted line is always empty or a whole current entry that reads back.
#include "fuzz_host.h"
#include "storage/entry_format.h"
#include "storage/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::game();
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n')); // the converter is given one line at a time
    const std::string converted = vestora::convertOldEntry(line);
    if (converted.find('\n') != std::string::npos || converted.find('\r') != std::string::npos)
        __builtin_trap();
    if (!converted.empty()) {
        vestora::Appearance appearance;
        if (!vestora::readEntry(converted, appearance)) __builtin_trap();
    }
    return 0;
}
