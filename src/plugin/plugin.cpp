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

// What the script function keeps for the life of the plug-in besides the hotkey.
struct ScriptState {
    std::int32_t settingsStatus = 0;
    Appearance appearance;
    std::uint32_t returnModel = 0;
    bool restorePending = false;
    WeaponObjectList snapshotA; // weapons waiting while the player cannot hold them
    ThrownAmmoList snapshotB;
};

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
    std::int32_t hotkey = kDefaultHotkey;
    PadCombo pad = kDefaultPadCombo;
    PadHold padHold;
    ScriptState state;
    guarded([&] { state.settingsStatus = readSettings(hotkey, pad); });
    const std::int32_t key = hotkey;
    for (;;) {
        guarded([&] {
            if (!state.restorePending) giveWaitingWeapons(state.snapshotA, state.snapshotB);
        });
        guarded([&] {
            const bool byKey = takeKeyRelease(key);
            if (byKey || padComboOpens(padHold, pad)) {
                // A combination still held when the menu closes must be let go before it opens it again.
                padHold = PadHold{};
                runMenu(state.settingsStatus, state.returnModel, state.restorePending, state.appearance,
                        state.snapshotA, state.snapshotB, key, byKey ? PadCombo{} : pad);
            }
        });
        guarded([&] {
            if (state.restorePending && restoreAfterDeathOrArrest(state.restorePending, state.returnModel,
                                                                  state.snapshotA, state.snapshotB))
                menuMode = MenuMode::MainBar;
        });
        host::scriptWait(0);
    }
}

} // namespace vestora
