// Add-on peds through the menu: the player's list file, its pages after the catalogue, picks the game
// refuses, looks saved and loaded, and files written carelessly or at great length.
#include "common/name_hash.h"
#include "host/natives.h"
#include "look/addon_peds.h"
#include "sim_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vestora {
namespace {

using test::Key;

constexpr std::uint64_t kRequestModel = 0x963D27A58DF860AC;
constexpr std::uint64_t kIsModelInCdImage = 0x35B9E0803292B641;
constexpr std::uint64_t kIsModelAPed = 0x75816577FEA6DAD5;
constexpr std::uint64_t kIsPedHuman = 0xB980061DA992779D;

const std::string kDefaultFile = [] {
    std::string text = "Vestora.ini v2.1\r\nHotkey: 119\r\n";
    for (int i = 0; i < 25; ++i) text += "\r\n";
    return text;
}();

const std::string kPlayersFile = "# my add-ons\r\n"
                                 "vt_ranger_m_01 Park Ranger\r\n"
                                 "\r\n"
                                 "   vt_wolf_01   Grey Wolf  \r\n"
                                 "vt_ranger_f_01\r\n";

// A saved look of the model in the form every model outside the catalogue is saved in.
std::string outsideEntry(const std::string& name, std::uint32_t model) {
    std::string entry = "<" + name + ">" + std::to_string(model) + " ";
    for (int i = 0; i < 24; ++i) entry += "0 ";
    for (int i = 0; i < 8; ++i) entry += "-1 ";
    return entry + std::to_string(nameHash("WEAPON_UNARMED")) + " 0 0 ";
}

std::vector<std::string> splitValues(const std::string& line) {
    std::vector<std::string> values;
    std::size_t start = line.find('>') + 1;
    for (std::size_t blank; (blank = line.find(' ', start)) != std::string::npos; start = blank + 1)
        values.push_back(line.substr(start, blank - start));
    return values;
}

class AddonPedsScenario : public test::GameTest {
  protected:
    void SetUp() override {
        start();
        game->world.installAddonModels();
    }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
    void writeAddonFile(const std::string& bytes) const {
        std::ofstream(game->dataDirectory() / kAddonFileName, std::ios::binary) << bytes;
    }
    // Opens the menu on the skin list's last page.
    void openLastPage() {
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Select, Key::Left});
    }
    void pick() { press(Key::Select, 15); } // streaming the model takes a few frames
    std::uint64_t calls(std::uint64_t native) const {
        const auto it = game->world.callCounts.find(native);
        return it == game->world.callCounts.end() ? 0 : it->second;
    }
    // The category list drawn beside the skin's categories, top to bottom.
    std::vector<std::string> categories() const {
        std::vector<std::string> labels;
        for (const sim::TextDraw& t : frame().texts)
            if (std::fabs(t.x - (1280.0f * 0.5f - 112 + 3) / 1280) < 1e-6f) labels.push_back(t.text);
        return labels;
    }
    std::string selectedCategory() const {
        for (const sim::TextDraw& t : frame().texts)
            if (std::fabs(t.x - (1280.0f * 0.5f - 112 + 3) / 1280) < 1e-6f &&
                t.colour == kHighlightColours.text)
                return t.text;
        return "";
    }
    // Long enough for any model wait to give up.
    void waitOutStreaming() { game->step(400); }
    void armPlayer() {
        sim::Ped& ped = game->world.player();
        game->world.giveWeapon(ped, hash("WEAPON_PISTOL"), 40);
        game->world.giveWeapon(ped, hash("WEAPON_GRENADE"), 6);
        ped.currentWeapon = hash("WEAPON_PISTOL");
    }
};

TEST_F(AddonPedsScenario, without_a_file_the_list_and_the_files_are_as_they_were) {
    openLastPage();
    EXPECT_TRUE(drawn("Page 37 of 37"));
    EXPECT_TRUE(drawn("< Chop >"));
    press(Key::Right);
    EXPECT_TRUE(drawn("Page 1 of 37"));
    press(Key::Left);
    press(Key::Left);
    EXPECT_TRUE(drawn("Page 36 of 37"));
    press(Key::Select, 15);
    press(Key::Back);
    press(Key::Back);
    press(Key::Back); // closed
    EXPECT_EQ(calls(kIsModelAPed), 0u);
    EXPECT_EQ(game->readDataFile(), kDefaultFile);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(game->dataDirectory()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"Vestora.ini"});
}

