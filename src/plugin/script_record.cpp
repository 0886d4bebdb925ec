#include "plugin/script_record.h"

#include "host/script_host.h"

#include <bit>
#include <cstring>

namespace vestora {

namespace {

// [SECTION] The text: "VR", the version, then fields "name=value,value,..." apart by single spaces. Every
// value is a 32-bit word in hexadecimal. A field a reader does not know is skipped, one it knows but cannot
// use is dropped; a value more than it reads is left unread.
constexpr const char* kMark = "VR";
constexpr std::uint32_t kVersion = 3;

// The kept look's values, in the order written: its model, clothing, tattoos, weapon, face and who it
// describes.
constexpr int kLookWords =
    1 + 2 * kClothingSlots + 2 * kTattooSlots + 9 + kFaceFeatures + 4 + 3 * kOverlays + 2;
constexpr int kMaxValues = kLookWords; // read of one field; a later version may write more

class Writer {
  public:
    Writer(char* out, std::size_t size) : out_(out), size_(size) {}
    void text(const char* s) {
        while (*s != '\0') put(*s++);
    }
    void word(std::uint32_t value) {
        char digits[8];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 15u];
            value >>= 4;
        } while (value != 0);
        while (count > 0) put(digits[--count]);
    }
    template <class... Words> void field(const char* name, Words... values) {
        put(' ');
        text(name);
        put('=');
        bool first = true;
        for (const std::uint32_t value : {static_cast<std::uint32_t>(values)...}) {
            if (!first) put(',');
            first = false;
            word(value);
        }
    }
    void fieldOf(const char* name, const std::uint32_t* values, int count) {
        put(' ');
        text(name);
        put('=');
        for (int i = 0; i < count; ++i) {
            if (i > 0) put(',');
            word(values[i]);
        }
    }
    // The text and its end mark take length + 1 bytes.
    bool fits() const { return length_ < size_; }
    void finish() {
        if (size_ != 0) out_[fits() ? length_ : 0] = '\0';
    }

  private:
    void put(char c) {
        if (length_ + 1 < size_) out_[length_] = c;
        ++length_;
    }
    char* out_;
    std::size_t size_;
    std::size_t length_ = 0;
};

struct Values {
    std::uint32_t word[kMaxValues] = {};
    int count = 0;
    std::uint32_t at(int i, std::uint32_t fallback = 0) const {
        return i < count ? word[static_cast<std::size_t>(i)] : fallback;
    }
    // A yes or no; a missing one leaves out as it is.
    bool flag(int i, bool& out) const {
        const std::uint32_t value = at(i, out ? 1u : 0u);
        if (value > 1) return false;
        out = value != 0;
        return true;
    }
};

