// The record a script keeps in the game's process: written whole and read back whole; read field by field
// when another version wrote it; none at all when it is no such record.
#include "plugin/script_record.h"

#include <gtest/gtest.h>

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
    r.keyboardOpen = true;
    r.cameraEnabled = false;
    r.camera = FaceCamera{7, true, 0x1234, Vector3{1.5f, -2.25f, 30.125f}};
    r.switching.returnModel = 0x9B22DBAF;
    r.switching.restorePending = true;
    r.switching.snapshotA.push(CarriedWeapon{0x7FFFFFFF, 0x1B06D571, 120, 3, 0x1F, false});
    r.switching.snapshotA.push(CarriedWeapon{1, 0xDD5DF8D9, 0, -1, 0, false});
    r.switching.snapshotB.push(CarriedWeapon{0, 0x93E220BD, 25, 0, 0, true});
    r.switching.snapshotB.push(CarriedWeapon{0, 0x1B06D571, -1, 7, 0x5A, false});
    r.switching.snapshotB.push(CarriedWeapon{0, 0xBFE256D4, 12, 0, 0, false, 0x5C6C749C, 31, 0xB4FC92B0, 0});
    ChangeInFlight& f = r.switching.flight;
    f.step = ChangeStep::Changed;
    f.switchBack = true;
    f.model = 0x705E61F2;
    f.carried.objects.push(CarriedWeapon{0x200, 0x1B06D571, 60, 2, 1, false});
    f.carried.byHash.push(CarriedWeapon{0, 0x93E220BD, 4, 0, 0, true});
    f.carried.held = 0x1B06D571;
    f.carried.pools.push(AmmoPool{0x743D4F54, 180});
    f.condition = CarriedCondition{80, 150, 200};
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
    std::vector<char> buffer(kRecordTextSize);
    EXPECT_TRUE(formatRecord(r, buffer.data(), buffer.size()));
    return buffer.data();
}

ScriptRecord fullRecord() {
    ScriptRecord full = recordWithKeptLook();
    for (CarriedWeaponList* list :
         {&full.switching.snapshotA, &full.switching.snapshotB, &full.switching.flight.carried.objects,
          &full.switching.flight.carried.byHash})
        while (list->count < kPedWeaponCount / 2 &&
               list->push(CarriedWeapon{0xFFFFFFFF, 0xFFFFFFFF, -2147483647 - 1, -1, 0xFFFFFFFF, true,
                                        0xFFFFFFFF, -1, 0xFFFFFFFF, -1})) {
        }
    // A pool for each type the weapons can draw on, with the most rounds a pool holds.
    for (AmmoPoolList* pools : {&full.switching.snapshotAmmo, &full.switching.flight.carried.pools})
        for (std::uint32_t type = 0xFFFFFFFF; pools->size() < kPedWeaponCount / 2; --type)
            if (pools->find(type) == nullptr) pools->push(AmmoPool{type, 0x7FFFFFFF});
    return full;
}

TEST(ScriptRecordTest, ARecordReadsBackWhole) {
    ScriptRecord heldNone = sampleRecord();
    heldNone.switching.flight.carried.held.reset();
    for (const ScriptRecord& r :
         {ScriptRecord{}, sampleRecord(), heldNone, recordWithKeptLook(), fullRecord()}) {
        ScriptRecord back;
        back.hotkey = 1; // overwritten
        ASSERT_TRUE(parseRecord(text(r).c_str(), back)) << text(r);
        EXPECT_EQ(back, r);
    }
    EXPECT_EQ(text(ScriptRecord{}).rfind("VR 3 ", 0), 0u);
}

// Every weapon the game has, once, in flight and in the kept lists together, fits the room of one
// environment variable with the rest of the record.
TEST(ScriptRecordTest, EveryWeaponFitsTheRoom) {
    EXPECT_LT(text(fullRecord()).size(), kRecordTextSize);
}

