// Vehicles and their seats, and the player in the air: what a model change meets wherever the player is.
#include "world/data_weapons.h"
#include "world/native_info.h"
#include "world/world.h"

#include <cstring>
#include <string>

namespace sim {

namespace {

enum : std::uint64_t {
    IS_PED_IN_ANY_VEHICLE = 0x997ABD671D25CA0B,
    GET_VEHICLE_PED_IS_IN = 0x9A9112A0FE9A4713,
    GET_PED_IN_VEHICLE_SEAT = 0xBB40DD2270B65366,
    SET_PED_INTO_VEHICLE = 0xF75B0D629E1C063D,
    IS_VEHICLE_SEAT_FREE = 0x22AC59A870E6A669,
    GET_VEHICLE_MODEL_NUMBER_OF_SEATS = 0x2AD93716F184EDA4,
    IS_PED_FALLING = 0xFB92A102F1C4DFA3,
    IS_PED_IN_PARACHUTE_FREE_FALL = 0x7DCE8BDA0F1C1200,
    GET_PED_PARACHUTE_STATE = 0x79CFD9827CC979B6,
    IS_PED_RAGDOLL = 0x47E4E977581C5B55,
    IS_ENTITY_IN_AIR = 0x886E37EC497200B6,
};

constexpr int kFirstFreePassengerSeat = -2; // SET_PED_INTO_VEHICLE: the first free passenger seat

} // namespace

namespace detail {
const NativeInfo kVehicleNatives[] = {
    {IS_PED_IN_ANY_VEHICLE, 2, "IS_PED_IN_ANY_VEHICLE"},
    {GET_VEHICLE_PED_IS_IN, 2, "GET_VEHICLE_PED_IS_IN"},
    {GET_PED_IN_VEHICLE_SEAT, 3, "GET_PED_IN_VEHICLE_SEAT"},
    {SET_PED_INTO_VEHICLE, 3, "SET_PED_INTO_VEHICLE"},
    {IS_VEHICLE_SEAT_FREE, 3, "IS_VEHICLE_SEAT_FREE"},
    {GET_VEHICLE_MODEL_NUMBER_OF_SEATS, 1, "GET_VEHICLE_MODEL_NUMBER_OF_SEATS"},
    {IS_PED_FALLING, 1, "IS_PED_FALLING"},
    {IS_PED_IN_PARACHUTE_FREE_FALL, 1, "IS_PED_IN_PARACHUTE_FREE_FALL"},
    {GET_PED_PARACHUTE_STATE, 1, "GET_PED_PARACHUTE_STATE"},
    {IS_PED_RAGDOLL, 1, "IS_PED_RAGDOLL"},
    {IS_ENTITY_IN_AIR, 1, "IS_ENTITY_IN_AIR"},
};
const std::size_t kVehicleNativeCount = std::size(kVehicleNatives);
} // namespace detail

// Draws the handle from nextHandle_, the same counter used for peds. The new vehicle starts with
// no occupants.
std::int32_t World::spawnVehicle(const std::string& model, int seats, bool ambient) {
    Vehicle vehicle;
    vehicle.handle = nextHandle_++;
    vehicle.model = modelHash(model);
    vehicle.seats = seats;
    vehicle.ambient = ambient;
    vehicles[vehicle.handle] = vehicle;
    return vehicle.handle;
}

// Peds seated in the removed vehicle lose their lastVehicle. Peds who had already left it keep
// theirs.
void World::removeVehicle(std::int32_t vehicle) {
    auto it = vehicles.find(vehicle);
    if (it == vehicles.end()) return;
    for (const auto& [seat, ped] : it->second.occupants)
        if (auto p = peds.find(ped); p != peds.end()) p->second.lastVehicle = 0;
    vehicles.erase(it);
}

// Removes the ped from every seat of every vehicle, so a ped never holds two seats.
void World::leaveVehicle(std::int32_t ped) {
    for (auto& [handle, vehicle] : vehicles)
        std::erase_if(vehicle.occupants, [&](const auto& entry) { return entry.second == ped; });
}

// Seat -1 is the driver, and passengers run from 0 to seats-2. A 4-seat vehicle takes -1, 0, 1 and
// 2, and anything outside is ignored.
void World::seatPed(std::int32_t ped, std::int32_t vehicle, int seat) {
    auto it = vehicles.find(vehicle);
    if (it == vehicles.end() || seat < -1 || seat > it->second.seats - 2) return;
    leaveVehicle(ped);
    // The displaced ped keeps its lastVehicle and posture, but no longer appears in occupants.
    it->second.occupants[seat] = ped; // whoever sat there stands beside it
    if (auto p = peds.find(ped); p != peds.end()) {
        p->second.lastVehicle = vehicle;
        // Sitting clears any falling, ragdoll or parachute state.
        p->second.posture = Posture{};
    }
}

// The stranger is created even when the seat is out of range, and is then left unseated.
std::int32_t World::seatStrangerIn(std::int32_t vehicle, int seat, const std::string& model) {
    const std::int32_t stranger = makePed(modelHash(model), 0);
    seatPed(stranger, vehicle, seat);
    return stranger;
}

// Searches every vehicle's occupants linearly. If found, the vehicle and seat outputs are written;
// otherwise they are left as they were.
bool World::seatOf(std::int32_t ped, std::int32_t& vehicle, int& seat) const {
    for (const auto& [handle, v] : vehicles)
        for (const auto& [s, occupant] : v.occupants)
            if (occupant == ped) {
                vehicle = handle;
                seat = s;
                return true;
            }
    return false;
}

std::int32_t World::playerVehicle() const {
    std::int32_t vehicle = 0;
    int seat = 0;
    return seatOf(playerPed, vehicle, seat) ? vehicle : 0;
}

int World::playerSeat() const {
    std::int32_t vehicle = 0;
    int seat = 0;
    // -2 stands for "not in a vehicle", since -1 is the driver's seat.
    return seatOf(playerPed, vehicle, seat) ? seat : -2;
}

void World::putPlayerInAir(AirState state) {
    Posture& p = player().posture;
    // The posture is reset first, so each state sets only its own flags. KnockedOver leaves inAir
    // false.
    p = Posture{};
    switch (state) {
    case AirState::Jump: p.inAir = true; break;
    case AirState::Fall: p.falling = p.inAir = true; break;
    case AirState::FreeFall:
        p.freeFall = p.inAir = true;
        p.parachuteState = 0;
        break;
    case AirState::ParachuteOpening:
        p.inAir = true;
        p.parachuteState = 1;
        break;
    case AirState::ParachuteOpen:
        p.inAir = true;
        p.parachuteState = 2;
        break;
    case AirState::FallingToDoom:
        p.falling = p.inAir = true;
        p.parachuteState = 3;
        break;
    case AirState::KnockedOver: p.ragdoll = true; break;
    }
    // Every air state also takes the player out of any vehicle seat.
    leaveVehicle(playerPed);
}

void World::afterModelChange(bool wasAirborne) {
    // The old ped's seat is free now: the new one stands beside the vehicle.
    leaveVehicle(playerPed);
    if (!wasAirborne) return;
    // Nothing of the skydive carries over: the new ped drops and does not survive the landing.
    Posture& p = player().posture;
    p.falling = p.inAir = true;
    // Restarts the countdown towards death with a full fallDeathFrames.
    fallFramesLeft = fallDeathFrames;
}

// True when a seated ped may not hold the weapon. Only pistol and SMG groups are allowed in a
// seat, and a hash missing from data::kWeapons is refused too.
bool World::handRefuses(const Ped& ped, std::uint32_t weapon) const {
    std::int32_t vehicle = 0;
    int seat = 0;
    // Outside a vehicle nothing is refused, and this one hash is never refused.
    if (weapon == 0xA2719263u || !seatOf(ped.handle, vehicle, seat)) return false;
    for (std::size_t i = 0; i < data::kWeaponCount; ++i)
        if (data::kWeapons[i].hash == weapon)
            return std::strcmp(data::kWeapons[i].category, "GROUP_PISTOL") != 0 &&
                   std::strcmp(data::kWeapons[i].category, "GROUP_SMG") != 0;
    return true;
}

// Returns false for hashes it does not own, so the caller can try other dispatchers. When it
// returns true, it has written result.
bool World::dispatchVehicle(std::uint64_t hash, const std::vector<std::uint64_t>& a, std::uint64_t& result) {
    auto arg = [&](std::size_t i) -> std::uint64_t { return i < a.size() ? a[i] : 0; };
    auto vehicleOf = [&](std::uint64_t slot) -> Vehicle* {
        auto it = vehicles.find(argInt(slot));
        return it == vehicles.end() ? nullptr : &it->second;
    };
    auto postureOf = [&](std::uint64_t slot) -> const Posture* {
        auto it = peds.find(argInt(slot));
        return it == peds.end() ? nullptr : &it->second.posture;
    };
    std::int32_t vehicle = 0;
    int seat = 0;
    switch (hash) {
    case IS_PED_IN_ANY_VEHICLE: result = seatOf(argInt(arg(0)), vehicle, seat) ? 1 : 0; return true;
    case GET_VEHICLE_PED_IS_IN: {
        // Its current vehicle; with the flag, the one it sat in last even once it got out.
        auto it = peds.find(argInt(arg(0)));
        // Seating is looked up by the ped's handle, even when no such ped exists. In that case
        // only the flag path consults lastVehicle.
        const bool seated = seatOf(argInt(arg(0)), vehicle, seat);
        result = static_cast<std::uint32_t>(
            seated ? vehicle : (argU32(arg(1)) != 0 && it != peds.end() ? it->second.lastVehicle : 0));
        return true;
    }
    case GET_PED_IN_VEHICLE_SEAT: {
        Vehicle* v = vehicleOf(arg(0));
        const int s = argInt(arg(1));
        result = 0;
        // An unknown vehicle or an out-of-range seat answers 0 without creating anyone.
        if (v == nullptr || s < -1 || s > v->seats - 2) return true;
        if (auto it = v->occupants.find(s); it != v->occupants.end()) {
            result = static_cast<std::uint32_t>(it->second);
        } else if (v->ambient) {
            // The game fills a free seat of its traffic with someone of its own when asked who sits there.
            const std::int32_t made = makePed(modelHash("a_m_y_hipster_01"), 0);
            // Asking who sits in a free seat of ambient traffic creates and seats a ped. Later
            // queries for that seat return the same ped.
            v->occupants[s] = made;
            peds.at(made).lastVehicle = v->handle;
            result = static_cast<std::uint32_t>(made);
        }
        return true;
    }
    case IS_VEHICLE_SEAT_FREE: {
        Vehicle* v = vehicleOf(arg(0));
        const int s = argInt(arg(1));
        result = v != nullptr && s >= -1 && s <= v->seats - 2 && v->occupants.count(s) == 0 ? 1 : 0;
        return true;
    }
    case SET_PED_INTO_VEHICLE: {
        result = 0;
        // The vehicle is checked before the ped, so a gone vehicle is reported even when the ped
        // is also unknown.
        Vehicle* v = vehicleOf(arg(1));
        auto p = peds.find(argInt(arg(0)));
        if (v == nullptr) {
            fail("SET_PED_INTO_VEHICLE with a vehicle that is gone");
            return true;
        }
        if (p == peds.end() || !p->second.human) return true; // an animal does not sit down
        int s = argInt(arg(2));
        // The scan stops at the first free passenger seat. If all are taken, s ends at seats-1,
        // which seatPed rejects, so the ped stays where it was.
        if (s == kFirstFreePassengerSeat) {
            for (s = 0; s <= v->seats - 2 && v->occupants.count(s) != 0; ++s) {
            }
        }
        // Into a taken seat the game throws its occupant out: a stranger dumped on the road.
        seatPed(p->first, v->handle, s);
        return true;
    }
    // The answer comes from vehicles spawned with that model. If several match, the last one
    // scanned wins, and 0 is returned when none exists.
    case GET_VEHICLE_MODEL_NUMBER_OF_SEATS:
        result = 0;
        for (const auto& [handle, v] : vehicles)
            if (v.model == argU32(arg(0))) result = static_cast<std::uint32_t>(v.seats);
        return true;
    case IS_PED_FALLING: result = postureOf(arg(0)) && postureOf(arg(0))->falling ? 1 : 0; return true;
    case IS_PED_IN_PARACHUTE_FREE_FALL:
        result = postureOf(arg(0)) && postureOf(arg(0))->freeFall ? 1 : 0;
        return true;
    case GET_PED_PARACHUTE_STATE:
        // An unknown ped answers -1, carried as 0xFFFFFFFF in the unsigned result.
        result = static_cast<std::uint32_t>(postureOf(arg(0)) ? postureOf(arg(0))->parachuteState : -1);
        return true;
    case IS_PED_RAGDOLL: result = postureOf(arg(0)) && postureOf(arg(0))->ragdoll ? 1 : 0; return true;
    case IS_ENTITY_IN_AIR: result = postureOf(arg(0)) && postureOf(arg(0))->inAir ? 1 : 0; return true;
    default: return false;
    }
}

} // namespace sim
