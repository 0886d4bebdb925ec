/*
 * Provides fixed sample records and the exact entry-line text they should produce, for tests that
 * write lines and read records back without a game. sampleLook gives every field a distinct value,
 * and the k…Values strings spell out, in line order, what writeEntry should emit for that record.
 * otherLook fills every field with other values, so a read into it shows which fields the read set
 * and which it left alone. expectSameFields then compares a read record with the sample group by
 * group. repeat and crlfFile build larger file text from these pieces.
 */
#pragma once
// Sample records, their entry-line text and file-text helpers shared by the entry-line and slot tests. Text
// only: no simulated game.
#include "storage/entry_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vestora::test {

// Concatenates count copies; a count of zero or less gives an empty string.
inline std::string repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// Lines joined with CR LF; finalBreak adds one after the last.
inline std::string crlfFile(const std::vector<std::string>& lines, bool finalBreak) {
    // An empty list gives an empty string, or just "\r\n" when finalBreak is set.
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    if (finalBreak) out += "\r\n";
    return out;
}

inline constexpr std::uint32_t kOutsideModel = 12345;
inline constexpr std::uint32_t kMichael = 225514697;       // player_zero
inline constexpr std::uint32_t kFreemodeMale = 1885233650; // mp_m_freemode_01
inline constexpr std::uint32_t kPistol = 453432689;

// A look with a distinct value in every field.
inline Appearance sampleLook(std::uint32_t model) {
    Appearance a;
    a.model = model;
    // Drawable s with texture s % 3 gives the pairs "0 0 1 1 2 2 3 0" that open kClothingValues.
    for (int s = 0; s < kClothingSlots; ++s) {
        a.drawables[s] = s;
        a.textures[s] = s % 3;
    }
    // One negative drawable, so the text shows a -1 surviving: "-1 1" in slot 13.
    a.drawables[13] = -1;
    a.weapon = kPistol;
    a.weaponTint = 3;
    a.weaponComponents = 5;
    // The first three slots hold 4 0, 5 1 and 6 2; the rest are -1 -1, giving 13 empty pairs in
    // kTattooValues.
    for (int t = 0; t < kTattooSlots; ++t) a.tattoos[t] = t < 3 ? TattooSlot{t + 4, t} : TattooSlot{-1, -1};
    a.mother = 7;
    a.father = 3;
    a.faceMix = 12;
    a.skinMix = 4;
    // Features run upward from -10, so negative, zero and positive values are all written.
    for (int i = 0; i < kFaceFeatures; ++i) a.faceFeatures[i] = i - 10;
    a.eyeColor = 5;
    a.hairDrawable = 14;
    a.hairColor = 28;
    a.highlightColor = 30;
    // Only overlay 1 has index 3; every overlay k carries k and 20 - k as its other two values, as
    // in "-1 0 20 3 1 19".
    for (int k = 0; k < kOverlays; ++k)
        a.overlays[k] = {k == 1 ? 3 : -1, static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(20 - k)};
    return a;
}

// A look with other values everywhere, to read into.
inline Appearance otherLook() {
    Appearance a;
    a.model = 1;
    a.drawables.fill(9);
    a.textures.fill(9);
    a.tattoos.fill({8, 8});
    a.weapon = a.weaponTint = a.weaponComponents = 9;
    a.mother = a.father = 9;
    a.faceMix = a.skinMix = a.eyeColor = a.hairColor = a.highlightColor = 9;
    a.faceFeatures.fill(9);
    a.hairDrawable = 9;
    a.overlays.fill({9, 9, 9});
    // Both flags start false, so a read that sets them shows.
    a.tattoosKept = a.faceKept = false;
    return a;
}

// Each value is followed by one blank, so the strings join into a line directly. kFaceValues holds
// mother, father, the two mixes, 20 features, eye color, hair drawable, hair color and highlight
// color, then 13 overlays of three values each.
inline const std::string kClothingValues =
    "0 0 1 1 2 2 3 0 4 1 5 2 6 0 7 1 8 2 9 0 10 1 11 2 12 0 -1 1 14 2 15 0 ";
inline const std::string kWeaponValues = "453432689 3 5 ";
inline const std::string kTattooValues = "4 0 5 1 6 2 " + repeat("-1 -1 ", 13);
inline const std::string kFaceValues =
    "7 3 12 4 -10 -9 -8 -7 -6 -5 -4 -3 -2 -1 0 1 2 3 4 5 6 7 8 9 5 14 28 30 "
    "-1 0 20 3 1 19 -1 2 18 -1 3 17 -1 4 16 -1 5 15 -1 6 14 -1 7 13 -1 8 12 "
    "-1 9 11 -1 10 10 -1 11 9 -1 12 8 ";

// Model, clothing and weapon are always compared with want. The tattoo and face groups are
// compared with want only when their flag is set, and otherwise with otherLook, meaning the read
// must have left them alone. The kept flags are not compared here.
inline void expectSameFields(const Appearance& got, const Appearance& want, bool tattoos, bool face) {
    EXPECT_EQ(got.model, want.model);
    EXPECT_EQ(got.drawables, want.drawables);
    EXPECT_EQ(got.textures, want.textures);
    EXPECT_EQ(got.weapon, want.weapon);
    EXPECT_EQ(got.weaponTint, want.weaponTint);
    EXPECT_EQ(got.weaponComponents, want.weaponComponents);
    const Appearance other = otherLook();
    const Appearance& t = tattoos ? want : other;
    for (int i = 0; i < kTattooSlots; ++i) {
        EXPECT_EQ(got.tattoos[i].overlay, t.tattoos[i].overlay);
        EXPECT_EQ(got.tattoos[i].collection, t.tattoos[i].collection);
    }
    const Appearance& f = face ? want : other;
    EXPECT_EQ(got.mother, f.mother);
    EXPECT_EQ(got.father, f.father);
    EXPECT_EQ(got.faceMix, f.faceMix);
    EXPECT_EQ(got.skinMix, f.skinMix);
    EXPECT_EQ(got.faceFeatures, f.faceFeatures);
    EXPECT_EQ(got.eyeColor, f.eyeColor);
    EXPECT_EQ(got.hairDrawable, f.hairDrawable);
    EXPECT_EQ(got.hairColor, f.hairColor);
    EXPECT_EQ(got.highlightColor, f.highlightColor);
    for (int k = 0; k < kOverlays; ++k) {
        EXPECT_EQ(got.overlays[k].index, f.overlays[k].index);
        EXPECT_EQ(got.overlays[k].color, f.overlays[k].color);
        EXPECT_EQ(got.overlays[k].opacity, f.overlays[k].opacity);
    }
}

} // namespace vestora::test
