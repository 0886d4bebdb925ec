// Becoming another model and being switched back after death or arrest, played through the simulated game:
// through the menu as a player does, and through the switching operations the menu and script loop call.
#include "catalog/ped_catalog.h"
#include "look/skin_switch.h"
#include "menu/draw.h"
#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint64_t kRequestModel = 0x963D27A58DF860AC;
constexpr std::uint64_t kGetWeaponObject = 0xCAE1DC9A0E22A16D;
constexpr std::uint64_t kIsEntityDead = 0x5F9532F3B5CC2551;
constexpr std::uint64_t kIsPlayerBeingArrested = 0x388A47C51ABDAC8E;
constexpr std::uint64_t kGiveWeapon = 0xBF0FD6E56C964FCB;
constexpr std::uint64_t kGiveDelayedWeapon = 0xB282DC6EBD803C75;
constexpr std::uint64_t kGiveWeaponObject = 0xB1FA61371AF7C4B7;

int countOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

class SkinSwitchScenario : public test::GameTest {
  protected:
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    void armPlayer() {
        sim::Ped& ped = game->world.player();
        game->world.giveWeapon(ped, hash("WEAPON_PISTOL"), 40);
        game->world.giveWeapon(ped, hash("WEAPON_CARBINERIFLE"), 150);
        game->world.giveWeapon(ped, hash("WEAPON_GRENADE"), 6);
        ped.currentWeapon = hash("WEAPON_CARBINERIFLE");
    }
    void expectArmed(std::uint32_t held) {
        const sim::Ped& ped = game->world.player();
        ASSERT_EQ(ped.weapons.size(), 3u);
        EXPECT_EQ(game->world.ammoIn(ped, hash("WEAPON_PISTOL")), 40);
        EXPECT_EQ(game->world.ammoIn(ped, hash("WEAPON_CARBINERIFLE")), 150);
        EXPECT_EQ(game->world.ammoIn(ped, hash("WEAPON_GRENADE")), 6);
        EXPECT_EQ(ped.currentWeapon, held);
    }
    void pick(std::initializer_list<Key> moves) {
        for (Key key : moves) press(key);
        press(Key::Select, 15); // streaming the model takes a few frames
    }
    // Trevor, armed, opens the menu and picks the skin the moves from the skin list's first line reach.
    void startArmedAndPick(std::initializer_list<Key> moves) {
        start(test::pluginOptions("player_two"));
        armPlayer();
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select});
        pick(moves);
    }
    // Steps frames, checking on the native-call trace that no weapon is given while the game's last answer
    // to IS_ENTITY_DEAD or IS_PLAYER_BEING_ARRESTED was true. Returns how many weapons were given.
    int stepWatchingWeaponGifts(int frames) {
        int gifts = 0;
        bool dead = false;
        bool arrested = false;
        for (int f = 0; f < frames; ++f) {
            game->step();
            for (const sim::NativeCall& call : frame().calls) {
                if (call.hash == kIsEntityDead) dead = call.result != 0;
                if (call.hash == kIsPlayerBeingArrested) arrested = call.result != 0;
                if (call.hash == kGiveWeapon || call.hash == kGiveDelayedWeapon ||
                    call.hash == kGiveWeaponObject) {
                    ++gifts;
                    EXPECT_FALSE(dead) << "a weapon given while the player is still dead, frame " << f;
                    EXPECT_FALSE(arrested)
                        << "a weapon given while the player is still being arrested, frame " << f;
                }
            }
        }
        return gifts;
    }
    // Trevor, armed, becomes Freemode Female and opens the save prompt on slot 0; the player types on.
    void openSavePromptAsFreemodeFemale() {
        startArmedAndPick({Key::Down, Key::Down, Key::Down});
        test::pressKeys(*game, {Key::Back, Key::Back, Key::Right, Key::Select}); // the "Save" grid
        game->world.keyboardScripts.push_back({400, sim::KeyboardOutcome::Confirm, "Never Saved"});
        press(Key::Select); // slot 0: the keyboard comes up
        ASSERT_EQ(game->world.keyboardDisplays, 1);
        ASSERT_EQ(game->world.keyboardStatus, 0);
    }
    // The menu closed with Back from wherever it is.
    void closeMenu() {
        for (int i = 0; i < 5 && drawn("Vestora v2.1"); ++i) press(Key::Back);
        ASSERT_TRUE(game->world.playerControl);
    }
};

