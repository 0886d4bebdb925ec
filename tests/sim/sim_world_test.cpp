// The simulated game where it is unkind, as the game is: asked through the natives, as the plug-in asks.
#include "host/natives.h"
#include "host/script_host.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vestora {
namespace {

// Like the weapons fixture, it starts each test on player_zero, and its helpers read game, so they
// follow any later startWorld.
class SimWorldTest : public test::WorldTest {
  protected:
    void SetUp() override { startWorld("player_zero"); }
    sim::World& world() { return game->world; }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    // The player holds a pistol taken in hand at this frame.
    void holdPistol() {
        world().giveWeapon(world().player(), hash("WEAPON_PISTOL"), 30);
        WEAPON::SET_CURRENT_PED_WEAPON(PLAYER::PLAYER_PED_ID(), hash("WEAPON_PISTOL"), true);
    }
    // The flag decides which arrest phases count: during hands-up only true answers, and during
    // the busted screen both do.
    bool arrested(bool flag) { return PLAYER::IS_PLAYER_BEING_ARRESTED(PLAYER::PLAYER_ID(), flag); }
};

TEST_F(SimWorldTest, ADeadOrArrestedPlayerGivesNoWeaponObject) {
    // Dead and arrested run the same steps, each in a fresh world.
    for (const bool arrest : {false, true}) {
        SCOPED_TRACE(arrest ? "arrested" : "dead");
        startWorld("player_zero");
        holdPistol();
        if (arrest)
            world().arrestPlayer();
        else
            world().killPlayer();
        const Ped ped = PLAYER::PLAYER_PED_ID();
        // A player who is down drops nothing: the call gives 0, the pistol stays owned and no
        // object exists.
        EXPECT_EQ(WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped, true), 0);
        EXPECT_EQ(world().player().weapons.count(hash("WEAPON_PISTOL")), 1u) << "nothing was dropped";
        EXPECT_TRUE(world().objects.empty());

        // Only one of the two waits applies in each pass, so stepping their sum covers both the
        // respawn and the end of the arrest.
        game->step(world().respawnFrames + world().arrestFrames);
        const Object object = WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped, true);
        EXPECT_NE(object, 0) << "alive and free again, the weapon drops as an object";
        EXPECT_EQ(world().player().weapons.count(hash("WEAPON_PISTOL")), 0u);
    }
}

TEST_F(SimWorldTest, AWeaponObjectWaitsUntilTheWeaponIsInHand) {
    // The object comes after 3 frames in hand: 0 on the frame of the switch, still 0 after 2, then
    // an object after the 3rd.
    world().weaponObjectDelayFrames = 3;
    holdPistol();
    const Ped ped = PLAYER::PLAYER_PED_ID();
    EXPECT_EQ(WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped, true), 0) << "the frame it is taken in hand";
    game->step(2);
    EXPECT_EQ(WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped, true), 0);
    game->step(1);
    EXPECT_NE(WEAPON::GET_WEAPON_OBJECT_FROM_PED(ped, true), 0);
}

// With 10 arrest frames and 4 busted frames, hands-up lasts 10 - 4 = 6 frames. step(6) lands in
// the busted screen, and 4 more end the arrest.
TEST_F(SimWorldTest, AnArrestGoesHandsUpThenBustedThenRespawnsAndTheFlagChoosesThePhases) {
    world().arrestFrames = 10;
    world().bustedScreenFrames = 4;
    world().arrestPlayer();
    // Hands up: only the flag set answers.
    EXPECT_EQ(world().arrestPhase(), sim::ArrestPhase::HandsUp);
    EXPECT_TRUE(arrested(true));
    EXPECT_FALSE(arrested(false));
    game->step(6);
    // The busted screen: both answer.
    EXPECT_EQ(world().arrestPhase(), sim::ArrestPhase::Busted);
    EXPECT_TRUE(arrested(true));
    EXPECT_TRUE(arrested(false));
    game->step(4);
    // The respawn: neither.
    EXPECT_EQ(world().arrestPhase(), sim::ArrestPhase::None);
    EXPECT_FALSE(arrested(true));
    EXPECT_FALSE(arrested(false));
}

TEST_F(SimWorldTest, AnArrestAttemptMayEndWithoutABust) {
    world().arrestFrames = 10;
    world().bustedScreenFrames = 4;
    // An attempt with no bust: for the 6 hands-up frames only true answers, and then the player is
    // free, with no busted screen.
    world().arrestPlayer(false);
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_TRUE(arrested(true)) << frame;
        EXPECT_FALSE(arrested(false)) << "no busted screen, frame " << frame;
        game->step();
    }
    EXPECT_FALSE(arrested(true)) << "the player got away";
    // Getting away also ends the hold on the player.
    EXPECT_FALSE(world().playerHeldDown());
}

