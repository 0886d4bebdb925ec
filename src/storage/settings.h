#pragma once
// The data file's settings lines (header and hotkey), the default file, and bringing older files up to date.
#include "storage/storage.h"

#include <string>
#include <string_view>

namespace vestora {

inline constexpr const char* kBackupFileName = "Vestora.ini.bak";
inline constexpr std::int32_t kDefaultHotkey = 119; // F8

// The hotkey line after "Hotkey: ": a virtual-key code or a key name, then optionally "Pad: " and a
// controller combination. A number is read as it always was, so "Hotkey: 120 Pad: off" still gives an older
// reader 120.
void readHotkeyValue(std::string_view value, std::int32_t& hotkey, PadCombo& pad);

void writeDefaultDataFile();
bool rewriteHeader();
bool convertOldEntries();
// One entry line of the oldest form in the current form; empty (a free slot) when it holds no entry or a
// value that is not a number.
std::string convertOldEntry(std::string_view line);

} // namespace vestora
