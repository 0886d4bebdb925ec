// The camera comes to the face while a face editor is open, and the view goes back to the game's camera
// whenever the menu leaves those editors, by any route. The fixture's watch fails any test in which a script
// camera is alive or holds the view once the player has control again.
#include "sim_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace vestora::test {
namespace {

constexpr int kPickFrames = 20;
constexpr int kHeadBone = 0x796E;
constexpr std::uint64_t kCreateCam = 0xC3981DCE61D9E13F;
constexpr std::uint64_t kDestroyCam = 0x865908C81A2C22E9;
constexpr std::uint64_t kRenderScriptCams = 0x07E5B515DB0636FC;

// Lines of the skin list's first page; an ambient ped is the first line of the second page.
constexpr int kMichael = 0, kFranklin = 1, kFreemodeFemale = 3, kFreemodeMale = 4, kAmbient = -1;

class FaceCameraScenario : public GameTest {
  protected:
    sim::World& world() { return game->world; }
    // Main bar "Pick Skin", then the skin on line `line` of the first page (kAmbient: the second page's
    // first); ends in the category list.
    void pickSkin(int line) {
        openMenu();
        press(Key::Right);
        press(Key::Select);
        if (line == kAmbient) press(Key::Right);
        for (int i = 0; i < line; ++i) press(Key::Down);
        press(Key::Select, kPickFrames);
        ASSERT_EQ(menuMode, MenuMode::Categories);
    }
    // From the top of the category list: down to `category`, then into its editor.
    void openCategory(int category, Key enter = Key::Select) {
        for (int i = 0; i < category; ++i) press(Key::Down);
        press(enter);
        ASSERT_EQ(menuMode, MenuMode::Editor);
    }
    std::uint64_t calls(std::uint64_t hash) { return world().callCounts[hash]; }
    // A line of the editor's grid starting with the label.
    bool shows(const std::string& label) const {
        for (const sim::TextDraw& text : frame().texts)
            if (text.text.rfind(label, 0) == 0) return true;
        return false;
    }
    std::uint64_t camerasMade() { return calls(kCreateCam); }

