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

constexpr int kHairSlot = 2; // the game's hair component

// value brought into low..high, in 64 bits; an empty range gives low.
std::int64_t clampedTo(std::int64_t value, std::int64_t low, std::int64_t high) {
    if (high < low) return low;
    return value < low ? low : value > high ? high : value;
}

// A component variation the model has: counted by the game, and valid by its own word.
bool componentFits(Ped ped, int component, std::int32_t drawable, std::int32_t texture) {
    if (drawable < 0 || drawable >= PED::GET_NUMBER_OF_PED_DRAWABLE_VARIATIONS(ped, component)) return false;
    if (texture < 0 || texture >= PED::GET_NUMBER_OF_PED_TEXTURE_VARIATIONS(ped, component, drawable))
        return false;
    return PED::IS_PED_COMPONENT_VARIATION_VALID(ped, component, drawable, texture);
}

bool propFits(Ped ped, int prop, std::int32_t drawable, std::int32_t texture) {
    if (drawable < 0 || drawable >= PED::GET_NUMBER_OF_PED_PROP_DRAWABLE_VARIATIONS(ped, prop)) return false;
    return texture >= 0 && texture < PED::GET_NUMBER_OF_PED_PROP_TEXTURE_VARIATIONS(ped, prop, drawable);
}

} // namespace

int overlayGameId(int entry) {
    return entry >= 0 && entry < kOverlays ? kOverlayGameIds[entry] : -1;
}

