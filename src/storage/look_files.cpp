#include "storage/look_files.h"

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
    if (stem.size() >= kLookNameSize || !isUtf8(stem)) return true;
    for (char c : stem)
        if (static_cast<unsigned char>(c) < 0x20) return true; // a line break would break the grid's line
    if (!list.room) list.room = std::make_unique<LookFileList::Room>();
    std::memcpy(list.room->names[list.count], stem.data(), stem.size());
    list.room->names[list.count][stem.size()] = '\0';
    list.room->order[list.count] = static_cast<std::uint16_t>(list.count);
    ++list.count;
    return list.count < kMaxLookFiles;
}

struct FileBytes {
    std::string text;
    bool tooLarge = false;
};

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

bool saveLookFile(std::string_view typedName, const Appearance& appearance, const AddonPedList& addons) {
    const std::string name = safeLookName(typedName);
    const std::string text = writeLookText(appearance, addons);
    return writeData([&] {
        const fs::WriteStatus folder = fs::makeFolderStatus(dataPath(kLookFolder).c_str());
        if (folder != fs::WriteStatus::Ok) return folder;
        return fs::writeFile(lookFilePath(name).c_str(), text);
    });
}

bool loadLookFile(std::string_view name, Appearance& appearance) {
    FileBytes bytes;
    const fs::ReadStatus status = fs::readChunks(
        lookFilePath(name).c_str(), kMaxLookFileBytes + 1,
        [](void* context, const char* data, std::size_t size) {
            auto& read = *static_cast<FileBytes*>(context);
            read.text.append(data, size);
            read.tooLarge = read.text.size() > kMaxLookFileBytes;
            return !read.tooLarge;
        },
        &bytes);
    if (status == fs::ReadStatus::Ok && !bytes.tooLarge && readLookText(bytes.text, appearance)) return true;
    showNotification("Damaged look file.");
    return false;
}

} // namespace vestora
