#include "look/skin_switch.h"

#include "catalog/ped_catalog.h"
#include "host/notification.h"
#include "host/script_host.h"
#include "look/player_state.h"
#include "look/tattoo_apply.h"

namespace vestora {

namespace {

void waitFrame() {
    host::scriptWait(0);
}

// An add-on with broken files, or one past the game's streaming limits, is in the image yet never loads:
// without a limit the player would stay frozen without control or menu.
constexpr std::uint32_t kModelWaitMs = 5000;

std::uint32_t gameTime() {
    return static_cast<std::uint32_t>(GAMEPLAY::GET_GAME_TIMER());
}

enum class ModelWait { Loaded, TimedOut, SceneBegan };

// Waits frame by frame until the requested model is loaded, at most 5 s of game time. Game time, not the
// wall clock: after an alt-tab or a stall the first frame back must not count the time the game stood
// still. With stopForScene, a cut-scene that begins meanwhile ends the wait: its first frames are the game's.
ModelWait waitForModel(std::uint32_t model, bool stopForScene) {
    const std::uint32_t start = gameTime();
    for (;;) {
        if (stopForScene && CUTSCENE::IS_CUTSCENE_PLAYING()) return ModelWait::SceneBegan;
        if (STREAMING::HAS_MODEL_LOADED(model)) return ModelWait::Loaded;
        if (gameTime() - start >= kModelWaitMs) return ModelWait::TimedOut; // unsigned: survives the wrap
        waitFrame();
    }
}

// A catalogue row's name is hashed by the game once the old model is known; an add-on's hash is known
// already.
// False when the model never loaded: the ped keeps its weapons, the record and the return model are as they
// were.
bool pickModel(Appearance& appearance, int row, const std::uint32_t* knownModel, WeaponEntry& weaponState,
               SwitchState& switching) {
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (const char* refusal = changeRefusal(ped, isAnimalRow(row))) {
        showNotification(refusal);
        return false;
    }
    std::uint32_t& returnModel = switching.returnModel;
    const Appearance before = appearance;
    const std::uint32_t returnBefore = returnModel;
    const std::uint32_t oldModel = ENTITY::GET_ENTITY_MODEL(ped);
    if (isProtagonistRow(catalogIndex(oldModel))) returnModel = oldModel;

    const std::uint32_t newModel = knownModel ? *knownModel : GAMEPLAY::GET_HASH_KEY(pedModelName(row));
    appearance.model = newModel;
    const bool same = newModel == oldModel;

    // The weapons travel with this change; the held weapon is held again.
    CarriedWeapons carried;
    if (!same) carried = takeWeapons(ped, switching.snapshotA, switching.snapshotB, true);

    appearance.tattoosKept = same;
    appearance.faceKept = same;
    if (wearsTattoos(row) && !same) appearance.tattoos.fill(TattooSlot{-1, -1});
    captureFace(appearance, row, false);

    const bool changed = changeModel(appearance, weaponState, row, !same, false, switching.restorePending) ==
                         ModelChange::Done;

    const Ped newPed = PLAYER::PLAYER_PED_ID();
    if (!same) giveCarriedWeapons(newPed, carried, std::nullopt, &switching.snapshotA, &switching.snapshotB);
    if (!changed) {
        appearance = before;
        returnModel = returnBefore;
        return false;
    }
    captureClothing(appearance, newPed);
    captureWeapon(appearance, newPed, weaponState);
    rememberPed(appearance, newPed);
    return true;
}

} // namespace

bool pickSkin(Appearance& appearance, int row, WeaponEntry& weaponState, SwitchState& switching) {
    return pickModel(appearance, row, nullptr, weaponState, switching);
}

bool pickAddonPed(Appearance& appearance, std::uint32_t model, WeaponEntry& weaponState,
                  SwitchState& switching) {
    // Both are asked every time. A listed name may be a typo, a model not installed, or a car or a prop,
    // and the game does not survive a player set to a model that is not a ped.
    const bool inImage = STREAMING::IS_MODEL_IN_CDIMAGE(model);
    const bool ped = STREAMING::IS_MODEL_A_PED(model);
    if (!inImage || !ped) {
        showNotification("Model not found.");
        return false;
    }
    return pickModel(appearance, catalogIndex(model), &model, weaponState, switching);
}

ModelChange changeModel(Appearance& appearance, WeaponEntry& weaponState, int row, bool load, bool applyAll,
                        bool& restorePending) {
    const std::uint32_t model = appearance.model;
    if (!STREAMING::IS_MODEL_VALID(model) || !STREAMING::IS_MODEL_IN_CDIMAGE(model)) return ModelChange::Done;
    if (load) {
        const VehicleSeat seat = seatOf(PLAYER::PLAYER_PED_ID());
        STREAMING::REQUEST_MODEL(model);
        const ModelWait wait = waitForModel(model, true);
        if (wait != ModelWait::Loaded) {
            STREAMING::SET_MODEL_AS_NO_LONGER_NEEDED(model);
            if (wait == ModelWait::SceneBegan) return ModelChange::SceneBegan;
            showNotification("Model not found.");
            return ModelChange::NotLoaded;
        }
        PLAYER::SET_PLAYER_MODEL(PLAYER::PLAYER_ID(), model);
        // The new ped stands beside the vehicle: it takes the old one's seat before anything is put on it.
        seatAgain(PLAYER::PLAYER_PED_ID(), seat);
        PED::SET_PED_DEFAULT_COMPONENT_VARIATION(PLAYER::PLAYER_PED_ID());
        restorePending = !isProtagonistRow(row);
        if (!applyAll && isFreemodeRow(row)) applyHeadBlend(appearance, PLAYER::PLAYER_PED_ID());
        waitFrame();
    }
    if (applyAll) {
        const Ped ped = PLAYER::PLAYER_PED_ID();
        applyClothing(appearance, ped);
        applyFace(appearance, row);
        applyTattoos(appearance, row);
        applyWeapon(appearance, ped, weaponState);
    }
    waitFrame();
    STREAMING::SET_MODEL_AS_NO_LONGER_NEEDED(model);
    return ModelChange::Done;
}

bool restoreAfterDeathOrArrest(SwitchState& switching) {
    CarriedWeaponList& snapshotA = switching.snapshotA;
    CarriedWeaponList& snapshotB = switching.snapshotB;
    const std::uint32_t returnModel = switching.returnModel;
    const Player player = PLAYER::PLAYER_ID();
    Ped ped = PLAYER::PLAYER_PED_ID();
    if (!ENTITY::DOES_ENTITY_EXIST(ped)) return false;
    // A player who wears a protagonist already (the game's character wheel, a mission) is left alone: putting
    // the model last left on him would turn Franklin into Michael.
    if (isProtagonistRow(catalogIndex(ENTITY::GET_ENTITY_MODEL(ped)))) switching.restorePending = false;
    // Both are asked every time, as the game expects of a watcher.
    const bool dead = ENTITY::IS_ENTITY_DEAD(ped);
    const bool arrested = PLAYER::IS_PLAYER_BEING_ARRESTED(player, true);
    if (!dead && !arrested) return false;
    if (!switching.restorePending) return true;
    showNotification("Switching to player");

    const std::uint32_t model = returnModel != 0 ? returnModel : GAMEPLAY::GET_HASH_KEY("player_one");
    STREAMING::REQUEST_MODEL(model);
    // The dying ped's weapons, and those waiting in the kept lists (an animal's, or a pick's that ended on a
    // player already down), all come back on the protagonist.
    const CarriedWeapons carried = takeWeapons(ped, snapshotA, snapshotB, false);
    if (waitForModel(model, false) != ModelWait::Loaded) {
        // Still pending: a later pass tries again. What the ped still holds stays on it; an object it gave up
        // cannot go back to a player who is down, so it waits in the kept list with the others.
        STREAMING::SET_MODEL_AS_NO_LONGER_NEEDED(model);
        snapshotA = carried.objects;
        return true;
    }
    PLAYER::SET_PLAYER_MODEL(PLAYER::PLAYER_ID(), model);
    PED::SET_PED_DEFAULT_COMPONENT_VARIATION(PLAYER::PLAYER_PED_ID());
    STREAMING::SET_MODEL_AS_NO_LONGER_NEEDED(model);
    switching.restorePending = false;

    // A protagonist still lying dead or being arrested takes no weapon: they wait in the kept lists, which
    // the script loop hands over once he is free (and which a reload meanwhile keeps).
    giveCarriedWeapons(PLAYER::PLAYER_PED_ID(), carried, std::nullopt, &snapshotA, &snapshotB);
    return true;
}

} // namespace vestora