std::uint32_t asWord(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
std::int32_t asInt(std::uint32_t word) {
    return static_cast<std::int32_t>(word);
}

// The kept look's words, in the order written; false when one cannot be read.
template <class Word> bool lookWords(Appearance& look, Word&& word) {
    auto signedWord = [&](std::int32_t& value) {
        std::uint32_t w = asWord(value);
        if (!word(w)) return false;
        value = asInt(w);
        return true;
    };
    auto flagWord = [&](bool& value) {
        std::uint32_t w = value ? 1u : 0u;
        if (!word(w) || w > 1) return false;
        value = w != 0;
        return true;
    };
    bool ok = word(look.model);
    for (std::int32_t& v : look.drawables) ok = ok && signedWord(v);
    for (std::int32_t& v : look.textures) ok = ok && signedWord(v);
    for (TattooSlot& t : look.tattoos) ok = ok && signedWord(t.overlay) && signedWord(t.collection);
    ok = ok && flagWord(look.tattoosKept) && word(look.weapon) && word(look.weaponComponents) &&
         word(look.weaponTint) && flagWord(look.faceKept) && signedWord(look.mother) &&
         signedWord(look.father) && word(look.faceMix) && word(look.skinMix);
    for (std::int32_t& v : look.faceFeatures) ok = ok && signedWord(v);
    ok = ok && word(look.eyeColor) && signedWord(look.hairDrawable) && word(look.hairColor) &&
         word(look.highlightColor);
    for (OverlayEntry& o : look.overlays) ok = ok && signedWord(o.index) && word(o.color) && word(o.opacity);
    return ok && signedWord(look.describedPed) && word(look.describedModel);
}

std::uint32_t floatWord(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// [SECTION] Fields. Adding one is one row of kFields: its name, how it is read and how it is written. A
// reader is false, and changes nothing, when a value is one it cannot use.

// A kept weapon: its hidden object (0: none), the weapon, its ammunition, whether it is thrown, its tint and
// its components; a Mk II's camo and its colour, and its slide's, when it wears one.
void writeWeapons(Writer& w, const char* name, const CarriedWeaponList& list) {
    for (const CarriedWeapon& c : list) {
        if (c.camo == 0 && c.slideCamo == 0)
            w.field(name, c.object, c.weapon, asWord(c.ammo), c.thrown ? 1u : 0u, asWord(c.tint),
                    c.components);
        else
            w.field(name, c.object, c.weapon, asWord(c.ammo), c.thrown ? 1u : 0u, asWord(c.tint),
                    c.components, c.camo, asWord(c.camoColour), c.slideCamo, asWord(c.slideCamoColour));
    }
}
bool readWeapon(const Values& v, CarriedWeaponList& list) {
    CarriedWeapon c;
    c.object = v.at(0);
    c.weapon = v.at(1);
    c.ammo = asInt(v.at(2));
    c.tint = asInt(v.at(4, asWord(-1)));
    c.components = v.at(5);
    c.camo = v.at(6);
    c.camoColour = asInt(v.at(7, asWord(-1)));
    c.slideCamo = v.at(8);
    c.slideCamoColour = asInt(v.at(9, asWord(-1)));
    if (c.weapon == 0 || !v.flag(3, c.thrown)) return false;
    return list.push(c); // one past the room is dropped
}

// Kept rounds: a field for each ammunition type, with its rounds.
void writePools(Writer& w, const char* name, const AmmoPoolList& pools) {
    for (const AmmoPool& pool : pools) w.field(name, pool.type, asWord(pool.rounds));
}
bool readPool(const Values& v, AmmoPoolList& pools) {
    const AmmoPool pool{v.at(0), asInt(v.at(1))};
    // A type the list holds already would be given twice.
    if (pool.type == 0 || pool.rounds < 0 || pools.find(pool.type) != nullptr) return false;
    return pools.push(pool);
}

using FieldRead = bool (*)(const Values&, ScriptRecord&);
using FieldWrite = void (*)(Writer&, const char* name, const ScriptRecord&);
struct Field {
    const char* name;
    FieldRead read;
    FieldWrite write;
    bool weapons = false; // left out when the whole record does not fit
};

// The look kept at a death or an arrest: the field is there only while one is kept, and a look that cannot
// be read whole is none.
bool readKeptLook(const Values& v, ScriptRecord& r) {
    if (v.count < kLookWords) return false;
    Appearance look;
    int next = 0;
    if (!lookWords(look, [&](std::uint32_t& value) { return (value = v.at(next++), true); })) return false;
    r.keptLook = look;
    r.lookKept = true;
    return true;
}
void writeKeptLook(Writer& w, const char* name, const ScriptRecord& r) {
    if (!r.lookKept) return;
    std::uint32_t values[kLookWords] = {};
    int next = 0;
    Appearance look = r.keptLook;
    lookWords(look, [&](std::uint32_t& value) { return (values[next++] = value, true); });
    w.fieldOf(name, values, next);
}

// clang-format off
constexpr Field kFields[] = {
    {"hotkey",
     [](const Values& v, ScriptRecord& r) { return v.at(0) < 256 && (r.hotkey = asInt(v.at(0)), true); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, asWord(r.hotkey)); }},
    {"pad",
     [](const Values& v, ScriptRecord& r) { return v.at(0) <= 0xFFFF && (r.pad.buttons = static_cast<std::uint16_t>(v.at(0)), true); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, r.pad.buttons); }},
    {"settings",
     [](const Values& v, ScriptRecord& r) { return v.at(0) <= 2 && (r.settingsStatus = asInt(v.at(0)), true); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, asWord(r.settingsStatus)); }},
    {"return",
     [](const Values& v, ScriptRecord& r) { r.switching.returnModel = v.at(0); return true; },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, r.switching.returnModel); }},
    {"pending",
     [](const Values& v, ScriptRecord& r) { return v.flag(0, r.switching.restorePending); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, r.switching.restorePending); }},
    {"menu",
     [](const Values& v, ScriptRecord& r) { return v.flag(0, r.menuOpen); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, r.menuOpen); }},
    {"keyboard",
     [](const Values& v, ScriptRecord& r) { return v.flag(0, r.keyboardOpen); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, r.keyboardOpen); }},
    {"tried",
     [](const Values& v, ScriptRecord& r) { r.triedWeapon = v.at(0); return true; },
     [](Writer& w, const char* n, const ScriptRecord& r) { if (r.triedWeapon != 0) w.field(n, r.triedWeapon); }},
    {"keep-look",
     [](const Values& v, ScriptRecord& r) { return v.flag(0, r.keepLook); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, r.keepLook); }},
    {"start-look",
     [](const Values& v, ScriptRecord& r) { return v.at(0) <= static_cast<std::uint32_t>(kStartLookSlots) && (r.startLook = asInt(v.at(0)), true); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, asWord(r.startLook)); }},
    {"started",
     [](const Values& v, ScriptRecord& r) { return v.flag(0, r.sessionStarted); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, r.sessionStarted); }},
    {"kept-look", readKeptLook, writeKeptLook},
    {"camera-on",
     [](const Values& v, ScriptRecord& r) { return v.flag(0, r.cameraEnabled); },
     [](Writer& w, const char* n, const ScriptRecord& r) { w.field(n, r.cameraEnabled); }},
    // The camera: its handle, whether it renders, the ped it frames and that ped's head.
    {"camera",
     [](const Values& v, ScriptRecord& r) {
         FaceCamera c;
         c.handle = asInt(v.at(0, asWord(kNoCamera)));
         c.ped = asInt(v.at(2));
         c.head = Vector3{std::bit_cast<float>(v.at(3)), std::bit_cast<float>(v.at(4)), std::bit_cast<float>(v.at(5))};
         if (!v.flag(1, c.rendering)) return false;
         r.camera = c;
         return true;
     },
     [](Writer& w, const char* n, const ScriptRecord& r) {
         const FaceCamera& c = r.camera;
         w.field(n, asWord(c.handle), c.rendering, asWord(c.ped), floatWord(c.head.x), floatWord(c.head.y), floatWord(c.head.z));
     }},
    // The kept lists, a field for each weapon.
    {"kept-a",
     [](const Values& v, ScriptRecord& r) { return readWeapon(v, r.switching.snapshotA); },
     [](Writer& w, const char* n, const ScriptRecord& r) { writeWeapons(w, n, r.switching.snapshotA); }, true},
    {"kept-b",
     [](const Values& v, ScriptRecord& r) { return readWeapon(v, r.switching.snapshotB); },
     [](Writer& w, const char* n, const ScriptRecord& r) { writeWeapons(w, n, r.switching.snapshotB); }, true},
    {"kept-ammo",
     [](const Values& v, ScriptRecord& r) { return readPool(v, r.switching.snapshotAmmo); },
     [](Writer& w, const char* n, const ScriptRecord& r) { writePools(w, n, r.switching.snapshotAmmo); }, true},
    // A change in flight: its step, whether it is the switch back, the model it changes to; the weapon held,
    // the weapons it carries and their rounds.
    {"change",
     [](const Values& v, ScriptRecord& r) {
         ChangeInFlight& f = r.switching.flight;
         if (v.at(0) > static_cast<std::uint32_t>(kLastChangeStep) || !v.flag(1, f.switchBack)) return false;
         f.step = static_cast<ChangeStep>(v.at(0));
         f.model = v.at(2);
         return true;
     },
     [](Writer& w, const char* n, const ScriptRecord& r) {
         const ChangeInFlight& f = r.switching.flight;
         if (f.step != ChangeStep::None) w.field(n, static_cast<std::uint32_t>(f.step), f.switchBack, f.model);
     }},
    {"held",
     [](const Values& v, ScriptRecord& r) { r.switching.flight.carried.held = v.at(0); return true; },
     [](Writer& w, const char* n, const ScriptRecord& r) {
         if (r.switching.flight.carried.held) w.field(n, *r.switching.flight.carried.held);
     }},
    {"carry-a",
     [](const Values& v, ScriptRecord& r) { return readWeapon(v, r.switching.flight.carried.objects); },
     [](Writer& w, const char* n, const ScriptRecord& r) { writeWeapons(w, n, r.switching.flight.carried.objects); }, true},
    {"carry-b",
     [](const Values& v, ScriptRecord& r) { return readWeapon(v, r.switching.flight.carried.byHash); },
     [](Writer& w, const char* n, const ScriptRecord& r) { writeWeapons(w, n, r.switching.flight.carried.byHash); }, true},
    // The old ped's armour, health and maximum health, for the new ped.
    {"condition",
     [](const Values& v, ScriptRecord& r) {
         const CarriedCondition c{asInt(v.at(0)), asInt(v.at(1)), asInt(v.at(2))};
         if (c.armour < 0 || c.health < 0 || c.maxHealth <= 0) return false;
         r.switching.flight.condition = c;
         return true;
     },
     [](Writer& w, const char* n, const ScriptRecord& r) {
         const CarriedCondition& c = r.switching.flight.condition;
         if (r.switching.flight.step != ChangeStep::None && c.maxHealth > 0)
             w.field(n, asWord(c.armour), asWord(c.health), asWord(c.maxHealth));
     }},
    // What each ammunition type's pool is to be once the carried weapons are back.
    {"carry-ammo",
     [](const Values& v, ScriptRecord& r) { return readPool(v, r.switching.flight.carried.pools); },
     [](Writer& w, const char* n, const ScriptRecord& r) { writePools(w, n, r.switching.flight.carried.pools); }, true},
};
// clang-format on

