#include "storage/look_format.h"

#include "catalog/ped_catalog.h"
#include "catalog/tattoo_catalog.h"
#include "catalog/weapon_catalog.h"
#include "common/name_hash.h"
#include "common/range.h"
#include "common/text.h"
#include "host/key_names.h"
#include "storage/entry_format.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace vestora {

namespace {

// [SECTION] Keys, in the order they are written. A key's text is the file format: never rename one.

constexpr const char* kClothingKeys[] = {
    "Face",       "Mask",  "Hair",   "Upper Skin", "Pants", "Parachute", "Shoes", "Accessories",
    "Under Coat", "Armor", "Decals", "Top",        "Hats",  "Glasses",   "Ear",   "Watch"};
static_assert(std::size(kClothingKeys) == kClothingSlots);

// By record slot: eight on the torso, the face, two per arm, one per leg, and the hair slot only a loaded
// look fills.
constexpr const char* kTattooKeys[] = {
    "Tattoo Torso 1",     "Tattoo Torso 2",    "Tattoo Torso 3",    "Tattoo Torso 4",
    "Tattoo Torso 5",     "Tattoo Torso 6",    "Tattoo Torso 7",    "Tattoo Torso 8",
    "Tattoo Face & Neck", "Tattoo Left Arm 1", "Tattoo Left Arm 2", "Tattoo Right Arm 1",
    "Tattoo Right Arm 2", "Tattoo Left Leg",   "Tattoo Right Leg",  "Tattoo Hair"};
static_assert(std::size(kTattooKeys) == kTattooSlots);

constexpr const char* kFeatureKeys[] = {"Nose Width",       "Nose Height",   "Nose Depth",  "Nose Ridge",
                                        "Nose Tip Height",  "Nose Broken",   "Brow Height", "Brow Depth",
                                        "Cheekbone Height", "Cheekbone Out", "Cheek Gaunt", "Eye Size",
                                        "Lip Size",         "Jaw Width",     "Jaw Rounded", "Chin Height",
                                        "Chin Out",         "Chin Pointy",   "Chin Indent", "Neck Thickness"};
static_assert(std::size(kFeatureKeys) == kFaceFeatures);

// In the record's overlay order.
constexpr const char* kOverlayKeys[] = {
    "Eyebrow",    "Beard",     "Chest Hair",     "Mole/Freckle",        "Ageing",
    "Complexion", "Blemishes", "Body Blemishes", "More Body Blemishes", "Sun Damage",
    "Makeup",     "Blush",     "Lipstick"};
static_assert(std::size(kOverlayKeys) == kOverlays);

// Positions of the keys in one table.
constexpr int kModelKey = 0;
constexpr int kFirstClothingKey = 1;
constexpr int kWeaponKey = kFirstClothingKey + kClothingSlots;
constexpr int kTintKey = kWeaponKey + 1;
constexpr int kComponentsKey = kTintKey + 1;
constexpr int kFirstTattooKey = kComponentsKey + 1;
constexpr int kMotherKey = kFirstTattooKey + kTattooSlots;
constexpr int kFatherKey = kMotherKey + 1;
constexpr int kFaceMixKey = kFatherKey + 1;
constexpr int kSkinMixKey = kFaceMixKey + 1;
constexpr int kFirstFeatureKey = kSkinMixKey + 1;
constexpr int kEyeColourKey = kFirstFeatureKey + kFaceFeatures;
constexpr int kHairStyleKey = kEyeColourKey + 1;
constexpr int kHairColourKey = kHairStyleKey + 1;
constexpr int kHighlightColourKey = kHairColourKey + 1;
constexpr int kFirstOverlayKey = kHighlightColourKey + 1;
constexpr int kKeyCount = kFirstOverlayKey + kOverlays;

struct KeyTable {
    std::string_view keys[kKeyCount];
};

constexpr KeyTable buildKeys() {
    KeyTable t{};
    t.keys[kModelKey] = "Model";
    for (int s = 0; s < kClothingSlots; ++s) t.keys[kFirstClothingKey + s] = kClothingKeys[s];
    t.keys[kWeaponKey] = "Weapon";
    t.keys[kTintKey] = "Weapon Tint";
    t.keys[kComponentsKey] = "Weapon Components";
    for (int s = 0; s < kTattooSlots; ++s) t.keys[kFirstTattooKey + s] = kTattooKeys[s];
    t.keys[kMotherKey] = "Mother";
    t.keys[kFatherKey] = "Father";
    t.keys[kFaceMixKey] = "Face Mix";
    t.keys[kSkinMixKey] = "Skin Mix";
    for (int f = 0; f < kFaceFeatures; ++f) t.keys[kFirstFeatureKey + f] = kFeatureKeys[f];
    t.keys[kEyeColourKey] = "Eye Colour";
    t.keys[kHairStyleKey] = "Hair Style";
    t.keys[kHairColourKey] = "Hair Colour";
    t.keys[kHighlightColourKey] = "Highlight Colour";
    for (int o = 0; o < kOverlays; ++o) t.keys[kFirstOverlayKey + o] = kOverlayKeys[o];
    return t;
}

constexpr KeyTable kKeys = buildKeys();

constexpr bool keysDistinct() {
    for (int i = 0; i < kKeyCount; ++i) {
        if (kKeys.keys[i].empty() || kKeys.keys[i].find(':') != std::string_view::npos) return false;
        for (int j = i + 1; j < kKeyCount; ++j)
            if (equalsIgnoringCase(kKeys.keys[i], kKeys.keys[j])) return false;
    }
    return true;
}
static_assert(keysDistinct(), "every key has a place, no colon, and differs from the others in any case");

constexpr std::string_view kNone = "none";
// No component slot has it: stands for a named component the weapon does not take.
constexpr std::uint32_t kUnfittableComponentBit = 1u << 31;

// [SECTION] Values

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (isBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The blank-separated words of a value, one at a time.
struct Words {
    std::string_view rest;
    std::string_view next() {
        while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
        std::size_t end = 0;
        while (end < rest.size() && !isBlank(rest[end])) ++end;
        const std::string_view word = rest.substr(0, end);
        rest.remove_prefix(end);
        return word;
    }
};

bool looksNumeric(std::string_view word) {
    return !word.empty() && ((word[0] >= '0' && word[0] <= '9') || word[0] == '-' || word[0] == '+');
}

// A word that is a whole number: a sign, digits, nothing after them.
bool allDigits(std::string_view word) {
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
    if (word.empty()) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    return true;
}

bool wordSigned(std::string_view word, std::int32_t& value) {
    return allDigits(word) && readSigned(word, value);
}

bool wordUnsigned(std::string_view word, std::uint32_t& value) {
    return allDigits(word) && readUnsigned(word, value);
}

// A model or weapon: its name, its hash in decimal, or in hexadecimal as "0x" and up to eight digits.
bool wordHash(std::string_view word, std::uint32_t& hash) {
    if (word.empty()) return false;
    if (!looksNumeric(word)) {
        hash = nameHash(word);
        return true;
    }
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        if (word.size() > 10) return false;
        std::uint32_t value = 0;
        for (char c : word.substr(2)) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        hash = value;
        return true;
    }
    return wordUnsigned(word, hash);
}

void putLine(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += ": ";
    out += value;
    out += "\r\n";
}

void putWord(std::string& value, std::string_view word) {
    if (!value.empty()) value += ' ';
    value += word;
}

// The name written for a hash: one whose own hash it is, and which cannot be mistaken for a number.
bool nameFits(const char* name, std::uint32_t hash) {
    return name != nullptr && name[0] != '\0' && !looksNumeric(name) && nameHash(name) == hash;
}

std::string modelText(const Appearance& a, const AddonPedList& addons) {
    const std::uint32_t model = a.model;
    const int row = catalogIndex(model);
    if (below(row, kPedRows) && nameFits(pedModelName(row), model)) return pedModelName(row);
    if (const AddonPed* addon = findAddonPed(addons, model);
        addon != nullptr && nameFits(addon->modelName, model))
        return addon->modelName;
    if (const char* name = lookModelName(a)) return name;
    return formatUint(model).text;
}

std::string weaponText(std::uint32_t weapon) {
    const int index = weaponIndexOf(weapon);
    if (index >= 0 && nameFits(kWeaponList[index].name, weapon)) return kWeaponList[index].name;
    return formatUint(weapon).text;
}

// The component fitted in slot s of the entry, or "" for a slot with none.
const char* slotComponentName(const WeaponEntry& entry, int slot) {
    const int component = entry.slotComponents[static_cast<std::size_t>(slot)];
    return component > 0 && component < kComponentCount ? componentName(component) : "";
}

// The first slot of the entry holding the component named, -1 when none does.
int componentSlotNamed(const WeaponEntry& entry, std::string_view name) {
    for (int s = 0; s < kComponentSlots; ++s) {
        const char* component = slotComponentName(entry, s);
        if (component[0] != '\0' && equalsIgnoringCase(component, name)) return s;
    }
    return -1;
}

// Each fitted component by name; a bit with no component of the weapon behind it by its number.
std::string componentsText(std::uint32_t weapon, std::uint32_t mask) {
    if (mask == 0) return std::string(kNone);
    const WeaponEntry entry = weaponEntryFor(weapon);
    std::string value;
    for (int bit = 0; bit < 32; ++bit) {
        if ((mask & (1u << bit)) == 0) continue;
        const char* name = bit < kComponentSlots ? slotComponentName(entry, bit) : "";
        // A slot named after a component an earlier slot holds too reads back as that one: number it.
        if (name[0] != '\0' && componentSlotNamed(entry, name) == bit)
            putWord(value, name);
        else
            putWord(value, formatInt(bit).text);
    }
    return value;
}

// The first position of a name in a zone's list; a name found twice is read as its first.
int tattooPosition(int kind, int zone, std::string_view name) {
    for (int p = 0; p < tattooCount(kind, zone); ++p)
        if (equalsIgnoringCase(tattooName(kind, zone, p), name)) return p;
    return -1;
}

std::string tattooText(int kind, int slot, const TattooSlot& tattoo) {
    if (tattoo.overlay == -1 && tattoo.collection == -1) return std::string(kNone);
    std::string value;
    putWord(value, below(tattoo.collection, kCollections) ? tattooCollectionName(tattoo.collection)
                                                          : formatInt(tattoo.collection).text);
    const int zone = tattooSlotZone(slot);
    const char* name = tattooName(kind, zone, tattoo.overlay);
    if (name[0] != '\0' && tattooPosition(kind, zone, name) == tattoo.overlay)
        putWord(value, name);
    else
        putWord(value, formatInt(tattoo.overlay).text);
    return value;
}

// [SECTION] Reading

// Where each known key's value stands in the text; the last line with a key wins.
struct FoundValues {
    std::array<std::string_view, kKeyCount> value{};
    std::array<bool, kKeyCount> found{};
};

int keyIndex(std::string_view key) {
    for (int i = 0; i < kKeyCount; ++i)
        if (equalsIgnoringCase(kKeys.keys[i], key)) return i;
    return -1;
}

// The lines after the first; false when the first line is not the look's.
bool findValues(std::string_view text, FoundValues& out) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // Notepad's byte-order mark
    std::size_t at = text.find('\n');
    if (trimmed(text.substr(0, at)) != kLookFirstLine) return false;
    while (at != std::string_view::npos) {
        const std::size_t start = at + 1;
        at = text.find('\n', start);
        const std::string_view line = text.substr(start, at == std::string_view::npos ? at : at - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const int key = keyIndex(trimmed(line.substr(0, colon)));
        if (key < 0) continue; // a later version's key, or none at all
        out.value[static_cast<std::size_t>(key)] = trimmed(line.substr(colon + 1));
        out.found[static_cast<std::size_t>(key)] = true;
    }
    return true;
}

class LookReader {
  public:
    explicit LookReader(const FoundValues& values) : values_(values) {}
    bool ok() const { return ok_; }

