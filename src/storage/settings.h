#pragma once
// The data file's settings lines (header and hotkey), the default file, and bringing older files up to date.
#include "storage/hotkey_line.h"
#include "storage/storage.h"

#include <string>
#include <string_view>

namespace vestora {

inline constexpr const char* kBackupFileName = "Vestora.ini.bak";

void writeDefaultDataFile();
bool rewriteHeader();
bool convertOldEntries();
// One entry line of the oldest form in the current form; empty (a free slot) when it holds no entry or a
// value that is not a number.
std::string convertOldEntry(std::string_view line);

} // namespace vestora
