// A change wherever the player is, played through the simulated game: seated in a vehicle (the new ped takes
// the old one's seat), in the air or knocked over (a pick or a load waits until the player is on their
// feet), an animal in a vehicle, and a cut-scene that begins while the model streams.
#include "menu/draw.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint64_t kRequestModel = 0x963D27A58DF860AC;
constexpr std::uint64_t kSetPlayerModel = 0x00A1CADD00108836;
constexpr std::uint64_t kDefaultComponents = 0x45EEE61580806D63;
constexpr std::uint64_t kSetPedIntoVehicle = 0xF75B0D629E1C063D;
constexpr std::uint64_t kGiveWeapon = 0xBF0FD6E56C964FCB;
constexpr std::uint64_t kGiveDelayedWeapon = 0xB282DC6EBD803C75;
constexpr std::uint64_t kGiveWeaponObject = 0xB1FA61371AF7C4B7;
constexpr const char* kOnYourFeet = "Wait until you are on your feet.";
constexpr const char* kLeaveVehicle = "Leave the vehicle first.";

class VehicleAirScenario : public test::GameTest {
  protected:
    sim::World& world() { return game->world; }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }

    // Trevor, a pistol in the hand, a carbine and grenades besides.
    void startArmed() {
        start(test::pluginOptions("player_two"));
        sim::Ped& ped = world().player();
        world().giveWeapon(ped, hash("WEAPON_PISTOL"), 40);
        world().giveWeapon(ped, hash("WEAPON_CARBINERIFLE"), 150);
        world().giveWeapon(ped, hash("WEAPON_GRENADE"), 6);
        ped.currentWeapon = hash("WEAPON_PISTOL");
    }
    // With the pistol in the hand, as before; a loaded look holds its own weapon.
    void expectArmed(bool holdingPistol = true) {
        const sim::Ped& ped = world().player();
        ASSERT_EQ(ped.weapons.size(), 3u);
        EXPECT_EQ(world().ammoIn(ped, hash("WEAPON_PISTOL")), 40);
        EXPECT_EQ(world().ammoIn(ped, hash("WEAPON_CARBINERIFLE")), 150);
        EXPECT_EQ(world().ammoIn(ped, hash("WEAPON_GRENADE")), 6);
        if (holdingPistol) {
            EXPECT_EQ(ped.currentWeapon, hash("WEAPON_PISTOL"));
        }
        EXPECT_TRUE(world().objects.empty());
    }
    void writeLook(const std::string& name, const std::string& model) const {
        const std::filesystem::path folder = game->dataDirectory() / "VestoraLooks";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + ".txt"), std::ios::binary)
            << "Vestora look 1\r\nModel: " << model << "\r\n";
    }
    // The menu on the skin list's line: 3 is Freemode Female on page 1, -1 Chop, the first line of page 37.
    void openSkinListAt(int line) {
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select});
        if (line < 0) press(Key::Left);
        for (int i = 0; i < line; ++i) press(Key::Down);
    }
    // The Load grid's first page of look files, its first cell selected.
    void openLookFiles() {
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Right, Key::Right, Key::Select, Key::NextPage});
    }
    // Select, and the frames a change takes; every native call of them kept, in order.
    void select(int frames = 15) {
        calls.clear();
        game->step(13);
        game->releaseControl(18);
        for (int f = 0; f <= frames; ++f) {
            game->step();
            calls.insert(calls.end(), frame().calls.begin(), frame().calls.end());
        }
    }
    long indexOf(std::uint64_t native) const {
        auto it = std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.hash == native; });
        return it == calls.end() ? -1 : it - calls.begin();
    }
    long count(std::uint64_t native) const {
        return std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.hash == native; });
    }
    long firstGive() const {
        long first = -1;
        for (std::uint64_t give : {kGiveWeapon, kGiveDelayedWeapon, kGiveWeaponObject}) {
            const long at = indexOf(give);
            if (at >= 0 && (first < 0 || at < first)) first = at;
        }
        return first;
    }
    // A grid's cell, or a list's line between "< " and " >", in the highlight colours.
    bool highlighted(const std::string& text) const {
        const sim::TextDraw* drawnText = frame().findText(text);
        if (drawnText == nullptr) drawnText = frame().findText("< " + text + " >");
        return drawnText != nullptr && drawnText->colour == kHighlightColours.text;
    }
    bool notified(const std::string& text) const {
        return std::count(world().notifications.begin(), world().notifications.end(), text) > 0;
    }
    const sim::World& world() const { return game->world; }

    std::vector<sim::NativeCall> calls;
};