    bool has(int key) const { return values_.found[static_cast<std::size_t>(key)]; }
    Words words(int key) const { return Words{values_.value[static_cast<std::size_t>(key)]}; }

    void readSigned(int key, std::int32_t& field) {
        if (!has(key)) return;
        Words in = words(key);
        readSignedWord(in, field);
    }
    void readUnsigned(int key, std::uint32_t& field) {
        if (!has(key)) return;
        Words in = words(key);
        readUnsignedWord(in, field);
    }
    void readSignedWord(Words& in, std::int32_t& field) {
        std::int32_t value = 0;
        if (wordSigned(in.next(), value))
            field = value;
        else
            ok_ = false;
    }
    void readUnsignedWord(Words& in, std::uint32_t& field) {
        std::uint32_t value = 0;
        if (wordUnsigned(in.next(), value))
            field = value;
        else
            ok_ = false;
    }
    void fail() { ok_ = false; }

  private:
    const FoundValues& values_;
    bool ok_ = true;
};

// "none", or a collection and a tattoo, each by name or number. A name this version does not know leaves
// the slot empty: the look still loads.
void readTattoo(LookReader& in, int key, int kind, int slot, TattooSlot& tattoo) {
    if (!in.has(key)) return;
    Words words = in.words(key);
    const std::string_view collection = words.next();
    if (equalsIgnoringCase(collection, kNone)) {
        tattoo = {-1, -1};
        return;
    }
    const std::string_view overlay = words.next();
    if (overlay.empty()) {
        in.fail();
        return;
    }
    TattooSlot read{-1, -1};
    bool known = true;
    if (looksNumeric(collection)) {
        if (!wordSigned(collection, read.collection)) in.fail();
    } else {
        read.collection = -1;
        for (int c = 0; c < kCollections; ++c)
            if (equalsIgnoringCase(tattooCollectionName(c), collection)) read.collection = c;
        known = read.collection >= 0;
    }
    if (looksNumeric(overlay)) {
        if (!wordSigned(overlay, read.overlay)) in.fail();
    } else {
        read.overlay = tattooPosition(kind, tattooSlotZone(slot), overlay);
        known = known && read.overlay >= 0;
    }
    tattoo = known ? read : TattooSlot{-1, -1};
}

void readComponents(LookReader& in, std::uint32_t weapon, std::uint32_t& mask) {
    if (!in.has(kComponentsKey)) return;
    const WeaponEntry entry = weaponEntryFor(weapon);
    Words words = in.words(kComponentsKey);
    mask = 0;
    for (std::string_view word = words.next(); !word.empty(); word = words.next()) {
        if (equalsIgnoringCase(word, kNone)) continue;
        if (looksNumeric(word)) {
            std::uint32_t bit = 0;
            if (!wordUnsigned(word, bit) || bit >= 32) {
                in.fail();
                return;
            }
            mask |= 1u << bit;
            continue;
        }
        const int slot = componentSlotNamed(entry, word);
        // Another weapon's component fits nothing here: it keeps a bit no slot has, so the load can say so.
        mask |= slot >= 0 ? 1u << slot : kUnfittableComponentBit;
    }
}

// Face values as the editors keep them, where the range is the same in every game; the game's own ranges
// (parents, hair colours, overlay variants) are kept when the look is put on.
void clampFace(Appearance& a) {
    const auto into = [](std::int64_t value, std::int64_t low, std::int64_t high) {
        return value < low ? low : value > high ? high : value;
    };
    a.mother = static_cast<std::int32_t>(into(a.mother, 0, a.mother));
    a.father = static_cast<std::int32_t>(into(a.father, 0, a.father));
    a.faceMix = static_cast<std::uint32_t>(into(a.faceMix, 0, kMixMax));
    a.skinMix = static_cast<std::uint32_t>(into(a.skinMix, 0, kMixMax));
    for (std::int32_t& feature : a.faceFeatures)
        feature = static_cast<std::int32_t>(into(feature, -kFeatureMax, kFeatureMax));
    a.eyeColor = static_cast<std::uint32_t>(into(a.eyeColor, 0, kEyeColours - 1));
    for (int o = 0; o < kOverlays; ++o) {
        OverlayEntry& overlay = a.overlays[static_cast<std::size_t>(o)];
        overlay.index = static_cast<std::int32_t>(into(overlay.index, -1, overlay.index));
        const std::uint32_t colours = overlayColourCount(o);
        if (colours > 0) overlay.color = static_cast<std::uint32_t>(into(overlay.color, 0, colours - 1));
        overlay.opacity = static_cast<std::uint32_t>(into(overlay.opacity, 0, kMaxOpacity));
    }
}

} // namespace

