// The record a script keeps in the game's process: written whole and read back whole, and anything that is
// not such a record read as none at all.
#include "plugin/script_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vestora {
namespace {

ScriptRecord sampleRecord() {
    ScriptRecord r;
    r.hotkey = 120;
    r.pad = PadCombo{0x0204};
    r.settingsStatus = 2;
    r.menuOpen = true;
    r.cameraEnabled = false;
    r.camera = FaceCamera{7, true, 0x1234, Vector3{1.5f, -2.25f, 30.125f}};
    r.switching.returnModel = 0x9B22DBAF;
    r.switching.restorePending = true;
    r.switching.snapshotA.push(CarriedWeapon{0x7FFFFFFF, 0x1B06D571, 120, 3, 0x1F, false});
    r.switching.snapshotA.push(CarriedWeapon{1, 0xDD5DF8D9, 0, -1, 0, false});
    r.switching.snapshotB.push(CarriedWeapon{0, 0x93E220BD, 25, 0, 0, true});
    r.switching.snapshotB.push(CarriedWeapon{0, 0x1B06D571, -1, 7, 0x5A, false});
    r.switching.snapshotAmmo.push(AmmoPool{0x743D4F54, 73});
    r.switching.snapshotAmmo.push(AmmoPool{0xFFFFFFFF, 0x7FFFFFFF});
    r.triedWeapon = 0x99B507EA;
    return r;
}

// A record with the settings of the hotkey line and a look kept at a death.
ScriptRecord recordWithKeptLook() {
    ScriptRecord r = sampleRecord();
    r.keepLook = true;
    r.startLook = 25;
    r.sessionStarted = true;
    r.lookKept = true;
    Appearance& look = r.keptLook;
    look.model = 0x9C9EFFD8;
    for (int s = 0; s < kClothingSlots; ++s) {
        look.drawables[static_cast<std::size_t>(s)] = s % 3 == 0 ? -1 : s * 7;
        look.textures[static_cast<std::size_t>(s)] = s;
    }
    for (int t = 0; t < kTattooSlots; ++t)
        look.tattoos[static_cast<std::size_t>(t)] = TattooSlot{t - 1, t % 9};
    look.tattoosKept = true;
    look.weapon = 0xBFEFFF6D;
    look.weaponComponents = 0x15;
    look.weaponTint = 4;
    look.faceKept = true;
    look.mother = 20;
    look.father = -3;
    look.faceMix = 16;
    look.skinMix = 9;
    for (int f = 0; f < kFaceFeatures; ++f) look.faceFeatures[static_cast<std::size_t>(f)] = f - 10;
    look.eyeColor = 31;
    look.hairDrawable = 74;
    look.hairColor = 63;
    look.highlightColor = 2;
    for (int o = 0; o < kOverlays; ++o)
        look.overlays[static_cast<std::size_t>(o)] =
            OverlayEntry{o - 1, static_cast<std::uint32_t>(o * 3), 20};
    look.describedPed = 0x1234;
    look.describedModel = 0x12;
    return r;
}

std::string text(const ScriptRecord& r) {
    std::vector<char> buffer(1 << 16);
    formatRecord(r, buffer.data(), buffer.size());
    return buffer.data();
}

TEST(ScriptRecordTest, ARecordReadsBackWhole) {
    for (const ScriptRecord& r : {ScriptRecord{}, sampleRecord(), recordWithKeptLook()}) {
        ScriptRecord back;
        back.hotkey = 1; // overwritten
        ASSERT_TRUE(parseRecord(text(r).c_str(), back)) << text(r);
        EXPECT_EQ(back, r);
    }
    // Full lists too.
    ScriptRecord full = sampleRecord();
    while (full.switching.snapshotA.push(CarriedWeapon{0xFFFFFFFF, 0xFFFFFFFF, -1, -1, 0xFFFFFFFF, true})) {
    }
    while (
        full.switching.snapshotB.push(CarriedWeapon{0, 0xFFFFFFFF, -2147483647 - 1, -1, 0xFFFFFFFF, false})) {
    }
    while (full.switching.snapshotAmmo.push(AmmoPool{0xFFFFFFFF, 0x7FFFFFFF})) {
    }
    ScriptRecord back;
    ASSERT_TRUE(parseRecord(text(full).c_str(), back));
    EXPECT_EQ(back, full);
}

// The text with its word at index replaced.
std::string withWord(const std::string& text, int index, const std::string& word) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find(' ', start) + 1;
    const std::size_t end = text.find(' ', start);
    return text.substr(0, start) + word + (end == std::string::npos ? "" : text.substr(end));
}

