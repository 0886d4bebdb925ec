// Looks made on a game with other clothing, or edited by hand: loaded through the menu, nothing the game
// lacks reaches it (the simulated game fails the test as the game crashes), the rest is worn, the player is
// told once, and a save writes what the ped wears.
#include "common/name_hash.h"
#include "sim_fixture.h"
#include "storage/entry_format.h"
#include "storage/look_format.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vestora::test;
using vestora::nameHash;
namespace stdfs = std::filesystem;

const std::string kMissing = "Some clothing of this look is not in your game.";

class UnknownClothingScenario : public GameTest {
  protected:
    sim::World& world() { return game->world; }
    stdfs::path folder() const { return game->dataDirectory() / "VestoraLooks"; }
    void writeLook(const std::string& name, const std::string& text) const {
        stdfs::create_directories(folder());
        std::ofstream(folder() / (name + ".txt"), std::ios::binary) << text;
    }
    std::string lookText(const std::string& name) const {
        std::ifstream in(folder() / (name + ".txt"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The first look file, from the main bar: Load, the files' page, its first cell.
    void loadFirstFile() {
        openMenu();
        pressKeys(*game, {Key::Right, Key::Right, Key::Right, Key::Select, Key::NextPage});
        press(Key::Select, 14);
    }
    // The look as it is now into a new file: from the main bar, Save, the files' page, the empty cell.
    void saveFile(const std::string& name, int cell) {
        press(Key::Back);
        pressKeys(*game, {Key::Left, Key::Select});
        if (!drawn("Looks: Page 2 of 2")) press(Key::NextPage);
        for (int i = 0; i < cell; ++i) press(Key::Down);
        world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, name});
        press(Key::Select, 10);
    }
    // A component of the model with more than one drawable besides the ones the test spoils.
    int componentWithChoice(std::uint32_t model) {
        for (int c : {3, 6, 8, 2})
            if (world().drawableCount(model, c) > 1) return c;
        ADD_FAILURE() << "the model offers no choice";
        return 3;
    }
    void expectNothingOutOfRange() {
        EXPECT_TRUE(world().valuesOutOfRange.empty())
            << world().valuesOutOfRange.size() << " values, the first: " << world().valuesOutOfRange.front();
    }
};

// A friend's file names a top, a hat and a texture this game's model lacks and a -1 in the face's slot, and
// changes one component the game has: that one is worn, the rest stays as the model's default.
TEST_F(UnknownClothingScenario, a_friends_file_with_clothing_this_game_lacks) {
    const std::uint32_t model = nameHash("player_zero");
    const int valid = componentWithChoice(model);
    const int tops = world().drawableCount(model, 11);
    const int hats = world().propCount(model, 0);
    const int pantsTextures = world().textureCount(model, 4, 0);
    const char* keys[] = {"Face",      "Mask",  "Hair",        "Upper Skin", "Pants",
                          "Parachute", "Shoes", "Accessories", "Under Coat"};
    writeLook("From a friend", "Vestora look 1\r\n"
                               "Model: player_zero\r\n"
                               "Face: -1 0\r\n"
                               "Top: " +
                                   std::to_string(tops) +
                                   " 0\r\n"
                                   "Hats: " +
                                   std::to_string(hats) +
                                   " 0\r\n"
                                   "Pants: 0 " +
                                   std::to_string(pantsTextures) + "\r\n" + keys[valid] + ": 1 0\r\n");
    loadFirstFile();

    const sim::Ped& ped = world().player();
    EXPECT_EQ(ped.model, model);
    EXPECT_EQ(ped.drawable[static_cast<std::size_t>(valid)], 1);
    EXPECT_EQ(ped.drawable[0], 0);
    EXPECT_EQ(ped.drawable[11], 0);
    EXPECT_EQ(ped.texture[4], 0);
    EXPECT_EQ(ped.propDrawable[0], -1);
    EXPECT_EQ(world().notifications, std::vector<std::string>{kMissing});
    EXPECT_TRUE(world().errors.empty());
    expectNothingOutOfRange();

    // Saved again, the file holds what the ped wears, not what the friend's file named.
    saveFile("Mine", 1);
    const std::string saved = lookText("Mine");
    EXPECT_NE(saved.find("\r\nTop: 0 0\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\r\nFace: 0 0\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nPants: 0 0\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nHats: -1 -1\r\n"), std::string::npos);
    EXPECT_NE(saved.find(std::string("\r\n") + keys[valid] + ": 1 0\r\n"), std::string::npos);
    EXPECT_EQ(world().notifications, std::vector<std::string>{kMissing});
}

// A slot saved on a game with add-on clothing for the freemode characters: tops, a hair style, glasses, a
// beard and hair colours past what this game has. The model, the face and the rest are the player's; nothing
// out of range reaches the game; the next save writes what is worn.
TEST_F(UnknownClothingScenario, a_slot_from_a_game_with_add_on_clothing) {
    const std::uint32_t model = nameHash("mp_m_freemode_01");
    vestora::Appearance look = vestora::lookDefaults(model);
    look.drawables[11] = world().drawableCount(model, 11) + 120; // an add-on top
    look.drawables[4] = 3;                                       // pants this game has
    look.textures[4] = 1;
    look.drawables[13] = world().propCount(model, 1) + 4; // add-on glasses
    look.textures[13] = 0;
    look.hairDrawable = look.drawables[2] = world().drawableCount(model, 2) + 10;
    look.hairColor = 63;
    look.highlightColor = 200;      // past the 64 colours
    look.overlays[1] = {29, 3, 20}; // the first beard variant past the 29
    look.overlays[0] = {5, 2, 10};  // an eyebrow the game has
    look.mother = 2;
    look.faceMix = 4;
    std::string file = "Vestora.ini v2.1\r\nHotkey: 119\r\n" + vestora::writeEntry("Add-on", look) + "\r\n";
    for (int i = 1; i < 25; ++i) file += "\r\n";
    start(pluginOptions(), [&](sim::Game& g) { g.writeDataFile(file); });

    openMenu();
    pressKeys(*game, {Key::Right, Key::Right, Key::Right, Key::Select});
    press(Key::Select, 14);

    const sim::Ped& ped = world().player();
    EXPECT_EQ(ped.model, model);
    EXPECT_EQ(ped.drawable[4], 3);
    EXPECT_EQ(ped.texture[4], 1);
    EXPECT_EQ(ped.drawable[11], 0);
    EXPECT_EQ(ped.drawable[2], 0);
    EXPECT_EQ(ped.propDrawable[1], -1);
    EXPECT_EQ(ped.overlays[2].value, 5); // the eyebrow's game id is 2
    EXPECT_EQ(ped.overlays[1].value, 0); // no beard: variant 0 at no opacity
    EXPECT_EQ(ped.overlays[1].opacity, 0.0f);
    EXPECT_EQ(ped.hairColour, 63);
    EXPECT_EQ(ped.highlightColour, 63);
    EXPECT_EQ(ped.headBlend.shape[0], 23);
    EXPECT_EQ(ped.headBlend.shapeMix, 0.25f);
    EXPECT_EQ(world().notifications, std::vector<std::string>{kMissing});
    expectNothingOutOfRange();

    // Saved into slot 2, the entry holds what the ped wears.
    pressKeys(*game, {Key::Back, Key::Left, Key::Select, Key::Down});
    world().keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Again"});
    press(Key::Select, 10);
    vestora::Appearance saved;
    const std::string text = game->readDataFile();
    ASSERT_TRUE(vestora::readEntry(vestora::lineAt(text, vestora::kFirstSlotLine + 1), saved));
    EXPECT_EQ(saved.drawables[11], 0);
    EXPECT_EQ(saved.drawables[4], 3);
    EXPECT_EQ(saved.drawables[13], -1);
    EXPECT_EQ(saved.hairDrawable, 0);
    EXPECT_EQ(saved.highlightColor, 63u);
    EXPECT_EQ(saved.overlays[1].index, -1);
    EXPECT_EQ(saved.overlays[0].index, 5);
}

// A look whose pistol names a rifle's suppressor and the first tint past its eight: the pistol is held
// with the flashlight it can take, nothing else of it reaches the game.
TEST_F(UnknownClothingScenario, a_weapon_with_components_of_another_weapon) {
    writeLook("Armed",
              "Vestora look 1\r\n"
              "Model: player_zero\r\n"
              "Weapon: WEAPON_PISTOL\r\n"
              "Weapon Tint: 8\r\n"
              "Weapon Components: COMPONENT_AT_AR_SUPP COMPONENT_AT_PI_FLSH COMPONENT_AT_SCOPE_MAX\r\n");
    loadFirstFile();
    const sim::Ped& ped = world().player();
    const std::uint32_t pistol = nameHash("WEAPON_PISTOL");
    EXPECT_EQ(ped.currentWeapon, pistol);
    ASSERT_TRUE(ped.weapons.contains(pistol));
    const sim::WeaponState& state = ped.weapons.at(pistol);
    EXPECT_TRUE(state.components.contains(nameHash("COMPONENT_AT_PI_FLSH")));
    EXPECT_FALSE(state.components.contains(nameHash("COMPONENT_AT_AR_SUPP")));
    EXPECT_EQ(state.tint, 0);
    EXPECT_EQ(world().notifications, std::vector<std::string>{kMissing});
    expectNothingOutOfRange();

    saveFile("Armed again", 1);
    const std::string saved = lookText("Armed again");
    EXPECT_NE(saved.find("\r\nWeapon Tint: 0\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("AR_SUPP"), std::string::npos);
}

// Face values no editor allows are brought into range when the file is read, and the parents into the game's
// lists when they are put on: a whole look, quietly.
TEST_F(UnknownClothingScenario, face_values_past_their_ranges_are_clamped) {
    writeLook("Wild face", "Vestora look 1\r\n"
                           "Model: mp_f_freemode_01\r\n"
                           "Mother: 2147483647\r\n"
                           "Father: -9\r\n"
                           "Face Mix: 4000000000\r\n"
                           "Nose Width: -2147483648\r\n"
                           "Eye Colour: 77\r\n"
                           "Hair Colour: 64\r\n"
                           "Eyebrow: 3 99 400\r\n"
                           "Lipstick: -5 2 20\r\n");
    loadFirstFile();
    const sim::Ped& ped = world().player();
    EXPECT_EQ(ped.model, nameHash("mp_f_freemode_01"));
    EXPECT_EQ(ped.headBlend.shape[0], 45); // the last mother
    EXPECT_EQ(ped.headBlend.shape[1], 0);  // the first father
    EXPECT_EQ(ped.headBlend.shapeMix, 1.0f);
    EXPECT_EQ(ped.faceFeatures[0], -1.0f);
    EXPECT_EQ(ped.eyeColour, 31);
    EXPECT_EQ(ped.hairColour, 63);
    EXPECT_EQ(ped.overlays[2].value, 3);
    EXPECT_EQ(ped.overlays[2].opacity, 1.0f);
    EXPECT_EQ(ped.overlays[2].colour, 27);
    EXPECT_TRUE(world().notifications.empty());
    expectNothingOutOfRange();
}

} // namespace