TEST_F(SkinSwitchScenario, WeaponsComeBackOnlyOnceThePlayerIsFreeAgain) {
    struct Case {
        const char* name;
        std::initializer_list<Key> pickMoves;
        bool arrest;
    };
    const Case cases[] = {
        {"Freemode Female, dies", {Key::Down, Key::Down, Key::Down}, false},
        {"Freemode Female, arrested", {Key::Down, Key::Down, Key::Down}, true},
        {"an animal, dies", {Key::Left}, false}, // page 37, line 0: the first animal
        {"an animal, arrested", {Key::Left}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startArmedAndPick(c.pickMoves);
        ASSERT_NE(game->world.player().model, hash("player_two"));
        closeMenu();

        if (c.arrest)
            game->world.arrestPlayer();
        else
            game->world.killPlayer();
        const int frames = (c.arrest ? game->world.arrestFrames : game->world.respawnFrames) + 20;
        EXPECT_EQ(stepWatchingWeaponGifts(frames), 3);
        EXPECT_EQ(game->world.player().model, hash("player_two"));
        expectArmed(kUnarmedHash);
        EXPECT_TRUE(game->world.objects.empty());
    }
}

// A player shot or arrested with the menu open: the menu closes within a second and gives control back, and
// the switch back runs with every weapon.
TEST_F(SkinSwitchScenario, DeathOrArrestWithTheMenuOpenClosesItAndSwitchesBack) {
    enum class Down { Death, Arrest, ArrestAttempt };
    struct Case {
        const char* name;
        std::initializer_list<Key> moves; // from the new model's category list
        Down down;
    };
    const Case cases[] = {
        {"dies in the category list", {}, Down::Death},
        {"busted in an editor", {Key::Select}, Down::Arrest},
        {"hands up on the main bar, never busted", {Key::Back, Key::Back}, Down::ArrestAttempt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startArmedAndPick({Key::Down, Key::Down, Key::Down});
        ASSERT_EQ(game->world.player().model, hash("mp_f_freemode_01"));
        test::pressKeys(*game, c.moves);
        ASSERT_TRUE(drawn("Vestora v2.1"));

        if (c.down == Down::Death)
            game->world.killPlayer();
        else
            game->world.arrestPlayer(c.down == Down::Arrest);
        int frames = 0;
        while (!game->world.playerControl && frames < 62) {
            game->step();
            ++frames;
        }
        EXPECT_TRUE(game->world.playerControl) << "control is back within a second";
        EXPECT_EQ(game->world.playerControlFlags, 0);
        EXPECT_FALSE(drawn("Vestora v2.1"));

        game->step(std::max(game->world.respawnFrames, game->world.arrestFrames) + 20);
        EXPECT_EQ(game->world.player().model, hash("player_two"));
        expectArmed(kUnarmedHash);
        EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 1);

        // The menu opens again as usual, on the main bar.
        openMenu();
        const sim::TextDraw* label = frame().findText("Trevor");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->colour, kHighlightColours.text);
    }
}

TEST_F(SkinSwitchScenario, DeathWhileTheSaveKeyboardIsOpenCancelsItAndWritesNothing) {
    openSavePromptAsFreemodeFemale();
    const std::string before = game->readDataFile();

    game->world.killPlayer();
    int frames = 0;
    while (!game->world.playerControl && frames < 62) {
        game->step();
        ++frames;
    }
    EXPECT_TRUE(game->world.playerControl) << "control is back within a second";
    game->step(game->world.respawnFrames + 20);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
    expectArmed(kUnarmedHash);
    EXPECT_EQ(countOf(game->world.notifications, "Save failed."), 1);
    EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 1);

    // The keyboard finishes on its own later: nobody reads it, nothing is written.
    game->step(400);
    EXPECT_EQ(game->readDataFile(), before);
    EXPECT_EQ(game->world.keyboardDisplays, 1);
    EXPECT_TRUE(game->world.playerControl);
}

// The game may close its keyboard by itself, with no text. A player who dies in the frames after is not shown
// it again: the prompt ends, nothing is saved, and the switch back runs.
TEST_F(SkinSwitchScenario, DeathAsTheKeyboardClosesByItselfShowsItNoMore) {
    openSavePromptAsFreemodeFemale();
    const std::string before = game->readDataFile();

    game->world.keyboardShown = false; // closed by the game: the prompt sees no keyboard and waits a frame
    game->step();
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 60);
    EXPECT_EQ(game->world.keyboardDisplays, 1) << "not shown again";
    EXPECT_EQ(game->readDataFile(), before);
    EXPECT_EQ(countOf(game->world.notifications, "Save failed."), 1);
    EXPECT_TRUE(game->world.playerControl);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
}