// Driving on the highway, or riding behind: the new ped sits where the old one sat, seated before its clothes
// and weapons are put on, and nobody else is made up for the seats around it (a car of the game's traffic).
TEST_F(VehicleAirScenario, APickOrLoadInAVehicleKeepsTheSeat) {
    struct Case {
        const char* name;
        int seat;
        bool strangerDriving;
        bool lookFile; // loaded from a look file, else picked
    };
    for (const Case& c : {Case{"the driver picks", -1, false, false},
                          Case{"a passenger behind an empty driver's seat picks", 1, false, false},
                          Case{"a passenger beside a stranger driving picks", 0, true, false},
                          Case{"the driver loads a look file", -1, false, true}}) {
        SCOPED_TRACE(c.name);
        startArmed();
        const std::int32_t car = world().spawnVehicle("sultan", 4, true);
        const std::int32_t stranger = c.strangerDriving ? world().seatStrangerIn(car, -1) : 0;
        world().seatPlayerIn(car, c.seat);
        if (c.lookFile) {
            writeLook("Freemode", "mp_f_freemode_01");
            openLookFiles();
        } else {
            openSkinListAt(3);
        }
        select();

        ASSERT_EQ(world().player().model, hash("mp_f_freemode_01"));
        EXPECT_EQ(world().playerVehicle(), car);
        EXPECT_EQ(world().playerSeat(), c.seat);
        const sim::Vehicle& vehicle = world().vehicles.at(car);
        EXPECT_EQ(vehicle.occupants.size(), c.strangerDriving ? 2u : 1u) << "an occupant made up";
        if (c.strangerDriving) {
            EXPECT_EQ(vehicle.occupants.at(-1), stranger);
        }
        const long seated = indexOf(kSetPedIntoVehicle);
        ASSERT_GE(seated, 0);
        EXPECT_EQ(calls[static_cast<std::size_t>(seated)].args,
                  (std::vector<std::uint64_t>{static_cast<std::uint32_t>(world().playerPed),
                                              static_cast<std::uint32_t>(car),
                                              static_cast<std::uint32_t>(c.seat)}));
        EXPECT_GT(seated, indexOf(kSetPlayerModel));
        EXPECT_LT(seated, indexOf(kDefaultComponents)) << "the clothes came before the seat";
        EXPECT_LT(seated, firstGive()) << "a weapon came before the seat";
        expectArmed(!c.lookFile);
        EXPECT_EQ(world().fallDeaths, 0);
    }
}

// The vehicle is gone, or a car-jacker pulled the player out and took the seat while the model streamed: the
// new ped stands on foot, and nobody is thrown out of a seat for it.
TEST_F(VehicleAirScenario, AVehicleGoneOrASeatTakenMeanwhileLeavesTheNewPedOnFoot) {
    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "gone" : "taken");
        startArmed();
        world().streamingFrames = 10;
        const std::int32_t car = world().spawnVehicle("sultan", 4);
        world().seatPlayerIn(car, -1);
        openSkinListAt(3);
        game->step(13);
        game->releaseControl(18);
        game->step(3); // streaming
        std::int32_t jacker = 0;
        if (gone)
            world().removeVehicle(car);
        else
            jacker = world().seatStrangerIn(car, -1);
        game->step(20);

        ASSERT_EQ(world().player().model, hash("mp_f_freemode_01"));
        EXPECT_EQ(world().playerVehicle(), 0);
        if (!gone) {
            EXPECT_EQ(world().vehicles.at(car).occupants.at(-1), jacker);
        }
        EXPECT_EQ(world().callCounts[kSetPedIntoVehicle], 0u);
        expectArmed();
    }
}

// An animal cannot sit in most seats: picked in a vehicle, or loaded from a look, it is refused and nothing
// changes; the menu stays where it was, and once the player is out the same Select works.
TEST_F(VehicleAirScenario, AnAnimalInAVehicleIsRefused) {
    for (const bool lookFile : {false, true}) {
        SCOPED_TRACE(lookFile ? "a look file" : "a pick");
        startArmed();
        const std::int32_t car = world().spawnVehicle("sultan", 4);
        world().seatPlayerIn(car, -1);
        const std::int32_t ped = world().playerPed;
        if (lookFile) {
            writeLook("Chop", "a_c_chop");
            openLookFiles();
        } else {
            openSkinListAt(-1);
        }
        select();

        EXPECT_EQ(world().notifications, std::vector<std::string>{kLeaveVehicle});
        EXPECT_EQ(world().player().model, hash("player_two"));
        EXPECT_EQ(world().playerPed, ped);
        EXPECT_EQ(world().playerSeat(), -1);
        EXPECT_EQ(count(kRequestModel), 0);
        expectArmed();
        EXPECT_EQ(menuMode, lookFile ? MenuMode::SaveLoad : MenuMode::SkinList);
        EXPECT_TRUE(highlighted("Chop"));

        world().leaveVehicle(ped);
        select();
        EXPECT_EQ(world().player().model, hash("a_c_chop"));
    }
}

