#pragma once
// Where the player is when the model changes: on foot, seated in a vehicle, or in the air. The game's new ped
// stands on foot and carries neither a seat nor a fall or a skydive over.
#include "host/natives.h"

namespace vestora {

// True while the ped is falling, in a parachute's free fall, under a parachute (opening, open, or left for
// a fall to doom), off the ground, or knocked over: a new ped made then would drop to its death or lose the
// jump. What waits until the player is on foot or seated asks this.
bool playerAirborne(Ped ped);
// Free to be changed without the game's leave: alive, not being arrested, in control, no cut-scene, on foot
// or sitting in a vehicle (not getting in or out), and not in the air.
bool playerFree();

// A seat of a vehicle; vehicle 0: on foot.
struct VehicleSeat {
    Vehicle vehicle = 0;
    Hash model = 0; // the vehicle's: the game hands a gone vehicle's handle to another entity
    int seat = -1;  // -1 the driver's, the passengers' from 0
    bool seated() const { return vehicle != 0; }
};

// The seat the ped sits in, on foot when none.
VehicleSeat seatOf(Ped ped);
// Puts the ped into the seat when the vehicle is still there and the seat free; false leaves it on foot.
bool seatAgain(Ped ped, const VehicleSeat& seat);

// Why the model cannot change now: "Wait until you are on your feet." in the air or knocked over, "Leave the
// vehicle first." for an animal in a vehicle (it cannot sit in most seats); null when it can.
const char* changeRefusal(Ped ped, bool toAnimal);

} // namespace vestora
