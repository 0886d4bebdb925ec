// Tattoo hashes, the collection search and putting the record's tattoos on the ped, in the simulated game.
#include "catalog/tattoo_catalog.h"
#include "common/name_hash.h"
#include "look/tattoo_apply.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vestora {
namespace {

constexpr std::uint64_t kGetHashKey = 0xD24D37CC275948CC;
constexpr std::uint64_t kTattooZone = 0x9FD452BFBE7A7A8B;
constexpr std::uint64_t kPlayerPedId = 0xD80958FC74E988A6;
constexpr std::uint64_t kClearDecorations = 0x0E5173C163976E38;
constexpr std::uint64_t kAddDecoration = 0x5F5D1665E352A839;

using Decoration = std::pair<std::uint32_t, std::uint32_t>; // collection, overlay

class TattooApplyTest : public test::WorldTest {
  protected:
    void SetUp() override { start("mp_m_freemode_01"); }
    void start(const std::string& model) {
        startWorld(model);
        game->world.frame.calls.clear();
    }
    sim::Ped& player() { return game->world.player(); }
    std::vector<std::uint64_t> calledHashes() const {
        std::vector<std::uint64_t> hashes;
        for (const sim::NativeCall& call : game->world.frame.calls) hashes.push_back(call.hash);
        return hashes;
    }
    void emptyRecord() {
        for (TattooSlot& slot : record.tattoos) slot = {-1, -1};
    }

    Appearance record;
};

TEST_F(TattooApplyTest, NameAndCollectionHashesAreTheGames) {
    for (int kind = 0; kind < kTattooKinds; ++kind) {
        for (int zone = 0; zone < kTattooZones; ++zone) {
            for (int pos = 0; pos < tattooCount(kind, zone); ++pos)
                ASSERT_EQ(tattooNameHash(kind, zone, pos), nameHash(tattooName(kind, zone, pos)));
        }
    }
    EXPECT_EQ(tattooNameHash(4, 0, 33), nameHash("MP_Bea_M_Stom_000"));
    EXPECT_EQ(tattooNameHash(4, 0, 35), nameHash("MP_Bea_M_Stom_000"));
    EXPECT_EQ(tattooCollectionHash(0), nameHash("singleplayer_overlays"));
    EXPECT_EQ(tattooCollectionHash(5), nameHash("mpHipster_overlays"));
    EXPECT_EQ(tattooCollectionHash(8), nameHash("hairOverlay"));
}

// A look wearing every slot puts on, as the game sees it, eight tattoos on the torso, one on the face and
// neck, two on each arm and one on each leg, slot by slot in that order.
TEST_F(TattooApplyTest, EverySlotPutsItsTattooOnTheZoneTheGameKnowsItBy) {
    start("player_zero");
    emptyRecord();
    for (int slot = 0; slot < kTattooSlots - 1; ++slot)
        record.tattoos[static_cast<std::size_t>(slot)] = {0, 0};
    applyTattoos(record, 0);
    std::vector<int> zones;
    for (const Decoration& d : player().decorations) zones.push_back(game->world.zoneOf(d.first, d.second));
    EXPECT_EQ(zones, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 3, 3, 4, 5}));
    for (int slot = 0; slot < kTattooSlots - 1; ++slot)
        EXPECT_EQ(tattooSlotZone(slot), zones.at(slot)) << slot;
}

TEST_F(TattooApplyTest, EveryFreemodeTattooIsFoundInACollectionOfItsZone) {
    for (int kind = 3; kind < kTattooKinds; ++kind) {
        for (int zone = 0; zone < kTattooZones; ++zone) {
            for (int pos = 0; pos < tattooCount(kind, zone); ++pos) {
                SCOPED_TRACE(tattooName(kind, zone, pos));
                const int collection = tattooCollectionOf(kind, zone, pos);
                ASSERT_GE(collection, 1);
                ASSERT_LE(collection, 8);
                EXPECT_EQ(
                    game->world.zoneOf(tattooCollectionHash(collection), tattooNameHash(kind, zone, pos)),
                    zone);
            }
        }
    }
    // Searches one collection after the other, in order, until the game knows the overlay.
    game->world.frame.calls.clear();
    EXPECT_EQ(tattooCollectionOf(4, 0, 33), 2); // MP_Bea_M_Stom_000, mpBeach_overlays
    const auto& calls = game->world.frame.calls;
    std::vector<std::uint32_t> asked;
    for (const sim::NativeCall& call : calls) {
        if (call.hash == kTattooZone) asked.push_back(static_cast<std::uint32_t>(call.args[0]));
    }
    EXPECT_EQ(asked,
              (std::vector<std::uint32_t>{nameHash("multiplayer_overlays"), nameHash("mpBeach_overlays")}));
}

