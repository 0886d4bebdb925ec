#include "plugin/script_record.h"

#include "host/script_host.h"

#include <bit>
#include <string>

namespace vestora {

namespace {

// Every value is a 32-bit word in hexadecimal; the first word names the layout.
constexpr std::uint32_t kLayout =
    0x56520004; // "VR", 4: kept rounds by ammunition type, the weapon being tried, the look kept at a death

class Writer {
  public:
    Writer(char* out, std::size_t size) : out_(out), size_(size) {}
    void word(std::uint32_t value) {
        char digits[8];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 15u];
            value >>= 4;
        } while (value != 0);
        if (length_ != 0) put(' ');
        while (count > 0) put(digits[--count]);
    }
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

class Reader {
  public:
    explicit Reader(const char* text) : p_(text) {}
    bool word(std::uint32_t& value) {
        while (*p_ == ' ') ++p_;
        value = 0;
        int digits = 0;
        for (;; ++p_, ++digits) {
            const char c = *p_;
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (v < 0) break;
            if (digits == 8) return false;
            value = value << 4 | static_cast<std::uint32_t>(v);
        }
        return digits > 0 && (*p_ == ' ' || *p_ == '\0');
    }
    bool atEnd() {
        while (*p_ == ' ') ++p_;
        return *p_ == '\0';
    }

  private:
    const char* p_;
};

std::uint32_t asWord(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}
std::int32_t asInt(std::uint32_t word) {
    return static_cast<std::int32_t>(word);
}

// A kept weapon: its hidden object (0: none), the weapon, its ammunition, whether it is thrown, its tint and
// its components.
void writeEntry(Writer& w, const CarriedWeapon& carried) {
    w.word(carried.object);
    w.word(carried.weapon);
    w.word(asWord(carried.ammo));
    w.word(carried.thrown ? 1u : 0u);
    w.word(asWord(carried.tint));
    w.word(carried.components);
}
bool readEntry(Reader& r, CarriedWeapon& carried) {
    std::uint32_t ammo = 0, thrown = 0, tint = 0;
    if (!r.word(carried.object) || !r.word(carried.weapon) || !r.word(ammo) || !r.word(thrown) ||
        !r.word(tint) || !r.word(carried.components) || thrown > 1)
        return false;
    carried.ammo = asInt(ammo);
    carried.thrown = thrown != 0;
    carried.tint = asInt(tint);
    return true;
}

template <class List> void writeList(Writer& w, const List& list) {
    w.word(asWord(list.count));
    for (const auto& entry : list) writeEntry(w, entry);
}

template <class List> bool readList(Reader& r, List& list) {
    std::uint32_t count = 0;
    if (!r.word(count) || count > static_cast<std::uint32_t>(List::kCapacity)) return false;
    list.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        typename List::value_type entry{};
        if (!readEntry(r, entry)) return false;
        list.push(entry);
    }
    return true;
}

// The kept rounds: how many types, then each type and its rounds.
void writePools(Writer& w, const AmmoPoolList& pools) {
    w.word(asWord(pools.size()));
    for (const AmmoPool& pool : pools) {
        w.word(pool.type);
        w.word(asWord(pool.rounds));
    }
}
bool readPools(Reader& r, AmmoPoolList& pools) {
    std::uint32_t count = 0;
    if (!r.word(count) || count > static_cast<std::uint32_t>(AmmoPoolList::kCapacity)) return false;
    pools.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t type = 0, rounds = 0;
        if (!r.word(type) || !r.word(rounds) || asInt(rounds) < 0) return false;
        pools.push(AmmoPool{type, asInt(rounds)});
    }
    return true;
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
constexpr std::size_t kLookWords =
    1 + 2 * kClothingSlots + 2 * kTattooSlots + 9 + kFaceFeatures + 4 + 3 * kOverlays + 2;