// Weapons the game gives no object for (the ped lies dead, or the weapon's model is not in hand yet) come
// along by their hash, with ammunition, tint and components.
TEST_F(SkinSwitchScenario, WeaponsWithoutObjectsComeAlongByTheirHash) {
    enum class When { Pick, DeathNewPedDown, DeathNewPedAlive };
    struct Case {
        const char* name;
        When when;
    };
    const Case cases[] = {
        {"at a pick, no weapon in hand yet", When::Pick},
        {"at a death, the new ped still down", When::DeathNewPedDown},
        {"at a death, the new ped alive", When::DeathNewPedAlive},
    };
    const std::uint32_t pistol = hash("WEAPON_PISTOL");
    const std::uint32_t carbine = hash("WEAPON_CARBINERIFLE");
    const std::set<std::uint32_t> pistolParts{hash("COMPONENT_PISTOL_CLIP_02"),
                                              hash("COMPONENT_AT_PI_SUPP_02")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(test::pluginOptions("player_two"));
        armPlayer();
        sim::Ped& ped = game->world.player();
        ped.weapons.at(pistol).components = pistolParts;
        ped.weapons.at(pistol).tint = 5;
        ped.weapons.at(carbine).tint = 2;
        if (c.when == When::Pick) game->world.weaponObjectDelayFrames = 1000;
        game->world.modelChangeKeepsPlayerDown = c.when != When::DeathNewPedAlive;

        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select});
        pick({Key::Down, Key::Down, Key::Down});
        ASSERT_EQ(game->world.player().model, hash("mp_f_freemode_01"));
        if (c.when == When::Pick) {
            expectArmed(carbine);
        } else {
            closeMenu();
            game->world.killPlayer();
            game->step(game->world.respawnFrames + 20);
            ASSERT_EQ(game->world.player().model, hash("player_two"));
            expectArmed(kUnarmedHash);
        }
        const sim::Ped& now = game->world.player();
        if (now.weapons.count(pistol) == 0 || now.weapons.count(carbine) == 0) continue;
        EXPECT_EQ(now.weapons.at(pistol).components, pistolParts);
        EXPECT_EQ(now.weapons.at(pistol).tint, 5);
        EXPECT_EQ(now.weapons.at(carbine).tint, 2);
        EXPECT_TRUE(game->world.objects.empty());
    }
}

TEST_F(SkinSwitchScenario, TheProtagonistToReturnToSurvivesALoadedLook) {
    // Slot 0 holds a look saved as Chop, the dog.
    start(test::pluginOptions("player_one"), [&](sim::Game& g) {
        std::string entry = "<Dog>" + std::to_string(g.world.modelHash("a_c_chop")) + " ";
        for (int i = 0; i < 24; ++i) entry += "0 ";
        for (int i = 0; i < 8; ++i) entry += "-1 ";
        entry += std::to_string(g.world.modelHash("WEAPON_UNARMED")) + " 0 0 ";
        std::string file = "Vestora.ini v2.1\r\nHotkey: 119\r\n" + entry + "\r\n";
        for (int i = 1; i < 25; ++i) file += "\r\n";
        g.writeDataFile(file);
    });
    openMenu();
    test::pressKeys(*game, {Key::Right, Key::Select});
    pick({Key::Down, Key::Down, Key::Down});
    ASSERT_EQ(game->world.player().model, hash("mp_f_freemode_01"));
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Right, Key::Right, Key::Select}); // the "Load" grid
    press(Key::Select, 15);                                                              // slot 0
    ASSERT_EQ(game->world.player().model, hash("a_c_chop"));
    EXPECT_TRUE(game->world.notifications.empty());
    closeMenu();

    game->world.killPlayer();
    game->step(game->world.respawnFrames + 20);
    EXPECT_EQ(game->world.player().model, hash("player_one")) << "Franklin comes back";
    EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 1);
}