TEST_F(TattooApplyTest, ProtagonistCollectionAndUnknownOverlays) {
    start("player_one");
    EXPECT_EQ(tattooCollectionOf(1, 0, 18), 0);
    EXPECT_TRUE(calledHashes().empty()); // no game asked for a protagonist
    // A zone without a list gives overlay hash 0, which no collection holds.
    EXPECT_EQ(tattooCollectionOf(3, 7, 0), -1);
    EXPECT_EQ(tattooCollectionOf(4, 0, 82), -1);
}

TEST_F(TattooApplyTest, ClearsThenAddsFilledSlotsInSlotOrder) {
    player().decorations = {{1, 2}, {3, 4}};
    emptyRecord();
    record.tattoos[13] = {0, 1};  // left leg, FM_Tat_Award_M_009
    record.tattoos[0] = {35, 2};  // torso, the second MP_Bea_M_Stom_000
    record.tattoos[8] = {12, 5};  // face, FM_Hip_M_Tat_021
    record.tattoos[15] = {0, 8};  // hair: no list, so no pair the game knows: skipped
    record.tattoos[1] = {3, -1};  // no collection: skipped
    record.tattoos[2] = {-1, 2};  // no overlay: skipped
    record.tattoos[3] = {82, 2};  // past the torso list (a damaged save): skipped
    record.tattoos[14] = {14, 1}; // past the right-leg list: skipped

    applyTattoos(record, 4);

    const std::vector<Decoration> expected = {
        {nameHash("mpBeach_overlays"), nameHash("MP_Bea_M_Stom_000")},
        {nameHash("mpHipster_overlays"), nameHash("FM_Hip_M_Tat_021")},
        {nameHash("multiplayer_overlays"), nameHash("FM_Tat_Award_M_009")},
    };
    EXPECT_EQ(player().decorations, expected);
    EXPECT_TRUE(game->world.valuesOutOfRange.empty());
    // The slots left off are emptied: the record holds what the ped wears.
    for (int slot : {15, 3, 14})
        EXPECT_EQ(record.tattoos[static_cast<std::size_t>(slot)], (TattooSlot{-1, -1}));

    const std::vector<std::uint64_t> hashes = calledHashes();
    ASSERT_GE(hashes.size(), 2u);
    EXPECT_EQ(hashes[0], kPlayerPedId);
    EXPECT_EQ(hashes[1], kClearDecorations);
    for (std::size_t i = 2; i < hashes.size(); ++i) {
        EXPECT_TRUE(hashes[i] == kGetHashKey || hashes[i] == kTattooZone || hashes[i] == kAddDecoration)
            << std::hex << hashes[i];
    }
}

// A tattoo of its list named with a collection that does not hold it (a file's number) is a pair the game
// does not know: left off and emptied, the others worn.
TEST_F(TattooApplyTest, APairTheGameDoesNotKnowIsLeftOff) {
    emptyRecord();
    record.tattoos[0] = {35, 0}; // MP_Bea_M_Stom_000, but in the protagonists' collection
    record.tattoos[13] = {0, 1};
    EXPECT_EQ(applyTattoos(record, 4), 1);
    EXPECT_EQ(player().decorations,
              (std::vector<Decoration>{{nameHash("multiplayer_overlays"), nameHash("FM_Tat_Award_M_009")}}));
    EXPECT_EQ(record.tattoos[0], (TattooSlot{-1, -1}));
    EXPECT_TRUE(game->world.valuesOutOfRange.empty());
}

TEST_F(TattooApplyTest, ProtagonistListsAndEmptyZones) {
    start("player_two");
    emptyRecord();
    record.tattoos[8] = {0, 0}; // Trevor has no face tattoos
    record.tattoos[9] = {5, 0}; // left arm, tp_024
    applyTattoos(record, 2);
    EXPECT_EQ(player().decorations,
              (std::vector<Decoration>{{nameHash("singleplayer_overlays"), nameHash("tp_024")}}));
}

TEST_F(TattooApplyTest, ModelsWithoutTattoosAreLeftAlone) {
    player().decorations = {{1, 2}};
    emptyRecord();
    record.tattoos[0] = {0, 1};
    for (int kind : {5, 700, -1}) {
        applyTattoos(record, kind);
        EXPECT_TRUE(calledHashes().empty()) << kind;
        EXPECT_EQ(player().decorations, (std::vector<Decoration>{{1, 2}})) << kind;
    }
}

TEST_F(TattooApplyTest, AnEmptyRecordClearsEverything) {
    player().decorations = {{1, 2}};
    emptyRecord();
    applyTattoos(record, 4);
    EXPECT_TRUE(player().decorations.empty());
    EXPECT_EQ(calledHashes(), (std::vector<std::uint64_t>{kPlayerPedId, kClearDecorations}));
}

} // namespace
} // namespace vestora
