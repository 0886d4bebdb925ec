// Where the player is, asked of the simulated game: in the air or knocked over, the seat in a vehicle, and
// putting a new ped back into it.
#include "look/player_state.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace vestora {
namespace {

constexpr std::uint64_t kGetPedInSeat = 0xBB40DD2270B65366;
constexpr std::uint64_t kSetPedIntoVehicle = 0xF75B0D629E1C063D;

class PlayerStateTest : public test::WorldTest {
  protected:
    void SetUp() override { startWorld("player_zero"); }
    sim::World& world() { return game->world; }
};

// Each answer alone makes the player airborne; a parachute worn on the back or none does not.
TEST_F(PlayerStateTest, AnyOneOfTheGamesAnswersIsInTheAir) {
    struct Case {
        const char* name;
        sim::Posture posture;
        bool airborne;
    };
    const Case cases[] = {
        {"on the feet", {}, false},
        {"falling", {.falling = true}, true},
        {"free fall", {.freeFall = true}, true},
        {"in the air", {.inAir = true}, true},
        {"knocked over", {.ragdoll = true}, true},
        {"a parachute on the back", {.parachuteState = 0}, false},
        {"a parachute opening", {.parachuteState = 1}, true},
        {"a parachute open", {.parachuteState = 2}, true},
        {"falling to doom", {.parachuteState = 3}, true},
        {"a parachute state the game never gives", {.parachuteState = 4}, false},
        {"no parachute, an odd answer", {.parachuteState = -2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().player().posture = c.posture;
        EXPECT_EQ(playerAirborne(PLAYER::PLAYER_PED_ID()), c.airborne);
        EXPECT_EQ(changeRefusal(PLAYER::PLAYER_PED_ID(), false) != nullptr, c.airborne);
    }
}

// The seat is found however many seats the vehicle has and whoever else sits in it, and asking never makes
// up an occupant for a free seat of the game's traffic.
TEST_F(PlayerStateTest, TheSeatThePlayerSitsIn) {
    struct Case {
        const char* name;
        int seats;
        int seat;
        int strangerSeat; // -2: none
    };
    const Case cases[] = {
        {"the driver of a two-seater", 2, -1, -2},
        {"beside the driver", 2, 0, -1},
        {"the last seat of a bus", 16, 14, 3},
        {"behind, the rest free", 4, 2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWorld("player_zero");
        const std::int32_t car = world().spawnVehicle("sultan", c.seats, true);
        if (c.strangerSeat != -2) world().seatStrangerIn(car, c.strangerSeat);
        world().seatPlayerIn(car, c.seat);
        const VehicleSeat seat = seatOf(PLAYER::PLAYER_PED_ID());
        EXPECT_TRUE(seat.seated());
        EXPECT_EQ(seat.vehicle, car);
        EXPECT_EQ(seat.seat, c.seat);
        EXPECT_EQ(seat.model, world().modelHash("sultan"));
        EXPECT_EQ(world().vehicles.at(car).occupants.size(), c.strangerSeat != -2 ? 2u : 1u);
    }
    startWorld("player_zero");
    EXPECT_FALSE(seatOf(PLAYER::PLAYER_PED_ID()).seated());
    EXPECT_EQ(world().callCounts[kGetPedInSeat], 0u);
}

// The new ped goes back into the seat only while the vehicle is there, the same one, and the seat is free.
TEST_F(PlayerStateTest, SeatedAgainOnlyIntoTheSameVehiclesFreeSeat) {
    enum class Meanwhile { Nothing, Gone, Taken, AnotherEntity };
    for (const Meanwhile meanwhile :
         {Meanwhile::Nothing, Meanwhile::Gone, Meanwhile::Taken, Meanwhile::AnotherEntity}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        startWorld("player_zero");
        const std::int32_t car = world().spawnVehicle("sultan", 4);
        world().seatPlayerIn(car, 0);
        VehicleSeat seat = seatOf(PLAYER::PLAYER_PED_ID());
        world().leaveVehicle(world().playerPed);
        std::int32_t stranger = 0;
        if (meanwhile == Meanwhile::Gone) world().removeVehicle(car);
        if (meanwhile == Meanwhile::Taken) stranger = world().seatStrangerIn(car, 0);
        if (meanwhile == Meanwhile::AnotherEntity)
            seat.vehicle = world().playerPed; // its handle went to a ped

        const bool seated = seatAgain(PLAYER::PLAYER_PED_ID(), seat);
        EXPECT_EQ(seated, meanwhile == Meanwhile::Nothing);
        EXPECT_EQ(world().playerSeat(), meanwhile == Meanwhile::Nothing ? 0 : -2);
        EXPECT_EQ(world().callCounts[kSetPedIntoVehicle], seated ? 1u : 0u);
        if (meanwhile == Meanwhile::Taken) {
            EXPECT_EQ(world().vehicles.at(car).occupants.at(0), stranger);
        }
    }
    startWorld("player_zero");
    EXPECT_FALSE(seatAgain(PLAYER::PLAYER_PED_ID(), VehicleSeat{}));
}

// An animal is refused only in a vehicle; a human is not refused there.
TEST_F(PlayerStateTest, AnAnimalIsRefusedInAVehicle) {
    const Ped ped = PLAYER::PLAYER_PED_ID();
    EXPECT_EQ(changeRefusal(ped, true), nullptr);
    world().seatPlayerIn(world().spawnVehicle("sultan", 4), -1);
    EXPECT_EQ(changeRefusal(ped, false), nullptr);
    ASSERT_NE(changeRefusal(ped, true), nullptr);
    EXPECT_EQ(std::string(changeRefusal(ped, true)), "Leave the vehicle first.");
    world().leaveVehicle(ped);
    world().putPlayerInAir(sim::AirState::FreeFall);
    ASSERT_NE(changeRefusal(ped, true), nullptr);
    EXPECT_EQ(std::string(changeRefusal(ped, true)), "Wait until you are on your feet.");
}

} // namespace
} // namespace vestora