TEST_F(SkinSwitchScenario, ASwitchBackThatNeverLoadsStaysPendingAndTheMenuStillOpens) {
    for (const bool arrest : {false, true}) {
        SCOPED_TRACE(arrest ? "arrested" : "dies");
        startArmedAndPick({Key::Down, Key::Down, Key::Down}); // Freemode Female
        ASSERT_EQ(game->world.player().model, hash("mp_f_freemode_01"));
        closeMenu();

        game->world.models.at(hash("player_two")).loads = false; // past the streaming limits, say
        if (arrest)
            game->world.arrestPlayer();
        else
            game->world.killPlayer();
        game->step(400); // held down, then a wait that gives up after 5 s
        EXPECT_EQ(game->world.modelRequests.count(hash("player_two")), 0u)
            << "the model it asked for is no longer asked for";
        EXPECT_GE(countOf(game->world.notifications, "Switching to player"), 1);
        EXPECT_EQ(game->world.player().model, hash("mp_f_freemode_01"));
        expectArmed(
            game->world.player().currentWeapon); // every weapon is back on the ped, whichever it holds
        EXPECT_EQ(game->world.modelChanges, 1);

        // The script loop runs on: the menu opens and closes again.
        openMenu();
        EXPECT_TRUE(drawn("Vestora v2.1"));
        closeMenu();

        // Still pending: once the model loads, the next death or arrest switches back, armed.
        game->world.models.at(hash("player_two")).loads = true;
        if (arrest)
            game->world.arrestPlayer();
        else
            game->world.killPlayer();
        game->step((arrest ? game->world.arrestFrames : game->world.respawnFrames) + 30);
        EXPECT_EQ(game->world.player().model, hash("player_two"));
        expectArmed(kUnarmedHash);
    }
}

// A model that never loads is waited for 5 s of game time, not a frame less and hardly a frame more, whether
// a pick or the switch back after a death waits for it.
TEST_F(SkinSwitchScenario, AModelThatNeverLoadsIsWaitedForFiveSeconds) {
    constexpr std::uint64_t kRelease = 0xE532F5D78798DAAB;
    const auto argModel = [](const sim::NativeCall& call) {
        return call.args.empty() ? 0u : static_cast<std::uint32_t>(call.args[0]);
    };
    for (const bool pick : {true, false}) {
        SCOPED_TRACE(pick ? "a pick" : "the switch back");
        std::uint32_t model = 0;
        if (pick) {
            start(test::pluginOptions("player_two"));
            game->world.installAddonModels();
            model = hash("vt_broken_m_01");
            std::ofstream(game->dataDirectory() / "VestoraAddonPeds.txt") << "vt_broken_m_01\n";
            openMenu();
            test::pressKeys(*game, {Key::Right, Key::Select, Key::Left}); // its page, after the catalogue's
            game->step(13);
            game->releaseControl(18);
        } else {
            startArmedAndPick({Key::Down, Key::Down, Key::Down}); // Freemode Female
            closeMenu();
            model = hash("player_two");
            game->world.models.at(model).loads = false;
            game->world.killPlayer();
        }
        std::uint32_t requestedAt = 0;
        std::uint32_t releasedAt = 0;
        for (int frame = 0; frame < 600 && releasedAt == 0; ++frame) {
            game->step();
            for (const sim::NativeCall& call : game->frame().calls) {
                if (call.hash == kRequestModel && argModel(call) == model && requestedAt == 0)
                    requestedAt = game->world.gameTimer;
                if (call.hash == kRelease && argModel(call) == model && requestedAt != 0)
                    releasedAt = game->world.gameTimer;
            }
        }
        ASSERT_NE(requestedAt, 0u);
        ASSERT_NE(releasedAt, 0u) << "it gives up";
        EXPECT_GE(releasedAt - requestedAt, 5000u) << "not before 5 s";
        EXPECT_LE(releasedAt - requestedAt, 5000u + 2 * 16) << "within a frame of 5 s";
    }
}

