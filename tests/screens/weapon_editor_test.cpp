#include "screens/weapon_editor.h"

#include "common/name_hash.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vestora {
namespace {

constexpr std::uint32_t kPistol = nameHash("WEAPON_PISTOL");
constexpr std::uint32_t kCombatPistol = nameHash("WEAPON_COMBATPISTOL");
constexpr std::uint32_t kSniper = nameHash("WEAPON_SNIPERRIFLE");
constexpr std::uint32_t kKnife = nameHash("WEAPON_KNIFE");
// Key into the world's callCounts; a test compares its count before and after to show that no such
// call was made.
constexpr std::uint64_t kRemoveWeapon = 0x4899CB088EDF59B8;

class WeaponEditorTest : public test::WorldTest {
  protected:
    void SetUp() override {
        startWorld();
        menuMode = MenuMode::Editor;
        appearance.weapon = kUnarmedHash;
    }
    // Resets the whole entry to weaponEntryFor's values for that weapon, then forces dropOnLeave,
    // which is 0 unless given.
    void select(std::uint32_t weapon, std::uint8_t drop = 0) {
        appearance.weapon = weapon;
        state = weaponEntryFor(weapon);
        state.dropOnLeave = drop;
    }
    void at(int category, int line, int column) { cursor = test::editorAt(category, line, column); }
    void key(MenuAction action) { handleWeaponKey(action, appearance, cursor, 0, state); }
    sim::Ped& ped() { return game->world.player(); }
    bool carries(std::uint32_t weapon) { return ped().weapons.count(weapon) != 0; }
    std::uint64_t calls(std::uint64_t hash) { return game->world.callCounts[hash]; }
    // Clears the frame first so hasText sees only this draw; the reference returned is the world's
    // own frame, so the next draw replaces what it shows.
    const sim::Frame& draw() {
        game->world.frame = sim::Frame{};
        drawWeaponScreen(MenuMode::Editor, cursor.xOf(MenuMode::Editor), cursor.yOf(MenuMode::Editor), 100,
                         100, appearance, state);
        return game->world.frame;
    }

