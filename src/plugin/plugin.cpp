#include "plugin/plugin.h"

#include "catalog/ped_catalog.h"
#include "common/text.h"
#include "host/guard.h"
#include "host/keyboard.h"
#include "host/natives.h"
#include "host/notification.h"
#include "host/pad_combo.h"
#include "host/script_host.h"
#include "look/player_state.h"
#include "look/skin_switch.h"
#include "look/weapon_apply.h"
#include "plugin/menu_controller.h"
#include "plugin/script_record.h"
#include "screens/save_load.h"
#include "storage/data_folder.h"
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
    HotkeyLineSettings settings;
    guarded([&] {
        chooseDataFolder();
        record.settingsStatus = readSettings(settings);
    });
    record.hotkey = settings.hotkey;
    record.pad = settings.pad;
    record.cameraEnabled = settings.camera;
    record.keepLook = settings.keepLook;
    record.startLook = settings.startLook;
    guarded([&] {
        const std::uint32_t wearing = ENTITY::GET_ENTITY_MODEL(PLAYER::PLAYER_PED_ID());
        if (!isProtagonistRow(catalogIndex(wearing))) record.switching.restorePending = true;
    });
}

// Once a game, the first time the player is free: the start look, when the hotkey line names one. Asks the
// game nothing more once that moment has passed.
void startSession(ScriptRecord& record, Appearance& appearance, WeaponEntry& weaponState) {
    if (record.sessionStarted || !playerFree()) return;
    // Marked first: a look that cannot be worn is reported once, not at every frame.
    record.sessionStarted = true;
    keepRecord(record);
    if (record.startLook < 1 || record.startLook > kSaveSlots) return;
    if (slotIsEmpty(record.startLook - 1)) {
        char text[48] = "Start look: slot ";
        appendText(text, sizeof text, formatInt(record.startLook).c_str());
        appendText(text, sizeof text, " is empty.");
        showNotification(text);
        return;
    }
    loadLook(record.startLook - 1, appearance, weaponState, record.switching);
    menuMode = MenuMode::MainBar;
}

// The look the player wears as the switch back is about to take it off (a skin, lying dead or being
// arrested), read as a save reads it; none at any other moment.
std::optional<Appearance> lookAtTheSwitchBack(const Appearance& appearance) {
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (!playerDeadOrArrested() || isProtagonistRow(catalogIndex(ENTITY::GET_ENTITY_MODEL(ped))))
        return std::nullopt;
    Appearance worn = appearance;
    refreshFromPlayer(worn);
    WeaponEntry held{};
    captureWeapon(worn, ped, held);
    return worn;
}

// The look kept at a death or an arrest goes back on once the protagonist the game brought back is free.
void wearKeptLook(ScriptRecord& record, Appearance& appearance, WeaponEntry& weaponState) {
    if (!record.lookKept || record.switching.restorePending || !playerFree()) return;
    const Appearance look = record.keptLook;
    // Tried once: a model that is gone does not come back by asking again.
    record.lookKept = false;
    keepRecord(record);
    wearLook(look, appearance, weaponState, record.switching, false);
    menuMode = MenuMode::MainBar;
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
    WeaponEntry weaponState{}; // the loop's own, for the looks it puts on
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
            if (!switching.restorePending) return;
            // The look worn at the death is read before the switch back takes it off.
            const std::optional<Appearance> worn =
                record.keepLook ? lookAtTheSwitchBack(appearance) : std::nullopt;
            if (restoreAfterDeathOrArrest(switching)) menuMode = MenuMode::MainBar;
            if (worn && !switching.restorePending) {
                record.keptLook = *worn;
                record.lookKept = true;
            }
        });
        guarded([&] { wearKeptLook(record, appearance, weaponState); });
        guarded([&] { startSession(record, appearance, weaponState); });
        guarded([&] {
            if (kept && *kept == record) return;
            keepRecord(record);
            kept = record;
        });
        host::scriptWait(0);
    }
}

} // namespace vestora