Appearance lookDefaults(std::uint32_t model) {
    Appearance a;
    a.model = model;
    for (int s = kFirstPropSlot; s < kClothingSlots; ++s) {
        a.drawables[static_cast<std::size_t>(s)] = -1;
        a.textures[static_cast<std::size_t>(s)] = -1;
    }
    a.tattoos.fill({-1, -1});
    a.weapon = kUnarmedHash;
    const int row = catalogIndex(model);
    if (isFreemodeRow(row)) {
        a.faceMix = a.skinMix = static_cast<std::uint32_t>((row - 3) * 16);
        a.overlays.fill({-1, 0, 20});
    }
    return a;
}

std::string writeLookText(const Appearance& a, const AddonPedList& addons) {
    const int row = catalogIndex(a.model);
    std::string out;
    out.reserve(2048);
    out += kLookFirstLine;
    out += "\r\n";
    putLine(out, kKeys.keys[kModelKey], modelText(a, addons));
    for (int s = 0; s < kClothingSlots; ++s) {
        std::string value = formatInt(a.drawables[static_cast<std::size_t>(s)]).text;
        putWord(value, formatInt(a.textures[static_cast<std::size_t>(s)]).text);
        putLine(out, kKeys.keys[kFirstClothingKey + s], value);
    }
    putLine(out, kKeys.keys[kWeaponKey], weaponText(a.weapon));
    putLine(out, kKeys.keys[kTintKey], formatUint(a.weaponTint).text);
    putLine(out, kKeys.keys[kComponentsKey], componentsText(a.weapon, a.weaponComponents));
    if (wearsTattoos(row)) {
        for (int t = 0; t < kTattooSlots; ++t)
            putLine(out, kKeys.keys[kFirstTattooKey + t],
                    tattooText(row, t, a.tattoos[static_cast<std::size_t>(t)]));
    }
    if (isFreemodeRow(row)) {
        putLine(out, kKeys.keys[kMotherKey], formatInt(a.mother).text);
        putLine(out, kKeys.keys[kFatherKey], formatInt(a.father).text);
        putLine(out, kKeys.keys[kFaceMixKey], formatUint(a.faceMix).text);
        putLine(out, kKeys.keys[kSkinMixKey], formatUint(a.skinMix).text);
        for (int f = 0; f < kFaceFeatures; ++f)
            putLine(out, kKeys.keys[kFirstFeatureKey + f],
                    formatInt(a.faceFeatures[static_cast<std::size_t>(f)]).text);
        putLine(out, kKeys.keys[kEyeColourKey], formatUint(a.eyeColor).text);
        putLine(out, kKeys.keys[kHairStyleKey], formatInt(a.hairDrawable).text);
        putLine(out, kKeys.keys[kHairColourKey], formatUint(a.hairColor).text);
        putLine(out, kKeys.keys[kHighlightColourKey], formatUint(a.highlightColor).text);
        for (int o = 0; o < kOverlays; ++o) {
            const OverlayEntry& overlay = a.overlays[static_cast<std::size_t>(o)];
            std::string value = formatInt(overlay.index).text;
            putWord(value, formatUint(overlay.color).text);
            putWord(value, formatUint(overlay.opacity).text);
            putLine(out, kKeys.keys[kFirstOverlayKey + o], value);
        }
    }
    return out;
}