// A world flag decides whether SET_PLAYER_MODEL during death or arrest leaves the new ped down.
// The four cases cover both states with both flag values.
TEST_F(SimWorldTest, ATestChoosesWhetherANewPedSetDuringDeathOrArrestIsStillDown) {
    struct Case {
        const char* name;
        bool arrest;
        bool keepDown;
    };
    const std::uint32_t model = hash("player_one");
    for (const Case c :
         {Case{"dead, stays dead", false, true}, Case{"dead, new ped alive", false, false},
          Case{"arrested, stays arrested", true, true}, Case{"arrested, new ped free", true, false}}) {
        SCOPED_TRACE(c.name);
        // Starts as a freemode model, so the switch to player_one is a real change of model.
        startWorld("mp_f_freemode_01");
        world().modelChangeKeepsPlayerDown = c.keepDown;
        if (c.arrest)
            world().arrestPlayer();
        else
            world().killPlayer();
        // The model must stream first: request it, step the world's streamingFrames, and assert it
        // loaded before SET_PLAYER_MODEL.
        STREAMING::REQUEST_MODEL(model);
        game->step(world().streamingFrames);
        ASSERT_TRUE(STREAMING::HAS_MODEL_LOADED(model));
        PLAYER::SET_PLAYER_MODEL(PLAYER::PLAYER_ID(), model);
        const Ped ped = PLAYER::PLAYER_PED_ID();
        // Dead only when the player died and the flag keeps him down; an arrested ped is never
        // dead here.
        EXPECT_EQ(ENTITY::IS_ENTITY_DEAD(ped), !c.arrest && c.keepDown);
        EXPECT_EQ(arrested(true), c.arrest && c.keepDown);
        WEAPON::GIVE_WEAPON_TO_PED(ped, hash("WEAPON_PISTOL"), 10, false, true);
        // The give fails exactly in the cases where the new ped is still down.
        EXPECT_EQ(WEAPON::HAS_PED_GOT_WEAPON(ped, hash("WEAPON_PISTOL"), false), !c.keepDown)
            << "a player who is down takes no weapon";
    }
}

TEST_F(SimWorldTest, TheKeyboardResultIsThereOnlyInAFrameInWhichUpdateAnsweredOne) {
    // A scripted answer: after 2 frames the keyboard confirms with "Beach Day".
    world().keyboardScripts.push_back({2, sim::KeyboardOutcome::Confirm, "Beach Day"});
    GAMEPLAY::DISPLAY_ONSCREEN_KEYBOARD(1, "Save Name", "", "Enter a name.", "", "", "", 64);
    // Still typing, so the status is 0.
    EXPECT_EQ(GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD(), 0);
    game->step(2);
    // The result exists only in a frame in which UPDATE_ONSCREEN_KEYBOARD answered 1, and here it
    // was not called.
    EXPECT_EQ(GAMEPLAY::GET_ONSCREEN_KEYBOARD_RESULT(), nullptr) << "not asked for the status in this frame";
    ASSERT_EQ(GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD(), 1);
    const char* text = GAMEPLAY::GET_ONSCREEN_KEYBOARD_RESULT();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Beach Day");
    game->step();
    // A new frame clears the result until UPDATE is called again, which keeps answering 1.
    EXPECT_EQ(GAMEPLAY::GET_ONSCREEN_KEYBOARD_RESULT(), nullptr) << "a later frame, no new answer";
    EXPECT_EQ(GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD(), 1);
    EXPECT_NE(GAMEPLAY::GET_ONSCREEN_KEYBOARD_RESULT(), nullptr);
}

// Yields once through scriptWait(0) and throws when resumed, so the first frame sees no error.
void throwingScript() {
    host::scriptWait(0);
    throw std::runtime_error("out of memory, say");
}

TEST(SimGameTest, AnExceptionThatEscapesTheScriptFunctionFailsTheTest) {
    sim::GameOptions options;
    // The plug-in here only registers throwingScript. There is no WorldTest handler, so onError is
    // set right after the game is made.
    options.plugin.attach = [](void* module) { host::scriptRegister(module, &throwingScript); };
    sim::Game game(std::move(options));
    std::vector<std::string> errors;
    game.world.onError = [&](const std::string& message) { errors.push_back(message); };
    game.step();
    EXPECT_TRUE(errors.empty()) << "the script has only yielded";
    // Within two more frames the exception escapes the script function and reaches onError once,
    // carrying its message.
    game.step(2);
    ASSERT_EQ(errors.size(), 1u) << "reported once";
    EXPECT_NE(errors[0].find("out of memory, say"), std::string::npos) << errors[0];
}

