// Whole-file operations over arbitrary bytes: names list, load, save, conversion. The file written back is
// always a whole file of 27 lines.
#include "fuzz_host.h"
#include "storage/entry_format.h"
#include "storage/save_slots.h"
#include "storage/settings.h"
#include "storage/storage.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string readBack() {
    std::ifstream in("Vestora.ini", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int lineCount(const std::string& text) {
    if (text.empty()) return 0;
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && i + 1 < text.size()) ++lines;
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::game();
    const int slot = data[0] % 26; // 25 is one past the last slot
    const int op = (data[0] / 26) % 4;
    fuzz::writeDataFile(data + 1, size - 1);
    vestora::Appearance appearance;
    switch (op) {
    case 0: {
        vestora::SaveNameList names{};
        vestora::readSaveNames(names);
        for (const auto& name : names)
            if (name.back() != '\0' &&
                std::string_view(name.data(), name.size()).find('\0') == std::string_view::npos)
                __builtin_trap();
        break;
    }
    case 1: vestora::loadSlot(slot, appearance); break;
    case 2:
        if (slot < 25 && vestora::saveSlot(slot, "fuzz", appearance) && lineCount(readBack()) != 27)
            __builtin_trap();
        break;
    case 3: {
        std::int32_t status = 2;
        vestora::convertOldSaves(status);
        if (status != 0) __builtin_trap(); // every write succeeds here
        // Each conversion keeps its original under a new name; one is enough here.
        std::remove(vestora::kBackupFileName);
        break;
    }
    }
    return 0;
}