bool readLookText(std::string_view text, Appearance& appearance) {
    FoundValues values;
    if (!findValues(text, values) || !values.found[kModelKey]) return false;
    std::uint32_t model = 0;
    const std::string_view modelWord = Words{values.value[kModelKey]}.next();
    if (!wordHash(modelWord, model)) return false;
    Appearance a = lookDefaults(model);
    // Kept for a model the catalogue does not name: an add-on the player's list may not have.
    // A name with a control character or a blank in it would not read back as written.
    const bool printable = std::all_of(modelWord.begin(), modelWord.end(), [](char c) {
        return static_cast<unsigned char>(c) > 0x20 && c != 0x7F;
    });
    if (printable && !looksNumeric(modelWord) && catalogIndex(model) < 0 &&
        modelWord.size() < static_cast<std::size_t>(kModelNameSize)) {
        char name[kModelNameSize] = {};
        modelWord.copy(name, modelWord.size());
        // Only a name that is wholly the model's: one cut by a zero byte would not be written back.
        if (nameFits(name, model)) std::copy(std::begin(name), std::end(name), std::begin(a.modelName));
    }
    // Never saved: the ped the record last described stays the caller's.
    a.describedPed = appearance.describedPed;
    a.describedModel = appearance.describedModel;
    const int row = catalogIndex(model);
    LookReader in(values);
    for (int s = 0; s < kClothingSlots; ++s) {
        const int key = kFirstClothingKey + s;
        if (!in.has(key)) continue;
        Words words = in.words(key);
        in.readSignedWord(words, a.drawables[static_cast<std::size_t>(s)]);
        in.readSignedWord(words, a.textures[static_cast<std::size_t>(s)]);
    }
    if (in.has(kWeaponKey) && !wordHash(in.words(kWeaponKey).next(), a.weapon)) in.fail();
    in.readUnsigned(kTintKey, a.weaponTint);
    readComponents(in, a.weapon, a.weaponComponents);
    if (wearsTattoos(row)) {
        for (int t = 0; t < kTattooSlots; ++t)
            readTattoo(in, kFirstTattooKey + t, row, t, a.tattoos[static_cast<std::size_t>(t)]);
    }
    if (isFreemodeRow(row)) {
        // Without its own keys the hair is the clothing's hair, as a capture from the ped reads it.
        a.hairDrawable = a.drawables[2];
        a.hairColor = a.highlightColor = static_cast<std::uint32_t>(a.textures[2]);
        in.readSigned(kMotherKey, a.mother);
        in.readSigned(kFatherKey, a.father);
        in.readUnsigned(kFaceMixKey, a.faceMix);
        in.readUnsigned(kSkinMixKey, a.skinMix);
        for (int f = 0; f < kFaceFeatures; ++f)
            in.readSigned(kFirstFeatureKey + f, a.faceFeatures[static_cast<std::size_t>(f)]);
        in.readUnsigned(kEyeColourKey, a.eyeColor);
        in.readSigned(kHairStyleKey, a.hairDrawable);
        in.readUnsigned(kHairColourKey, a.hairColor);
        in.readUnsigned(kHighlightColourKey, a.highlightColor);
        for (int o = 0; o < kOverlays; ++o) {
            const int key = kFirstOverlayKey + o;
            if (!in.has(key)) continue;
            OverlayEntry& overlay = a.overlays[static_cast<std::size_t>(o)];
            Words words = in.words(key);
            in.readSignedWord(words, overlay.index);
            in.readUnsignedWord(words, overlay.color);
            in.readUnsignedWord(words, overlay.opacity);
        }
        clampFace(a);
    }
    if (!in.ok()) return false;
    a.tattoosKept = wearsTattoos(row);
    a.faceKept = true;
    appearance = a;
    return true;
}

