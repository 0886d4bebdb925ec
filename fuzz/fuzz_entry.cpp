// Entry lines: reading never fails badly, and whatever reads back writes and reads again to the same record.
// Text only: this target links no host, so the reading cannot reach the game.
#include "storage/entry_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    vestora::Appearance appearance;
    const vestora::Appearance before = appearance;
    if (!vestora::readEntry(line, appearance)) {
        if (!(before == appearance)) __builtin_trap(); // a failed read changes nothing
        return 0;
    }
    const std::string again = vestora::writeEntry("name", appearance);
    vestora::Appearance reread;
    if (!vestora::readEntry(again, reread)) __builtin_trap();
    if (vestora::writeEntry("name", reread) != again) __builtin_trap();
    return 0;
}