// The text takes its length and one byte more: a byte less and the weapons are left out, the rest kept.
TEST(ScriptRecordTest, DoesItFitIsExact) {
    const ScriptRecord r = sampleRecord();
    const std::string whole = text(r);
    std::vector<char> exact(whole.size() + 2, 'x');
    EXPECT_TRUE(formatRecord(r, exact.data(), whole.size() + 1));
    EXPECT_EQ(std::string(exact.data()), whole);
    EXPECT_EQ(exact.back(), 'x');
    std::vector<char> small(whole.size(), 'x');
    EXPECT_FALSE(formatRecord(r, small.data(), small.size()));
    ScriptRecord back;
    ASSERT_TRUE(parseRecord(small.data(), back)) << small.data();
    EXPECT_EQ(back.switching.returnModel, r.switching.returnModel);
    EXPECT_TRUE(back.switching.restorePending);
    EXPECT_TRUE(back.menuOpen);
    EXPECT_EQ(back.switching.flight.step, ChangeStep::Changed);
    EXPECT_EQ(back.switching.snapshotA.count, 0);
    EXPECT_EQ(back.switching.snapshotB.count, 0);
    EXPECT_EQ(back.switching.flight.carried.objects.count, 0);
    EXPECT_EQ(back.switching.snapshotAmmo.count, 0);
    EXPECT_EQ(back.switching.flight.carried.pools.count, 0);
    EXPECT_EQ(back.triedWeapon, r.triedWeapon) << "kept with the rest";
    // Nothing at all fits: an empty text, never a byte past the room.
    std::vector<char> tiny(8, 'x');
    EXPECT_FALSE(formatRecord(r, tiny.data(), 4));
    EXPECT_EQ(tiny[0], '\0');
    EXPECT_EQ(std::string(tiny.data() + 4, 4), "xxxx");
    EXPECT_FALSE(formatRecord(r, nullptr, 0));
}

