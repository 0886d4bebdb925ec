#include "storage/data_folder.h"

#include "host/notification.h"
#include "storage/entry_format.h"
#include "storage/look_format.h"

namespace vestora {

namespace {

// The folder in use: empty for the game folder (the current folder), else the second folder's path.
std::string folderInUse;

std::string inFolder(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (!path.empty()) path += '/';
    path += name;
    return path;
}

struct LookCopy {
    std::string from;
    std::string to;
};

// Copies each look file of the game folder's look folder that the second folder does not have yet.
bool copyLookFile(void* context, const char* name, bool isFile) {
    if (!isFile) return true;
    const auto& copy = *static_cast<const LookCopy*>(context);
    const std::string from = inFolder(copy.from, name);
    const std::string to = inFolder(copy.to, name);
    // One that cannot be copied stays where it was, whole: nothing in the game folder is touched.
    fs::copyToNewFile(from.c_str(), to.c_str());
    return true;
}

} // namespace

std::string secondFolder() {
    const std::string roaming = fs::roamingFolder();
    return roaming.empty() ? std::string{} : inFolder(roaming, kSecondFolderName);
}

void chooseDataFolder() {
    folderInUse.clear();
    const std::string second = secondFolder();
    if (second.empty()) return;
    if (fs::exists(inFolder(second, kDataFileName).c_str())) folderInUse = second;
}

bool dataInSecondFolder() {
    return !folderInUse.empty();
}

std::string dataPath(std::string_view name) {
    return inFolder(folderInUse, name);
}

bool moveToSecondFolder() {
    if (dataInSecondFolder()) return false;
    const std::string second = secondFolder();
    if (second.empty() || !fs::makeFolder(second.c_str())) return false;
    // The data file goes first: the saves must be there before anything is read from there.
    const std::string file = inFolder(second, kDataFileName);
    if (fs::exists(kDataFileName) && !fs::exists(file.c_str())) {
        const fs::CopyStatus copied = fs::copyToNewFile(kDataFileName, file.c_str());
        if (copied != fs::CopyStatus::Ok && copied != fs::CopyStatus::Exists) return false;
    }
    LookCopy looks{kLookFolder, inFolder(second, kLookFolder)};
    if (fs::exists(kLookFolder) && fs::makeFolder(looks.to.c_str()))
        fs::readFolder(kLookFolder, copyLookFile, &looks);
    folderInUse = second;
    showNotification(kMovedMessage);
    return true;
}

void useGameFolderForTest() {
    folderInUse.clear();
}

} // namespace vestora
