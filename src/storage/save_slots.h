#pragma once
// The data file's save slots: saving a look into one, loading one back and the names the grid shows. The one
// place that reads and writes slots, and tells the player when that fails.
#include "look/appearance.h"

#include <array>
#include <string_view>

namespace vestora {

// The 25 save names shown in the save/load grid; a name longer than the cell holds is cut.
inline constexpr int kSaveSlots = 25;
inline constexpr int kSaveNameSize = 80;
using SaveNameList = std::array<std::array<char, kSaveNameSize>, kSaveSlots>;

bool saveSlot(int slot, std::string_view name, const Appearance& appearance);
// Reads the slot's entry into the record, or leaves the record untouched and shows "Damaged data file.".
bool loadSlot(int slot, Appearance& appearance);
void readSaveNames(SaveNameList& names);
// True when the slot's line in the data file holds nothing (blanks at most): no look to load.
bool slotIsEmpty(int slot);

} // namespace vestora