std::uint32_t overlayColourCount(int entry) {
    if (entry == 12) return 39;
    if (entry == 11) return 27;
    return entry >= 0 && entry <= 2 ? 28 : 0;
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

int applyHeadBlend(Appearance& appearance, Ped ped) {
    // Sums in 64 bits: the record may hold any index until it is brought into the game's lists below.
    const std::int64_t firstMother = PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(1);
    const std::int64_t mothersOfType1 = PED::_GET_NUM_PARENT_PEDS_OF_TYPE(1);
    const std::int64_t mothers = mothersOfType1 + PED::_GET_NUM_PARENT_PEDS_OF_TYPE(3);
    const std::int64_t fathersOfType0 = PED::_GET_NUM_PARENT_PEDS_OF_TYPE(0);
    const std::int64_t fathers = fathersOfType0 + PED::_GET_NUM_PARENT_PEDS_OF_TYPE(2);
    appearance.mother = static_cast<std::int32_t>(clampedTo(appearance.mother, 0, mothers - 1));
    appearance.father = static_cast<std::int32_t>(clampedTo(appearance.father, 0, fathers - 1));
    appearance.faceMix = static_cast<std::uint32_t>(clampedTo(appearance.faceMix, 0, kMixMax));
    appearance.skinMix = static_cast<std::uint32_t>(clampedTo(appearance.skinMix, 0, kMixMax));
    std::int64_t mother = appearance.mother + firstMother;
    if (mother >= firstMother + mothersOfType1)
        mother = mother + PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(3) - firstMother - mothersOfType1;
    // The type-0 part of the father list is sent as the index itself, with no first-id offset.
    const std::int64_t father =
        appearance.father < fathersOfType0
            ? appearance.father
            : appearance.father - fathersOfType0 + PED::_GET_FIRST_PARENT_ID_FOR_PED_TYPE(2);
    PED::SET_PED_HEAD_BLEND_DATA(ped, wrap32(mother), wrap32(father), 0, wrap32(mother), wrap32(father), 0,
                                 static_cast<float>(appearance.faceMix) * 0.0625f,
                                 static_cast<float>(appearance.skinMix) * 0.0625f, 0.0f, false);
    return 0;
}

int applyFaceFeature(Appearance& appearance, Ped ped, int feature) {
    if (feature < 0 || feature >= kFaceFeatures) return 0;
    std::int32_t& value = appearance.faceFeatures[static_cast<std::size_t>(feature)];
    value = static_cast<std::int32_t>(clampedTo(value, -kFeatureMax, kFeatureMax));
    PED::_SET_PED_FACE_FEATURE(ped, feature, faceFeatureValue(feature, value));
    return 0;
}

namespace {

// The hair style: a drawable of the hair component the model has, with its first texture (the record's
// hair texture field holds the hair colour). A style the model lacks stays as the ped wears it.
int applyHairStyle(Appearance& appearance, Ped ped) {
    if (!componentFits(ped, kHairSlot, appearance.hairDrawable, 0)) {
        const std::int32_t worn = PED::GET_PED_DRAWABLE_VARIATION(ped, kHairSlot);
        const bool missing = appearance.hairDrawable != worn;
        appearance.hairDrawable = worn;
        appearance.drawables[kHairSlot] = worn;
        return missing ? 1 : 0;
    }
    const int palette = PED::GET_PED_PALETTE_VARIATION(ped, kHairSlot);
    PED::SET_PED_COMPONENT_VARIATION(ped, kHairSlot, appearance.hairDrawable, 0, palette);
    return 0;
}

} // namespace

int applyHeadItem(Appearance& appearance, Ped ped, int item) {
    if (item == -2) {
        const int missing = applyHairStyle(appearance, ped);
        const std::int64_t colours = PED::_GET_NUM_HAIR_COLORS();
        appearance.hairColor = static_cast<std::uint32_t>(clampedTo(appearance.hairColor, 0, colours - 1));
        appearance.highlightColor =
            static_cast<std::uint32_t>(clampedTo(appearance.highlightColor, 0, colours - 1));
        PED::_SET_PED_HAIR_COLOR(ped, static_cast<int>(appearance.hairColor),
                                 static_cast<int>(appearance.highlightColor));
        return missing;
    }
    if (item == -1) {
        appearance.eyeColor = static_cast<std::uint32_t>(clampedTo(appearance.eyeColor, 0, kEyeColours - 1));
        PED::_SET_PED_EYE_COLOR(ped, SYSTEM::ROUND(static_cast<float>(appearance.eyeColor)));
        return 0;
    }
    if (item < 0 || item >= kOverlays) return 0;
    OverlayEntry& entry = appearance.overlays[static_cast<std::size_t>(item)];
    const int gameId = overlayGameId(item);
    // A variant the game lacks (a look from a game with more) is left off: no overlay.
    int missing = 0;
    if (entry.index >= PED::_GET_NUM_HEAD_OVERLAY_VALUES(gameId)) {
        entry.index = -1;
        missing = 1;
    }
    if (entry.index < -1) entry.index = -1;
    entry.opacity = static_cast<std::uint32_t>(clampedTo(entry.opacity, 0, kMaxOpacity));
    const int colourType = overlayColourType(item);
    if (colourType != 0)
        entry.color =
            static_cast<std::uint32_t>(clampedTo(entry.color, 0, std::int64_t{overlayColourCount(item)} - 1));
    const bool none = entry.index == -1;
    if (none)
        PED::SET_PED_HEAD_OVERLAY(ped, gameId, 0, 0.0f);
    else
        PED::SET_PED_HEAD_OVERLAY(ped, gameId, entry.index, static_cast<float>(entry.opacity) * 0.05f);
    if (colourType != 0) {
        const int colour = none ? 0 : static_cast<int>(entry.color);
        PED::_SET_PED_HEAD_OVERLAY_COLOR(ped, gameId, colourType, colour, colour);
    }
    return missing;
}

int applyFace(Appearance& appearance, int row) {
    if (!isFreemodeRow(row)) return 0;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    int missing = applyHeadBlend(appearance, ped);
    for (int feature = 0; feature < kFaceFeatures; ++feature)
        missing += applyFaceFeature(appearance, ped, feature);
    for (int item = -2; item < kOverlays; ++item) missing += applyHeadItem(appearance, ped, item);
    return missing;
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

int applyClothingSlot(Appearance& appearance, Ped ped, int slot) {
    if (slot < 0 || slot >= kClothingSlots) return 0;
    const auto i = static_cast<std::size_t>(slot);
    std::int32_t& drawable = appearance.drawables[i];
    std::int32_t& texture = appearance.textures[i];
    if (!isPropSlot(slot)) {
        int sent = texture;
        // A freemode model's hair texture field holds the hair colour, which its hair style may not have as a
        // texture: the style is worn with its first texture, as the hair item puts it on.
        if (slot == kHairSlot && isFreemodeRow(catalogIndex(appearance.model)) &&
            !componentFits(ped, slot, drawable, sent))
            sent = 0;
        if (!componentFits(ped, slot, drawable, sent)) {
            // What the ped wears already (an animal's component it has none of reads 0 0) is no loss.
            const std::int32_t wornDrawable = PED::GET_PED_DRAWABLE_VARIATION(ped, slot);
            const std::int32_t wornTexture = PED::GET_PED_TEXTURE_VARIATION(ped, slot);
            const bool missing = drawable != wornDrawable || texture != wornTexture;
            drawable = wornDrawable;
            texture = wornTexture;
            return missing ? 1 : 0;
        }
        PED::SET_PED_COMPONENT_VARIATION(ped, slot, drawable, sent,
                                         PED::GET_PED_PALETTE_VARIATION(ped, slot));
        return 0;
    }
    const int prop = propOfSlot(slot);
    if (drawable < 0) {
        PED::CLEAR_PED_PROP(ped, prop);
        return 0;
    }
    if (!propFits(ped, prop, drawable, texture)) {
        drawable = PED::GET_PED_PROP_INDEX(ped, prop);
        texture = PED::GET_PED_PROP_TEXTURE_INDEX(ped, prop);
        return 1;
    }
    PED::SET_PED_PROP_INDEX(ped, prop, drawable, texture, false);
    return 0;
}

int applyClothing(Appearance& appearance, Ped ped) {
    int missing = 0;
    for (int slot = 0; slot < kClothingSlots; ++slot) missing += applyClothingSlot(appearance, ped, slot);
    return missing;
}

} // namespace vestora