// Another version's record: fields unknown here are skipped, missing ones stay at their defaults, and a value
// that cannot be used drops its own field alone.
TEST(ScriptRecordTest, FieldsAreReadOneByOne) {
    struct Case {
        const char* name;
        std::string text;
        ScriptRecord want;
    };
    ScriptRecord pending;
    pending.switching.restorePending = true;
    ScriptRecord returning;
    returning.switching.returnModel = 0x9B22DBAF;
    ScriptRecord pistol;
    pistol.switching.snapshotB.push(CarriedWeapon{0, 0x1B06D571, 0x3c, -1, 0, false});
    ScriptRecord camera;
    camera.camera.handle = 7;
    ScriptRecord rounds;
    rounds.switching.snapshotAmmo.push(AmmoPool{0x743D4F54, 0x49});
    ScriptRecord carriedRounds;
    carriedRounds.switching.flight.carried.pools.push(AmmoPool{0x743D4F54, 0x49});
    ScriptRecord tried;
    tried.triedWeapon = 0x99B507EA;
    ScriptRecord condition;
    condition.switching.flight.condition = CarriedCondition{80, 150, 200};
    ScriptRecord settings;
    settings.keepLook = true;
    settings.startLook = 25;
    settings.sessionStarted = true;
    const Case cases[] = {
        {"empty", "VR 3", ScriptRecord{}},
        {"newer, a field more", "VR 4 seat=3,1 pending=1 future", pending},
        {"a value more in a field", "VR 3 pending=1,5,6,7,8,9,a,b,c,d", pending},
        {"missing values at their defaults", "VR 3 kept-b=0,1b06d571,3c", pistol},
        {"a camera missing its head", "VR 3 camera=7", camera},
        {"yes or no past one", "VR 3 pending=2 return=9b22dbaf", returning},
        {"a pad past its buttons", "VR 3 pad=10000 return=9b22dbaf", returning},
        {"settings past the known", "VR 3 settings=3 return=9b22dbaf", returning},
        {"a hotkey past the keys", "VR 3 hotkey=100 return=9b22dbaf", returning},
        {"a step past the last", "VR 3 change=4,0,5 return=9b22dbaf", returning},
        {"a weapon thrown twice over", "VR 3 kept-a=0,1b06d571,3c,2 return=9b22dbaf", returning},
        {"a weapon of no hash", "VR 3 kept-a=5 return=9b22dbaf", returning},
        {"a word of nine digits", "VR 3 return=19b22dbaf pending=1", pending},
        {"rounds of a count wrapped round", "VR 3 kept-ammo=743d4f54,80000000 return=9b22dbaf", returning},
        {"rounds of no type", "VR 3 carry-ammo=0,5 return=9b22dbaf", returning},
        {"a type twice, the first kept", "VR 3 kept-ammo=743d4f54,49 kept-ammo=743d4f54,50", rounds},
        {"rounds in flight", "VR 3 carry-ammo=743d4f54,49", carriedRounds},
        {"a tried weapon", "VR 3 tried=99b507ea", tried},
        {"armour and health in flight", "VR 3 condition=50,96,c8", condition},
        {"a condition of no maximum", "VR 3 condition=50,96,0 return=9b22dbaf", returning},
        {"negative armour", "VR 3 condition=ffffffff,96,c8 return=9b22dbaf", returning},
        {"a start look past the slots", "VR 3 start-look=1a return=9b22dbaf", returning},
        {"keep look yes or no", "VR 3 keep-look=2 return=9b22dbaf", returning},
        {"the look settings", "VR 3 keep-look=1 start-look=19 started=1", settings},
        {"not hexadecimal", "VR 3 return=9B22DBAF pending=1", pending},
        {"an empty value", "VR 3 return=,1 pending=1", pending},
        {"spaces doubled", "VR 3  pending=1  ", pending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRecord back = sampleRecord();
        ASSERT_TRUE(parseRecord(c.text.c_str(), back));
        EXPECT_EQ(back, c.want);
    }
    // A kept look is there whole or not at all.
    const std::string kept = text(recordWithKeptLook());
    const std::size_t at = kept.find(" kept-look=");
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = kept.find(' ', at + 1);
    std::string field = kept.substr(at, end - at);
    const std::string cut = "VR 3" + field.substr(0, field.rfind(',')) + " return=9b22dbaf";
    const std::string whole = "VR 3" + field;
    ScriptRecord lookOnly;
    lookOnly.lookKept = true;
    lookOnly.keptLook = recordWithKeptLook().keptLook;
    ScriptRecord back;
    ASSERT_TRUE(parseRecord(cut.c_str(), back));
    EXPECT_EQ(back, returning) << "a kept look cut short";
    ASSERT_TRUE(parseRecord(whole.c_str(), back));
    EXPECT_EQ(back, lookOnly);
    ASSERT_TRUE(parseRecord((whole + ",0,1").c_str(), back));
    EXPECT_EQ(back, lookOnly) << "a newer look's values more are left unread";
    std::string badFlag = "VR 3" + field;
    // The tattoos' kept flag follows the model, the clothing and the tattoos.
    std::size_t comma = badFlag.find('=');
    for (int i = 0; i < 1 + 2 * kClothingSlots + 2 * kTattooSlots; ++i) comma = badFlag.find(',', comma + 1);
    badFlag = badFlag.substr(0, comma + 1) + "2" + badFlag.substr(badFlag.find(',', comma + 1));
    ASSERT_TRUE(parseRecord((badFlag + " return=9b22dbaf").c_str(), back));
    EXPECT_EQ(back, returning) << "a kept look with a yes or no past one";
    // A list past its room drops what does not fit.
    std::string many = "VR 3";
    for (int i = 0; i < CarriedWeaponList::kCapacity + 5; ++i) many += " kept-b=0,5";
    ASSERT_TRUE(parseRecord(many.c_str(), back));
    EXPECT_EQ(back.switching.snapshotB.count, CarriedWeaponList::kCapacity);
    std::string pools = "VR 3";
    for (int i = 1; i <= AmmoPoolList::kCapacity + 5; ++i) pools += " kept-ammo=" + std::to_string(i) + ",5";
    ASSERT_TRUE(parseRecord(pools.c_str(), back));
    EXPECT_EQ(back.switching.snapshotAmmo.size(), AmmoPoolList::kCapacity);
}

TEST(ScriptRecordTest, TextThatIsNoRecordIsNone) {
    const std::string good = text(sampleRecord());
    const std::string cases[] = {
        "",
        "garbage",
        "VR",
        "VR ",
        "VR x pending=1",
        "VR 2 pending=1", // before fields had names
        "VR 3,1 pending=1",
        "vr 3 pending=1",
        "VRX 3 pending=1",
        "56520002 77 0 0 0 0 1 1",   // the words in a row of an earlier release, cut short
        "56520001 77 0 0 0 0 1 0 0", // the first release's: nothing in it can be read as meant
        "56520002 77 0 0 0 0 1 1 5 1 64 0 0 0 0 0 0",           // a word more
        "56520004 77 0 0 0 0 1 1 5 1 64 0 0 0 0 0 0 0 0 0 2 0", // a start look past the slots
        "56520003 77 0 0 0 0 1 1 5 1 64 0 0 0 0 0 0 0",         // never released
    };
    for (const std::string& t : cases) {
        SCOPED_TRACE(t);
        ScriptRecord r = sampleRecord();
        EXPECT_FALSE(parseRecord(t.c_str(), r));
        EXPECT_EQ(r, sampleRecord()) << "a record that cannot be read leaves the one given alone";
    }
}

} // namespace
} // namespace vestora

