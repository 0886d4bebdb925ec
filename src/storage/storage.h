#pragma once
// What the menu and the script function need of the data file "Vestora.ini".
#include "host/pad_combo.h"
#include "storage/hotkey_line.h"
#include "storage/save_slots.h"

#include <cstdint>

namespace vestora {

// Reads the settings lines at start-up (creating a default file when there is none); returns settingsStatus:
// 0 current, 1 version "v2.0", 2 anything else.
int readSettings(std::int32_t& hotkey);
// The same, also giving the controller combination that opens the menu (kDefaultPadCombo unless the hotkey
// line names another or "off").
int readSettings(std::int32_t& hotkey, PadCombo& pad);
// The same, also giving whether the camera comes to the face in the face editors (true unless the hotkey
// line says "Camera: off").
int readSettings(std::int32_t& hotkey, PadCombo& pad, bool& camera);
// The same, giving everything the hotkey line sets (the look kept at a death, the start look).
int readSettings(HotkeyLineSettings& settings);
// Converts an older data file; settingsStatus becomes 0 once the file is current. A conversion that cannot
// keep the original or write the result leaves the file as it is and is tried again at the next call.
void convertOldSaves(std::int32_t& settingsStatus);

} // namespace vestora