TEST_F(AddonPedsScenario, addon_pages_follow_the_catalogue_in_file_order_and_pick_like_any_model) {
    writeAddonFile(kPlayersFile);
    armPlayer();
    openLastPage();
    EXPECT_TRUE(drawn("Page 38 of 38"));
    EXPECT_TRUE(drawn("< Park Ranger >"));
    EXPECT_TRUE(drawn("Grey Wolf"));
    EXPECT_TRUE(drawn("vt_ranger_f_01")); // no name given: the model name is shown
    const sim::TextDraw* first = game->frame().findText("< Park Ranger >");
    const sim::TextDraw* third = game->frame().findText("vt_ranger_f_01");
    ASSERT_TRUE(first && third);
    EXPECT_NEAR(third->y - first->y, 44.0f / 720.0f, 1e-4f); // lines in file order, two apart
    press(Key::Up);
    EXPECT_TRUE(drawn("< vt_ranger_f_01 >")); // three lines on the page: Up wraps to the last
    press(Key::Down);
    EXPECT_TRUE(drawn("< Park Ranger >"));
    press(Key::Left);
    EXPECT_TRUE(drawn("Page 37 of 38"));
    press(Key::Right);
    press(Key::Right);
    EXPECT_TRUE(drawn("Page 1 of 38"));
    press(Key::Left);

    // A human add-on: the weapons come along, it gets the categories of a human outside the catalogue, and
    // the main bar shows its name.
    pick();
    EXPECT_EQ(game->world.player().model, hash("vt_ranger_m_01"));
    EXPECT_EQ(game->world.player().weapons.size(), 2u);
    EXPECT_EQ(game->world.player().currentWeapon, hash("WEAPON_PISTOL"));
    for (const char* label : {"Park Ranger", "Face", "Hair", "Clothing", "Weapon"})
        EXPECT_TRUE(drawn(label)) << label;
    EXPECT_TRUE(game->world.notifications.empty());

    // An animal add-on: the weapons wait, and it lists the categories of the catalogue's animals.
    test::pressKeys(*game, {Key::Back, Key::Down});
    pick();
    EXPECT_EQ(game->world.player().model, hash("vt_wolf_01"));
    EXPECT_TRUE(game->world.player().weapons.empty());
    EXPECT_TRUE(drawn("Grey Wolf"));
    EXPECT_EQ(categories(), (std::vector<std::string>{"Face", "Hair", "Clothing"}));

    // The menu opened again on the add-on names it; death switches back to the protagonist, armed.
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
    ASSERT_TRUE(game->world.playerControl);
    openMenu();
    EXPECT_TRUE(drawn("Grey Wolf"));
    press(Key::Back);
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 30);
    EXPECT_EQ(game->world.player().model, hash("player_zero"));
    EXPECT_EQ(game->world.player().weapons.size(), 2u);
}