std::uint32_t floatWord(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

void writeRecord(Writer& w, const ScriptRecord& record, bool withWeapons) {
    const SwitchState& s = record.switching;
    const FaceCamera& camera = record.camera;
    w.word(kLayout);
    w.word(asWord(record.hotkey));
    w.word(record.pad.buttons);
    w.word(asWord(record.settingsStatus));
    w.word(s.returnModel);
    w.word(s.restorePending ? 1u : 0u);
    w.word(record.menuOpen ? 1u : 0u);
    w.word(record.cameraEnabled ? 1u : 0u);
    w.word(asWord(camera.handle));
    w.word(camera.rendering ? 1u : 0u);
    w.word(asWord(camera.ped));
    w.word(floatWord(camera.head.x));
    w.word(floatWord(camera.head.y));
    w.word(floatWord(camera.head.z));
    w.word(record.triedWeapon);
    if (withWeapons) {
        writeList(w, s.snapshotA);
        writeList(w, s.snapshotB);
        writePools(w, s.snapshotAmmo);
    } else {
        w.word(0);
        w.word(0);
        w.word(0);
    }
    // The look kept at a death, and the settings and moment it belongs to.
    w.word(record.keepLook ? 1u : 0u);
    w.word(asWord(record.startLook));
    w.word(record.sessionStarted ? 1u : 0u);
    w.word(record.lookKept ? 1u : 0u);
    if (record.lookKept) {
        Appearance look = record.keptLook;
        lookWords(look, [&](std::uint32_t& value) {
            w.word(value);
            return true;
        });
    }
}

// Room for both kept lists and the kept rounds full (far more than the game has weapons): at most nine
// characters a word, six words an entry, two a type's rounds.
constexpr std::size_t kListRoom = 2 * CarriedWeaponList::kCapacity;
constexpr std::size_t kRecordTextSize =
    9 * (18 + 6 * kListRoom + 2 * AmmoPoolList::kCapacity + 4 + kLookWords) + 1;

} // namespace

void formatRecord(const ScriptRecord& record, char* out, std::size_t size) {
    Writer w(out, size);
    writeRecord(w, record, true);
    if (!w.fits()) {
        // The weapons cannot be kept this time; the rest of the record still is.
        Writer bare(out, size);
        writeRecord(bare, record, false);
        bare.finish();
        return;
    }
    w.finish();
}

bool parseRecord(const char* text, ScriptRecord& record) {
    Reader r(text);
    ScriptRecord read;
    std::uint32_t layout = 0, hotkey = 0, pad = 0, status = 0, pending = 0, menu = 0;
    std::uint32_t cameraOn = 0, handle = 0, rendering = 0, ped = 0, x = 0, y = 0, z = 0;
    if (!r.word(layout) || layout != kLayout || !r.word(hotkey) || !r.word(pad) || pad > 0xFFFF ||
        !r.word(status) || !r.word(read.switching.returnModel) || !r.word(pending) || pending > 1 ||
        !r.word(menu) || menu > 1 || !r.word(cameraOn) || cameraOn > 1 || !r.word(handle) ||
        !r.word(rendering) || rendering > 1 || !r.word(ped) || !r.word(x) || !r.word(y) || !r.word(z) ||
        !r.word(read.triedWeapon) || !readList(r, read.switching.snapshotA) ||
        !readList(r, read.switching.snapshotB) || !readPools(r, read.switching.snapshotAmmo))
        return false;
    std::uint32_t keepLook = 0, startLook = 0, started = 0, kept = 0;
    if (!r.word(keepLook) || keepLook > 1 || !r.word(startLook) ||
        startLook > static_cast<std::uint32_t>(kStartLookSlots) || !r.word(started) || started > 1 ||
        !r.word(kept) || kept > 1)
        return false;
    read.keepLook = keepLook != 0;
    read.startLook = asInt(startLook);
    read.sessionStarted = started != 0;
    read.lookKept = kept != 0;
    if (read.lookKept && !lookWords(read.keptLook, [&](std::uint32_t& value) { return r.word(value); }))
        return false;
    if (!r.atEnd()) return false;
    read.cameraEnabled = cameraOn != 0;
    read.camera.handle = asInt(handle);
    read.camera.rendering = rendering != 0;
    read.camera.ped = asInt(ped);
    read.camera.head = Vector3{std::bit_cast<float>(x), std::bit_cast<float>(y), std::bit_cast<float>(z)};
    read.hotkey = asInt(hotkey);
    read.pad.buttons = static_cast<std::uint16_t>(pad);
    read.settingsStatus = asInt(status);
    read.switching.restorePending = pending != 0;
    read.menuOpen = menu != 0;
    record = read;
    return true;
}

void keepRecord(const ScriptRecord& record) {
    std::string text(kRecordTextSize, '\0');
    formatRecord(record, text.data(), text.size());
    host::writeProcessText(kRecordName, text.c_str());
}

bool recallRecord(ScriptRecord& record) {
    std::string text(kRecordTextSize, '\0');
    if (!host::readProcessText(kRecordName, text.data(), text.size())) return false;
    return parseRecord(text.c_str(), record);
}

} // namespace vestora