TEST_F(SimWorldTest, TheLineCountUsesTheTextStyleInForce) {
    // 24 letters: at scale 0.35 they fit one line, and at scale 1 in the same place they need
    // three.
    const std::string text(24, 'x');
    auto lines = [&](float scale, bool setScale) {
        // Without setScale the count uses whatever style is in force.
        if (setScale) UI::SET_TEXT_SCALE(0.0f, scale);
        UI::_BEGIN_TEXT_LINE_COUNT("STRING");
        UI::_ADD_TEXT_COMPONENT_STRING(text.c_str());
        return UI::_GET_TEXT_LINE_COUNT(0.75f, 0.5f);
    };
    EXPECT_EQ(lines(0.35f, true), 1);
    // A draw resets the style: counted afterwards without a new scale, the text is at scale 1.
    UI::SET_TEXT_SCALE(0.0f, 0.35f);
    UI::_SET_TEXT_ENTRY("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING(text.c_str());
    // The draw uses up the style set before it, so the next count falls back to scale 1.
    UI::_DRAW_TEXT(0.75f, 0.5f);
    EXPECT_EQ(lines(0, false), 3);
    // Setting the scale again gives one line again.
    EXPECT_EQ(lines(0.35f, true), 1);
}

TEST_F(SimWorldTest, TheGameKeeps99BytesOfATextComponent) {
    std::vector<std::string> errors;
    // Collects the expected fault instead of failing the test, which startWorld's handler would
    // do.
    world().onError = [&](const std::string& message) { errors.push_back(message); };
    const std::string kept(99, 'k');
    // 99 + 7 = 106 bytes, the length the error must name.
    const std::string longer = kept + "dropped";
    for (const std::string* text : {&kept, &longer}) {
        UI::_SET_TEXT_ENTRY("STRING");
        UI::_ADD_TEXT_COMPONENT_STRING(text->c_str());
        UI::_DRAW_TEXT(0.1f, 0.1f);
    }
    // Both texts are drawn, each cut to its first 99 bytes.
    ASSERT_EQ(world().frame.texts.size(), 2u);
    EXPECT_EQ(world().frame.texts[0].text, kept);
    EXPECT_EQ(world().frame.texts[1].text, kept) << "the rest is dropped";
    ASSERT_EQ(errors.size(), 1u) << "a longer component is a fault of the plug-in";
    EXPECT_NE(errors[0].find("106 bytes"), std::string::npos) << errors[0];
}

// A notification's text is one component under "STRING": one split into two, or under another label, is the
// plug-in's fault (the game shows the first part, or nothing of it).
TEST_F(SimWorldTest, ANotificationIsOneComponentUnderString) {
    std::vector<std::string> errors;
    // Collects the expected faults instead of failing the test.
    world().onError = [&](const std::string& message) { errors.push_back(message); };
    UI::_SET_NOTIFICATION_TEXT_ENTRY("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING("Whole.");
    // One component under STRING is accepted without error.
    UI::_DRAW_NOTIFICATION(false, false);
    EXPECT_TRUE(errors.empty());
    UI::_SET_NOTIFICATION_TEXT_ENTRY("STRING");
    UI::_ADD_TEXT_COMPONENT_STRING("Split ");
    UI::_ADD_TEXT_COMPONENT_STRING("in two.");
    // Two components give one error.
    UI::_DRAW_NOTIFICATION(false, false);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("several text components"), std::string::npos) << errors[0];
    UI::_SET_NOTIFICATION_TEXT_ENTRY("CELL_EMAIL_BCON");
    UI::_ADD_TEXT_COMPONENT_STRING("Another label.");
    // Another label gives a second error, which names the label.
    UI::_DRAW_NOTIFICATION(false, false);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("CELL_EMAIL_BCON"), std::string::npos) << errors[1];
    // Only the front entry is checked: the first notification shows its whole text.
    EXPECT_EQ(world().notifications.front(), "Whole.");
}