TEST_F(SkinSwitchScenario, FreemodeFemaleThenDeathSwitchesBackToTheStartingProtagonist) {
    start(test::pluginOptions("player_two"));
    armPlayer();
    openMenu();
    test::pressKeys(*game, {Key::Right, Key::Select});
    EXPECT_TRUE(drawn("< Michael >"));
    pick({Key::Down, Key::Down, Key::Down});

    const sim::Ped& female = game->world.player();
    EXPECT_EQ(female.model, hash("mp_f_freemode_01"));
    EXPECT_FLOAT_EQ(female.headBlend.shapeMix, 0.0f);
    EXPECT_FLOAT_EQ(female.headBlend.skinMix, 0.0f);
    expectArmed(hash("WEAPON_CARBINERIFLE"));
    for (const char* label :
         {"Freemode Female", "Base Face", "Face Shape", "Face Detail", "Clothing", "Tattoos", "Weapon"})
        EXPECT_TRUE(drawn(label)) << label;
    EXPECT_FALSE(drawn("Hair"));
    EXPECT_EQ(frame().findText("Base Face")->colour, kHighlightColours.text);

    test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
    EXPECT_FALSE(drawn("Vestora v2.1"));
    EXPECT_TRUE(game->world.playerControl);

    game->world.killPlayer();
    game->step(game->world.respawnFrames + 20);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
    expectArmed(kUnarmedHash);
    EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 1);
    EXPECT_TRUE(game->world.objects.empty());

    // Back as a protagonist, a second death switches nothing.
    const int changes = game->world.modelChanges;
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 20);
    EXPECT_EQ(game->world.modelChanges, changes);
    EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 1);
}

TEST_F(SkinSwitchScenario, AnimalKeepsTheWeaponsWaitingUntilTheNextHumanModel) {
    startArmedAndPick({Key::Left}); // page 37, line 0: the first animal
    EXPECT_EQ(game->world.player().model, hash("a_c_chop"));
    EXPECT_TRUE(game->world.player().weapons.empty());
    EXPECT_EQ(game->world.objects.size(), 2u);
    for (const auto& [handle, object] : game->world.objects) EXPECT_FALSE(object.visible);
    for (const char* label : {"Chop", "Face", "Hair", "Clothing"}) EXPECT_TRUE(drawn(label)) << label;
    EXPECT_FALSE(drawn("Weapon"));
    EXPECT_FALSE(drawn("Tattoos"));

    press(Key::Back);
    pick({Key::Right}); // page 1, line 0: Michael
    EXPECT_EQ(game->world.player().model, hash("player_zero"));
    expectArmed(kUnarmedHash); // an animal held nothing to hold again
    EXPECT_TRUE(game->world.objects.empty());
    EXPECT_TRUE(drawn("Michael"));
    EXPECT_TRUE(drawn("Tattoos"));
}

TEST_F(SkinSwitchScenario, ModelOutsideTheCatalogueHasAnEmptySkinLabel) {
    start(test::pluginOptions("a_c_chimp_02"));
    openMenu();
    // Item 0 is an empty box; "Pick Skin" sits beside it.
    ASSERT_NE(frame().findText(""), nullptr);
    EXPECT_EQ(frame().findText("")->colour, kHighlightColours.text);
}

// The switching operations called directly, with the values the script function keeps.
TEST_F(SkinSwitchScenario, DyingAsAnAnimalGivesTheKeptWeaponsToTheProtagonist) {
    startArmedAndPick({Key::Left}); // page 37, line 0: the first animal
    ASSERT_EQ(game->world.player().model, hash("a_c_chop"));
    ASSERT_TRUE(game->world.player().weapons.empty());
    press(Key::Back);
    press(Key::Back);
    press(Key::Back); // the menu is closed
    ASSERT_TRUE(game->world.playerControl);

    game->world.killPlayer();
    game->step(game->world.respawnFrames + 20);
    EXPECT_EQ(game->world.player().model, hash("player_two"));
    expectArmed(kUnarmedHash);
}

class SkinSwitchTest : public test::WorldTest {
  protected:
    void SetUp() override { start("player_zero"); }
    void start(const std::string& model) { startWorld(model); }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    sim::Ped& player() { return game->world.player(); }
    void pickRow(int row) { pickSkin(record, row, weaponState, switching); }

    Appearance record;
    WeaponEntry weaponState;
    SwitchState switching;
    std::uint32_t& returnModel = switching.returnModel;
    bool& restorePending = switching.restorePending;
};