TEST(ScriptRecordTest, TextThatIsNoWholeRecordIsNone) {
    const std::string good = text(sampleRecord());
    const std::string kept = text(recordWithKeptLook());
    // List A full, then its count one past its room with one entry more.
    ScriptRecord full = sampleRecord();
    full.switching.snapshotB.clear();
    full.switching.snapshotAmmo.clear();
    while (full.switching.snapshotA.push(CarriedWeapon{5, 5, 5, 5, 5, false})) {
    }
    const int room = full.switching.snapshotA.count;
    char count[16];
    std::snprintf(count, sizeof count, "%x", room + 1);
    std::string pastRoom = withWord(text(full), 15, count);
    // The entry more, then the counts of list B and of the kept rounds, and the four words after them (no
    // look kept).
    pastRoom = pastRoom.substr(0, pastRoom.size() - 12) + " 5 5 5 0 5 5 0 0 0 0 0 0";
    // Words: 0 layout, 1 hotkey, 2 pad, 3 status, 4 return model, 5 pending, 6 menu open, 7 camera on,
    // 8-13 the camera (handle, rendering, ped, head x, y, z), 14 the weapon being tried, 15 the count of
    // list A.
    const std::string cases[] = {
        withWord(good, 5, "2"),     // pending is yes or no
        withWord(good, 6, "2"),     // so is the open menu
        withWord(good, 7, "2"),     // and the camera's setting
        withWord(good, 9, "2"),     // and whether it renders
        withWord(good, 2, "10000"), // a pad of more than its buttons
        pastRoom,
        "",
        "garbage",
        good.substr(0, good.rfind(' ')), // cut short
        good + " 0",                     // a word too many
        "56520001" + good.substr(8),     // the layout before kept weapons held their objects
        "56520002" + good.substr(8),     // the layout before kept rounds by type
        good.substr(0, good.size() - 9) + "80000000 0 0 0 0",              // rounds of a count wrapped round
        good.substr(0, 8) + " 123456789" + good.substr(good.find(' ', 9)), // a word of nine digits
        good.substr(0, good.size() - 2) + " 2",                            // a look kept is yes or no
        good.substr(0, good.size() - 5) + "1a 0 0",                        // a start look past the slots
        kept.substr(0, kept.size() - 3),                                   // a kept look cut short
        kept + " 0",                                                       // or with a word too many
    };
    for (const std::string& t : cases) {
        SCOPED_TRACE(t.substr(0, 60));
        ScriptRecord r = sampleRecord();
        r.hotkey = 42;
        EXPECT_FALSE(parseRecord(t.c_str(), r));
        EXPECT_EQ(r.hotkey, 42) << "a record that cannot be read leaves the one given alone";
    }
}

TEST(ScriptRecordTest, WeaponsThatDoNotFitAreLeftOutButTheRestIsKept) {
    const ScriptRecord r = sampleRecord();
    const std::string whole = text(r);
    std::vector<char> small(whole.size() - 1);
    formatRecord(r, small.data(), small.size());
    ScriptRecord back;
    ASSERT_TRUE(parseRecord(small.data(), back)) << small.data();
    EXPECT_EQ(back.switching.returnModel, r.switching.returnModel);
    EXPECT_TRUE(back.switching.restorePending);
    EXPECT_TRUE(back.menuOpen);
    EXPECT_EQ(back.switching.snapshotA.count, 0);
    EXPECT_EQ(back.switching.snapshotB.count, 0);
    EXPECT_EQ(back.switching.snapshotAmmo.count, 0);
    EXPECT_EQ(back.triedWeapon, r.triedWeapon) << "kept with the rest";
}

} // namespace
} // namespace vestora
