// The simulated game's peds in space and its script cameras, asked through the natives as the plug-in asks:
// where a ped stands and faces, where its head is, and what a script camera shows and for how long.
#include "host/natives.h"
#include "host/script_host.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace vestora {
namespace {

// Called by raw hash through host::invokeNative, with the camera handle as its only argument.
constexpr std::uint64_t kIsCamRendering = 0x02EC0AF5C5A49B7A;
// Tolerance for every coordinate comparison in this file.
constexpr float kNear = 1e-4f;

bool isCamRendering(Cam cam) {
    return host::invokeNative<bool>(kIsCamRendering, cam);
}

// Checks each axis separately within kNear and labels any failure with what.
void expectNear(const Vector3& got, const sim::Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, kNear) << what;
    EXPECT_NEAR(got.y, want.y, kNear) << what;
    EXPECT_NEAR(got.z, want.z, kNear) << what;
}

// Starts the world as player_zero for each test; ped reads the player's current ped handle, which
// changes when the player's model changes.
class SimCameraTest : public test::WorldTest {
  protected:
    void SetUp() override { startWorld("player_zero"); }
    sim::World& world() { return game->world; }
    Ped ped() { return PLAYER::PLAYER_PED_ID(); }
    // Collects the simulator's complaints instead of failing, for the cases that must complain.
    void collectErrors() {
        world().onError = [this](const std::string& message) { complaints.push_back(message); };
    }
    std::vector<std::string> complaints;
};

// Moving and turning the player and then changing its model gives a new ped handle that keeps the
// position (10, -20, 30) and the heading 250, while the old handle reads heading 0.
TEST_F(SimCameraTest, APedStandsAtAPlaceFacingAHeadingAndANewPedTakesTheOldOnesPlace) {
    const sim::Ped& first = world().player();
    EXPECT_NE(first.heading, 0.0f) << "turned away from every axis";
    EXPECT_FLOAT_EQ(ENTITY::GET_ENTITY_HEADING(ped()), first.heading);
    const sim::Vec3 place = first.position;

    world().player().position = {10, -20, 30};
    world().player().heading = 250;
    const Ped before = ped();
    const Hash model = world().modelHash("player_one");
    STREAMING::REQUEST_MODEL(model);
    game->step(world().streamingFrames);
    ASSERT_TRUE(STREAMING::HAS_MODEL_LOADED(model));
    PLAYER::SET_PLAYER_MODEL(PLAYER::PLAYER_ID(), model);
    ASSERT_NE(ped(), before);
    EXPECT_FLOAT_EQ(world().player().position.x, 10);
    EXPECT_FLOAT_EQ(world().player().position.y, -20);
    EXPECT_FLOAT_EQ(world().player().position.z, 30);
    EXPECT_FLOAT_EQ(ENTITY::GET_ENTITY_HEADING(ped()), 250);
    EXPECT_FLOAT_EQ(ENTITY::GET_ENTITY_HEADING(before), 0) << "a ped that is gone";
    EXPECT_NE(place.x, 0.0f);
}

// Head offsets turn with the heading. player_zero's head sits 0.64 up and 0.03 forward, so at
// heading 90, which faces -x, a root at (100, 200, 30) puts it at (99.97, 200, 30.64). Each case
// restarts the world with its own model.
TEST_F(SimCameraTest, TheHeadIsAboveTheRootAndALittleAheadAlongTheHeading) {
    struct Case {
        const char* model;
        float heading;
        sim::Vec3 head; // relative to the root
    };
    // Heading 0 faces north (+y), 90 west (-x), 180 south, 270 east.
    const Case cases[] = {
        {"player_zero", 0, {0, 0.03f, 0.64f}},      {"player_zero", 90, {-0.03f, 0, 0.64f}},
        {"player_zero", 180, {0, -0.03f, 0.64f}},   {"player_zero", 270, {0.03f, 0, 0.64f}},
        {"mp_f_freemode_01", 0, {0, 0.03f, 0.58f}}, // a woman's head is lower
        {"a_c_husky", 0, {0, 0.45f, 0.2f}},         // an animal's far ahead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " at " + std::to_string(c.heading));
        startWorld(c.model);
        world().player().position = {100, 200, 30};
        world().player().heading = c.heading;
        expectNear(PED::GET_PED_BONE_COORDS(ped(), 0x796E, 0, 0, 0),
                   {100 + c.head.x, 200 + c.head.y, 30 + c.head.z}, "head");
        expectNear(PED::GET_PED_BONE_COORDS(ped(), 0x1234, 0, 0, 0), {100, 200, 30},
                   "a bone it has not: the root");
    }
    // A handle with no ped behind it reads as the origin.
    expectNear(PED::GET_PED_BONE_COORDS(ped() + 999, 0x796E, 0, 0, 0), {0, 0, 0}, "no such ped");
}

