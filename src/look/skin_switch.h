#pragma once
// Changing the player's model, and switching back to a protagonist after death or arrest.
#include "look/appearance.h"
#include "look/weapon_apply.h"

#include <cstdint>

namespace vestora {

// How far a model change has come. The host's reload can stop the script at any wait, so each step is in the
// kept record before the script waits in it.
enum class ChangeStep : std::int32_t {
    None = 0,    // no change in flight
    Taking = 1,  // about to take the weapons from the old ped
    Loading = 2, // the weapons are taken, the new model is on its way: the old ped is still the player's
    Changed = 3, // the player wears the new model; the weapons are not given yet
};
inline constexpr int kLastChangeStep = 3;

// What the player carries besides weapons and clothes: the game gives a new ped its model's full health and
// no armour, so both are read before a change and put back after it, the health as the same share of the new
// ped's maximum (an animal's differs).
struct CarriedCondition {
    std::int32_t armour = 0;
    std::int32_t health = 0;
    std::int32_t maxHealth = 0; // 0: nothing was read, nothing is put back
    friend bool operator==(const CarriedCondition&, const CarriedCondition&) = default;
};
// A pick, a load or the switch back while it runs: what a script that starts and finds it needs to finish it
// (the weapons to the player, whatever ped that is) or undo it.
struct ChangeInFlight {
    ChangeStep step = ChangeStep::None;
    bool switchBack = false;    // the switch back after death or arrest; else a pick or a load
    std::uint32_t model = 0;    // the model being changed to
    CarriedWeapons carried;     // everything taken from the old ped and the kept lists
    CarriedCondition condition; // the old ped's armour and health, for the new one (none at the switch back)
    friend bool operator==(const ChangeInFlight&, const ChangeInFlight&) = default;
};

// What model changes read and leave behind for the life of the game: the protagonist to switch back to,
// whether the switch back is due, and the weapons waiting while the player cannot hold them.
struct SwitchState {
    std::uint32_t returnModel = 0; // 0: none recorded, "player_one" is used
    bool restorePending = false;   // the player wears a model that is not a protagonist
    CarriedWeaponList snapshotA;   // kept weapons with their hidden objects
    CarriedWeaponList snapshotB;   // kept weapons carried by their hash, thrown ones as their ammunition
    AmmoPoolList snapshotAmmo;     // kept rounds by ammunition type, beyond what the player's ped holds
    ChangeInFlight flight;         // the change running now
    friend bool operator==(const SwitchState&, const SwitchState&) = default;
};

// [SECTION] Written ahead: the plug-in installs a function that puts the kept record into the game's process
// at once; changes and prompts call it before they wait. Without one installed (unit tests) nothing is kept.
enum class KeepNote {
    Record,        // what the change holds now
    KeyboardShown, // a prompt put the game's on-screen keyboard up
    KeyboardGone,  // and it is down again
};
using KeepNow = void (*)(void* context, KeepNote note);
void setKeepNow(KeepNow keep, void* context);
void keepNow(KeepNote note = KeepNote::Record);

// The change is about to take the weapons of the old ped for the model given.
void beginChange(SwitchState& switching, std::uint32_t model, bool switchBack);
// The weapons are taken, and the old ped's condition read: they are the change's now, and the kept lists,
// which they hold, are emptied.
void carryInFlight(SwitchState& switching, const CarriedWeapons& carried,
                   const CarriedCondition& condition = {});
// The change has given the weapons (or kept them for later): nothing is in flight.
void endChange(SwitchState& switching);
// A script that starts and finds a change in flight: one still loading is undone, one whose model is on the
// player is finished; either way the weapons go to the player, whatever ped that is, or wait in the kept
// lists while the player cannot hold them. Nothing is given twice. A finished pick or load also puts the old
// ped's armour and health on the new one. False when nothing was in flight.
bool settleChangeInFlight(SwitchState& switching);

CarriedCondition readCondition(Ped ped);
void applyCondition(Ped ped, const CarriedCondition& condition);

// Every pick and load waits at most 5 s for the model to load. One that gives up shows "Model not found.",
// gives the weapons back to the unchanged ped, leaves the record and returnModel as they were and is false;
// so does one that sees a cut-scene begin, silently. In the air or knocked over, and for an animal in a
// vehicle, a pick is refused with a notification before anything changes (false). A player seated in a
// vehicle keeps the seat.
bool pickSkin(Appearance& appearance, int row, WeaponEntry& weaponState, SwitchState& switching);
// Picks a model by its hash (an add-on ped), as pickSkin picks a catalogue row: the row is the model's own,
// -1 outside the catalogue. The game is asked first whether it has the model and whether it is a ped; when
// not, "Model not found." is shown, nothing changes and the result is false; likewise when it never loads.
bool pickAddonPed(Appearance& appearance, std::uint32_t model, WeaponEntry& weaponState,
                  SwitchState& switching);
enum class ModelChange {
    Done,       // changed, or a model the game does not know: nothing to change, not waited for
    NotLoaded,  // it did not load in time: released, "Model not found." shown, the ped as it was
    SceneBegan, // a cut-scene began while it streamed: released, silently, the ped as it was
};
// The new ped takes the seat the old one sat in, when it is still there and free. With applyAll the whole
// record is put on (applyLook); unworn, when given, receives the count of values the game lacked.
ModelChange changeModel(Appearance& appearance, WeaponEntry& weaponState, int row, bool load, bool applyAll,
                        SwitchState& switching, int* unworn = nullptr);
// Puts the whole record on the player's ped: clothing, face, tattoos and weapon, each value checked against
// what the game has. Returns how many values were left off (the record holds what the ped wears instead).
int applyLook(Appearance& appearance, WeaponEntry& weaponState, int row);
// The weapons waiting in the kept lists come back on the protagonist with the dying ped's, once he is free
// again (till then they wait in the kept lists), and the lists are emptied. True when the player was dead or
// arrested, so the menu starts again from the main bar. A return model that does not load in time leaves the
// restore pending for a later pass, the lists as they were.
bool restoreAfterDeathOrArrest(SwitchState& switching);

} // namespace vestora
