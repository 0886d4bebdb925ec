#pragma once
// What the player's ped is doing that a model change must wait for.
#include "host/natives.h"

namespace vestora {

// In the air: falling, skydiving, under a parachute, airborne, or knocked over (ragdoll). A new ped is set
// standing, so changing now would end the fall in mid-air.
bool playerAirborne(Ped ped);
// Free to be changed without the game's leave: alive, not being arrested, in control, no cut-scene, on foot
// or sitting in a vehicle (not getting in or out), and not in the air.
bool playerFree();

} // namespace vestora