    Appearance appearance;
    WeaponEntry state;
    MenuCursor cursor;
};

TEST_F(WeaponEditorTest, KeysMoveTheCursorAndChainTheCategories) {
    // Moving the cursor selects no other weapon.
    const auto holding = [&](std::uint32_t weapon) {
        // Reselects the weapon before each row so every move starts from a fresh entry, and moves
        // the row's own cursor rather than the fixture's.
        return [&, weapon](MenuAction action, MenuCursor& moved) {
            select(weapon);
            handleWeaponKey(action, appearance, moved, 0, state);
            EXPECT_EQ(appearance.weapon, weapon);
        };
    };
    // The pistol has three component rows: lines 0 to 5.
    test::expectGridMoves(
        {
            {"select walks the lines", 4, 4, 0, MenuAction::Select, 4, 5, 1, MenuMode::Editor},
            {"select on the last line leaves", 4, 5, 1, MenuAction::Select, 4, 5, 1, MenuMode::Categories},
            {"back moves up", 4, 3, 1, MenuAction::Back, 4, 2, 1, MenuMode::Editor},
            {"back on Name opens the previous category on line 13", 4, 0, 1, MenuAction::Back, 3, 13, 1,
             MenuMode::Editor},
            {"back from the labels leaves", 4, 3, 0, MenuAction::Back, 4, 3, 0, MenuMode::Categories},
            {"left to the labels", 4, 3, 1, MenuAction::Left, 4, 3, 0, MenuMode::Editor},
            {"left from the labels leaves", 4, 3, 0, MenuAction::Left, 4, 3, 0, MenuMode::Categories},
            {"right toggles to values", 4, 3, 0, MenuAction::Right, 4, 3, 1, MenuMode::Editor},
            {"right toggles back", 4, 3, 1, MenuAction::Right, 4, 3, 0, MenuMode::Editor},
            {"up wraps to the last line", 4, 0, 0, MenuAction::Up, 4, 5, 0, MenuMode::Editor},
            {"down wraps to Name", 4, 5, 0, MenuAction::Down, 4, 0, 0, MenuMode::Editor},
        },
        holding(kPistol));
    // The knife has none: lines 0 to 2.
    test::expectGridMoves(
        {
            {"knife's last line is Tint", 4, 2, 1, MenuAction::Select, 4, 2, 1, MenuMode::Categories},
            {"knife: up wraps to Tint", 4, 0, 0, MenuAction::Up, 4, 2, 0, MenuMode::Editor},
        },
        holding(kKnife));
}

// Up on the Name line gives an uncarried weapon for trying: it is made current with mask 15 and
// dropOnLeave 1, and the screen shows Drop.
TEST_F(WeaponEditorTest, ATriedWeaponIsDroppedOnLeavingUnlessEquipped) {
    // Up from the knuckle duster (index 12) selects the pistol, which the player does not carry.
    select(kKnuckleHash);
    at(4, 0, 1);
    key(MenuAction::Up);
    EXPECT_EQ(appearance.weapon, kPistol);
    EXPECT_TRUE(carries(kPistol));
    EXPECT_EQ(ped().currentWeapon, kPistol);
    EXPECT_EQ(appearance.weaponComponents, 15u);
    EXPECT_EQ(state.dropOnLeave, 1);
    EXPECT_TRUE(draw().hasText("Pistol"));
    EXPECT_TRUE(draw().hasText("Drop"));

    // Stepping on takes it away again.
    key(MenuAction::Up);
    EXPECT_EQ(appearance.weapon, kCombatPistol);
    // Stepping away while dropOnLeave is 1 takes the pistol from the ped.
    EXPECT_FALSE(carries(kPistol));
    EXPECT_TRUE(carries(kCombatPistol));

    // "Equip" keeps it when stepping on.
    at(4, 1, 1);
    key(MenuAction::Down);
    EXPECT_EQ(state.dropOnLeave, 0);
    EXPECT_TRUE(draw().hasText("Equip"));
    at(4, 0, 1);
    key(MenuAction::Down);
    EXPECT_EQ(appearance.weapon, kPistol);
    // The combat pistol stays because its dropOnLeave was 0 when the cursor stepped away from it;
    // the pistol, tried again, starts at 1.
    EXPECT_TRUE(carries(kCombatPistol));
    EXPECT_TRUE(carries(kPistol));
    EXPECT_EQ(state.dropOnLeave, 1);

    // Select on the last line and Back in the labels leave it; Left in the labels does not.
    struct Case {
        int line, column;
        MenuAction action;
        bool kept;
    } const leaving[] = {
        {5, 1, MenuAction::Select, false}, {2, 0, MenuAction::Back, false}, {2, 0, MenuAction::Left, true}};
    for (const Case& c : leaving) {
        SCOPED_TRACE(static_cast<int>(c.action));
        ped().weapons.erase(kPistol);
        select(kKnuckleHash);
        at(4, 0, 1);
        key(MenuAction::Up); // the pistol, given for trying
        ASSERT_EQ(appearance.weapon, kPistol);
        ASSERT_EQ(state.dropOnLeave, 1);
        at(4, c.line, c.column);
        key(c.action);
        EXPECT_EQ(menuMode, MenuMode::Categories);
        EXPECT_EQ(carries(kPistol), c.kept);
        menuMode = MenuMode::Editor;
    }
}

// Even with dropOnLeave forced to 1, neither Back out of the editor nor stepping on to the knife
// adds to the kRemoveWeapon count for the unarmed weapon.
TEST_F(WeaponEditorTest, TheUnarmedWeaponIsNeverRemoved) {
    select(kUnarmedHash, 1);
    at(4, 2, 0);
    const std::uint64_t removals = calls(kRemoveWeapon);
    key(MenuAction::Back);
    at(4, 0, 1);
    key(MenuAction::Up); // steps away from unarmed to the knife
    EXPECT_EQ(calls(kRemoveWeapon), removals);
    EXPECT_EQ(appearance.weapon, kKnife);
}

// A weapon the ped already carries keeps its own state: dropOnLeave stays 0, tint 3 draws
// one-based as 4 of 8, and mask 1, the standard clip alone, leaves every component row Off.
TEST_F(WeaponEditorTest, ACarriedWeaponShowsEquipItsTintAndComponents) {
    game->world.giveWeapon(ped(), kPistol, 50);
    ped().weapons[kPistol].tint = 3; // carries only the standard clip
    select(kKnuckleHash);
    at(4, 0, 1);
    key(MenuAction::Up);
    EXPECT_EQ(state.dropOnLeave, 0);
    EXPECT_EQ(appearance.weaponTint, 3u);
    EXPECT_EQ(appearance.weaponComponents, 1u);
    const sim::Frame& frame = draw();
    for (const char* text : {"Equip", "4 of 8", "Extended Clip", "Flashlight", "Suppessor", "Off"})
        EXPECT_TRUE(frame.hasText(text)) << text;
    EXPECT_FALSE(frame.hasText("On"));
}

// Up on the last weapon wraps to unarmed and Down on unarmed wraps to the last; a hash that is not
// in the list lands on unarmed either way.
TEST_F(WeaponEditorTest, WeaponIndexWrapsAtBothEnds) {
    struct Case {
        std::uint32_t start;
        MenuAction action;
        std::uint32_t want;
    } const cases[] = {
        {nameHash("WEAPON_BRIEFCASE_02"), MenuAction::Up, kUnarmedHash},
        {kUnarmedHash, MenuAction::Down, nameHash("WEAPON_BRIEFCASE_02")},
        {0x12345678, MenuAction::Up, kUnarmedHash},   // outside the list: Up enters it
        {0x12345678, MenuAction::Down, kUnarmedHash}, // Down gives the unarmed weapon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        select(c.start);
        stepWeapon(c.action, appearance, state);
        EXPECT_EQ(appearance.weapon, c.want);
    }
}

// Pistol tints run from 0 to 7, wrap both ways and are written to the carried pistol; a weapon
// outside the list has no carried entry, so only its appearance tint is checked.
TEST_F(WeaponEditorTest, TintsWrapAndReachTheWeapon) {
    struct Case {
        std::uint32_t weapon, start;
        MenuAction action;
        std::uint32_t want;
    } const cases[] = {
        {kPistol, 7, MenuAction::Up, 0},
        {kPistol, 0, MenuAction::Down, 7},
        {kPistol, 2, MenuAction::Up, 3},
        {0x12345678, 5, MenuAction::Up, 0},
        {0x12345678, 0, MenuAction::Down, 0xFFFFFFFFu},
    };
    game->world.giveWeapon(ped(), kPistol, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        select(c.weapon);
        appearance.weaponTint = c.start;
        stepTint(c.action, appearance, state);
        EXPECT_EQ(appearance.weaponTint, c.want);
        if (c.weapon == kPistol) {
            EXPECT_EQ(ped().weapons[kPistol].tint, static_cast<int>(c.want));
        }
    }
    select(kPistol);
    appearance.weaponTint = 0;
    EXPECT_TRUE(draw().hasText("1 of 8"));
    appearance.weaponTint = 7;
    EXPECT_TRUE(draw().hasText("8 of 8"));
}

// The six texts are three lines, Name, Drop or Equip, and Type, each with a label and a value;
// Type takes the tint's place and counts ten.
TEST_F(WeaponEditorTest, TheKnuckleDusterHasTypesFittedAsComponents) {
    game->world.giveWeapon(ped(), kKnuckleHash, 1);
    select(kKnuckleHash);
    EXPECT_TRUE(draw().hasText("Type"));
    EXPECT_TRUE(draw().hasText("1 of 10"));
    EXPECT_EQ(draw().texts.size(), 6u);
    at(4, 2, 1);
    key(MenuAction::Up);
    EXPECT_EQ(appearance.weaponTint, 1u);
    EXPECT_TRUE(ped().weapons[kKnuckleHash].components.count(nameHash("COMPONENT_KNUCKLE_VARMOD_PIMP")));
    key(MenuAction::Down);
    // From type 1, two Downs go to 0 and then wrap to 9, the tenth type, and each fits that type's
    // component.
    key(MenuAction::Down);
    EXPECT_EQ(appearance.weaponTint, 9u);
    EXPECT_TRUE(ped().weapons[kKnuckleHash].components.count(nameHash("COMPONENT_KNUCKLE_VARMOD_VAGOS")));
}

// Row k owns a bit of weaponComponents. Where a row is paired, switching it on clears the
// partner's bit and switching it off sets it: sniper Suppessor on turns 1|64 = 65 into 8|64 = 72.
// Unpaired rows touch only their own bit, and a row past the weapon's rows changes nothing.
TEST_F(WeaponEditorTest, ComponentRowsTogglePairedSlots) {
    struct Case {
        const char* name;
        std::uint32_t weapon;
        int k;
        bool on;
        std::uint32_t start, want;
    } const cases[] = {
        {"sniper: Adv Scope off brings the fixed scope", kSniper, 1, false, 72, 8 | 16},
        {"sniper: Adv Scope on clears the fixed scope", kSniper, 1, true, 8 | 16, 72},
        {"sniper: Suppessor on clears the clip", kSniper, 0, true, 1 | 64, 8 | 64},
        {"sniper: Suppessor off brings the clip", kSniper, 0, false, 72, 1 | 64},
        {"heavy sniper: Adv Scope off", nameHash("WEAPON_HEAVYSNIPER"), 0, false, 64, 16},
        {"pistol: Flashlight on clears the clip", kPistol, 1, true, 1 | 2 | 8, 2 | 4 | 8},
        {"pistol: Flashlight off sets the clip", kPistol, 1, false, 4, 1},
        {"pistol: Extended Clip alone", kPistol, 0, true, 1, 3},
        {"pistol: Suppessor alone", kPistol, 2, false, 15, 7},
        {"row outside the list does nothing", kPistol, 3, true, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(c.weapon);
        appearance.weaponComponents = c.start;
        toggleComponent(appearance, state, c.k, c.on);
        EXPECT_EQ(appearance.weaponComponents, c.want);
    }
}

// Stepping onto a weapon fits its default components on the ped at once; the sniper's 72 is 8 for
// the suppressor plus 64 for the advanced scope.
TEST_F(WeaponEditorTest, ComponentLinesFitTheirSlotAtOnce) {
    // Up from the heavy shotgun gives the sniper rifle with its default: suppressor and advanced scope.
    select(nameHash("WEAPON_HEAVYSHOTGUN"));
    at(4, 0, 1);
    key(MenuAction::Up);
    ASSERT_EQ(appearance.weapon, kSniper);
    EXPECT_EQ(appearance.weaponComponents, 72u);
    // A reference into the ped's weapon entry, so the later checks see whatever is fitted at that
    // point.
    const auto& fitted = ped().weapons[kSniper].components;
    EXPECT_TRUE(fitted.count(nameHash("COMPONENT_AT_SCOPE_MAX")));
    const sim::Frame& frame = draw();
    // The five lines each give a label then a value, so line n's label is texts[2n] and its value
    // is texts[2n+1].
    EXPECT_EQ(frame.texts.size(), 10u);
    EXPECT_EQ(frame.texts[6].text, "Suppessor");
    EXPECT_EQ(frame.texts[8].text, "Adv Scope");
    EXPECT_EQ(frame.texts[9].text, "On");

    at(4, 4, 1);
    key(MenuAction::Down); // "Adv Scope" off: the fixed scope is wanted instead
    EXPECT_EQ(appearance.weaponComponents, 8u | 16u);
    EXPECT_FALSE(fitted.count(nameHash("COMPONENT_AT_SCOPE_MAX")));
    EXPECT_EQ(draw().texts[9].text, "Off");

    // The pistol's flashlight is fitted at once and takes the standard clip's bit.
    game->world.giveWeapon(ped(), kPistol, 50);
    select(kPistol);
    appearance.weaponComponents = 1;
    at(4, 4, 1);
    key(MenuAction::Up);
    EXPECT_EQ(appearance.weaponComponents, 4u);
    EXPECT_TRUE(ped().weapons[kPistol].components.count(nameHash("COMPONENT_AT_PI_FLSH")));
}

} // namespace
} // namespace vestora
