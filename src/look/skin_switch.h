#pragma once
// Changing the player's model, and switching back to a protagonist after death or arrest.
#include "look/appearance.h"
#include "look/weapon_apply.h"

#include <cstdint>

namespace vestora {

// What model changes read and leave behind for the life of the game: the protagonist to switch back to,
// whether the switch back is due, and the weapons waiting while the player cannot hold them.
struct SwitchState {
    std::uint32_t returnModel = 0; // 0: none recorded, "player_one" is used
    bool restorePending = false;   // the player wears a model that is not a protagonist
    CarriedWeaponList snapshotA;   // kept weapons with their hidden objects
    CarriedWeaponList snapshotB;   // kept weapons carried by their hash, thrown ones as their ammunition
    friend bool operator==(const SwitchState&, const SwitchState&) = default;
};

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
// The new ped takes the seat the old one sat in, when it is still there and free.
ModelChange changeModel(Appearance& appearance, WeaponEntry& weaponState, int row, bool load, bool applyAll,
                        bool& restorePending);
// The weapons waiting in the kept lists come back on the protagonist with the dying ped's, once he is free
// again (till then they wait in the kept lists), and the lists are emptied. True when the player was dead or
// arrested, so the menu starts again from the main bar. A return model that does not load in time leaves the
// restore pending for a later pass, the lists as they were.
bool restoreAfterDeathOrArrest(SwitchState& switching);

} // namespace vestora
