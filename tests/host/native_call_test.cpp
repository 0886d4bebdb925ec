/*
 * Tests how values cross the 64-bit slots of a native call. packArgument puts a 32-bit pattern in
 * the low half with a zero high half, and the namespace wrappers record each call's hash and slots
 * in the simulated frame. unpackResult reads only the low 32 bits of a result slot, or of three
 * slots for a vector, and gives zeros for a null pointer.
 */
#include "host/native_call.h"
#include "host/natives.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace {

struct NativeCallTest : ::testing::Test {
    sim::Game game{sim::GameOptions{}};
    // back() needs at least one recorded call, so each use follows a native call.
    const sim::NativeCall& lastCall() { return game.world.frame.calls.back(); }
};

TEST_F(NativeCallTest, ArgumentsFillTheLowHalfOfTheirSlot) {
    struct Case {
        const char* what;
        std::uint64_t slot;
        std::uint64_t expected;
    };
    const float half = 0.5f;
    const Case cases[] = {
        {"negative int is not sign-extended", host::packArgument(-1), 0x00000000FFFFFFFFull},
        {"int min", host::packArgument(static_cast<std::int32_t>(0x80000000u)), 0x0000000080000000ull},
        {"hash", host::packArgument(0xA2719263u), 0x00000000A2719263ull},
        {"true", host::packArgument(true), 1},
        {"false", host::packArgument(false), 0},
        {"float pattern", host::packArgument(half), std::bit_cast<std::uint32_t>(half)},
        {"negative float pattern", host::packArgument(-0.1f), std::bit_cast<std::uint32_t>(-0.1f)},
    };
    // A float is compared as its 32-bit pattern, zero-extended; a negative int keeps a zero high
    // half.
    for (const Case& c : cases) EXPECT_EQ(c.slot, c.expected) << c.what;
}

TEST_F(NativeCallTest, CallPushesHashThenArgumentsInOrder) {
    // The call mixes a ped, an int, -1 and a float, one of each kind of argument.
    PED::SET_PED_HEAD_OVERLAY(game.world.playerPed, 2, -1, 0.25f);
    const sim::NativeCall& call = lastCall();
    // The hash goes into its own field, apart from args.
    EXPECT_EQ(call.hash, 0x48F44967FA05CC1Eull);
    ASSERT_EQ(call.args.size(), 4u);
    EXPECT_EQ(call.args[0], static_cast<std::uint32_t>(game.world.playerPed));
    EXPECT_EQ(call.args[1], 2u);
    // -1 arrives as 0xFFFFFFFF with nothing in the high half.
    EXPECT_EQ(call.args[2], 0xFFFFFFFFull);
    EXPECT_EQ(call.args[3], std::bit_cast<std::uint32_t>(0.25f));
}

TEST_F(NativeCallTest, StringsAndOutParametersArePointers) {
    const char* name = "player_one";
    EXPECT_EQ(GAMEPLAY::GET_HASH_KEY(name), 2602752943u);
    // A string goes by its address: the slot holds the same pointer that was passed in.
    EXPECT_EQ(lastCall().args[0], reinterpret_cast<std::uintptr_t>(name));

    int width = 0, height = 0;
    game.world.screenWidth = 1920;
    game.world.screenHeight = 1080;
    GRAPHICS::GET_SCREEN_RESOLUTION(&width, &height);
    // Out parameters go as addresses, and the simulator writes the screen size through them.
    EXPECT_EQ(lastCall().args[0], reinterpret_cast<std::uintptr_t>(&width));
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);
}

TEST_F(NativeCallTest, ResultsReadTheLowThirtyTwoBits) {
    std::uint64_t slot = 0xDEADBEEF00000005ull;
    EXPECT_EQ(host::unpackResult<int>(&slot), 5);
    slot = 0xFFFFFFFFFFFFFFFFull;
    // The same all-ones low half reads as -1 for int and as 0xFFFFFFFF for uint32_t.
    EXPECT_EQ(host::unpackResult<int>(&slot), -1);
    EXPECT_EQ(host::unpackResult<std::uint32_t>(&slot), 0xFFFFFFFFu);
    slot = 0x1234567800000000ull | std::bit_cast<std::uint32_t>(1.5f);
    EXPECT_EQ(host::unpackResult<float>(&slot), 1.5f);
    slot = 0x100000000ull; // only the high half set: false
    EXPECT_FALSE(host::unpackResult<bool>(&slot));
    // A null slot pointer gives 0.
    EXPECT_EQ(host::unpackResult<int>(nullptr), 0);
}

TEST_F(NativeCallTest, AVectorResultReadsTheLowHalfOfThreeSlots) {
    const std::uint64_t slots[3] = {0xFFFFFFFF00000000ull | std::bit_cast<std::uint32_t>(1.25f),
                                    0x1234567800000000ull | std::bit_cast<std::uint32_t>(-2.5f),
                                    0x8000000000000000ull | std::bit_cast<std::uint32_t>(1e6f)};
    // Each component reads its own slot's low half; high halves of all ones, mixed bits or the top
    // bit alone are ignored.
    const host::Vector3 v = host::unpackResult<host::Vector3>(slots);
    EXPECT_EQ(v.x, 1.25f);
    EXPECT_EQ(v.y, -2.5f);
    EXPECT_EQ(v.z, 1e6f);
    const host::Vector3 none = host::unpackResult<host::Vector3>(nullptr);
    EXPECT_EQ(none.x, 0.0f);
    EXPECT_EQ(none.y, 0.0f);
    EXPECT_EQ(none.z, 0.0f);

    // Through the host: the game's answer for the head of a ped standing at the origin facing north.
    game.world.player().position = {0, 0, 0};
    game.world.player().heading = 0;
    const Vector3 head = PED::GET_PED_BONE_COORDS(game.world.playerPed, 0x796E, 0, 0, 0);
    EXPECT_NEAR(head.x, 0.0f, 1e-5f);
    EXPECT_NEAR(head.y, 0.03f, 1e-5f);
    EXPECT_NEAR(head.z, 0.64f, 1e-5f);
    // The three offsets are counted separately from the ped and the bone.
    ASSERT_EQ(lastCall().args.size(), 5u) << "ped, bone and the three offsets";
}

} // namespace
