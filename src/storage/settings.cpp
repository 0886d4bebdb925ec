#include "storage/settings.h"

#include "catalog/ped_catalog.h"
#include "catalog/weapon_catalog.h"
#include "common/text.h"
#include "host/file_system.h"
#include "host/key_names.h"
#include "host/keyboard.h"
#include "host/natives.h"
#include "host/notification.h"
#include "storage/data_folder.h"
#include "storage/entry_format.h"
#include "storage/save_slots.h"

#include <algorithm>

namespace vestora {

namespace {

constexpr std::string_view kPreviousVersion = "v2.0";
constexpr std::string_view kHotkeyPrefix = "Hotkey: ";
constexpr int kEntryLines = kSaveSlots;

// The settings lines every writer puts first.
std::string currentHeader() {
    std::string text = "Vestora.ini ";
    text += kVersion;
    text += kLineBreak;
    text += kHotkeyPrefix;
    text += formatInt(kDefaultHotkey).c_str();
    text += kLineBreak;
    return text;
}

// A token copied unchanged into the new line must not carry control bytes (a stray CR or NUL would end up
// inside the saved line).
bool isPlainText(std::string_view token) {
    for (char c : token)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// A copied token must read back as the kind of value its new position holds.
bool isNumber(std::string_view token, bool isSigned) {
    std::int32_t s = 0;
    std::uint32_t u = 0;
    return isPlainText(token) && (isSigned ? readSigned(token, s) : readUnsigned(token, u));
}

// What an old line left out, by current position 1..36.
const char* defaultValue(int position) {
    if (position == 1) return "2602752943"; // player_one
    if (position <= 25) return "0";
    if (position <= 33) return "-1";
    if (position == 34) return "2725352035"; // unarmed
    return "0";
}

// Old weapon indexes skip the weapons added since; each step applies to the previous one's result.
std::uint32_t remappedWeapon(std::int32_t oldIndex) {
    std::int64_t i = oldIndex;
    if (i > 11) ++i;
    if (i > 18) ++i;
    if (i > 25) ++i;
    if (i < 0 || i >= kWeaponCount) return weaponHashAt(-1);
    return weaponHashAt(static_cast<int>(i));
}

struct OldFace {
    std::int32_t mother = 0;
    std::int32_t father = 0;
    std::int32_t mix = 0;
    std::int32_t hairDrawable = 0;
    std::int32_t hairColor = 0;
};

int parentCount(int type) {
    return PED::_GET_NUM_PARENT_PEDS_OF_TYPE(type);
}

// The old form held one head index over the fathers, then the mothers.
void deriveParents(std::int32_t v, OldFace& face) {
    std::int64_t all = parentCount(0);
    all += parentCount(2);
    all += parentCount(1);
    all += parentCount(3);
    if (v >= all) v = 0;
    std::int64_t fathers = parentCount(0);
    fathers += parentCount(2);
    if (v < fathers) {
        face.father = v;
        face.mix = 16;
        return;
    }
    const std::int64_t first = parentCount(0);
    const std::int64_t second = parentCount(2);
    face.mother = static_cast<std::int32_t>(v - second - first);
}

void append(std::string& out, std::string_view text) {
    out += text;
    out += ' ';
}

void appendInt(std::string& out, std::int32_t value) {
    append(out, formatInt(value).c_str());
}

// Writes the whole text, reporting as the conversion does; the old file stays when it fails.
bool writeConverted(const std::string& text) {
    if (writeData([&] { return fs::writeFile(dataPath(kDataFileName).c_str(), text); })) return true;
    showNotification("Could not write data file.");
    return false;
}

// "Vestora.ini.bak", then "Vestora.ini.1.bak", "Vestora.ini.2.bak", ...
std::string backupName(int n) {
    if (n == 0) return kBackupFileName;
    std::string name = "Vestora.ini.";
    name += formatInt(n).c_str();
    name += ".bak";
    return name;
}

enum class Kept { Nothing, Copied, Failed };

// Copies the file, as it is, to the first backup name not taken yet: an earlier backup may hold the only
// copy of older saves. A backup that already holds these bytes is enough: a file that cannot be replaced is
// converted again at every opening, and must not fill the folder with copies. A missing file has nothing to
// keep.
Kept keepOriginal() {
    const std::string file = dataPath(kDataFileName);
    if (!fs::exists(file.c_str())) return Kept::Nothing;
    constexpr int kMaxBackups = 10000;
    for (int n = 0; n < kMaxBackups; ++n) {
        const std::string name = dataPath(backupName(n));
        if (fs::exists(name.c_str())) {
            if (fs::sameBytes(file.c_str(), name.c_str())) return Kept::Copied;
            continue;
        }
        switch (fs::copyToNewFile(file.c_str(), name.c_str())) {
        case fs::CopyStatus::Ok: return Kept::Copied;
        case fs::CopyStatus::Exists: continue; // taken meanwhile
        case fs::CopyStatus::Refused:
            // The game folder cannot be written: the data file moves, and its copy is kept there.
            return moveToSecondFolder() ? keepOriginal() : Kept::Failed;
        case fs::CopyStatus::Failed: return Kept::Failed;
        }
    }
    return Kept::Failed;
}

// The data file's lines the conversion needs, or false with the message shown.
bool readForConversion(std::string& text) {
    if (fs::readFirstLines(dataPath(kDataFileName).c_str(), kDataFileLines, text) == fs::ReadStatus::Ok)
        return true;
    showNotification("Count not open data file.");
    return false;
}

} // namespace

int readSettings(std::int32_t& hotkey) {
    PadCombo pad;
    return readSettings(hotkey, pad);
}

int readSettings(std::int32_t& hotkey, PadCombo& pad) {
    bool camera = true;
    return readSettings(hotkey, pad, camera);
}

int readSettings(std::int32_t& hotkey, PadCombo& pad, bool& camera) {
    HotkeyLineSettings settings;
    settings.hotkey = hotkey;
    const int status = readSettings(settings);
    hotkey = settings.hotkey;
    pad = settings.pad;
    camera = settings.camera;
    return status;
}

static_assert(kStartLookSlots == kSaveSlots);

int readSettings(HotkeyLineSettings& settings) {
    // A file that names no key leaves the key the caller had.
    const std::int32_t hotkey = settings.hotkey;
    settings = HotkeyLineSettings{};
    settings.hotkey = hotkey;
    std::string text;
    switch (fs::readFirstLines(dataPath(kDataFileName).c_str(), 2, text)) {
    case fs::ReadStatus::Missing: writeDefaultDataFile(); return 0;
    case fs::ReadStatus::Unreadable: return 0; // not ours to overwrite
    case fs::ReadStatus::Ok: break;
    }
    const std::string_view header = lineAt(text, 0);
    if (header.size() < kHeaderPrefix.size()) return 2;
    const std::string_view version = headerVersion(header);
    if (version == kVersion) {
        const std::string_view line = lineAt(text, 1);
        // "Hotkey:F9", typed without the blank, names F9 too; any other line keeps its first 8 characters
        // unread, as older versions did.
        constexpr std::string_view kLabel = "Hotkey:";
        std::string_view value;
        if (line.size() >= kLabel.size() && equalsIgnoringCase(line.substr(0, kLabel.size()), kLabel)) {
            value = line.substr(kLabel.size());
            value.remove_prefix(std::min(value.size(), value.find_first_not_of(" \t")));
        } else if (line.size() > kHotkeyPrefix.size()) {
            value = line.substr(kHotkeyPrefix.size());
        }
        if (!value.empty()) readHotkeyLine(value, settings);
        return 0;
    }
    return version == kPreviousVersion ? 1 : 2;
}

void writeDefaultDataFile() {
    std::string text = currentHeader();
    for (int i = 0; i < kEntryLines; ++i) text += kLineBreak;
    writeData([&] { return fs::writeFile(dataPath(kDataFileName).c_str(), text); });
}

void convertOldSaves(std::int32_t& settingsStatus) {
    if (settingsStatus <= 0) return;
    showNotification("Vestora found an old save file, converting.");
    // Until the original is kept and the converted file is written, the file stays exactly as it is, saves
    // are refused, and the next opening tries again.
    const Kept kept = keepOriginal();
    if (kept == Kept::Failed) {
        showNotification("Could not write data file.");
        return;
    }
    if (settingsStatus == 1 ? rewriteHeader() : convertOldEntries()) {
        settingsStatus = 0;
    } else if (kept == Kept::Nothing) {
        // There was no file to keep: start afresh.
        writeDefaultDataFile();
        settingsStatus = 0;
    }
}

bool rewriteHeader() {
    std::string old;
    if (!readForConversion(old)) return false;
    std::string text = currentHeader();
    for (int i = 0; i < kEntryLines; ++i) {
        if (i > 0) text += kLineBreak;
        text += lineAt(old, i + kFirstSlotLine);
    }
    return writeConverted(text);
}

// The converted entries go in together with the current header, in one write: a file left between two
// writes would be neither the old file nor the new one.
bool convertOldEntries() {
    std::string old;
    if (!readForConversion(old)) return false;
    std::string text = currentHeader();
    for (int i = 0; i < kEntryLines; ++i) {
        if (i > 0) text += kLineBreak;
        text += convertOldEntry(lineAt(old, i + kFirstSlotLine));
    }
    return writeConverted(text);
}

std::string convertOldEntry(std::string_view line) {
    OldFace face;
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {};
    std::string out = "<";
    out += cleanSaveName(line.substr(0, blank));
    out += '>';

    int row = -1;
    int position = 0; // current position last written
    std::string_view rest = line.substr(blank + 1);
    bool more = true;
    // The old form ends with the weapon's tint and components (old position 43); anything after it would
    // land in the tattoo block.
    for (int k = 0; more && k <= 43; ++k) {
        const std::size_t end = rest.find(' ');
        const std::string_view token = rest.substr(0, end);
        more = end != std::string_view::npos;
        rest = more ? rest.substr(end + 1) : std::string_view{};

        std::int32_t v = 0;
        const bool needsSigned =
            k == 1 || k == 5 || k == 6 || (k >= 25 && k <= 30) || k == 37 || k == 38 || k == 41;
        if (needsSigned && !readSigned(token, v)) return {};
        if (k == 0) {
            std::uint32_t model = 0;
            if (!isPlainText(token) || !readUnsigned(token, model)) return {};
            row = catalogIndex(model);
            if (row == -1) {
                append(out, formatUint(GAMEPLAY::GET_HASH_KEY("player_one")).c_str());
                row = 1;
            } else {
                append(out, token);
            }
            position = 1;
        } else if (k == 1) {
            if (isFreemodeRow(row)) {
                deriveParents(v, face);
                append(out, "0");
            } else {
                appendInt(out, v);
            }
            position = 2;
        } else if (k == 5 || k == 6) {
            appendInt(out, v);
            if (isFreemodeRow(row)) (k == 5 ? face.hairDrawable : face.hairColor) = v;
            position = k + 1;
        } else if (k >= 25 && k <= 30) {
            appendInt(out, static_cast<std::int32_t>(static_cast<std::uint32_t>(v) - 1u));
            position = k + 1;
        } else if (k == 37 || k == 38) {
            appendInt(out, static_cast<std::int32_t>(static_cast<std::uint32_t>(v) - 1u));
            position = k - 5;
        } else if (k == 41) {
            append(out, formatUint(remappedWeapon(v)).c_str());
            position = 34;
        } else if ((k >= 31 && k <= 36) || k == 39 || k == 40) {
            // dropped
        } else {
            // Old positions up to 24 become clothing values (signed); 42 and 43 the tint and components.
            if (!isNumber(token, k < 25)) return {};
            append(out, token);
            position = k < 25 ? k + 1 : k - 7;
        }
    }
    for (int p = position + 1; p <= 36; ++p) append(out, defaultValue(p));
    if (wearsTattoos(row)) {
        for (int i = 0; i < 32; ++i) out += "-1 ";
    }
    if (isFreemodeRow(row)) {
        appendInt(out, face.mother);
        appendInt(out, face.father);
        appendInt(out, face.mix);
        appendInt(out, face.mix);
        for (int i = 0; i < 21; ++i) out += "0 ";
        appendInt(out, face.hairDrawable);
        appendInt(out, face.hairColor);
        appendInt(out, face.hairColor);
        for (int i = 0; i < 13; ++i) out += "-1 0 20 ";
    }
    return out;
}

} // namespace vestora