TEST_F(SimWorldTest, TextIsAsWideAsItsLettersInItsFont) {
    const std::string accents = "\xC3\xA9\xC3\xA9\xC3\xA9"; // three letters, six bytes
    // Width counts letters, not bytes: three two-byte letters are as wide as three letters.
    EXPECT_FLOAT_EQ(world().textWidthOf(accents, 0.5f, 0), world().textWidthOf(3, 0.5f));
    EXPECT_FLOAT_EQ(world().textWidthOf("abc", 0.5f, 0), world().textWidthOf(3, 0.5f));
    // At the same scale, font 1 measures narrower than font 0.
    EXPECT_LT(world().textWidthOf("abc", 0.5f, 1), world().textWidthOf("abc", 0.5f, 0))
        << "the heading font is narrower";
    // The line count measures in the font in force.
    const std::string heading(70, 'h');
    // The font is set before each count, so the font in force decides where the text wraps.
    auto lines = [&](int font) {
        UI::SET_TEXT_FONT(font);
        UI::SET_TEXT_SCALE(0.0f, 0.5f);
        UI::_BEGIN_TEXT_LINE_COUNT("STRING");
        UI::_ADD_TEXT_COMPONENT_STRING(heading.c_str());
        return UI::_GET_TEXT_LINE_COUNT(0.12f, 0.0f);
    };
    // 70 letters at scale 0.5 from x 0.12 wrap to two lines in font 0 and fit one line in the
    // narrower font 1.
    EXPECT_EQ(lines(0), 2);
    EXPECT_EQ(lines(1), 1);
}

TEST_F(SimWorldTest, TheKeyboardLimitCountsLettersNotBytes) {
    std::string typed;
    // 70 two-byte letters make 140 bytes, past the limit of 64 given to DISPLAY_ONSCREEN_KEYBOARD.
    for (int i = 0; i < 70; ++i) typed += "\xC3\xA9";
    world().keyboardScripts.push_back({1, sim::KeyboardOutcome::Confirm, typed});
    GAMEPLAY::DISPLAY_ONSCREEN_KEYBOARD(1, "Save Name", "", "Enter a name.", "", "", "", 64);
    game->step(1);
    ASSERT_EQ(GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD(), 1);
    const char* text = GAMEPLAY::GET_ONSCREEN_KEYBOARD_RESULT();
    ASSERT_NE(text, nullptr);
    // The cut falls at 128 bytes, on a letter boundary, so no letter is split.
    EXPECT_EQ(std::string(text), typed.substr(0, 128)) << "64 letters of two bytes";
}

TEST_F(SimWorldTest, KeysDriveTheControlsTheGameBindsToThem) {
    struct Case {
        const char* name;
        int vk;
        int control;
    };
    // Enter, Space and the left mouse button all drive control 18, and Escape drives both 177 and
    // 200. Each key is held and released in a fresh world.
    const Case cases[] = {{"Enter selects", 0x0D, 18},      {"Space selects", 0x20, 18},
                          {"left mouse selects", 0x01, 18}, {"W is up", 'W', 32},
                          {"S is down", 'S', 33},           {"A is left", 'A', 34},
                          {"D is right", 'D', 35},          {"Backspace is back", 0x08, 177},
                          {"Escape is back", 0x1B, 177},    {"Escape pauses", 0x1B, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWorld("player_zero");
        // The key goes through the game's bindings rather than setting the control, so the binding
        // table itself is under test.
        game->holdBoundKey(c.vk);
        EXPECT_TRUE(CONTROLS::IS_CONTROL_PRESSED(2, c.control));
        // Releasing the key clears the control at once.
        game->releaseBoundKey(c.vk);
        EXPECT_FALSE(CONTROLS::IS_CONTROL_PRESSED(2, c.control));
    }
    // Keys the menu does not read drive none of its controls.
    for (const int vk : {int{'Q'}, int{'E'}, 0x09}) {
        game->holdBoundKey(vk);
        for (const int control : {18, 32, 33, 34, 35, 177})
            EXPECT_FALSE(CONTROLS::IS_CONTROL_PRESSED(2, control)) << vk << " drives " << control;
        game->releaseBoundKey(vk);
    }
}

} // namespace
} // namespace vestora