// At heading 0 the ped's right is +x and its back is -y, so bone offsets of 0.1 in x, y and z move
// the point up, south and east.
TEST_F(SimCameraTest, ABoneOffsetRunsAlongTheBonesOwnAxesNotThePeds) {
    world().player().position = {0, 0, 0};
    world().player().heading = 0;
    const Vector3 head = PED::GET_PED_BONE_COORDS(ped(), 0x796E, 0, 0, 0);
    // The head bone's x runs up the neck, its y backwards, its z to the ped's right.
    expectNear(PED::GET_PED_BONE_COORDS(ped(), 0x796E, 0.1f, 0, 0), {head.x, head.y, head.z + 0.1f}, "x");
    expectNear(PED::GET_PED_BONE_COORDS(ped(), 0x796E, 0, 0.1f, 0), {head.x, head.y - 0.1f, head.z}, "y");
    expectNear(PED::GET_PED_BONE_COORDS(ped(), 0x796E, 0, 0, 0.1f), {head.x + 0.1f, head.y, head.z}, "z");
}

// Makes a native call by hand: five 64-bit arguments are pushed in order, then three result slots
// are read back. The handle is widened through uint32 so its upper half is zero. Each slot is
// expected to hold one coordinate of the ped's position as float bits in its low 32 bits.
TEST_F(SimCameraTest, AVectorFillsThreeSlotsEachFloatInItsLowHalf) {
    world().player().position = {1.5f, -2.5f, 3.5f};
    const auto handle = static_cast<std::uint64_t>(static_cast<std::uint32_t>(ped()));
    host::nativeInit(0x17C07FC640E86B4E);
    for (const std::uint64_t arg :
         {handle, std::uint64_t{0x1234}, std::uint64_t{0}, std::uint64_t{0}, std::uint64_t{0}})
        host::nativePush64(arg);
    const std::uint64_t* slots = host::nativeCall();
    const float want[] = {1.5f, -2.5f, 3.5f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<std::uint32_t>(slots[i]), std::bit_cast<std::uint32_t>(want[i])) << i;
        EXPECT_NE(slots[i] >> 32, 0u) << "the high half is padding the game never clears, slot " << i;
    }
}

// A destroyed camera's handle is handed out again on the next create, and camerasCreated counts
// all three creations, the reuse included. With cameraPool at 2 and two cameras alive, a third
// create returns -1.
TEST_F(SimCameraTest, CamerasComeFromKindsTheGameKnowsAndFreedHandlesAreHandedOutAgain) {
    const Cam first = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true);
    const Cam second = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", false);
    EXPECT_TRUE(CAM::DOES_CAM_EXIST(first));
    EXPECT_TRUE(CAM::DOES_CAM_EXIST(second));
    EXPECT_NE(first, second);
    CAM::DESTROY_CAM(first, false);
    EXPECT_FALSE(CAM::DOES_CAM_EXIST(first));
    EXPECT_EQ(CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true), first) << "the freed handle again";
    EXPECT_EQ(world().camerasCreated, 3);

    world().cameraPool = 2;
    EXPECT_EQ(CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true), -1) << "every camera taken";
    EXPECT_FALSE(CAM::DOES_CAM_EXIST(-1));

    // Collected, because an unknown camera kind must produce exactly one complaint naming the
    // kind.
    collectErrors();
    world().cameraPool = 16;
    EXPECT_EQ(CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAM", true), -1);
    ASSERT_EQ(complaints.size(), 1u) << "a name the game does not know is a fault in the plug-in";
    EXPECT_NE(complaints[0].find("DEFAULT_SCRIPTED_CAM"), std::string::npos);
}

