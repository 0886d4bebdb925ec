#include "look/appearance.h"

#include "catalog/ped_catalog.h"

#include <bit>

namespace vestora {

namespace {

// Record overlay entry -> game head overlay id.
constexpr int kOverlayGameIds[kOverlays] = {2, 1, 10, 9, 3, 6, 0, 11, 12, 7, 4, 5, 8};

// Colour type passed with an entry's colour; 0 for entries whose colour the game does not take.
constexpr int overlayColourType(int entry) {
    if (entry >= 0 && entry <= 2) return 1;
    if (entry == 11 || entry == 12) return 2;
    return 0;
}

std::int32_t lowInt(std::uint64_t slot) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(slot));
}

// The low 32 bits of a 64-bit sum, as two's complement.
std::int32_t wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

float lowFloat(std::uint64_t slot) {
    return std::bit_cast<float>(static_cast<std::uint32_t>(slot));
}

void readHair(Appearance& appearance, Ped ped) {
    appearance.hairDrawable = PED::GET_PED_DRAWABLE_VARIATION(ped, 2);
    // The game offers no read-back of hair colours; the hair texture stands in for both.
    const int texture = PED::GET_PED_TEXTURE_VARIATION(ped, 2);
    appearance.hairColor = static_cast<std::uint32_t>(texture);
    appearance.highlightColor = static_cast<std::uint32_t>(texture);
}

} // namespace

int overlayGameId(int entry) {
    return entry >= 0 && entry < kOverlays ? kOverlayGameIds[entry] : -1;
}

float faceFeatureValue(int feature, std::int32_t stored) {
    switch (feature) {
    case 0:
    case 7:
    case 9:
    case 10:
    case 13:
    case 14:
    case 16:
    case 18: return static_cast<float>(stored) * 0.1f;
    case 19: return (static_cast<float>(stored) + 10.0f) * 0.05f;
    default: return static_cast<float>(stored) * -0.1f;
    }
}

int refreshFromPlayer(Appearance& appearance) {
    const Ped ped = PLAYER::PLAYER_PED_ID();
    appearance.model = ENTITY::GET_ENTITY_MODEL(ped);
    const int row = catalogIndex(appearance.model);
    // What the game cannot report back belongs to the ped the record described, and to no other: a ped the
    // game switched to, or a new one since, starts from what the game reports and no tattoos.
    const bool same = ped == appearance.describedPed && appearance.model == appearance.describedModel;
    appearance.tattoosKept = same;
    appearance.faceKept = same;
    captureClothing(appearance, ped);
    if (wearsTattoos(row) && !appearance.tattoosKept) appearance.tattoos.fill(TattooSlot{-1, -1});
    captureFace(appearance, row, true);
    rememberPed(appearance, ped);
    return row;
}

void rememberPed(Appearance& appearance, Ped ped) {
    appearance.describedPed = ped;
    appearance.describedModel = appearance.model;
}

void captureFace(Appearance& appearance, int row, bool fromPed) {
    if (!isFreemodeRow(row) || appearance.faceKept) return;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (fromPed) {
        std::uint64_t blend[10] = {};
        PED::_GET_PED_HEAD_BLEND_DATA(ped, blend);
        const std::int64_t shapeMother = lowInt(blend[0]);
        const std::int64_t shapeFather = lowInt(blend[1]);
        if (shapeMother < PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(3))
            appearance.mother = wrap32(shapeMother - PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(1));
        else
            appearance.mother = wrap32(shapeMother - PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(3) +
                                       PED::_GET_NUM_PARENT_PEDS_OF_TYPE(1));
        if (shapeFather < PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(2))
            appearance.father = wrap32(shapeFather - PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(0));
        else
            appearance.father = wrap32(shapeFather - PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(2) +
                                       PED::_GET_NUM_PARENT_PEDS_OF_TYPE(0));
        appearance.faceMix = static_cast<std::uint32_t>(SYSTEM::ROUND(lowFloat(blend[6]) * 16.0f));
        appearance.skinMix = static_cast<std::uint32_t>(SYSTEM::ROUND(lowFloat(blend[7]) * 16.0f));
        // Features and eye colour cannot be read back from the game.
        appearance.faceFeatures.fill(0);
        appearance.eyeColor = 0;
        readHair(appearance, ped);
        for (int n = 0; n < kOverlays; ++n) {
            const int value = PED::_GET_PED_HEAD_OVERLAY_VALUE(ped, overlayGameId(n));
            appearance.overlays[static_cast<std::size_t>(n)] = OverlayEntry{value == 255 ? -1 : value, 0, 20};
        }
        return;
    }
    appearance.mother = 0;
    appearance.father = 0;
    const auto mix = static_cast<std::uint32_t>(SYSTEM::ROUND(static_cast<float>(row - 3) * 16.0f));
    appearance.faceMix = mix;
    appearance.skinMix = mix;
    appearance.faceFeatures.fill(0);
    appearance.eyeColor = 0;
    readHair(appearance, ped);
    appearance.overlays.fill(OverlayEntry{-1, 0, 20});
}