namespace vestora {
namespace {

// Clothing the model does not have crashes the game: the test fails. What the plug-in may ask first answers
// from the model's counts.
TEST_F(SimWorldTest, ClothingTheModelLacksFailsAndTheValidityQueryAnswersFromTheCounts) {
    std::vector<std::string> failures;
    // Collects faults instead of failing the test, since clothing past the counts is expected to
    // report one.
    world().onError = [&](const std::string& message) { failures.push_back(message); };
    const Ped ped = PLAYER::PLAYER_PED_ID();
    const std::uint32_t model = world().player().model;
    // Each count comes from the model and is one past the last valid index, so tops and hats are
    // just out of range.
    const int tops = world().drawableCount(model, 11);
    const int textures = world().textureCount(model, 11, 0);
    const int hats = world().propCount(model, 0);
    struct Case {
        const char* name;
        int component, drawable, texture;
        bool valid;
    } cases[] = {
        {"the first top", 11, 0, 0, true},
        {"the last texture", 11, 0, textures - 1, true},
        {"a top past the count", 11, tops, 0, false},
        {"a texture past the count", 11, 0, textures, false},
        {"a -1 component", 0, -1, 0, false},
        {"a -1 texture", 11, 0, -1, false},
    };
    // Each case asks validity first, then sets. A valid case reports nothing; an invalid one
    // reports exactly one fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        failures.clear();
        EXPECT_EQ(PED::IS_PED_COMPONENT_VARIATION_VALID(ped, c.component, c.drawable, c.texture), c.valid);
        PED::SET_PED_COMPONENT_VARIATION(ped, c.component, c.drawable, c.texture, 0);
        EXPECT_EQ(failures.size(), c.valid ? 0u : 1u);
    }
    failures.clear();
    // hats is one past the last hat, and slot 3 has no props on this model: two faults.
    PED::SET_PED_PROP_INDEX(ped, 0, hats, 0, false);
    PED::SET_PED_PROP_INDEX(ped, 3, 0, 0, false); // a prop this model has none of
    EXPECT_EQ(failures.size(), 2u);
    // Clearing a prop adds no fault.
    PED::CLEAR_PED_PROP(ped, 0);
    EXPECT_EQ(failures.size(), 2u);
    // These faults go to onError, not to valuesOutOfRange.
    EXPECT_TRUE(world().valuesOutOfRange.empty());
}

// What the game takes without a crash but cannot use is kept for the test to see.
TEST_F(SimWorldTest, ValuesPastTheGamesRangesAreRecorded) {
    // Each value in the first batch sits at the top of its range and is accepted with nothing
    // recorded.
    startWorld("mp_f_freemode_01");
    const Ped ped = PLAYER::PLAYER_PED_ID();
    PED::SET_PED_HEAD_BLEND_DATA(ped, 21, 0, 0, 45, 20, 0, 0.5f, 1.0f, 0.0f, false);
    PED::_SET_PED_HAIR_COLOR(ped, 63, 0);
    PED::SET_PED_HEAD_OVERLAY(ped, 1, 28, 1.0f);
    PED::_SET_PED_HEAD_OVERLAY_COLOR(ped, 1, 1, 63, 63);
    PED::_SET_PED_FACE_FEATURE(ped, 19, 1.0f);
    PED::_SET_PED_EYE_COLOR(ped, 31);
    EXPECT_TRUE(world().valuesOutOfRange.empty());

    // Each value in the second batch is one past its range. Per its comment the head blend records
    // three entries, and each of the nine calls after it records one.
    PED::SET_PED_HEAD_BLEND_DATA(ped, 46, 0, 0, 21, -1, 0, 1.5f, 0.0f, 0.0f, false); // two heads, a mix
    PED::UPDATE_PED_HEAD_BLEND_DATA(ped, -0.1f, 0.5f, 0.0f);
    PED::_SET_PED_HAIR_COLOR(ped, 64, 0);
    PED::SET_PED_HEAD_OVERLAY(ped, 1, 29, 1.0f);
    PED::_SET_PED_HEAD_OVERLAY_COLOR(ped, 1, 1, 64, 0);
    PED::_SET_PED_FACE_FEATURE(ped, 0, -1.5f);
    PED::_SET_PED_EYE_COLOR(ped, 32);
    const std::uint32_t pistol = hash("WEAPON_PISTOL");
    world().giveWeapon(world().player(), pistol, 10);
    // The tint count itself is passed as the index, one past the last tint.
    WEAPON::SET_PED_WEAPON_TINT_INDEX(ped, pistol, world().weaponTints(pistol));
    WEAPON::GIVE_WEAPON_COMPONENT_TO_PED(ped, pistol, hash("COMPONENT_AT_AR_SUPP"));
    PED::_ADD_PED_DECORATION(ped, hash("mpbusiness_overlays"), hash("FM_Tat_F_004"));
    // 3 + 9 = 12, and none of these reached onError, since startWorld's handler would have failed
    // the test.
    EXPECT_EQ(world().valuesOutOfRange.size(), 12u);
}

} // namespace
} // namespace vestora