TEST_F(SimCameraTest, ACameraIsPlacedAndItsAimFollowsTheBoneUntilThePedIsGone) {
    const Cam cam = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true);
    CAM::SET_CAM_COORD(cam, 1, 2, 3);
    const sim::ScriptCamera& camera = world().cameras.at(cam);
    EXPECT_FLOAT_EQ(camera.coord.x, 1);
    EXPECT_FLOAT_EQ(camera.coord.z, 3);
    // SET_CAM_FOV keeps values within 1 to 130: 200 becomes 130 and 0.5 becomes 1.
    for (const auto& [asked, kept] : {std::pair{40.0f, 40.0f}, {200.0f, 130.0f}, {0.5f, 1.0f}}) {
        CAM::SET_CAM_FOV(cam, asked);
        EXPECT_FLOAT_EQ(world().cameras.at(cam).fov, kept) << asked;
    }

    world().player().heading = 0;
    // With the last argument false, the 0.2 offset runs along the world's x; with true, below, it
    // runs along the bone's own x, which goes up the neck and so lands on z.
    CAM::POINT_CAM_AT_PED_BONE(cam, ped(), 0x796E, 0.2f, 0, 0, false);
    sim::Vec3 aim;
    ASSERT_TRUE(world().aimPoint(camera, aim));
    sim::Vec3 head = world().boneCoords(world().player(), 0x796E);
    EXPECT_NEAR(aim.x, head.x + 0.2f, kNear) << "not relative: along the world's x";
    // The aim is worked out from the bone each time, so moving the ped 5 along x moves the aim to
    // head.x + 5.2.
    world().player().position.x += 5;
    ASSERT_TRUE(world().aimPoint(camera, aim));
    EXPECT_NEAR(aim.x, head.x + 5.2f, kNear) << "it follows the bone";

    CAM::POINT_CAM_AT_PED_BONE(cam, ped(), 0x796E, 0.2f, 0, 0, true);
    ASSERT_TRUE(world().aimPoint(camera, aim));
    head = world().boneCoords(world().player(), 0x796E);
    EXPECT_NEAR(aim.z, head.z + 0.2f, kNear) << "relative: along the bone's x, up the neck";

    // Spawning a new player ped leaves the camera following a ped that is gone, so aimPoint fails.
    world().spawnPlayer(world().modelHash("player_one"));
    EXPECT_FALSE(world().aimPoint(camera, aim)) << "the ped it followed is gone";
}

TEST_F(SimCameraTest, APointShowsInThePictureWhereTheCameraSeesIt) {
    // A ped at the origin facing north; the camera a metre north of its head, looking back at it.
    world().player().position = {0, 0, 0};
    world().player().heading = 0;
    const sim::Vec3 head = world().boneCoords(world().player(), 0x796E);
    const Cam cam = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true);
    CAM::SET_CAM_COORD(cam, head.x, head.y + 1, head.z);
    CAM::SET_CAM_FOV(cam, 90);
    CAM::POINT_CAM_AT_PED_BONE(cam, ped(), 0x796E, 0, 0, 0, false);
    const sim::ScriptCamera& camera = world().cameras.at(cam);
    float x = 0, y = 0, height = 0;
    // The head lies straight along the view, so it lands at the centre of the picture, (0.5, 0.5).
    ASSERT_TRUE(world().seenAt(camera, head, x, y, height));
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    EXPECT_NEAR(height, 2.0f, 1e-4f) << "90 degrees a metre away: two metres high";
    // Looking south, east is on the left; up is up.
    ASSERT_TRUE(world().seenAt(camera, {head.x + 0.5f, head.y, head.z + 0.5f}, x, y, height));
    // The picture is 2 × 16/9 wide at this distance, so 0.5 to the east moves x by 0.5/(2 × 16/9)
    // = 0.25/(16/9) left of centre.
    EXPECT_NEAR(x, 0.5f - 0.25f / (16.0f / 9.0f), 1e-4f);
    // Screen y grows downward: 0.5 up is a quarter of the 2-high picture, so y = 0.5 - 0.25.
    EXPECT_NEAR(y, 0.25f, 1e-4f);
    EXPECT_FALSE(world().seenAt(camera, {head.x, head.y + 2, head.z}, x, y, height)) << "behind the camera";
    // Aiming at a handle with no ped leaves nothing to look at, so seenAt fails.
    CAM::POINT_CAM_AT_PED_BONE(cam, ped() + 999, 0x796E, 0, 0, 0, false);
    EXPECT_FALSE(world().seenAt(camera, head, x, y, height)) << "looking nowhere";
}