void writeRecord(Writer& w, const ScriptRecord& record, bool withWeapons) {
    w.text(kMark);
    w.text(" ");
    w.word(kVersion);
    for (const Field& field : kFields)
        if (withWeapons || !field.weapons) field.write(w, field.name, record);
}

int hexDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// One word at p, up to a ',', a ' ' or the end; false when it is none (empty, not hexadecimal, or longer
// than eight digits).
bool readWord(const char*& p, std::uint32_t& value) {
    value = 0;
    int digits = 0;
    for (; hexDigit(*p) >= 0; ++p, ++digits) {
        if (digits == 8) return false;
        value = value << 4 | static_cast<std::uint32_t>(hexDigit(*p));
    }
    return digits > 0 && (*p == ',' || *p == ' ' || *p == '\0');
}

// The values of the field whose text starts at p (after its '='); p is left at the field's end.
bool readValues(const char*& p, Values& values) {
    bool ok = true;
    for (;;) {
        std::uint32_t word = 0;
        if (!readWord(p, word)) ok = false;
        if (ok && values.count < kMaxValues) values.word[values.count++] = word;
        while (*p != ',' && *p != ' ' && *p != '\0') ++p;
        if (*p != ',') return ok;
        ++p;
    }
}

const Field* fieldNamed(const char* name, std::size_t length) {
    for (const Field& field : kFields)
        if (std::strlen(field.name) == length && std::memcmp(field.name, name, length) == 0) return &field;
    return nullptr;
}

