// The tattoo lists against the game's own overlay data, and the parts of the catalogue that need no game.
#include "catalog/tattoo_catalog.h"

#include "common/name_hash.h"
#include "world/data_tattoos.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using namespace vestora;

// Folds only ASCII A to Z, byte by byte, so overlay names compare without case; all other bytes
// pass through unchanged.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// One place the game lists an overlay: the name of its collection and the zone it belongs to.
struct GameOverlay {
    std::string collection;
    int zone;
};

// The game's overlays by lower-cased name: a name may sit in more than one collection.
const std::unordered_map<std::string, std::vector<GameOverlay>>& gameOverlays() {
    // Built on the first call and kept in a function-local static, so the game table is scanned
    // once for all tests.
    static const auto byName = [] {
        std::unordered_map<std::string, std::vector<GameOverlay>> map;
        for (std::size_t i = 0; i < sim::data::kTattooOverlayCount; ++i) {
            const auto& row = sim::data::kTattooOverlays[i];
            // map[] creates the entry for a new name, and push_back keeps every collection a
            // repeated name appears in.
            map[lower(row.overlay)].push_back({row.collection, row.zone});
        }
        return map;
    }();
    return byName;
}

TEST(tattoo_catalog_test, list_sizes_by_kind_and_zone) {
    // Zones 6 and 7 have no list; -1 and 5 stand for values outside on either side.
    struct Case {
        int kind;
        int sizes[8];
        int total;
    };
    const Case cases[] = {
        {0, {8, 1, 6, 4, 1, 1, 0, 0}, 21},        {1, {19, 6, 5, 5, 3, 2, 0, 0}, 40},
        {2, {17, 0, 6, 6, 2, 3, 0, 0}, 34},       {3, {86, 13, 33, 40, 17, 15, 0, 0}, 204},
        {4, {82, 13, 38, 43, 19, 14, 0, 0}, 209}, {5, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {-1, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    // For each kind the eight zone sizes are checked and summed, then zone -1 must be empty; kind
    // 0, for example, gives 8+1+6+4+1+1 = 21.
    for (const Case& c : cases) {
        int total = 0;
        for (int zone = 0; zone < 8; ++zone) {
            EXPECT_EQ(tattooCount(c.kind, zone), c.sizes[zone]) << "kind " << c.kind << " zone " << zone;
            total += tattooCount(c.kind, zone);
        }
        EXPECT_EQ(total, c.total) << "kind " << c.kind;
        EXPECT_EQ(tattooCount(c.kind, -1), 0);
    }
}

TEST(tattoo_catalog_test, every_name_is_a_game_overlay_of_the_lists_zone) {
    for (int kind = 0; kind < kTattooKinds; ++kind) {
        for (int zone = 0; zone < kTattooZones; ++zone) {
            // Walks every listed position; tattooName must give a name the game knows under the
            // same zone.
            for (int pos = 0; pos < tattooCount(kind, zone); ++pos) {
                const char* name = tattooName(kind, zone, pos);
                SCOPED_TRACE(testing::Message()
                             << "kind " << kind << " zone " << zone << " position " << pos << " " << name);
                const auto found = gameOverlays().find(lower(name));
                ASSERT_NE(found, gameOverlays().end());
                bool inZone = false;
                bool inOwnCollections = false;
                // A name passes once any of its game entries has this zone and any sits in an
                // allowed collection; the two may come from different entries.
                for (const GameOverlay& overlay : found->second) {
                    inZone = inZone || overlay.zone == zone;
                    // Kinds 0 to 2 are searched only in singleplayer_overlays; the other kinds
                    // pass if any collection from 1 up to kCollections - 1 holds the name.
                    if (kind <= 2) {
                        inOwnCollections = inOwnCollections || overlay.collection == "singleplayer_overlays";
                    } else {
                        // The freemode search only looks in collections 1..8.
                        for (int c = 1; c < kCollections; ++c)
                            inOwnCollections =
                                inOwnCollections || overlay.collection == tattooCollectionName(c);
                    }
                }
                EXPECT_TRUE(inZone);
                EXPECT_TRUE(inOwnCollections);
            }
        }
    }
}

TEST(tattoo_catalog_test, male_torso_keeps_both_copies_of_one_overlay) {
    // Positions 33 and 35 hold the same overlay, so the list keeps a duplicate rather than
    // dropping the second copy.
    EXPECT_STREQ(tattooName(4, 0, 33), "MP_Bea_M_Stom_000");
    EXPECT_STREQ(tattooName(4, 0, 35), "MP_Bea_M_Stom_000");
    EXPECT_EQ(nameHash(tattooName(4, 0, 33)), nameHash("MP_Bea_M_Stom_000"));
    EXPECT_EQ(nameHash(tattooName(4, 0, 35)), nameHash("MP_Bea_M_Stom_000"));
    EXPECT_STREQ(tattooName(4, 0, 34), "MP_Bea_M_Stom_001");
}

TEST(tattoo_catalog_test, positions_outside_a_list_give_nothing_without_asking_the_game) {
    // None of these reach a native: there is no game running in this test.
    struct Case {
        int kind, zone, position;
    };
    // Past the end (82 in a list of 82), negative, an empty list, a zone without a list, and kinds
    // or zones out of range.
    const Case cases[] = {
        {4, 0, 82}, {4, 0, -1}, {2, 1, 0}, {0, 6, 0}, {3, 7, 0}, {5, 0, 0}, {-1, 0, 0}, {0, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(tattooName(c.kind, c.zone, c.position), "")
            << c.kind << "/" << c.zone << "/" << c.position;
        // Out of range, the hash is 0 as well as the name being empty.
        EXPECT_EQ(tattooNameHash(c.kind, c.zone, c.position), 0u)
            << c.kind << "/" << c.zone << "/" << c.position;
    }
}

TEST(tattoo_catalog_test, collections) {
    // Collections 0..7 are the game's; "hairOverlay" is kept for old saves although the game has no such
    // collection.
    for (int c = 0; c < kCollections - 1; ++c) {
        bool known = false;
        for (std::size_t i = 0; i < sim::data::kTattooOverlayCount && !known; ++i)
            known = std::string_view(sim::data::kTattooOverlays[i].collection) == tattooCollectionName(c);
        EXPECT_TRUE(known) << tattooCollectionName(c);
    }
    // Index 8 is the name kept for old saves; 9 and -1 fall outside and give "" and hash 0.
    EXPECT_STREQ(tattooCollectionName(8), "hairOverlay");
    EXPECT_STREQ(tattooCollectionName(9), "");
    EXPECT_STREQ(tattooCollectionName(-1), "");
    EXPECT_EQ(tattooCollectionHash(9), 0u);
    EXPECT_EQ(tattooCollectionHash(-1), 0u);
}

TEST(tattoo_catalog_test, collection_of_a_protagonist_tattoo_needs_no_game) {
    // Protagonist kinds answer collection 0 from the list alone; a negative position or a kind
    // outside 0..4 gives -1, freemode kinds included.
    EXPECT_EQ(tattooCollectionOf(0, 0, 3), 0);
    EXPECT_EQ(tattooCollectionOf(2, 5, 2), 0);
    EXPECT_EQ(tattooCollectionOf(1, 0, -1), -1);
    EXPECT_EQ(tattooCollectionOf(3, 0, -1), -1);
    EXPECT_EQ(tattooCollectionOf(5, 0, 0), -1);
    EXPECT_EQ(tattooCollectionOf(-1, 0, 0), -1);
}

// Which zone each listed slot holds is checked against the game's zones in tattoo_apply_test.
TEST(tattoo_catalog_test, the_last_slot_is_the_hair_and_others_have_no_zone) {
    // Only the last slot has a fixed zone here, 7 for the hair; -1 and 16 are outside and give -1.
    EXPECT_EQ(tattooSlotZone(kTattooSlots - 1), 7);
    EXPECT_EQ(tattooSlotZone(-1), -1);
    EXPECT_EQ(tattooSlotZone(16), -1);
}

} // namespace
