#include "look/player_state.h"

namespace vestora {

namespace {

// More than any vehicle of the game seats: a damaged answer does not keep the loop going.
constexpr int kMaxSeats = 64;

} // namespace

bool playerAirborne(Ped ped) {
    const int parachute = PED::GET_PED_PARACHUTE_STATE(ped);
    return PED::IS_PED_FALLING(ped) || PED::IS_PED_IN_PARACHUTE_FREE_FALL(ped) ||
           ENTITY::IS_ENTITY_IN_AIR(ped) || PED::IS_PED_RAGDOLL(ped) || (parachute >= 1 && parachute <= 3);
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

VehicleSeat seatOf(Ped ped) {
    if (!PED::IS_PED_IN_ANY_VEHICLE(ped, false)) return {};
    const Vehicle vehicle = PED::GET_VEHICLE_PED_IS_IN(ped, false);
    if (vehicle == 0) return {};
    const Hash model = ENTITY::GET_ENTITY_MODEL(vehicle);
    const int seats = VEHICLE::GET_VEHICLE_MODEL_NUMBER_OF_SEATS(model);
    for (int seat = -1; seat < seats - 1 && seat < kMaxSeats; ++seat) {
        // Only a taken seat is asked for its occupant: of a free one in the game's traffic, the game would
        // make one up.
        if (VEHICLE::IS_VEHICLE_SEAT_FREE(vehicle, seat, false)) continue;
        if (VEHICLE::GET_PED_IN_VEHICLE_SEAT(vehicle, seat, false) == ped) return {vehicle, model, seat};
    }
    return {};
}

bool seatAgain(Ped ped, const VehicleSeat& seat) {
    if (!seat.seated() || !ENTITY::DOES_ENTITY_EXIST(seat.vehicle)) return false;
    if (ENTITY::GET_ENTITY_MODEL(seat.vehicle) != seat.model) return false;
    // Into a taken seat the game would throw its occupant out.
    if (!VEHICLE::IS_VEHICLE_SEAT_FREE(seat.vehicle, seat.seat, false)) return false;
    PED::SET_PED_INTO_VEHICLE(ped, seat.vehicle, seat.seat);
    return true;
}

const char* changeRefusal(Ped ped, bool toAnimal) {
    if (playerAirborne(ped)) return "Wait until you are on your feet.";
    if (toAnimal && PED::IS_PED_IN_ANY_VEHICLE(ped, false)) return "Leave the vehicle first.";
    return nullptr;
}

} // namespace vestora