// [SECTION] The records of the releases before named fields: words apart by single spaces, in one fixed
// order, the first naming the layout. A player who updates with the script running has one in the game.
constexpr std::uint32_t kLayoutWeapons = 0x56520002; // the kept weapons whole
constexpr std::uint32_t kLayoutLooks = 0x56520004;   // and the tried weapon, kept rounds and the kept look

class WordReader {
  public:
    explicit WordReader(const char* text) : p_(text) {}
    bool word(std::uint32_t& value) {
        if (*p_ == ' ') ++p_;
        return readWord(p_, value) && *p_ != ',';
    }
    bool flag(bool& value) {
        std::uint32_t w = 0;
        if (!word(w) || w > 1) return false;
        value = w != 0;
        return true;
    }
    bool atEnd() const { return *p_ == '\0'; }

  private:
    const char* p_;
};

bool readLegacyWeapons(WordReader& r, CarriedWeaponList& list) {
    std::uint32_t count = 0;
    if (!r.word(count) || count > static_cast<std::uint32_t>(CarriedWeaponList::kCapacity)) return false;
    list.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        CarriedWeapon c;
        std::uint32_t ammo = 0, tint = 0;
        if (!r.word(c.object) || !r.word(c.weapon) || !r.word(ammo) || !r.flag(c.thrown) || !r.word(tint) ||
            !r.word(c.components) || c.weapon == 0)
            return false;
        c.ammo = asInt(ammo);
        c.tint = asInt(tint);
        list.push(c);
    }
    return true;
}

