// The face close-up's camera on its own: what it asks of the game to come, to follow and to go, and that the
// hand-back is safe with no camera, with one an earlier script left, and when the game has none to give.
#include "host/natives.h"
#include "menu/face_camera.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using namespace vestora;

constexpr std::uint64_t kPlayerPedId = 0xD80958FC74E988A6;
constexpr std::uint64_t kBoneCoords = 0x17C07FC640E86B4E;
constexpr std::uint64_t kCreateCam = 0xC3981DCE61D9E13F;
constexpr std::uint64_t kDestroyCam = 0x865908C81A2C22E9;
constexpr std::uint64_t kDoesCamExist = 0xA7A932170592B50E;
constexpr std::uint64_t kSetCamCoord = 0x4D41783FB745E42E;
constexpr std::uint64_t kPointAtBone = 0x68B2B5F33BA63C41;
constexpr std::uint64_t kRender = 0x07E5B515DB0636FC;

struct FaceCameraTest : ::testing::Test {
    sim::Game game{sim::GameOptions{}};
    FaceCameraTest() {
        game.world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    }
    sim::World& world() { return game.world; }
    std::vector<std::uint64_t> calls() {
        std::vector<std::uint64_t> hashes;
        for (const auto& call : world().frame.calls) hashes.push_back(call.hash);
        world().frame.calls.clear();
        return hashes;
    }
    // What a camera left rendering by an earlier script looks like in the record.
    FaceCamera leftByEarlierScript() {
        FaceCamera camera;
        camera.handle = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true);
        CAM::RENDER_SCRIPT_CAMS(true, true, 300, true, false, 0);
        camera.rendering = true;
        camera.ped = PLAYER::PLAYER_PED_ID();
        calls();
        return camera;
    }
};

TEST_F(FaceCameraTest, HandingBackNothingCallsNothing) {
    FaceCamera none;
    releaseFaceCamera(none);
    followFaceCamera(none);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(none.handle, kNoCamera);
}

TEST_F(FaceCameraTest, ItComesEasedInFollowsAndGoesViewFirst) {
    FaceCamera camera;
    showFaceCamera(camera);
    const std::vector<std::uint64_t> shown = calls();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), kPlayerPedId);
    EXPECT_EQ(shown.back(), kRender) << "placed before it renders";
    ASSERT_NE(camera.handle, kNoCamera);
    EXPECT_TRUE(camera.rendering);
    EXPECT_EQ(camera.ped, world().playerPed);
    EXPECT_TRUE(world().scriptViewHeld());
    EXPECT_TRUE(world().renderEase);
    EXPECT_EQ(world().renderEaseMs, kCameraEaseMs);

    showFaceCamera(camera);
    EXPECT_TRUE(calls().empty()) << "shown already";

    // A frame with nothing changed asks two things; a head that moved a little is left alone.
    followFaceCamera(camera);
    EXPECT_EQ(calls(), (std::vector<std::uint64_t>{kPlayerPedId, kBoneCoords}));
    world().player().position.z += 0.01f;
    followFaceCamera(camera);
    EXPECT_EQ(calls().size(), 2u);
    world().player().position.z += 0.2f;
    followFaceCamera(camera);
    const std::vector<std::uint64_t> moved = calls();
    EXPECT_NE(std::find(moved.begin(), moved.end(), kSetCamCoord), moved.end()) << "placed again";
    EXPECT_NE(std::find(moved.begin(), moved.end(), kPointAtBone), moved.end());

    const Cam handle = camera.handle;
    releaseFaceCamera(camera);
    EXPECT_EQ(calls(), (std::vector<std::uint64_t>{kRender, kDoesCamExist, kDestroyCam}))
        << "the view back before the camera goes: destroyed first, it would hold the view";
    EXPECT_FALSE(CAM::DOES_CAM_EXIST(handle));
    EXPECT_FALSE(world().scriptViewHeld());
    EXPECT_EQ(camera.handle, kNoCamera);
    EXPECT_FALSE(camera.rendering);
}

TEST_F(FaceCameraTest, ACameraAnEarlierScriptLeftIsHandedBackAndDestroyed) {
    FaceCamera camera = leftByEarlierScript();
    releaseFaceCamera(camera);
    EXPECT_TRUE(world().cameras.empty());
    EXPECT_FALSE(world().scriptViewHeld());
    EXPECT_TRUE(world().renderEase) << "eased back";

    // Gone meanwhile (the game cleared it): the view comes back, nothing else is destroyed.
    camera = leftByEarlierScript();
    CAM::DESTROY_CAM(camera.handle, false);
    const Cam other = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", false);
    calls();
    camera.handle = other + 1; // a handle nobody holds now
    releaseFaceCamera(camera);
    EXPECT_EQ(calls(), (std::vector<std::uint64_t>{kRender, kDoesCamExist}));
    EXPECT_FALSE(world().scriptViewHeld());
    EXPECT_TRUE(CAM::DOES_CAM_EXIST(other));
}

TEST_F(FaceCameraTest, WhenTheGameGivesNoCameraOrNoHeadTheUsualViewStays) {
    world().cameraPool = 0;
    FaceCamera camera;
    showFaceCamera(camera);
    EXPECT_EQ(camera.handle, kNoCamera);
    EXPECT_FALSE(camera.rendering);
    EXPECT_FALSE(world().scriptViewHeld());
    calls();
    followFaceCamera(camera);
    EXPECT_TRUE(calls().empty());

    // A head the game places nowhere: the camera it made is given back at once.
    world().cameraPool = 16;
    world().player().position.x = std::numeric_limits<float>::quiet_NaN();
    showFaceCamera(camera);
    EXPECT_EQ(camera.handle, kNoCamera);
    EXPECT_EQ(world().camerasCreated, 1);
    EXPECT_TRUE(world().cameras.empty());
    EXPECT_FALSE(world().scriptViewHeld());
}

TEST_F(FaceCameraTest, TheGuardHandsTheViewBackOnAnyWayOut) {
    FaceCamera camera;
    try {
        const FaceCameraRelease release(camera);
        showFaceCamera(camera);
        ASSERT_TRUE(world().scriptViewHeld());
        throw std::runtime_error("a failure in the menu");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(world().cameras.empty());
    EXPECT_FALSE(world().scriptViewHeld());
    EXPECT_EQ(camera.handle, kNoCamera);
}

} // namespace