    // A script camera shows the player's face: the game's scripted camera, in front of the face, aimed at
    // the head bone of the ped the player is now, the whole head in the left part of the picture (clear of
    // the menu, which takes the middle from 41 % of the width), eased in over 300 ms.
    void expectFaceFramed(const char* where) {
        SCOPED_TRACE(where);
        const sim::ScriptCamera* camera = world().renderingCamera();
        ASSERT_NE(camera, nullptr) << "no script camera renders";
        EXPECT_EQ(camera->kind, "DEFAULT_SCRIPTED_CAMERA");
        EXPECT_EQ(world().cameras.size(), 1u);
        EXPECT_TRUE(camera->aimed);
        EXPECT_EQ(camera->aimPed, world().playerPed) << "aimed at the player's ped";
        EXPECT_EQ(camera->aimBone, kHeadBone);
        const sim::Ped& ped = world().player();
        const sim::Vec3 head = world().boneCoords(ped, kHeadBone);
        const float h = ped.heading * 3.14159265f / 180.0f;
        const float ahead =
            (camera->coord.x - head.x) * -std::sin(h) + (camera->coord.y - head.y) * std::cos(h);
        EXPECT_GT(ahead, 0.5f) << "in front of the face";
        EXPECT_LT(ahead, 1.2f);
        float x = 0, y = 0, height = 0;
        ASSERT_TRUE(world().seenAt(*camera, head, x, y, height));
        EXPECT_GT(x, 0.1f);
        EXPECT_LT(x, 0.32f) << "the face shows left of the menu";
        EXPECT_GT(y, 0.35f);
        EXPECT_LT(y, 0.65f);
        // A head with its hair is about 0.3 m high: it takes up a good part of the picture, all of it inside.
        EXPECT_GT(0.3f / height, 0.35f) << "the head fills the picture";
        EXPECT_LT(0.3f / height, 0.75f) << "the whole face shows";
        EXPECT_TRUE(world().renderEase);
        EXPECT_EQ(world().renderEaseMs, 300);
    }
    void expectNoCamera(const char* where) {
        EXPECT_TRUE(world().cameras.empty()) << where;
        EXPECT_FALSE(world().scriptViewHeld()) << where;
        EXPECT_EQ(world().renderingCamera(), nullptr) << where;
    }
};

TEST_F(FaceCameraScenario, each_face_editor_brings_the_camera_and_leaving_it_hands_the_view_back) {
    struct Case {
        const char* name;
        int skin;
        int category;
        Key enter, leave; // entered from the label column, where both Back and Left return to the list
    };
    const Case cases[] = {
        {"Base Face, Select then Back", kFreemodeFemale, 0, Key::Select, Key::Back},
        {"Face Shape, Right then Left", kFreemodeFemale, 1, Key::Right, Key::Left},
        {"Face Detail, Select then Left", kFreemodeFemale, 2, Key::Select, Key::Left},
        {"Face Detail of the male, Right then Back", kFreemodeMale, 2, Key::Right, Key::Back},
        {"Michael's Face, Select then Back", kMichael, 0, Key::Select, Key::Back},
        {"Franklin's Hair, Right then Left", kFranklin, 1, Key::Right, Key::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        pickSkin(c.skin);
        EXPECT_EQ(camerasMade(), 0u) << "the category list shows the usual view";
        openCategory(c.category, c.enter);
        expectFaceFramed("entered");
        game->step(20);
        EXPECT_FLOAT_EQ(world().viewBlend(), 1) << "eased in after 300 ms";
        press(c.leave);
        ASSERT_EQ(menuMode, MenuMode::Categories);
        expectNoCamera("back in the category list");
        EXPECT_EQ(calls(kDestroyCam), 1u);
        EXPECT_TRUE(world().renderEase) << "eased back";
        EXPECT_EQ(world().renderEaseMs, 300);
        // Again: a new camera, and once more it goes.
        press(c.enter);
        expectFaceFramed("entered again");
        EXPECT_EQ(camerasMade(), 2u);
        press(c.leave);
        expectNoCamera("left again");
    }
}

TEST_F(FaceCameraScenario, other_editors_and_other_models_keep_the_usual_view) {
    struct Case {
        const char* name;
        int skin;
        int category;
    };
    const Case cases[] = {
        {"freemode Clothing", kFreemodeFemale, 3}, {"freemode Tattoos", kFreemodeMale, 4},
        {"freemode Weapon", kFreemodeFemale, 5},   {"Michael's Clothing", kMichael, 2},
        {"an ambient ped's Face", kAmbient, 0},    {"an ambient ped's Hair", kAmbient, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        pickSkin(c.skin);
        openCategory(c.category);
        press(Key::Right);
        press(Key::Up);
        EXPECT_EQ(camerasMade(), 0u);
        EXPECT_EQ(calls(kRenderScriptCams), 0u);
    }
    // An animal: the last page of the list starts with the animals.
    start();
    openMenu();
    pressKeys(*game, {Key::Right, Key::Select, Key::Left});
    press(Key::Select, kPickFrames);
    ASSERT_FALSE(world().player().human);
    openCategory(0);
    EXPECT_EQ(camerasMade(), 0u) << "an animal's Face";
}

TEST_F(FaceCameraScenario, steps_between_face_editors_keep_the_camera_a_step_to_clothing_hands_it_back) {
    pickSkin(kFreemodeFemale);
    openCategory(0);
    for (int i = 0; i < 4; ++i) press(Key::Select); // through Base Face into Face Shape
    ASSERT_TRUE(drawn("Nose Width"));
    for (int i = 0; i < 20; ++i) press(Key::Select); // through Face Shape into Face Detail
    ASSERT_TRUE(shows("Eyecolor"));
    expectFaceFramed("Face Detail");
    EXPECT_EQ(camerasMade(), 1u) << "one camera across the three face editors";
    EXPECT_EQ(calls(kRenderScriptCams), 1u);

    for (int i = 0; i < 13; ++i) press(Key::Select); // the female's last row, then on to Clothing
    ASSERT_TRUE(drawn("Hats"));
    ASSERT_EQ(menuMode, MenuMode::Editor);
    expectNoCamera("Clothing");

    press(Key::Back); // Back on Clothing's first row: onto Face Detail's last row
    ASSERT_TRUE(shows("Lipstick"));
    expectFaceFramed("back on Face Detail");
    EXPECT_EQ(camerasMade(), 2u);

    // The protagonist's Hair steps on to Clothing with Select.
    start();
    pickSkin(kMichael);
    openCategory(0);
    press(Key::Select); // Face to Hair
    expectFaceFramed("Hair");
    press(Key::Select); // Hair to Clothing
    ASSERT_EQ(menuMode, MenuMode::Editor);
    expectNoCamera("Michael's Clothing");
    EXPECT_EQ(camerasMade(), 1u);
}

TEST_F(FaceCameraScenario, the_camera_follows_a_model_change_made_while_it_is_shown) {
    pickSkin(kFreemodeFemale);
    openCategory(1);
    // A new ped of the same model where the old one stood: the head is where it was, the ped another.
    std::int32_t oldPed = world().playerPed;
    world().spawnPlayer(world().player().model);
    game->step(2);
    ASSERT_NE(world().playerPed, oldPed);
    expectFaceFramed("a new ped in the same place");

    const sim::ScriptCamera before = *world().renderingCamera();
    // The game switches the player to another ped by itself, somewhere else, facing elsewhere.
    oldPed = world().playerPed;
    world().spawnPlayer(world().modelHash("player_one"));
    world().player().position = {1970.0f, 3815.0f, 33.4f};
    world().player().heading = 300;
    game->step(2);
    ASSERT_NE(world().playerPed, oldPed);
    expectFaceFramed("a new ped elsewhere");
    EXPECT_EQ(camerasMade(), 1u) << "the same camera, placed again";
    EXPECT_NE(world().renderingCamera()->coord.x, before.coord.x);

    // A new ped may get the old one's handle back: its head is elsewhere all the same.
    const std::int32_t handle = world().playerPed;
    const sim::Vec3 place = world().player().position;
    world().spawnPlayer(world().modelHash("mp_m_freemode_01"), -1); // frees the handle
    world().spawnPlayer(world().modelHash("mp_f_freemode_01"), handle);
    world().player().position = {place.x + 3, place.y, place.z};
    game->step(2);
    ASSERT_EQ(world().playerPed, handle);
    expectFaceFramed("a new ped with the old handle");
    EXPECT_EQ(camerasMade(), 1u);
}

TEST_F(FaceCameraScenario, a_death_or_an_arrest_with_the_camera_shown_hands_the_view_back) {
    struct Case {
        const char* name;
        bool arrest;
        bool bust;
    };
    for (const Case c : {Case{"death", false, false}, Case{"arrest", true, true},
                         Case{"arrest that ends before the bust", true, false}}) {
        SCOPED_TRACE(c.name);
        start();
        pickSkin(kFreemodeMale);
        openCategory(2, Key::Right);
        expectFaceFramed("Face Detail");
        if (c.arrest)
            world().arrestPlayer(c.bust);
        else
            world().killPlayer();
        game->step(3);
        EXPECT_TRUE(world().playerControl) << "the menu closed for the switch back";
        expectNoCamera("after the menu closed");
        game->step(world().respawnFrames + world().arrestFrames + 60);
        expectNoCamera("after the switch back");
    }
}

TEST_F(FaceCameraScenario, the_hotkey_in_a_face_editor_goes_back_and_the_camera_with_it) {
    pickSkin(kMichael);
    openCategory(1);
    expectFaceFramed("Hair");
    game->step(13);
    tapHotkey(*game);
    ASSERT_EQ(menuMode, MenuMode::Categories);
    expectNoCamera("the hotkey is Back");
}

TEST_F(FaceCameraScenario, camera_off_on_the_hotkey_line_keeps_the_usual_view) {
    std::string file = "Vestora.ini v2.1\r\nHotkey: 119 Pad: off Camera: off\r\n";
    for (int i = 0; i < 25; ++i) file += "\r\n";
    start(pluginOptions(), [&](sim::Game& g) { g.writeDataFile(file); });
    pickSkin(kFreemodeFemale);
    openCategory(0);
    press(Key::Right);
    press(Key::Up);
    EXPECT_TRUE(drawn("Mother"));
    for (int i = 0; i < 4; ++i) press(Key::Select); // on to Face Shape
    EXPECT_EQ(camerasMade(), 0u);
    EXPECT_EQ(calls(kRenderScriptCams), 0u);
    EXPECT_EQ(game->readDataFile(), file) << "the setting is only read";
}

// However the menu loop ends, the view comes back: here a failure inside the editor's step leaves it by an
// exception, which the script loop's guard catches.
TEST_F(FaceCameraScenario, a_failure_in_a_face_editor_hands_the_view_back) {
    std::vector<std::string> caught;
    pickSkin(kFreemodeFemale);
    openCategory(0, Key::Right);
    pressKeys(*game, {Key::Down, Key::Down, Key::Right}); // "Face M:F", its value
    game->world.onError = [&](const std::string& message) { caught.push_back(message); };
    world().throwOnNative = 0x723538F61C647C5A; // UPDATE_PED_HEAD_BLEND_DATA, the mixes' step
    press(Key::Up);
    EXPECT_EQ(caught, std::vector<std::string>{"an exception reached the script loop's guard"});
    EXPECT_TRUE(world().playerControl);
    expectNoCamera("after the failure");
}

// A reload of the plug-in with the camera shown: the host's reload drops the old script where it waits and
// nothing of it unwinds, so the new script hands the view back; an unload and a load unwinds it. Nothing of
// its camera may be left either way.
TEST_F(FaceCameraScenario, a_reload_with_the_camera_shown_leaves_no_camera) {
    for (const bool hostReload : {true, false}) {
        SCOPED_TRACE(hostReload ? "the host's reload" : "an unload and a load");
        start();
        pickSkin(kFreemodeFemale);
        openCategory(2);
        expectFaceFramed("Face Detail");
        if (hostReload) {
            game->reloadPlugin();
        } else {
            game->detach();
            game->attach();
        }
        game->step(3);
        expectNoCamera("after the reload");
        EXPECT_TRUE(world().playerControl);
        openMenu();
        EXPECT_TRUE(drawn("Vestora v2.1")) << "the reloaded menu opens";
    }
}

// A cut-scene that starts with the camera shown closes the menu; the scene's own camera takes over, and
// none of ours is left, though the game holds the player's control.
TEST_F(FaceCameraScenario, a_cut_scene_with_the_camera_shown_hands_the_view_back) {
    pickSkin(kMichael);
    openCategory(0);
    expectFaceFramed("Face");
    world().startCutscene();
    game->step(3);
    EXPECT_FALSE(drawn("Vestora v2.1"));
    EXPECT_FALSE(world().playerControl) << "control stays with the scene";
    expectNoCamera("in the cut-scene");
    world().endCutscene();
    game->step(3);
    EXPECT_TRUE(world().playerControl);
    expectNoCamera("after the cut-scene");
}

} // namespace
} // namespace vestora::test