// What an add-on ped is, the game says: an animal lists the categories of the catalogue's animals whenever it
// is picked, a human add-on those of every human outside the catalogue.
TEST_F(AddonPedsScenario, an_addon_animal_has_the_categories_of_the_catalogues_animals) {
    writeAddonFile(kPlayersFile);
    openLastPage();
    press(Key::Left); // page 37: the catalogue's animals
    pick();
    const std::vector<std::string> animal = categories();
    ASSERT_EQ(animal, (std::vector<std::string>{"Face", "Hair", "Clothing"}));

    test::pressKeys(*game, {Key::Back, Key::Right, Key::Down}); // page 38: Grey Wolf
    const std::uint64_t asked = calls(kIsPedHuman);
    pick();
    ASSERT_EQ(game->world.player().model, hash("vt_wolf_01"));
    const int changes = game->world.modelChanges;
    EXPECT_GT(calls(kIsPedHuman), asked);
    EXPECT_EQ(categories(), animal);
    EXPECT_EQ(selectedCategory(), "Face");
    press(Key::Up);
    EXPECT_EQ(selectedCategory(), "Clothing") << "Up from the first category lands on the last";
    press(Key::Down);
    EXPECT_EQ(selectedCategory(), "Face");

    // Picked again while wearing it, in this opening and in the next.
    press(Key::Back);
    pick();
    EXPECT_EQ(categories(), animal);
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
    ASSERT_TRUE(game->world.playerControl);
    openLastPage();
    press(Key::Down);
    pick();
    EXPECT_EQ(game->world.modelChanges, changes) << "the picks of the wolf it wore load nothing";
    EXPECT_EQ(categories(), animal);

    // A human add-on keeps the Weapon category.
    test::pressKeys(*game, {Key::Back, Key::Up});
    pick();
    ASSERT_EQ(game->world.player().model, hash("vt_ranger_m_01"));
    EXPECT_EQ(categories(), (std::vector<std::string>{"Face", "Hair", "Clothing", "Weapon"}));
}

TEST_F(AddonPedsScenario, an_addon_the_game_refuses_changes_nothing) {
    writeAddonFile("vt_statue_01 Statue\nvt_ghost_m_01 Ghost\nvt_never_installed Missing\n");
    armPlayer();
    openLastPage();
    const std::uint32_t model = game->world.player().model;
    const int changes = game->world.modelChanges;
    const std::uint64_t requests = calls(kRequestModel);
    for (int line = 0; line < 3; ++line) {
        const std::uint64_t asked = calls(kIsModelInCdImage);
        const std::uint64_t askedPed = calls(kIsModelAPed);
        pick();
        EXPECT_EQ(calls(kIsModelInCdImage), asked + 1) << line;
        EXPECT_EQ(calls(kIsModelAPed), askedPed + 1) << line;
        EXPECT_EQ(game->world.notifications.size(), static_cast<std::size_t>(line + 1));
        EXPECT_EQ(game->world.notifications.back(), "Model not found.");
        EXPECT_TRUE(drawn("Page 38 of 38")) << line; // still in the list
        press(Key::Down);
    }
    EXPECT_EQ(game->world.player().model, model);
    EXPECT_EQ(game->world.player().weapons.size(), 2u);
    EXPECT_EQ(game->world.modelChanges, changes);
    EXPECT_EQ(calls(kRequestModel), requests);
    EXPECT_TRUE(drawn("Michael")); // the main bar's label
}

TEST_F(AddonPedsScenario, an_addon_that_never_loads_gives_up_and_leaves_the_menu_working) {
    writeAddonFile("vt_broken_m_01 Broken\n");
    armPlayer();
    openLastPage();
    const std::uint32_t broken = hash("vt_broken_m_01");
    const std::uint32_t before = game->world.clock;
    pick();
    waitOutStreaming();
    EXPECT_EQ(game->world.notifications, std::vector<std::string>{"Model not found."});
    EXPECT_GE(game->world.clock - before, 5000u);
    EXPECT_EQ(game->world.player().model, hash("player_zero"));
    EXPECT_EQ(game->world.player().weapons.size(), 2u); // handed back to the unchanged ped
    EXPECT_EQ(game->world.player().currentWeapon, hash("WEAPON_PISTOL"));
    EXPECT_EQ(game->world.modelRequests.count(broken), 0u); // released
    EXPECT_TRUE(drawn("Page 38 of 38"));                    // still in the list, and it still works
    press(Key::Back);
    EXPECT_TRUE(drawn("Michael")); // the record and the label as they were
    test::pressKeys(*game, {Key::Back});
    EXPECT_TRUE(game->world.playerControl);
    EXPECT_FALSE(drawn("Vestora v2.1"));

    // The switch back after death still names the protagonist the player was before the pick.
    openLastPage();
    press(Key::Left);
    pick(); // the first animal of page 37
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 30);
    EXPECT_EQ(game->world.player().model, hash("player_zero"));
}