TEST_F(SkinSwitchTest, FreemodePickFromAProtagonist) {
    struct Case {
        int row;
        float mix;
        std::uint32_t storedMix;
    };
    for (const Case c : {Case{3, 0.0f, 0}, Case{4, 1.0f, 16}}) {
        start("player_one");
        game->world.giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
        game->world.giveWeapon(player(), hash("WEAPON_MOLOTOV"), 4);
        player().currentWeapon = hash("WEAPON_PISTOL");
        record = Appearance{};
        record.tattoos.fill({3, 2});
        record.mother = 9;
        returnModel = 0;
        restorePending = false;
        pickRow(c.row);

        EXPECT_EQ(returnModel, hash("player_one"));
        EXPECT_TRUE(restorePending);
        EXPECT_FALSE(record.tattoosKept);
        EXPECT_FALSE(record.faceKept);
        for (const TattooSlot& slot : record.tattoos) EXPECT_EQ(slot.overlay, -1);
        EXPECT_EQ(record.mother, 0);
        EXPECT_EQ(record.faceMix, c.storedMix);
        EXPECT_EQ(record.skinMix, c.storedMix);
        EXPECT_EQ(player().model, record.model);
        EXPECT_FLOAT_EQ(player().headBlend.shapeMix, c.mix);
        EXPECT_FLOAT_EQ(player().headBlend.skinMix, c.mix);
        EXPECT_EQ(player().headBlend.shape[0], 21); // the first mother head
        EXPECT_EQ(player().currentWeapon, hash("WEAPON_PISTOL"));
        EXPECT_EQ(game->world.ammoIn(player(), hash("WEAPON_MOLOTOV")), 4);
        EXPECT_EQ(record.weapon, hash("WEAPON_PISTOL"));
    }
}

TEST_F(SkinSwitchTest, RepickingTheSameModelMovesNothing) {
    start("mp_m_freemode_01");
    game->world.giveWeapon(player(), hash("WEAPON_PISTOL"), 30);
    player().currentWeapon = hash("WEAPON_PISTOL");
    record.model = hash("mp_m_freemode_01");
    record.mother = 6;
    record.tattoos.fill({1, 0});
    restorePending = true;
    player().drawable[4] = 2;
    pickRow(4);
    EXPECT_EQ(game->world.callCounts[kRequestModel], 0u);
    EXPECT_EQ(game->world.callCounts[kGetWeaponObject], 0u);
    EXPECT_EQ(game->world.modelChanges, 0);
    EXPECT_TRUE(restorePending);
    EXPECT_TRUE(record.faceKept);
    EXPECT_TRUE(record.tattoosKept);
    EXPECT_EQ(record.mother, 6);
    EXPECT_EQ(record.tattoos[0].overlay, 1);
    EXPECT_EQ(record.drawables[4], 2); // clothing is read back
    EXPECT_EQ(record.weapon, hash("WEAPON_PISTOL"));
    EXPECT_EQ(returnModel, 0u);
}

TEST_F(SkinSwitchTest, DeathOrArrestWithNoProtagonistLeftBecomesPlayerOne) {
    for (const bool arrest : {false, true}) {
        start("mp_f_freemode_01");
        game->world.giveWeapon(player(), hash("WEAPON_KNIFE"), 1);
        restorePending = true;

        // alive and free: nothing
        EXPECT_FALSE(restoreAfterDeathOrArrest(switching));
        EXPECT_TRUE(restorePending);

        if (arrest)
            game->world.arrestPlayer();
        else
            game->world.killPlayer();
        EXPECT_TRUE(restoreAfterDeathOrArrest(switching)); // back to the main bar
        EXPECT_FALSE(restorePending);
        EXPECT_EQ(player().model, hash("player_one"));
        // The protagonist is still down: the knife waits for him, and comes once he is free.
        EXPECT_EQ(player().weapons.count(hash("WEAPON_KNIFE")), 0u);
        giveWaitingWeapons(switching.snapshotA, switching.snapshotB, switching.snapshotAmmo);
        EXPECT_EQ(player().weapons.count(hash("WEAPON_KNIFE")), 0u);
        game->step(game->world.respawnFrames + game->world.arrestFrames);
        giveWaitingWeapons(switching.snapshotA, switching.snapshotB, switching.snapshotAmmo);
        EXPECT_EQ(player().weapons.count(hash("WEAPON_KNIFE")), 1u);
        EXPECT_EQ(player().currentWeapon, kUnarmedHash);
        restoreAfterDeathOrArrest(switching);
        EXPECT_EQ(countOf(game->world.notifications, "Switching to player"), 1);
    }
}

TEST_F(SkinSwitchTest, DyingAsAProtagonistWithNothingPendingSwitchesNothing) {
    game->world.killPlayer();
    returnModel = hash("player_two");
    EXPECT_TRUE(restoreAfterDeathOrArrest(switching));
    EXPECT_EQ(game->world.modelChanges, 0);
    EXPECT_TRUE(game->world.notifications.empty());
}

} // namespace
} // namespace vestora
