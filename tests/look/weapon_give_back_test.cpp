// Weapons given back by their hash end up exactly as they left: no component more, none fewer.
#include "look/weapon_apply.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vestora {
namespace {

class WeaponGiveBackTest : public test::WorldTest {
  protected:
    void SetUp() override { startWorld("player_zero"); }
    sim::Ped& player() { return game->world.player(); }
    std::uint32_t hash(const char* name) const { return game->world.modelHash(name); }
};

// The ped the weapons go back to may already carry one of them with other components (it never left, or was
// picked up again meanwhile): what was not fitted when it left comes off, what was comes on.
TEST_F(WeaponGiveBackTest, ComponentsFittedMeanwhileComeOffAndMissingOnesComeOn) {
    struct Case {
        const char* name;
        std::set<std::string> left;     // fitted when the weapon left
        std::set<std::string> onPedNow; // fitted on the ped's own copy when it comes back
    };
    const Case cases[] = {
        {"a flashlight fitted meanwhile comes off",
         {"COMPONENT_PISTOL_CLIP_01"},
         {"COMPONENT_PISTOL_CLIP_01", "COMPONENT_AT_PI_FLSH"}},
        {"a suppressor missing now comes on, the flashlight off",
         {"COMPONENT_PISTOL_CLIP_01", "COMPONENT_AT_PI_SUPP_02"},
         {"COMPONENT_PISTOL_CLIP_01", "COMPONENT_AT_PI_FLSH"}},
        {"everything fitted meanwhile comes off", {}, {"COMPONENT_AT_PI_FLSH", "COMPONENT_AT_PI_SUPP_02"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWorld("player_zero");
        game->world.weaponObjectDelayFrames = 1000; // no object: every weapon travels by its hash
        const std::uint32_t pistol = hash("WEAPON_PISTOL");
        game->world.giveWeapon(player(), pistol, 30);
        std::set<std::uint32_t> left;
        for (const std::string& name : c.left) left.insert(hash(name.c_str()));
        player().weapons.at(pistol).components = left;
        CarriedWeaponList listA;
        CarriedWeaponList listB;
        captureLoadout(game->world.playerPed, listA, listB, nullptr);
        ASSERT_TRUE(listB.holds(pistol));

        game->world.giveWeapon(player(), pistol, 30);
        std::set<std::uint32_t> now;
        for (const std::string& name : c.onPedNow) now.insert(hash(name.c_str()));
        player().weapons.at(pistol).components = now;
        restoreLoadout(game->world.playerPed, listA, listB, kUnarmedHash);
        ASSERT_EQ(player().weapons.count(pistol), 1u);
        EXPECT_EQ(player().weapons.at(pistol).components, left);
    }
}

} // namespace
} // namespace vestora