void applyHeadBlend(const Appearance& appearance, Ped ped) {
    // Sums in 64 bits: a damaged save may hold any index, and the game gets it as the 32-bit build always
    // sent.
    const std::int64_t firstMother = PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(1);
    const std::int64_t mothersOfType1 = PED::_GET_NUM_PARENT_PEDS_OF_TYPE(1);
    std::int64_t mother = appearance.mother + firstMother;
    if (mother >= firstMother + mothersOfType1)
        mother = mother + PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(3) - firstMother - mothersOfType1;
    const std::int64_t fathersOfType0 = PED::_GET_NUM_PARENT_PEDS_OF_TYPE(0);
    // The type-0 part of the father list is sent as the index itself, with no first-id offset.
    const std::int64_t father =
        appearance.father < fathersOfType0
            ? appearance.father
            : appearance.father - fathersOfType0 + PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(2);
    PED::SET_PED_HEAD_BLEND_DATA(ped, wrap32(mother), wrap32(father), 0, wrap32(mother), wrap32(father), 0,
                                 static_cast<float>(appearance.faceMix) * 0.0625f,
                                 static_cast<float>(appearance.skinMix) * 0.0625f, 0.0f, false);
}

void applyFaceFeature(const Appearance& appearance, Ped ped, int feature) {
    if (feature < 0 || feature >= kFaceFeatures) return;
    PED::_SET_PED_FACE_FEATURE(
        ped, feature, faceFeatureValue(feature, appearance.faceFeatures[static_cast<std::size_t>(feature)]));
}

void applyHeadItem(const Appearance& appearance, Ped ped, int item) {
    if (item == -2) {
        const int palette = PED::GET_PED_PALETTE_VARIATION(ped, 2);
        PED::SET_PED_COMPONENT_VARIATION(ped, 2, appearance.hairDrawable, 0, palette);
        PED::_SET_PED_HAIR_COLOR(ped, static_cast<int>(appearance.hairColor),
                                 static_cast<int>(appearance.highlightColor));
        return;
    }
    if (item == -1) {
        PED::_SET_PED_EYE_COLOR(ped, SYSTEM::ROUND(static_cast<float>(appearance.eyeColor)));
        return;
    }
    if (item < 0 || item >= kOverlays) return;
    const OverlayEntry& entry = appearance.overlays[static_cast<std::size_t>(item)];
    const int gameId = overlayGameId(item);
    const bool none = entry.index <= -1;
    if (none)
        PED::SET_PED_HEAD_OVERLAY(ped, gameId, 0, 0.0f);
    else
        PED::SET_PED_HEAD_OVERLAY(ped, gameId, entry.index, static_cast<float>(entry.opacity) * 0.05f);
    const int colourType = overlayColourType(item);
    if (colourType != 0) {
        const int colour = none ? 0 : static_cast<int>(entry.color);
        PED::_SET_PED_HEAD_OVERLAY_COLOR(ped, gameId, colourType, colour, colour);
    }
}

void applyFace(const Appearance& appearance, int row) {
    if (!isFreemodeRow(row)) return;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    applyHeadBlend(appearance, ped);
    for (int feature = 0; feature < kFaceFeatures; ++feature) applyFaceFeature(appearance, ped, feature);
    for (int item = -2; item < kOverlays; ++item) applyHeadItem(appearance, ped, item);
}

void captureClothing(Appearance& appearance, Ped ped) {
    for (int slot = 0; slot < kClothingSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (!isPropSlot(slot)) {
            appearance.drawables[i] = PED::GET_PED_DRAWABLE_VARIATION(ped, slot);
            appearance.textures[i] = PED::GET_PED_TEXTURE_VARIATION(ped, slot);
        } else {
            appearance.drawables[i] = PED::GET_PED_PROP_INDEX(ped, propOfSlot(slot));
            appearance.textures[i] = PED::GET_PED_PROP_TEXTURE_INDEX(ped, propOfSlot(slot));
        }
    }
}

void applyClothingSlot(const Appearance& appearance, Ped ped, int slot) {
    if (slot < 0 || slot >= kClothingSlots) return;
    const auto i = static_cast<std::size_t>(slot);
    if (!isPropSlot(slot)) {
        PED::SET_PED_COMPONENT_VARIATION(ped, slot, appearance.drawables[i], appearance.textures[i],
                                         PED::GET_PED_PALETTE_VARIATION(ped, slot));
        return;
    }
    const int prop = propOfSlot(slot);
    if (appearance.drawables[i] < 0)
        PED::CLEAR_PED_PROP(ped, prop);
    else
        PED::SET_PED_PROP_INDEX(ped, prop, appearance.drawables[i], appearance.textures[i], false);
}

void applyClothing(const Appearance& appearance, Ped ped) {
    for (int slot = 0; slot < kClothingSlots; ++slot) applyClothingSlot(appearance, ped, slot);
}

} // namespace vestora
