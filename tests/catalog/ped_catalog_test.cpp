/*
 * Checks the ped catalogue's lookups against the simulator's model table and the editor's weapon
 * list. catalogIndex turns a name hash into a catalogue row, or -1 when there is none. Weapon
 * names use the same lookup, so a weapon's hash gives its position in kWeaponList. pedModelName
 * and pedDisplayName return text for any int, empty outside the table, and pedKind falls back to
 * Human there. gameModels turns sim::data::kPedModels into a hash-to-human map for the row walk.
 * Each walk skips rows whose model name is empty, and a lookup must never return one of them.
 */
#include "catalog/ped_catalog.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <unordered_map>

#include "catalog/weapon_list.h"
#include "common/name_hash.h"
#include "world/game_data.h"

namespace vestora {
namespace {

// The lookup is usable in constant expressions.
static_assert(catalogIndex(nameHash("player_one")) == 1);
// The raw hash works as well as nameHash of the name, so the catalogue is keyed by the game's
// hashes themselves.
static_assert(catalogIndex(0xA2719263u) == 0); // WEAPON_UNARMED, hash as the game reports it

// The game's own model list, by hash: whether the model is human.
std::unordered_map<std::uint32_t, bool> gameModels() {
    std::unordered_map<std::uint32_t, bool> models;
    // emplace keeps the first entry if two models share a hash, so a later duplicate cannot flip
    // the human flag.
    for (std::size_t i = 0; i < sim::data::kPedModelCount; ++i) {
        models.emplace(sim::data::kPedModels[i].hash, sim::data::kPedModels[i].human);
    }
    return models;
}

bool isEmptyRow(int row) {
    // Indexing [0] relies on pedModelName returning "" rather than null for any row, as
    // names_of_rows requires.
    return pedModelName(row)[0] == '\0';
}

TEST(ped_catalog_test, name_hash_matches_the_games_model_hashes) {
    // Pinning the count makes a changed simulator table fail here first, before the per-model hash
    // checks.
    ASSERT_EQ(sim::data::kPedModelCount, 1109u);
    for (std::size_t i = 0; i < sim::data::kPedModelCount; ++i) {
        const sim::data::PedModel& model = sim::data::kPedModels[i];
        EXPECT_EQ(nameHash(model.name), model.hash) << model.name;
    }
}

TEST(ped_catalog_test, lookup_of_known_names) {
    struct Case {
        const char* name;
        int expected;
    };
    const Case cases[] = {
        {"player_one", 1},
        {"PLAYER_ONE", 1},
        {"a_c_rat", 718},
        {"a_c_shepherd", 725},
        {"u_m_y_zombie_01", 680},
        {"WEAPON_UNARMED", 0},
        {"WEAPON_BRIEFCASE_02", 61},
        {"a_c_boar_02", -1},      // a game model that is not in the catalogue
        {"WEAPON_RAYPISTOL", -1}, // a game weapon that is not in the list
        {"", -1},
    };
    // PLAYER_ONE and player_one both reaching row 1 requires nameHash to ignore letter case.
    for (const Case& c : cases) EXPECT_EQ(catalogIndex(nameHash(c.name)), c.expected) << c.name;
    // Bare hashes with no row must give -1 too, not the index of an empty row.
    EXPECT_EQ(catalogIndex(0), -1);
    EXPECT_EQ(catalogIndex(0xFFFFFFFFu), -1);
}

TEST(ped_catalog_test, names_of_rows) {
    struct Case {
        int row;
        const char* model;
        const char* display;
    };
    const Case cases[] = {
        {1, "player_one", "Franklin"},
        {3, "mp_f_freemode_01", "Freemode Female"},
        {680, "u_m_y_zombie_01", "Zombie"},
        {718, "a_c_rat", "Rat"},
        {725, "a_c_shepherd", "German Shepherd"},
        // Outside the table or empty: empty text, never null.
        {-1, "", ""},
        {740, "", ""},
        {5, "", ""},
        {681, "", ""},
        {INT_MIN, "", ""},
        {INT_MAX, "", ""},
    };
    for (const Case& c : cases) {
        ASSERT_NE(pedModelName(c.row), nullptr) << c.row;
        ASSERT_NE(pedDisplayName(c.row), nullptr) << c.row;
        EXPECT_STREQ(pedModelName(c.row), c.model) << c.row;
        EXPECT_STREQ(pedDisplayName(c.row), c.display) << c.row;
    }
}

TEST(ped_catalog_test, kind_of_rows) {
    struct Case {
        int row;
        PedKind kind;
    };
    const Case cases[] = {
        {-1, PedKind::Human},         {0, PedKind::Protagonist},  {2, PedKind::Protagonist},
        {3, PedKind::FreemodeFemale}, {4, PedKind::FreemodeMale}, {5, PedKind::Human},
        {699, PedKind::Human},        {700, PedKind::Animal},     {725, PedKind::Animal},
        {726, PedKind::Human},        {INT_MIN, PedKind::Human},
    };
    // From the cases: rows 0 and 2 are Protagonist, 3 and 4 the freemode pair, 700 and 725 Animal,
    // and 699, 726 and rows outside the table Human.
    for (const Case& c : cases) EXPECT_EQ(pedKind(c.row), c.kind) << c.row;
}

TEST(ped_catalog_test, every_model_is_a_game_model_of_the_right_kind) {
    const auto models = gameModels();
    const std::uint32_t chimp = nameHash("a_c_chimp");
    const std::uint32_t rhesus = nameHash("a_c_rhesus");
    int modelRows = 0;
    for (int row = 0; row < kPedRows; ++row) {
        if (isEmptyRow(row)) {
            EXPECT_STREQ(pedDisplayName(row), "") << row;
            continue;
        }
        ++modelRows;
        const std::uint32_t hash = nameHash(pedModelName(row));
        const auto found = models.find(hash);
        ASSERT_NE(found, models.end()) << "row " << row << " names an unknown model " << pedModelName(row);
        if (pedKind(row) == PedKind::Animal) {
            // The game treats the two apes as humans.
            if (hash != chimp && hash != rhesus) {
                EXPECT_FALSE(found->second) << pedModelName(row);
            }
        } else {
            EXPECT_TRUE(found->second) << pedModelName(row);
        }
        // Every named row needs a display name of at least one byte, capped at 60 bytes.
        EXPECT_GT(std::strlen(pedDisplayName(row)), 0u) << row;
        EXPECT_LE(std::strlen(pedDisplayName(row)), 60u) << row;
        // Each named row must be where its own hash leads, so no two rows name the same model.
        EXPECT_EQ(catalogIndex(hash), row) << pedModelName(row);
    }
    // 692 of the kPedRows rows name a model; the rest are gaps.
    EXPECT_EQ(modelRows, 692);
}

TEST(ped_catalog_test, lookup_never_yields_an_empty_or_foreign_row) {
    // Every model the game has either misses the catalogue or finds the row that names it.
    for (std::size_t i = 0; i < sim::data::kPedModelCount; ++i) {
        const sim::data::PedModel& model = sim::data::kPedModels[i];
        // A miss is allowed; a hit must fall inside the table, on a non-empty row named by the
        // same hash.
        const int row = catalogIndex(model.hash);
        if (row == -1) continue;
        ASSERT_GE(row, 0) << model.name;
        ASSERT_LT(row, kPedRows) << model.name;
        EXPECT_FALSE(isEmptyRow(row)) << model.name;
        EXPECT_EQ(nameHash(pedModelName(row)), model.hash) << model.name;
    }
    // Weapon hashes go through the same lookup and give their kWeaponList position.
    for (int w = 0; w < kWeaponCount; ++w) {
        EXPECT_EQ(catalogIndex(nameHash(kWeaponList[w].name)), w) << kWeaponList[w].name;
    }
}

} // namespace
} // namespace vestora