// Frames are 16 ms, so a 320 ms ease takes 20 frames: after 10 frames the blend is 0.5, and after
// 20 it reaches 1 and stays there.
TEST_F(SimCameraTest, RenderingEasesInAndBackOverTheEaseTime) {
    const Cam cam = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true);
    EXPECT_FALSE(isCamRendering(cam));
    EXPECT_EQ(world().renderingCamera(), nullptr);
    CAM::RENDER_SCRIPT_CAMS(true, true, 320, true, false, 0);
    EXPECT_TRUE(isCamRendering(cam));
    ASSERT_NE(world().renderingCamera(), nullptr);
    EXPECT_EQ(world().renderingCamera()->handle, cam);
    EXPECT_FLOAT_EQ(world().viewBlend(), 0);
    game->step(10); // 160 ms
    EXPECT_NEAR(world().viewBlend(), 0.5f, 1e-3f);
    game->step(10);
    EXPECT_FLOAT_EQ(world().viewBlend(), 1);
    game->step(10);
    EXPECT_FLOAT_EQ(world().viewBlend(), 1);

    // Turning rendering off eases back over the same 320 ms: after 5 frames, 80 ms, the blend is 1
    // - 80/320 = 0.75, and 20 frames bring it to 0.
    CAM::RENDER_SCRIPT_CAMS(false, true, 320, true, false, 0);
    EXPECT_FALSE(isCamRendering(cam));
    EXPECT_FALSE(world().scriptViewHeld());
    game->step(5);
    EXPECT_NEAR(world().viewBlend(), 0.75f, 1e-3f) << "on its way back";
    game->step(15);
    EXPECT_FLOAT_EQ(world().viewBlend(), 0);

    CAM::RENDER_SCRIPT_CAMS(true, false, 320, true, false, 0);
    EXPECT_FLOAT_EQ(world().viewBlend(), 1) << "no ease: at once";

    // Of two active cameras the later shows; an inactive one never does.
    const Cam inactive = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", false);
    // An inactive camera never renders; cam keeps rendering until a later active camera takes
    // over.
    EXPECT_FALSE(isCamRendering(inactive));
    EXPECT_TRUE(isCamRendering(cam));
    const Cam later = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true);
    EXPECT_TRUE(isCamRendering(later));
    EXPECT_FALSE(isCamRendering(cam));
}

// Destroying the rendering camera clears renderingCamera but keeps the script view held, across 30
// frames, until rendering is turned off.
TEST_F(SimCameraTest, ACameraDestroyedWhileRenderingLeavesTheViewHeld) {
    const Cam cam = CAM::CREATE_CAM("DEFAULT_SCRIPTED_CAMERA", true);
    CAM::RENDER_SCRIPT_CAMS(true, true, 300, true, false, 0);
    CAM::DESTROY_CAM(cam, false);
    EXPECT_FALSE(CAM::DOES_CAM_EXIST(cam));
    EXPECT_EQ(world().renderingCamera(), nullptr);
    EXPECT_TRUE(world().scriptViewHeld()) << "the player's view stays where the camera was";
    game->step(30);
    EXPECT_TRUE(world().scriptViewHeld());
    CAM::RENDER_SCRIPT_CAMS(false, true, 300, true, false, 0);
    EXPECT_FALSE(world().scriptViewHeld());
}

// Uses a Game built from default options with no fixture; onFrameEnd is called once after each
// stepped frame, and frame numbers start at 1.
TEST(SimGameFrameTest, AWatchRunsAfterEveryFrame) {
    sim::Game game{sim::GameOptions{}};
    std::vector<std::uint64_t> seen;
    game.onFrameEnd = [&] { seen.push_back(game.world.frameNumber); };
    game.step(3);
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{1, 2, 3}));
}

} // namespace
} // namespace vestora
