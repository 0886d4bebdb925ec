#include "look/player_state.h"

namespace vestora {

bool playerAirborne(Ped ped) {
    // Every one is asked: the game sets them at different moments of a fall.
    const bool falling = PED::IS_PED_FALLING(ped);
    const bool freeFall = PED::IS_PED_IN_PARACHUTE_FREE_FALL(ped);
    const bool inAir = ENTITY::IS_ENTITY_IN_AIR(ped);
    const bool ragdoll = PED::IS_PED_RAGDOLL(ped);
    const int parachute = PED::GET_PED_PARACHUTE_STATE(ped);
    return falling || freeFall || inAir || ragdoll || (parachute >= 1 && parachute <= 3);
}

bool playerFree() {
    const Player player = PLAYER::PLAYER_ID();
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (!ENTITY::DOES_ENTITY_EXIST(ped) || ENTITY::IS_ENTITY_DEAD(ped)) return false;
    if (PLAYER::IS_PLAYER_BEING_ARRESTED(player, true)) return false;
    if (!PLAYER::IS_PLAYER_CONTROL_ON(player) || CUTSCENE::IS_CUTSCENE_PLAYING()) return false;
    // Getting in or out: in a vehicle from the first step, yet not seated.
    if (PED::IS_PED_IN_ANY_VEHICLE(ped, true) != PED::IS_PED_IN_ANY_VEHICLE(ped, false)) return false;
    return !playerAirborne(ped);
}

} // namespace vestora
