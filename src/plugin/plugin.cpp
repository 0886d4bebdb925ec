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
// This copy of the plug-in holds the process's claim: it is the one that runs. Another copy loaded beside it
// finds the claim taken and stays idle.
bool claimed = false;
constexpr const char* kClaimName = "Vestora";

// A menu left open by a script the host's reload stopped, or closed by a cut-scene, still holds the player's
// control: it goes back once no cut-scene plays (the game gives it back itself at the scene's end) and the
// player is not down.
void giveOwedControl(ScriptRecord& record) {
    if (!record.menuOpen || CUTSCENE::IS_CUTSCENE_PLAYING() || playerDeadOrArrested()) return;
    setPlayerControl(PLAYER::PLAYER_ID(), true, 0);
    record.menuOpen = false;
}

// Changes and prompts keep the record at each step, through this.
void keepFromScript(void* context, KeepNote note) {
    ScriptRecord& record = *static_cast<ScriptRecord*>(context);
    if (note == KeepNote::KeyboardShown) record.keyboardOpen = true;
    if (note == KeepNote::KeyboardGone) record.keyboardOpen = false;
    keepRecord(record);
}

// Nothing in a record is taken on trust: it may come from another version, or be damaged. A return model is
// one the game says is a ped; a camera is destroyed only if it exists (releaseFaceCamera), an object given
// only if it is its weapon's (restoreLoadout).
void distrustRecord(ScriptRecord& record) {
    const std::uint32_t model = record.switching.returnModel;
    if (model != 0 && !(STREAMING::IS_MODEL_IN_CDIMAGE(model) && STREAMING::IS_MODEL_A_PED(model)))
        record.switching.returnModel = 0;
}

// What a script finds at its start: the record a script of this game kept before the host's reload, and the
// settings of the data file, read again so that a hotkey changed before the reload applies. A player who
// wears a model that is not a protagonist is watched for the switch back, whoever made it so.
void startRecord(ScriptRecord& record) {
    Recall recall = Recall::None;
    guarded([&] { recall = recallRecord(record); });
    if (recall == Recall::Unreadable) {
        // A record no version of ours can read is still a script stopped, perhaps with the menu open: the
        // control it took comes back (through giveOwedControl), the view and the keyboard too.
        record = ScriptRecord{};
        record.menuOpen = true;
        record.keyboardOpen = true;
        guarded([] { CAM::RENDER_SCRIPT_CAMS(false, false, 0, true, false, 0); });
    }
    if (recall == Recall::Read) guarded([&] { distrustRecord(record); });
    // A keyboard the stopped script left up would take the player's keys, with no prompt to end it.
    guarded([&] {
        if (!record.keyboardOpen) return;
        HUD::FORCE_CLOSE_TEXT_INPUT_BOX();
        record.keyboardOpen = false;
    });
    // A change the stopped script was making: the weapons go to the player.
    guarded([&] { settleChangeInFlight(record.switching); });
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
    claimed = host::claimProcessName(kClaimName);
    if (!claimed) {
        // Two copies would both open menus, both switch back and overwrite each other's record.
        host::scriptRegister(module, &idleScript);
        return;
    }
    clearKeyStates();
    menuMode = MenuMode::MainBar;
    host::scriptRegister(module, &scriptMain);
    host::keyboardHandlerRegister(&hostKeyboardHandler);
}

void pluginDetach() {
    if (!attached) return;
    attached = false;
    if (!claimed) {
        host::scriptUnregister(&idleScript);
        return;
    }
    host::scriptUnregister(&scriptMain);
    host::keyboardHandlerUnregister(&hostKeyboardHandler);
    clearKeyStates();
    setKeepNow(nullptr, nullptr);
    host::releaseProcessName(kClaimName);
    claimed = false;
}

void idleScript() {
    guarded([] { showNotification("Vestora is loaded twice: remove one copy."); });
    for (;;) host::scriptWait(0);
}

void scriptMain() {
    // Everything the plug-in keeps lives here, for as long as the script runs. A reload stops the script
    // where it waits and frees the memory: the record is read back from the game's process.
    ScriptRecord record;
    Appearance appearance;
    WeaponEntry weaponState{}; // the loop's own, for the looks it puts on
    PadHold padHold;
    setKeepNow(&keepFromScript, &record);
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
