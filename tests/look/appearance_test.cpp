// The record's capture from and apply to the player ped, checked against the simulated game.
#include "catalog/ped_catalog.h"
#include "look/appearance.h"
#include "screens/face_detail_editor.h"
#include "world/game.h"

#include "sim_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vestora {
namespace {

// Fixture over the simulated world that starts each test as the freemode female model; loops call
// start() again to begin each case in a new game, while the record field keeps whatever an earlier
// case left in it unless the test resets it.
class AppearanceTest : public test::WorldTest {
  protected:
    void SetUp() override { start("mp_f_freemode_01"); }
    void start(const std::string& model) { startWorld(model); }
    sim::Ped& player() { return game->world.player(); }
    Ped playerPed() const { return game->world.playerPed; }

    Appearance record;
};

// The expected values show different scalings of a stored step: feature 19 sends (stored + 10) /
// 20, so -10 gives 0.0 and 0 gives 0.5; features 0 and 7 send stored / 10, so -3 gives -0.3;
// features 1 and 17 send the negation, so 10 gives -1.0 and -10 gives 1.0.
TEST(AppearanceTables, FaceFeatureScaleAndOverlayIds) {
    struct Case {
        int feature;
        int stored;
        float sent;
    };
    const Case cases[] = {{19, -10, 0.0f}, {19, 10, 1.0f}, {19, 0, 0.5f},   {1, 10, -1.0f},
                          {0, 5, 0.5f},    {7, -3, -0.3f}, {17, -10, 1.0f}, {18, 10, 1.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(faceFeatureValue(c.feature, c.stored), c.sent, 1e-6f) << c.feature << " " << c.stored;
    // Entry indexes -1 and 13 both map to -1, meaning no game overlay.
    EXPECT_EQ(overlayGameId(-1), -1);
    EXPECT_EQ(overlayGameId(13), -1);
}

// Each record overlay entry, by the label its editor row shows, reaches the game's overlay of that name.
TEST(AppearanceTables, OverlayEntriesAreTheGamesOverlays) {
    struct Case {
        const char* label;
        const char* gameOverlay;
    };
    const Case cases[kOverlays] = {
        {"Eyebrow", "Eyebrows"},
        {"Beard", "Facial Hair"},
        {"Chest Hair", "Chest Hair"},
        {"Mole/Freckle", "Moles/Freckles"},
        {"Ageing", "Ageing"},
        {"Complexion", "Complexion"},
        {"Blemishes", "Blemishes"},
        {"Body Blem.", "Body Blemishes"},
        {"Add Body Blem.", "Add Body Blemishes"},
        {"Sun Damage", "Sun Damage"},
        {"Makeup", "Makeup"},
        {"Blush", "Blush"},
        {"Lipstick", "Lipstick"},
    };
    const sim::World game;
    for (int entry = 0; entry < kOverlays; ++entry) {
        const Case& c = cases[entry];
        char label[32];
        // Column 0 of each editor row holds the entry's label, and the buffer size bounds what
        // faceDetailCellName may write.
        faceDetailCellName(entry, 0, label, sizeof label);
        EXPECT_STREQ(label, c.label) << entry;
        // Ties the record's entry order to the game's overlay numbering by name, so reordering
        // either table fails here.
        EXPECT_EQ(game.headOverlayName(overlayGameId(entry)), c.gameOverlay) << entry;
    }
}

// Shape ids in the second part of each parent list become indexes past the first part, and go back to the
// same game ids.
TEST_F(AppearanceTest, TheSimulatedGameHandsAFreedHandleToItsNextPed) {
    // A decoration marks the current ped, so an empty list after the respawn shows that a new ped
    // now sits under the reused handle.
    player().decorations.emplace_back(1u, 2u);
    const Ped old = playerPed();
    const std::uint32_t franklin = game->world.modelHash("player_one");
    // Passing the old handle asks the world to reuse it, and the call returns the handle the new
    // ped got.
    EXPECT_EQ(game->world.spawnPlayer(franklin, old), old);
    EXPECT_EQ(PLAYER::PLAYER_PED_ID(), old);
    EXPECT_EQ(ENTITY::GET_ENTITY_MODEL(old), franklin);
    EXPECT_TRUE(player().decorations.empty()) << "a new ped under the old handle";
    EXPECT_NE(game->world.spawnPlayer(franklin), old) << "without one, a fresh handle";
}

TEST_F(AppearanceTest, HeadBlendIdsConvertBothWays) {
    struct Case {
        int motherId, fatherId; // game ids (types: mothers 1 then 3, fathers 0 then 2)
        int mother, father;     // record indexes
    };
    // Mother game ids 21..41 become indexes 0..20 and 45 becomes 21; father ids 0..20 stay 0..20
    // while 42, 43 and 44 become 21, 22 and 23, so {30, 43} reads as mother 9 and father 22.
    const Case cases[] = {
        {21, 0, 0, 0}, {41, 20, 20, 20}, {45, 42, 21, 21}, {45, 44, 21, 23}, {30, 43, 9, 22}};
    for (const Case& c : cases) {
        start("mp_f_freemode_01");
        record = Appearance{}; // a new game: the record knows none of its peds
        player().headBlend.shape = {c.motherId, c.fatherId, 0};
        player().headBlend.shapeMix = 0.5f;
        player().headBlend.skinMix = 0.25f;
        // As with the hipster check further down, the return value is the model's catalog row,
        // which is 3 for this model.
        EXPECT_EQ(refreshFromPlayer(record), 3);
        EXPECT_EQ(record.mother, c.mother) << c.motherId;
        EXPECT_EQ(record.father, c.father) << c.fatherId;
        // Mixes are stored in sixteenths: shapeMix 0.5 gives 8 and skinMix 0.25 gives 4, and
        // applying them sends 8/16 and 4/16 back.
        EXPECT_EQ(record.faceMix, 8u);
        EXPECT_EQ(record.skinMix, 4u);

        // Clearing the blend first means every value checked below was written by applyHeadBlend
        // and was not left over from the capture.
        player().headBlend = {};
        applyHeadBlend(record, playerPed());
        const sim::HeadBlend& blend = player().headBlend;
        EXPECT_EQ(blend.shape[0], c.motherId);
        EXPECT_EQ(blend.shape[1], c.fatherId);
        EXPECT_EQ(blend.shape[2], 0);
        // Skin parents go out as the same game ids as the shape parents, while the third parent
        // and the third mix stay at zero.
        EXPECT_EQ(blend.skin[0], c.motherId);
        EXPECT_EQ(blend.skin[1], c.fatherId);
        EXPECT_FLOAT_EQ(blend.shapeMix, 0.5f);
        EXPECT_FLOAT_EQ(blend.skinMix, 0.25f);
        EXPECT_FLOAT_EQ(blend.thirdMix, 0.0f);
    }
}

TEST_F(AppearanceTest, CaptureFromPedReadsOverlaysHairAndZeroesWhatCannotBeRead) {
    // Game overlay 2 is the one that record entry 0 reads from, and 5 is the variant the capture
    // must pick up.
    player().overlays[2].value = 5; // eyebrow
    player().drawable[2] = 7;
    player().texture[2] = 3;
    // Non-zero values in fields the ped cannot report show that the capture overwrites them with 0
    // instead of keeping them.
    record.faceFeatures.fill(4);
    record.eyeColor = 9;
    refreshFromPlayer(record);
    EXPECT_EQ(record.overlays[0].index, 5);
    // Opacity is kept in twentieths, and 20 is the full value stored here.
    EXPECT_EQ(record.overlays[0].opacity, 20u);
    for (int n = 1; n < kOverlays; ++n) EXPECT_EQ(record.overlays[static_cast<std::size_t>(n)].index, -1);
    EXPECT_EQ(record.hairDrawable, 7);
    // Hair texture 3 is read back as both the hair colour and the highlight colour.
    EXPECT_EQ(record.hairColor, 3u);
    EXPECT_EQ(record.highlightColor, 3u);
    EXPECT_EQ(record.faceFeatures[0], 0);
    EXPECT_EQ(record.eyeColor, 0u);
    EXPECT_EQ(record.drawables[2], 7);
}

TEST_F(AppearanceTest, FreemodeDefaultsAndKeptFace) {
    struct Case {
        int row;
        std::uint32_t mix;
    };
    // Row 3 gives mixes of 0 and row 4 gives mixes of 16, and every other field is expected to be
    // the same for both rows.
    for (const Case c : {Case{3, 0}, Case{4, 16}}) {
        Appearance fresh;
        fresh.mother = 5;
        fresh.overlays[4] = {3, 2, 7};
        player().drawable[2] = 2; // hair of the ped the player has now
        captureFace(fresh, c.row, false);
        EXPECT_EQ(fresh.mother, 0);
        EXPECT_EQ(fresh.father, 0);
        EXPECT_EQ(fresh.faceMix, c.mix);
        EXPECT_EQ(fresh.skinMix, c.mix);
        EXPECT_EQ(fresh.hairDrawable, 2);
        // Each overlay is reset to no variant, colour 0 and opacity 20, which wipes out the {3, 2,
        // 7} put into entry 4.
        for (const OverlayEntry& o : fresh.overlays) {
            EXPECT_EQ(o.index, -1);
            EXPECT_EQ(o.color, 0u);
            EXPECT_EQ(o.opacity, 20u);
        }
    }
    // With faceKept set, captureFace leaves the face alone whether its last argument is false or
    // true, so mother stays 7.
    Appearance kept;
    kept.faceKept = true;
    kept.mother = 7;
    captureFace(kept, 3, false);
    captureFace(kept, 3, true);
    EXPECT_EQ(kept.mother, 7);
}

TEST_F(AppearanceTest, OtherModelsGetNoFaceButClothingAndTattooRules) {
    start("player_one");
    player().propDrawable[1] = 0;
    player().propTexture[1] = 2;
    player().drawable[4] = 1;
    record.mother = 3;
    record.tattoos.fill({2, 1});
    // The count is read before the two applyFace calls, so the final comparison shows they made no
    // call to that native for this model.
    const std::uint64_t blendCalls = game->world.callCounts[0x9414E18B9434C2FE];
    // Row 1 is this model's catalog row, and face fields such as mother are left as they were.
    EXPECT_EQ(refreshFromPlayer(record), 1);
    EXPECT_EQ(record.model, game->world.modelHash("player_one"));
    EXPECT_EQ(record.tattoos[0].overlay, -1); // not kept: cleared for a protagonist
    EXPECT_EQ(record.mother, 3);
    EXPECT_EQ(record.drawables[4], 1);
    // Prop 1 set on the ped shows up in record slot 13 as drawable 0 with texture 2, while slot 12
    // reads -1.
    EXPECT_EQ(record.drawables[13], 0);
    EXPECT_EQ(record.textures[13], 2);
    EXPECT_EQ(record.drawables[12], -1);
    applyFace(record, 1);
    // Row -1 is tried as well, so neither a face-less row nor an unknown one sends anything.
    applyFace(record, -1);
    EXPECT_EQ(game->world.callCounts[0x9414E18B9434C2FE], blendCalls);

    record.tattoos.fill({2, 1});
    record.tattoosKept = true;
    refreshFromPlayer(record);
    EXPECT_EQ(record.tattoos[0].overlay, 2);

    start("a_m_y_hipster_01"); // outside rows 0-4: tattoos are not touched
    record.tattoosKept = false;
    EXPECT_EQ(refreshFromPlayer(record), catalogIndex(game->world.modelHash("a_m_y_hipster_01")));
    EXPECT_EQ(record.tattoos[0].overlay, 2);
}

TEST_F(AppearanceTest, OverlayWithoutVariantIsSentAsVariantZeroAtNoOpacity) {
    struct Case {
        int entry;
        OverlayEntry value;
        int variant;
        float opacity;
        int colourType, colour;
    };
    // Opacity goes out as the stored value over 20, so 10 sends 0.5 and 4 sends 0.2. An index of
    // -1 sends variant 0 at opacity 0 and colour 0. Entries 0, 11 and 12 have colour type 1 or 2
    // and send the stored colour as both colours. Entry 4 has type 0 and sends colour 0 even
    // though the record holds 9.
    const Case cases[] = {
        {0, {-1, 7, 20}, 0, 0.0f, 1, 0}, {12, {-1, 4, 10}, 0, 0.0f, 2, 0}, {0, {3, 7, 10}, 3, 0.5f, 1, 7},
        {11, {2, 5, 20}, 2, 1.0f, 2, 5}, {4, {6, 9, 4}, 6, 0.2f, 0, 0},
    };
    for (const Case& c : cases) {
        start("mp_m_freemode_01");
        record.overlays[static_cast<std::size_t>(c.entry)] = c.value;
        applyHeadItem(record, playerPed(), c.entry);
        // The game overlay is looked up through overlayGameId, so the check follows whatever game
        // slot the entry maps to.
        const sim::HeadOverlay& o = player().overlays[static_cast<std::size_t>(overlayGameId(c.entry))];
        EXPECT_EQ(o.value, c.variant) << c.entry;
        EXPECT_FLOAT_EQ(o.opacity, c.opacity) << c.entry;
        EXPECT_EQ(o.colourType, c.colourType) << c.entry;
        EXPECT_EQ(o.colour, c.colour) << c.entry;
        EXPECT_EQ(o.secondColour, c.colour) << c.entry;
    }
}

TEST_F(AppearanceTest, ApplyFaceSendsFeaturesHairAndEyes) {
    record.faceFeatures[19] = -10;
    record.faceFeatures[1] = 10;
    record.faceFeatures[0] = 3;
    record.hairDrawable = 4;
    record.hairColor = 12;
    record.highlightColor = 30;
    record.eyeColor = 6;
    // A palette set beforehand shows that applying hair sets the drawable and texture 0 but leaves
    // the palette as it was.
    player().palette[2] = 1;
    applyFace(record, 3);
    // The stored steps come out as faceFeatureValue computes them: -10 on feature 19 gives 0.0, 10
    // on feature 1 gives -1.0, and 3 on feature 0 gives 0.3.
    EXPECT_FLOAT_EQ(player().faceFeatures[19], 0.0f);
    EXPECT_FLOAT_EQ(player().faceFeatures[1], -1.0f);
    EXPECT_FLOAT_EQ(player().faceFeatures[0], 0.3f);
    EXPECT_EQ(player().drawable[2], 4);
    EXPECT_EQ(player().texture[2], 0);
    EXPECT_EQ(player().palette[2], 1);
    EXPECT_EQ(player().hairColour, 12);
    EXPECT_EQ(player().highlightColour, 30);
    EXPECT_EQ(player().eyeColour, 6);
}

TEST_F(AppearanceTest, ClothingSlotsSetComponentsAndClearOrSetProps) {
    // Prop 0 starts out worn, so setting record slot 12 to -1 must take it off; palette 11 starts
    // at 2 to show that components keep the ped's palette.
    player().propDrawable[0] = 1;
    player().propTexture[0] = 0;
    player().palette[11] = 2;
    record.drawables[11] = 3;
    record.textures[11] = 0;
    record.drawables[12] = -1;
    record.textures[12] = 4; // a texture does not matter once the prop is gone
    record.drawables[15] = 1;
    record.textures[15] = 0;
    applyClothing(record, playerPed());
    EXPECT_EQ(player().drawable[11], 3);
    EXPECT_EQ(player().palette[11], 2);
    EXPECT_EQ(player().propDrawable[0], -1);
    // Record slot 15 lands on prop 6.
    EXPECT_EQ(player().propDrawable[6], 1);

    Appearance back;
    // Capturing from the same ped into a fresh record must give back every drawable slot just
    // applied, including -1 for the removed prop.
    captureClothing(back, playerPed());
    EXPECT_EQ(back.drawables, record.drawables);
}

} // namespace
} // namespace vestora