// Skydiving, falling, under a parachute, in a jump or knocked over: a pick is refused with the message and
// nothing changes; the menu stays on the line, and the same Select works once the player has landed.
TEST_F(VehicleAirScenario, InTheAirAPickIsRefusedUntilThePlayerHasLanded) {
    using sim::AirState;
    for (const AirState state :
         {AirState::FreeFall, AirState::Fall, AirState::Jump, AirState::ParachuteOpening,
          AirState::ParachuteOpen, AirState::FallingToDoom, AirState::KnockedOver}) {
        SCOPED_TRACE(static_cast<int>(state));
        startArmed();
        openSkinListAt(3);
        world().putPlayerInAir(state);
        const std::int32_t ped = world().playerPed;
        select();

        EXPECT_EQ(world().notifications, std::vector<std::string>{kOnYourFeet});
        EXPECT_EQ(world().player().model, hash("player_two"));
        EXPECT_EQ(world().playerPed, ped);
        EXPECT_EQ(count(kRequestModel), 0);
        expectArmed();
        EXPECT_EQ(menuMode, MenuMode::SkinList);
        EXPECT_TRUE(highlighted("Freemode Female"));

        world().landPlayer();
        select();
        EXPECT_EQ(world().player().model, hash("mp_f_freemode_01"));
        EXPECT_EQ(menuMode, MenuMode::Categories);
        expectArmed();
        game->step(world().fallDeathFrames + 5);
        EXPECT_EQ(world().fallDeaths, 0);
    }
}

// A look loaded under an open parachute is refused as a pick is: no "Load failed", the grid stays, and it
// loads once the player has landed.
TEST_F(VehicleAirScenario, InTheAirALoadIsRefusedUntilThePlayerHasLanded) {
    startArmed();
    writeLook("Freemode", "mp_f_freemode_01");
    openLookFiles();
    world().putPlayerInAir(sim::AirState::ParachuteOpen);
    select();
    EXPECT_EQ(world().notifications, std::vector<std::string>{kOnYourFeet});
    EXPECT_EQ(world().player().model, hash("player_two"));
    EXPECT_EQ(count(kRequestModel), 0);
    expectArmed();
    EXPECT_EQ(menuMode, MenuMode::SaveLoad);

    world().landPlayer();
    select();
    EXPECT_EQ(world().player().model, hash("mp_f_freemode_01"));
    EXPECT_FALSE(notified("Load failed"));
}

// Shot and knocked over while wearing another model: the switch back to the protagonist is not refused.
TEST_F(VehicleAirScenario, TheSwitchBackAfterADeathIsNotRefused) {
    startArmed();
    openSkinListAt(3);
    select();
    ASSERT_EQ(world().player().model, hash("mp_f_freemode_01"));
    world().putPlayerInAir(sim::AirState::KnockedOver);
    world().killPlayer();
    game->step(world().respawnFrames + 30);
    EXPECT_EQ(world().player().model, hash("player_two"));
    EXPECT_FALSE(notified(kOnYourFeet));
}

// A cut-scene begins while the picked or loaded model streams: the change is given up as at a death. The
// model is released, the weapons are back with the unchanged ped, nothing is said, and the menu closes for
// the scene, which keeps the control until it ends.
TEST_F(VehicleAirScenario, ACutSceneBeginningWhileTheModelStreamsChangesNothing) {
    for (const bool lookFile : {false, true}) {
        SCOPED_TRACE(lookFile ? "a look file" : "a pick");
        startArmed();
        world().streamingFrames = 10;
        if (lookFile) {
            writeLook("Freemode", "mp_f_freemode_01");
            openLookFiles();
        } else {
            openSkinListAt(3);
        }
        const std::int32_t ped = world().playerPed;
        const std::uint64_t requests = world().callCounts[kRequestModel];
        game->step(13);
        game->releaseControl(18);
        game->step(3);
        ASSERT_GT(world().callCounts[kRequestModel], requests) << "the model is not streaming yet";
        world().startCutscene();
        game->step(20);

        EXPECT_EQ(world().player().model, hash("player_two"));
        EXPECT_EQ(world().playerPed, ped);
        EXPECT_EQ(world().callCounts[kSetPlayerModel], 0u);
        EXPECT_EQ(world().modelRequests.count(hash("mp_f_freemode_01")), 0u)
            << "the model is still requested";
        EXPECT_EQ(world().loadedModels.count(hash("mp_f_freemode_01")), 0u) << "the model is still held";
        expectArmed();
        EXPECT_TRUE(world().notifications.empty());
        EXPECT_FALSE(drawn("Vestora v2.1"));
        EXPECT_FALSE(world().playerControl) << "control handed back in the scene";

        world().endCutscene();
        game->step(5);
        EXPECT_TRUE(world().playerHasControl());
        EXPECT_EQ(world().player().model, hash("player_two"));
    }
}

} // namespace
} // namespace vestora