namespace vestora {
namespace {

// The releases before named fields kept words in a row. A player who updates with the script running has
// such a record in the game: it is read, weapons and all.
TEST(ScriptRecordTest, RecordsOfEarlierReleasesAreRead) {
    ScriptRecord weapons;
    weapons.hotkey = 0x77;
    weapons.pad = PadCombo{0x204};
    weapons.settingsStatus = 2;
    weapons.switching.returnModel = 0x9B22DBAF;
    weapons.switching.restorePending = true;
    weapons.menuOpen = true;
    weapons.cameraEnabled = false;
    weapons.camera = FaceCamera{7, true, 0x1234, Vector3{1.5f, -2.25f, 30.125f}};
    weapons.switching.snapshotA.push(CarriedWeapon{0x7FFFFFFF, 0x1B06D571, 120, 3, 0x1F, false});
    weapons.switching.snapshotB.push(CarriedWeapon{0, 0x93E220BD, 25, 0, 0, true});
    const std::string head = "77 204 2 9b22dbaf 1 1 0 7 1 1234 3fc00000 c0100000 41f10000";
    const std::string lists = "1 7fffffff 1b06d571 78 0 3 1f 1 0 93e220bd 19 1 0 0";

    ScriptRecord back;
    ASSERT_TRUE(parseRecord(("56520002 " + head + " " + lists).c_str(), back));
    EXPECT_EQ(back, weapons);

    ScriptRecord looks = recordWithKeptLook();
    looks.hotkey = 0x77;
    looks.pad = PadCombo{0x204};
    looks.settingsStatus = 2;
    looks.menuOpen = true;
    looks.keyboardOpen = false; // not in those releases
    looks.cameraEnabled = false;
    looks.camera = weapons.camera;
    looks.switching = weapons.switching;
    looks.switching.snapshotAmmo.push(AmmoPool{0x743D4F54, 0x49});
    looks.startLook = 0x19;
    std::string lookWords;
    {
        // The kept look's words are the named field's values, in the same order.
        const std::string named = text(recordWithKeptLook());
        const std::size_t at = named.find(" kept-look=") + 11;
        lookWords = named.substr(at, named.find(' ', at) - at);
        for (char& c : lookWords)
            if (c == ',') c = ' ';
    }
    const std::string layout4 =
        "56520004 " + head + " 99b507ea " + lists + " 1 743d4f54 49 1 19 1 1 " + lookWords;
    ASSERT_TRUE(parseRecord(layout4.c_str(), back));
    EXPECT_EQ(back, looks);

    looks.lookKept = false;
    looks.keptLook = Appearance{};
    ASSERT_TRUE(
        parseRecord(("56520004 " + head + " 99b507ea " + lists + " 1 743d4f54 49 1 19 1 0").c_str(), back));
    EXPECT_EQ(back, looks) << "no look kept";
}

} // namespace
} // namespace vestora