TEST_F(AddonPedsScenario, a_look_the_game_cannot_wear_does_not_load) {
    struct Case {
        const char* what;
        std::uint32_t model;
    };
    const Case cases[] = {
        {"an add-on that never loads", nameHash("vt_broken_m_01")},
        {"a prop", nameHash("vt_statue_01")},
        {"an add-on since uninstalled", nameHash("vt_uninstalled_m_01")},
        {"data missing from the image", nameHash("vt_ghost_m_01")},
        {"model 1", 1},
        {"model 12345", 12345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        game->world.installAddonModels();
        std::string file = "Vestora.ini v2.1\r\nHotkey: 119\r\n" + outsideEntry("Look", c.model) + "\r\n";
        for (int i = 1; i < 25; ++i) file += "\r\n";
        game->writeDataFile(file);
        armPlayer();
        const int changes = game->world.modelChanges;
        openMenu();
        test::pressKeys(*game, {Key::Right, Key::Right, Key::Right, Key::Select}); // the "Load" grid
        const std::uint64_t askedImage = calls(kIsModelInCdImage);
        const std::uint64_t askedPed = calls(kIsModelAPed);
        press(Key::Select);
        waitOutStreaming();
        // Both questions a pick asks, whatever the first answer.
        EXPECT_GE(calls(kIsModelInCdImage), askedImage + 1);
        EXPECT_EQ(calls(kIsModelAPed), askedPed + 1);
        EXPECT_EQ(game->world.notifications, (std::vector<std::string>{"Model not found.", "Load failed"}));
        EXPECT_EQ(game->world.player().model, hash("player_zero"));
        EXPECT_EQ(game->world.modelChanges, changes);
        EXPECT_EQ(game->world.player().weapons.size(), 2u);
        EXPECT_EQ(game->world.player().currentWeapon, hash("WEAPON_PISTOL"));
        press(Key::Back);
        EXPECT_TRUE(drawn("Michael")); // the main bar names the ped, not the slot's model
        press(Key::Back);
        EXPECT_TRUE(game->world.playerControl);
    }
}

// The simulated game's streaming: a model whose files never finish loading is never loaded, and a model that
// is not a ped set on the player is a fault, as the game does not survive it.
TEST(SimulatedStreaming, a_broken_model_never_loads_and_a_prop_on_the_player_is_a_fault) {
    sim::GameOptions options;
    sim::Game game(std::move(options));
    game.world.installAddonModels();
    std::vector<std::string> errors;
    game.world.onError = [&](const std::string& message) { errors.push_back(message); };
    const std::uint32_t broken = nameHash("vt_broken_m_01");
    const std::uint32_t statue = nameHash("vt_statue_01");
    EXPECT_TRUE(STREAMING::IS_MODEL_IN_CDIMAGE(broken));
    EXPECT_TRUE(STREAMING::IS_MODEL_A_PED(broken));
    STREAMING::REQUEST_MODEL(broken);
    STREAMING::REQUEST_MODEL(statue);
    game.step(1000);
    EXPECT_FALSE(STREAMING::HAS_MODEL_LOADED(broken));
    EXPECT_TRUE(STREAMING::HAS_MODEL_LOADED(statue));
    EXPECT_TRUE(errors.empty());
    PLAYER::SET_PLAYER_MODEL(PLAYER::PLAYER_ID(), statue);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not a ped"), std::string::npos);
    EXPECT_EQ(game.world.player().model, nameHash("player_zero"));
}

// A protagonist listed as an add-on is that protagonist: his categories, and no switch back after a death.
TEST_F(AddonPedsScenario, a_catalogue_model_in_the_list_is_picked_as_its_catalogue_row) {
    writeAddonFile("player_one Franklin Again\n");
    openLastPage();
    pick();
    ASSERT_EQ(game->world.player().model, hash("player_one"));
    EXPECT_TRUE(drawn("Tattoos"));
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
    ASSERT_TRUE(game->world.playerControl);
    game->world.killPlayer();
    game->step(game->world.respawnFrames + 30);
    EXPECT_EQ(game->world.player().model, hash("player_one"));
    EXPECT_TRUE(game->world.notifications.empty());
}

TEST_F(AddonPedsScenario, an_addon_look_is_saved_in_the_outside_catalogue_form_and_loaded_back) {
    writeAddonFile(kPlayersFile);
    openLastPage();
    pick(); // Park Ranger
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
    sim::Ped& ranger = game->world.player();
    ASSERT_EQ(ranger.model, hash("vt_ranger_m_01"));
    for (int c : {3, 4, 11}) ranger.drawable[c] = game->world.drawableCount(ranger.model, c) - 1;
    const std::array<int, 12> clothing = ranger.drawable;

    openMenu();
    EXPECT_TRUE(drawn("Park Ranger")); // the main bar names the add-on at an opening too
    test::pressKeys(*game, {Key::Right, Key::Right, Key::Select});
    game->world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, "Ranger"});
    press(Key::Select, 10); // slot 0
    std::string line = game->readDataFile();
    line = line.substr(kDefaultFile.find("Hotkey") + 13);
    line = line.substr(0, line.find('\r'));
    ASSERT_EQ(line.rfind("<Ranger>" + std::to_string(nameHash("vt_ranger_m_01")) + " ", 0), 0u) << line;
    EXPECT_EQ(splitValues(line).size(), 36u); // as any model outside the catalogue: every version reads it

    // Another model, then the saved look back from the grid.
    test::pressKeys(*game, {Key::Left, Key::Select});
    pick(); // Michael, the first line of page 1
    ASSERT_EQ(game->world.player().model, hash("player_zero"));
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Right, Key::Right, Key::Select});
    EXPECT_TRUE(drawn("Ranger"));
    press(Key::Select, 15);
    EXPECT_EQ(game->world.player().model, hash("vt_ranger_m_01"));
    EXPECT_EQ(game->world.player().drawable, clothing);
    EXPECT_TRUE(drawn("Park Ranger"));
    EXPECT_TRUE(game->world.notifications.empty());
}

