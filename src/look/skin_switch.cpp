#include "look/skin_switch.h"

#include "catalog/ped_catalog.h"
#include "host/notification.h"
#include "host/script_host.h"
#include "look/player_state.h"
#include "look/tattoo_apply.h"

#include <algorithm>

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

    // The weapons travel with this change; the held weapon is held again. Each step is kept before the next
    // wait, so a reload of the script at any of them loses nothing.
    CarriedWeapons carried;
    CarriedCondition condition;
    if (!same) {
        beginChange(switching, newModel, false);
        carried = takeWeapons(ped, switching.snapshotA, switching.snapshotB, switching.snapshotAmmo, true);
        condition = readCondition(ped);
        carryInFlight(switching, carried, condition);
    }

    appearance.tattoosKept = same;
    appearance.faceKept = same;
    if (wearsTattoos(row) && !same) appearance.tattoos.fill(TattooSlot{-1, -1});
    captureFace(appearance, row, false);

    const bool changed =
        changeModel(appearance, weaponState, row, !same, false, switching) == ModelChange::Done;

    const Ped newPed = PLAYER::PLAYER_PED_ID();
    if (!same) {
        // A change that gave up hands everything back to the ped it came from, even if the game switched
        // characters meanwhile; one that went through takes it from that ped.
        if (changed) emptyLeftPed(ped, oldModel, carried);
        giveCarriedWeapons(changed ? newPed : ped, carried, std::nullopt, &switching.snapshotA,
                           &switching.snapshotB, &switching.snapshotAmmo);
        if (changed) applyCondition(newPed, condition);
        endChange(switching);
    }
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

int applyLook(Appearance& appearance, WeaponEntry& weaponState, int row) {
    const Ped ped = PLAYER::PLAYER_PED_ID();
    int unworn = applyClothing(appearance, ped);
    unworn += applyFace(appearance, row);
    unworn += applyTattoos(appearance, row);
    unworn += applyWeapon(appearance, ped, weaponState);
    return unworn;
}

ModelChange changeModel(Appearance& appearance, WeaponEntry& weaponState, int row, bool load, bool applyAll,
                        SwitchState& switching, int* unworn) {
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
        switching.restorePending = !isProtagonistRow(row);
        if (switching.flight.step != ChangeStep::None) {
            switching.flight.step = ChangeStep::Changed;
            keepNow();
        }
        if (!applyAll && isFreemodeRow(row)) applyHeadBlend(appearance, PLAYER::PLAYER_PED_ID());
        waitFrame();
    }
    if (applyAll) {
        const int left = applyLook(appearance, weaponState, row);
        if (unworn != nullptr) *unworn = left;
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
    beginChange(switching, model, true);
    const CarriedWeapons carried = takeWeapons(ped, snapshotA, snapshotB, switching.snapshotAmmo, false);
    const CarriedWeaponList keptB = snapshotB;
    const AmmoPoolList keptAmmo = switching.snapshotAmmo;
    carryInFlight(switching, carried);
    if (waitForModel(model, false) != ModelWait::Loaded) {
        // Still pending: a later pass tries again. What the ped still holds stays on it; an object it gave up
        // cannot go back to a player who is down, so it waits in the kept list with the others.
        STREAMING::SET_MODEL_AS_NO_LONGER_NEEDED(model);
        snapshotA = carried.objects;
        snapshotB = keptB;
        switching.snapshotAmmo = keptAmmo;
        endChange(switching);
        return true;
    }
    PLAYER::SET_PLAYER_MODEL(PLAYER::PLAYER_ID(), model);
    PED::SET_PED_DEFAULT_COMPONENT_VARIATION(PLAYER::PLAYER_PED_ID());
    STREAMING::SET_MODEL_AS_NO_LONGER_NEEDED(model);
    switching.restorePending = false;

    // A protagonist still lying dead or being arrested takes no weapon: they wait in the kept lists, which
    // the script loop hands over once he is free (and which a reload meanwhile keeps).
    giveCarriedWeapons(PLAYER::PLAYER_PED_ID(), carried, std::nullopt, &snapshotA, &snapshotB,
                       &switching.snapshotAmmo);
    endChange(switching);
    return true;
}

// [SECTION] Written ahead

namespace {
KeepNow keepFunction = nullptr;
void* keepContext = nullptr;
} // namespace

void setKeepNow(KeepNow keep, void* context) {
    keepFunction = keep;
    keepContext = context;
}

void keepNow(KeepNote note) {
    if (keepFunction != nullptr) keepFunction(keepContext, note);
}

void beginChange(SwitchState& switching, std::uint32_t model, bool switchBack) {
    switching.flight = ChangeInFlight{ChangeStep::Taking, switchBack, model, {}, {}};
    keepNow();
}

void carryInFlight(SwitchState& switching, const CarriedWeapons& carried, const CarriedCondition& condition) {
    switching.flight.step = ChangeStep::Loading;
    switching.flight.carried = carried;
    switching.flight.condition = condition;
    switching.snapshotA.clear();
    switching.snapshotB.clear();
    switching.snapshotAmmo.clear();
    keepNow();
}

void endChange(SwitchState& switching) {
    switching.flight = ChangeInFlight{};
    keepNow();
}

bool settleChangeInFlight(SwitchState& switching) {
    const ChangeInFlight flight = switching.flight;
    if (flight.step == ChangeStep::None) return false;
    // Nothing was taken yet: the kept lists still hold what waits.
    if (flight.step != ChangeStep::Taking) {
        // The model the stopped script asked for is let go, as the change itself would have; a name from a
        // damaged record is asked about first.
        if (flight.model != 0 && STREAMING::IS_MODEL_IN_CDIMAGE(flight.model) &&
            STREAMING::IS_MODEL_A_PED(flight.model))
            STREAMING::SET_MODEL_AS_NO_LONGER_NEEDED(flight.model);
        // Loading: the old ped is still the player's, the change is undone. Changed: the new one is, the
        // change is finished. The weapons go to whichever it is.
        giveCarriedWeapons(PLAYER::PLAYER_PED_ID(), flight.carried, std::nullopt, &switching.snapshotA,
                           &switching.snapshotB, &switching.snapshotAmmo);
        // The new ped was made with full health and no armour; the old one, undone, still has its own.
        if (flight.step == ChangeStep::Changed) applyCondition(PLAYER::PLAYER_PED_ID(), flight.condition);
    }
    endChange(switching);
    return true;
}

CarriedCondition readCondition(Ped ped) {
    CarriedCondition condition;
    condition.armour = PED::GET_PED_ARMOUR(ped);
    condition.health = ENTITY::GET_ENTITY_HEALTH(ped);
    condition.maxHealth = ENTITY::GET_ENTITY_MAX_HEALTH(ped);
    return condition;
}

void applyCondition(Ped ped, const CarriedCondition& condition) {
    // A player down is the game's to bring back.
    if (condition.maxHealth <= 0 || condition.health <= 0 || playerDeadOrArrested()) return;
    PED::SET_PED_ARMOUR(ped, condition.armour);
    const std::int64_t max = ENTITY::GET_ENTITY_MAX_HEALTH(ped);
    const std::int64_t health = std::clamp<std::int64_t>(
        (std::int64_t{condition.health} * max + condition.maxHealth / 2) / condition.maxHealth, 1,
        std::max<std::int64_t>(max, 1));
    ENTITY::SET_ENTITY_HEALTH(ped, static_cast<int>(health), 0, 0);
}

} // namespace vestora