bool parseLegacyRecord(const char* text, ScriptRecord& record) {
    WordReader r(text);
    ScriptRecord read;
    SwitchState& s = read.switching;
    FaceCamera& camera = read.camera;
    std::uint32_t layout = 0, hotkey = 0, pad = 0, status = 0, handle = 0, ped = 0, x = 0, y = 0, z = 0;
    if (!r.word(layout) || (layout != kLayoutWeapons && layout != kLayoutLooks) || !r.word(hotkey) ||
        hotkey >= 256 || !r.word(pad) || pad > 0xFFFF || !r.word(status) || status > 2 ||
        !r.word(s.returnModel) || !r.flag(s.restorePending) || !r.flag(read.menuOpen) ||
        !r.flag(read.cameraEnabled) || !r.word(handle) || !r.flag(camera.rendering) || !r.word(ped) ||
        !r.word(x) || !r.word(y) || !r.word(z))
        return false;
    if (layout == kLayoutLooks && !r.word(read.triedWeapon)) return false;
    if (!readLegacyWeapons(r, s.snapshotA) || !readLegacyWeapons(r, s.snapshotB)) return false;
    if (layout == kLayoutLooks) {
        std::uint32_t count = 0, startLook = 0;
        if (!r.word(count) || count > static_cast<std::uint32_t>(AmmoPoolList::kCapacity)) return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t type = 0, rounds = 0;
            if (!r.word(type) || !r.word(rounds) || asInt(rounds) < 0) return false;
            s.snapshotAmmo.push(AmmoPool{type, asInt(rounds)});
        }
        if (!r.flag(read.keepLook) || !r.word(startLook) ||
            startLook > static_cast<std::uint32_t>(kStartLookSlots) || !r.flag(read.sessionStarted) ||
            !r.flag(read.lookKept))
            return false;
        read.startLook = asInt(startLook);
        if (read.lookKept && !lookWords(read.keptLook, [&](std::uint32_t& value) { return r.word(value); }))
            return false;
    }
    if (!r.atEnd()) return false;
    read.hotkey = asInt(hotkey);
    read.pad.buttons = static_cast<std::uint16_t>(pad);
    read.settingsStatus = asInt(status);
    camera.handle = asInt(handle);
    camera.ped = asInt(ped);
    camera.head = Vector3{std::bit_cast<float>(x), std::bit_cast<float>(y), std::bit_cast<float>(z)};
    record = read;
    return true;
}

// One buffer for the text, both ways: only the script keeps and recalls the record.
char recordText[kRecordTextSize];

} // namespace

bool formatRecord(const ScriptRecord& record, char* out, std::size_t size) {
    Writer w(out, size);
    writeRecord(w, record, true);
    if (w.fits()) {
        w.finish();
        return true;
    }
    // The weapons cannot be kept this time; the rest of the record still is.
    Writer bare(out, size);
    writeRecord(bare, record, false);
    bare.finish();
    return false;
}

bool parseRecord(const char* text, ScriptRecord& record) {
    const char* p = text;
    std::uint32_t version = 0;
    if (std::strncmp(p, kMark, 2) != 0 || p[2] != ' ') return parseLegacyRecord(text, record);
    p += 3;
    if (!readWord(p, version) || version < kVersion || *p == ',') return false;
    ScriptRecord read;
    while (*p == ' ') {
        ++p;
        const char* name = p;
        while (*p != '=' && *p != ' ' && *p != '\0') ++p;
        if (*p != '=') continue; // no field: skipped
        const Field* field = fieldNamed(name, static_cast<std::size_t>(p - name));
        ++p;
        Values values;
        const bool ok = readValues(p, values);
        if (field == nullptr || !ok) continue;
        // A reader changes the record only when it can use the whole field.
        field->read(values, read);
    }
    if (*p != '\0') return false;
    record = read;
    return true;
}

void keepRecord(const ScriptRecord& record) {
    formatRecord(record, recordText, sizeof recordText);
    host::writeProcessText(kRecordName, recordText);
}

Recall recallRecord(ScriptRecord& record) {
    if (!host::readProcessText(kRecordName, recordText, sizeof recordText)) return Recall::None;
    return parseRecord(recordText, record) ? Recall::Read : Recall::Unreadable;
}

} // namespace vestora
