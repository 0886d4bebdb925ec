// Placeholder until the data file code lands.
#include "storage/storage.h"

namespace vestora {

// Reports status 0, as for a current file, and leaves the hotkey as the caller had it.
int readSettings(std::int32_t&) {
    return 0;
}
void convertOldSaves(std::int32_t& settingsStatus) {
    settingsStatus = 0;
}
// Each name becomes a single blank, as for a slot with no name.
void readSaveNames(SaveNameList& names) {
    for (auto& name : names) name = {' ', '\0'};
}
// Handles no key and returns 0.
int handleSaveLoadKey(MenuAction, Appearance&, MenuCursor&, WeaponEntry&, std::uint32_t&, bool&,
                      WeaponObjectList&, ThrownAmmoList&) {
    return 0;
}

} // namespace vestora
