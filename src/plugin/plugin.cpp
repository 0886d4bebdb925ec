#include "plugin/plugin.h"

#include "host/guard.h"
#include "host/keyboard.h"
#include "host/pad_combo.h"
#include "host/script_host.h"
#include "look/skin_switch.h"
#include "plugin/menu_controller.h"
#include "storage/settings.h"

namespace vestora {

namespace {

bool attached = false;

void hostKeyboardHandler(std::uint32_t key, std::uint16_t repeats, std::uint8_t scanCode,
                         std::int32_t isExtended, std::int32_t isWithAlt, std::int32_t wasDownBefore,
                         std::int32_t isUpNow) {
    onKeyboardMessage(key, repeats, scanCode, isExtended, isWithAlt, wasDownBefore, isUpNow);
}

} // namespace

void pluginAttach(void* module) {
    if (attached) return;
    attached = true;
    clearKeyStates();
    menuMode = MenuMode::MainBar;
    host::scriptRegister(module, &scriptMain);
    host::keyboardHandlerRegister(&hostKeyboardHandler);
}

void pluginDetach() {
    if (!attached) return;
    attached = false;
    host::scriptUnregister(&scriptMain);
    host::keyboardHandlerUnregister(&hostKeyboardHandler);
    clearKeyStates();
}

void scriptMain() {
    // Everything the plug-in keeps lives here, for as long as the script runs; a reload starts afresh.
    ScriptRecord record;
    Appearance appearance;
    PadHold padHold;
    guarded([&] { record.settingsStatus = readSettings(record.hotkey, record.pad, record.cameraEnabled); });
    SwitchState& switching = record.switching;
    for (;;) {
        guarded([&] {
            if (!switching.restorePending) giveWaitingWeapons(switching.snapshotA, switching.snapshotB);
        });
        guarded([&] {
            const bool byKey = takeKeyRelease(record.hotkey);
            if (byKey || padComboOpens(padHold, record.pad)) {
                // A combination still held when the menu closes must be let go before it opens it again.
                padHold = PadHold{};
                runMenu(record, appearance, byKey ? PadCombo{} : record.pad);
            }
        });
        guarded([&] {
            if (switching.restorePending && restoreAfterDeathOrArrest(switching))
                menuMode = MenuMode::MainBar;
        });
        host::scriptWait(0);
    }
}

} // namespace vestora
