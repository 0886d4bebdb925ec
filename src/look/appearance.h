#pragma once
// The one record of the player's look, and the operations that move it between the record and the ped.
#include "catalog/tattoo_catalog.h"
#include "host/natives.h"

#include <array>
#include <cstdint>

namespace vestora {

inline constexpr int kClothingSlots = 16; // game components 0-11, then props 0, 1, 2, 6
inline constexpr int kFirstPropSlot = 12;

constexpr bool isPropSlot(int slot) {
    return slot >= kFirstPropSlot && slot < kClothingSlots;
}
// Game prop id of a prop slot 12..15.
constexpr int propOfSlot(int slot) {
    return slot == 15 ? 6 : slot - kFirstPropSlot;
}
inline constexpr int kFaceFeatures = 20;
inline constexpr int kOverlays = 13;

struct TattooSlot {
    std::int32_t overlay;    // position in the zone's list, -1 none
    std::int32_t collection; // tattoo collection index 0..8, -1 none
    bool operator==(const TattooSlot&) const = default;
};

struct OverlayEntry {
    std::int32_t index;    // overlay variant, -1 none
    std::uint32_t color;   // used by entries 0-2 and 11-12 only
    std::uint32_t opacity; // 0..20, applied as opacity * 0.05
    bool operator==(const OverlayEntry&) const = default;
};

inline constexpr int kModelNameSize = 64;

struct Appearance {
    std::uint32_t model = 0xFFFFFFFF;
    std::array<std::int32_t, kClothingSlots> drawables{}; // prop slots: -1 no prop
    std::array<std::int32_t, kClothingSlots> textures{};
    std::array<TattooSlot, kTattooSlots> tattoos{};
    bool tattoosKept = false; // loaded from a save, or survived re-picking the same model
    std::uint32_t weapon = 0;
    std::uint32_t weaponComponents = 0; // bit s: component slot s wanted
    std::uint32_t weaponTint = 0;
    bool faceKept = false; // face fields are not read back from the ped while set
    // Freemode face (catalogue rows 3-4 only).
    std::int32_t mother = 0;   // index into the mother list (type 1 heads, then type 3)
    std::int32_t father = 0;   // index into the father list (type 0 heads, then type 2)
    std::uint32_t faceMix = 0; // 0..16 sixteenths, 0 all mother
    std::uint32_t skinMix = 0;
    std::array<std::int32_t, kFaceFeatures> faceFeatures{}; // -10..10
    std::uint32_t eyeColor = 0;
    std::int32_t hairDrawable = 0;
    std::uint32_t hairColor = 0;
    std::uint32_t highlightColor = 0;
    std::array<OverlayEntry, kOverlays> overlays{};
    // The ped this record last described, by handle and model. The game cannot report tattoos, features, eye
    // colour or overlay colours back: a menu opening on this same ped keeps the record's, any other starts
    // afresh. Never saved.
    Ped describedPed = 0;
    std::uint32_t describedModel = 0xFFFFFFFF;
    // The model's name as a look file gave it, for a model neither the catalogue nor the add-on list names
    // (an add-on the player installed but did not list): the skin label, and the name the next look file
    // is written with. It stands only while its hash is the model's. Never saved in a slot.
    char modelName[kModelNameSize] = "";
    bool operator==(const Appearance&) const = default;
};

// Ranges of the face values that are the same in every game; the editors keep to them.
inline constexpr std::uint32_t kMixMax = 16; // sixteenths
inline constexpr std::int32_t kFeatureMax = 10;
inline constexpr std::uint32_t kEyeColours = 32;
inline constexpr std::uint32_t kMaxOpacity = 20;

// Game head overlay id of overlay entry n of the record, -1 outside 0..12.
int overlayGameId(int entry);
// Colours the editor offers for overlay entry n: eyebrow, beard, chest hair, blush, lipstick; 0 for the rest.
std::uint32_t overlayColourCount(int entry);
// Float the game receives for a stored face feature value.
float faceFeatureValue(int feature, std::int32_t stored);

// Reads the player ped's model and clothing; tattoos and the freemode face are kept when the record last
// described this same ped, else emptied and read back. Returns the catalogue row.
int refreshFromPlayer(Appearance& appearance);
// The record now describes ped (wearing the record's model): after a pick, a load or an editor step.
void rememberPed(Appearance& appearance, Ped ped);
void captureFace(Appearance& appearance, int row, bool fromPed);

// Putting the record on a ped. Every value is checked against what the game reports for the ped before the
// game sees it (a look may come from a game with other clothing, or from a file edited by hand). What the
// game lacks is not sent: the ped keeps the model's default for it, the record takes what the ped wears
// instead, and it counts in the result (the values left off). A face value past its range is brought to the
// nearer end the editors keep it in, and does not count.
int applyFace(Appearance& appearance, int row);
int applyHeadBlend(Appearance& appearance, Ped ped);
int applyFaceFeature(Appearance& appearance, Ped ped, int feature);
// item -2 hair, -1 eye colour, 0..12 overlay entry
int applyHeadItem(Appearance& appearance, Ped ped, int item);
void captureClothing(Appearance& appearance, Ped ped);
int applyClothing(Appearance& appearance, Ped ped);
int applyClothingSlot(Appearance& appearance, Ped ped, int slot);

} // namespace vestora