// [SECTION] Names

namespace {

// Bytes of the UTF-8 letter starting at text[i], 0 when none starts there (a stray byte, an overlong or
// surrogate form, a letter cut short): exactly what Windows refuses to turn into UTF-16.
std::size_t letterBytes(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    std::uint32_t code = c & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

bool forbiddenInNames(unsigned char c) {
    switch (c) {
    case '<':
    case '>':
    case ':':
    case '"':
    case '/':
    case '\\':
    case '|':
    case '?':
    case '*': return true;
    default: return c < 0x20 || c == 0x7F;
    }
}

// Names Windows gives to devices, whatever follows them after a dot: a file cannot have one.
constexpr std::string_view kDeviceNames[] = {
    "CON",  "PRN",         "AUX",         "NUL",         "CONIN$",      "CONOUT$", "COM0",
    "COM1", "COM2",        "COM3",        "COM4",        "COM5",        "COM6",    "COM7",
    "COM8", "COM9",        "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3", "LPT0",    "LPT1",
    "LPT2", "LPT3",        "LPT4",        "LPT5",        "LPT6",        "LPT7",    "LPT8",
    "LPT9", "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3"};

// The device name a file name starts with (before a dot and blanks), or "".
std::string_view deviceNameOf(std::string_view name) {
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    for (std::string_view device : kDeviceNames)
        if (equalsIgnoringCase(base, device)) return device;
    return {};
}

std::size_t deviceNameBytes(std::string_view name) {
    return deviceNameOf(name).size();
}

} // namespace

bool isDeviceName(std::string_view name) {
    return !deviceNameOf(name).empty();
}

const char* lookModelName(const Appearance& appearance) {
    const char* name = appearance.modelName;
    return nameFits(name, appearance.model) ? name : nullptr;
}

bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = letterBytes(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string safeLookName(std::string_view typed) {
    std::string name;
    std::size_t i = 0;
    for (int letters = 0; i < typed.size() && letters < kLookNameLetters; ++letters) {
        const std::size_t length = letterBytes(typed, i);
        if (length == 0 || (length == 1 && forbiddenInNames(static_cast<unsigned char>(typed[i])))) {
            name += '_';
            ++i;
        } else {
            name.append(typed.substr(i, length));
            i += length;
        }
    }
    // Windows drops them from a name, so "x." and "x" would be one file.
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    // A device name stands for the device, also before a dot and blanks: "NUL .txt" is NUL.
    if (isDeviceName(name)) name.insert(deviceNameBytes(name), 1, '_');
    return name;
}

} // namespace vestora
