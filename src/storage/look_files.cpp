#include "storage/look_files.h"

#include "common/text.h"
#include "common/text_decoder.h"
#include "host/file_system.h"
#include "host/notification.h"
#include "storage/data_folder.h"
#include "storage/look_format.h"

#include <algorithm>
#include <cstring>

namespace vestora {

namespace {

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case ignored (ASCII letters; others by their bytes); names equal in that way keep a fixed order.
bool sortsBefore(const char* a, const char* b) {
    for (std::size_t i = 0;; ++i) {
        const char x = lowered(a[i]);
        const char y = lowered(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        if (a[i] == '\0') break;
    }
    return std::strcmp(a, b) < 0;
}

bool hasLookExtension(std::string_view name) {
    if (name.size() <= kLookExtension.size()) return false;
    const std::string_view end = name.substr(name.size() - kLookExtension.size());
    for (std::size_t i = 0; i < end.size(); ++i)
        if (lowered(end[i]) != kLookExtension[i]) return false;
    return true;
}

bool listEntry(void* context, const char* entry, bool isFile) {
    auto& list = *static_cast<LookFileList*>(context);
    const std::string_view name = entry;
    if (!isFile || !hasLookExtension(name)) return true;
    const std::string_view stem = name.substr(0, name.size() - kLookExtension.size());
    // A name that is no UTF-8 could not be drawn, typed, or given to Windows.
    if (stem.size() >= kLookNameSize || !isUtf8(stem) || isDeviceName(stem)) return true;
    for (char c : stem)
        if (static_cast<unsigned char>(c) < 0x20) return true; // a line break would break the grid's line
    if (!list.room) list.room = std::make_unique<LookFileList::Room>();
    std::memcpy(list.room->names[list.count], stem.data(), stem.size());
    list.room->names[list.count][stem.size()] = '\0';
    list.room->order[list.count] = static_cast<std::uint16_t>(list.count);
    ++list.count;
    return list.count < kMaxLookFiles;
}

// The file's text in UTF-8, however it was written.
struct FileText {
    TextDecoder decoder;
    std::string text;
    std::size_t bytes = 0;
    bool tooLarge = false;
    void append(const TextDecoder::Out& out) {
        text.append(reinterpret_cast<const char*>(out.bytes), static_cast<std::size_t>(out.size));
    }
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowered(a[i]) != lowered(b[i])) return false;
    return true;
}

// A name no look has: neither listed nor reached on the disk (where a short name may reach another file).
bool freeName(const LookFileList& list, const std::string& name) {
    return findLookFile(list, name) < 0 && !fs::exists(lookFilePath(name).c_str());
}

// Bounds the search for a free numbered name; a folder that full is refused long before.
constexpr int kMostNumbers = kMaxLookFiles + 100;

} // namespace

void listLookFiles(LookFileList& list) {
    list.count = 0;
    if (!fs::readFolder(dataPath(kLookFolder).c_str(), listEntry, &list)) list.count = 0;
    if (list.count == 0) return;
    LookFileList::Room& room = *list.room;
    std::sort(room.order, room.order + list.count, [&room](std::uint16_t a, std::uint16_t b) {
        return sortsBefore(room.names[a], room.names[b]);
    });
}

std::string lookFilePath(std::string_view name) {
    std::string path = dataPath(kLookFolder);
    path += '/';
    path += name;
    path += kLookExtension;
    return path;
}

int findLookFile(const LookFileList& list, std::string_view name) {
    for (int i = 0; i < list.count; ++i)
        if (sameIgnoringCase(list[i], name)) return i;
    return -1;
}

LookSave saveLookInCell(std::string_view typed, const char* chosen, const LookFileList& list,
                        const Appearance& appearance, const AddonPedList& addons) {
    LookSave save;
    const auto write = [&](std::string name) {
        save.outcome =
            writeLookFile(name, appearance, addons) ? LookSave::Outcome::Saved : LookSave::Outcome::Failed;
        save.name = std::move(name);
        return save;
    };
    // The cell's own name, as listed: that file, even past the letters a typed name keeps.
    if (chosen != nullptr && typed == chosen) return write(chosen);
    const std::string safe = safeLookName(typed);
    if (safe.empty()) {
        save.outcome = LookSave::Outcome::NoName;
        return save;
    }
    if (chosen != nullptr && sameIgnoringCase(safe, chosen)) return write(chosen);
    const int listed = findLookFile(list, safe);
    // Another look's own name, typed as it is: replaced as asked.
    if (listed >= 0 && safe == typed) return write(list[listed]);
    if (list.count >= kMaxLookFiles) {
        save.outcome = LookSave::Outcome::Full;
        return save;
    }
    if (listed < 0 && !fs::exists(lookFilePath(safe).c_str())) return write(safe);
    for (int number = 2; number < kMostNumbers; ++number) {
        std::string name = safe;
        name += ' ';
        name += formatInt(number).text;
        if (!freeName(list, name)) continue;
        save.numbered = true;
        return write(std::move(name));
    }
    return save;
}

bool writeLookFile(std::string_view fileName, const Appearance& appearance, const AddonPedList& addons) {
    const std::string text = writeLookText(appearance, addons);
    return writeData([&] {
        const fs::WriteStatus folder = fs::makeFolderStatus(dataPath(kLookFolder).c_str());
        if (folder != fs::WriteStatus::Ok) return folder;
        return fs::writeFile(lookFilePath(fileName).c_str(), text);
    });
}

bool loadLookFile(std::string_view name, Appearance& appearance) {
    FileText file;
    const fs::ReadStatus status = fs::readChunks(
        lookFilePath(name).c_str(), kMaxLookFileBytes + 1,
        [](void* context, const char* data, std::size_t size) {
            auto& read = *static_cast<FileText*>(context);
            read.bytes += size;
            read.tooLarge = read.bytes > kMaxLookFileBytes;
            if (read.tooLarge) return false;
            for (std::size_t i = 0; i < size; ++i)
                read.append(read.decoder.next(static_cast<unsigned char>(data[i])));
            return true;
        },
        &file);
    // Vestora could not get at the bytes: it cannot say they are damaged.
    if (status != fs::ReadStatus::Ok) {
        showNotification("Look file not found.");
        return false;
    }
    file.append(file.decoder.finish());
    if (!file.tooLarge && readLookText(file.text, appearance)) return true;
    showNotification("Damaged look file.");
    return false;
}

} // namespace vestora
