#include "plugin/plugin.h"

#include "catalog/ped_catalog.h"
#include "host/guard.h"
#include "host/keyboard.h"
#include "host/natives.h"
#include "host/pad_combo.h"
#include "host/script_host.h"
#include "look/skin_switch.h"
#include "plugin/menu_controller.h"
#include "plugin/script_record.h"
#include "storage/settings.h"

#include <optional>

namespace vestora {

namespace {

bool attached = false;

// A menu left open by a script the host's reload stopped, or closed by a cut-scene, still holds the player's
// control: it goes back once no cut-scene plays (the game gives it back itself at the scene's end).
void giveOwedControl(ScriptRecord& record) {
    if (!record.menuOpen || CUTSCENE::IS_CUTSCENE_PLAYING()) return;
    setPlayerControl(PLAYER::PLAYER_ID(), true, 0);
    record.menuOpen = false;
}

// What a script finds at its start: the record a script of this game kept before the host's reload, and the
// settings of the data file, read again so that a hotkey changed before the reload applies. A player who
// wears a model that is not a protagonist is watched for the switch back, whoever made it so.
void startRecord(ScriptRecord& record) {
    guarded([&] { recallRecord(record); });
    // A weapon the stopped script's editor gave only for trying.
    guarded([&] { takeBackTriedWeapon(record); });
    // A close-up the stopped script left would hold the player's view for ever.
    guarded([&] { releaseFaceCamera(record.camera); });
    record.hotkey = kDefaultHotkey;
    record.pad = kDefaultPadCombo;
    record.cameraEnabled = true;
    guarded([&] { record.settingsStatus = readSettings(record.hotkey, record.pad, record.cameraEnabled); });
    guarded([&] {
        const std::uint32_t wearing = ENTITY::GET_ENTITY_MODEL(PLAYER::PLAYER_PED_ID());
        if (!isProtagonistRow(catalogIndex(wearing))) record.switching.restorePending = true;
    });
}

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
    // Everything the plug-in keeps lives here, for as long as the script runs. A reload stops the script
    // where it waits and frees the memory: the record is read back from the game's process.
    ScriptRecord record;
    Appearance appearance;
    PadHold padHold;
    startRecord(record);
    std::optional<ScriptRecord> kept; // as last put into the game's process
    SwitchState& switching = record.switching;
    for (;;) {
        guarded([&] { giveOwedControl(record); });
        guarded([&] {
            if (!switching.restorePending)
                giveWaitingWeapons(switching.snapshotA, switching.snapshotB, switching.snapshotAmmo);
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
        guarded([&] {
            if (kept && *kept == record) return;
            keepRecord(record);
            kept = record;
        });
        host::scriptWait(0);
    }
}

} // namespace vestora