TEST_F(AddonPedsScenario, a_careless_or_long_file_is_read_safely_and_stops_at_2000_entries) {
    std::string text = "\xEF\xBB\xBF# comment\n\n\t\n#vt_statue_01 a commented entry\n";
    text += "vt_ranger_m_01 " + std::string(5000, 'R') + "\n";                    // an overlong name to show
    text += "vt_wolf_01\t Wolf of the " + std::string(70000, 'x') + " hills\r\n"; // longer than a chunk
    for (int i = 2; i < 2000; ++i) text += "vt_ranger_f_01 Ranger " + std::to_string(i + 1) + "\r\n";
    text += "vt_wolf_01 Entry 2001\r\n";
    writeAddonFile(text);

    openLastPage();
    EXPECT_TRUE(drawn("Page 137 of 137")); // 37 and 100 pages of add-ons
    EXPECT_TRUE(drawn("< Ranger 1981 >"));
    EXPECT_TRUE(drawn("Ranger 2000"));
    EXPECT_FALSE(drawn("Entry 2001"));
    // The first add-on page: the overlong names are cut to the label's room, the model still found.
    for (int i = 0; i < 38; ++i) press(Key::Right);
    EXPECT_TRUE(drawn("Page 38 of 137"));
    EXPECT_TRUE(drawn("< " + std::string(kAddonLabelSize - 1, 'R') + " >"));
    EXPECT_TRUE(drawn("Wolf of the " + std::string(kAddonLabelSize - 1 - 12, 'x')));
    press(Key::Down);
    pick();
    EXPECT_EQ(game->world.player().model, hash("vt_wolf_01"));
    EXPECT_TRUE(game->world.notifications.empty());

    // Edited while the game runs: the next opening reads it again.
    test::pressKeys(*game, {Key::Back, Key::Back, Key::Back});
    writeAddonFile("vt_ranger_f_01 Ranger\n");
    openLastPage();
    EXPECT_TRUE(drawn("Page 38 of 38"));
    EXPECT_TRUE(drawn("< Ranger >"));
    EXPECT_FALSE(drawn("Wolf of the " + std::string(kAddonLabelSize - 1 - 12, 'x'))); // no longer named
}

} // namespace
} // namespace vestora
