// The file primitives on Linux, for the simulator's builds: they behave as Windows does where it matters to
// saves (a read-only file is not replaced).
#include "host/file_platform.h"
#include "host/posix/test_folders.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <set>

namespace vestora::fs::platform {

namespace {

std::string directoryOf(const char* path) {
    const std::string text = path;
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : text.substr(0, slash);
}

// The rename itself reaches the disk with the folder; failing here no longer risks the old file.
void syncFolderOf(const char* path) {
    const int dir = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// [SECTION] What a test sets in place of the system's answers.
struct TestFolders {
    std::mutex lock;
    std::string roaming;
    std::set<std::filesystem::path> refusedFolders;
    std::set<std::filesystem::path> heldFiles;
};
TestFolders& testFolders() {
    static TestFolders folders;
    return folders;
}

std::filesystem::path canonicalOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    return ec ? std::filesystem::path(path) : full;
}

// A new entry at path lies in a folder the test refused, or in one inside it (which takes on its
// permissions, as Windows folders do).
bool refusedAt(const std::string& path) {
    TestFolders& t = testFolders();
    const std::lock_guard guard(t.lock);
    if (t.refusedFolders.empty()) return false;
    for (std::filesystem::path folder = canonicalOf(path).parent_path();; folder = folder.parent_path()) {
        if (t.refusedFolders.count(folder) != 0) return true;
        if (folder == folder.parent_path()) return false;
    }
}

bool heldOpen(const std::string& path) {
    TestFolders& t = testFolders();
    const std::lock_guard guard(t.lock);
    return !t.heldFiles.empty() && t.heldFiles.count(canonicalOf(path)) != 0;
}

} // namespace

void setRoamingFolderForTest(const std::string& folder) {
    const std::lock_guard guard(testFolders().lock);
    testFolders().roaming = folder;
}

void refuseFolderForTest(const std::string& folder) {
    const std::filesystem::path canonical = canonicalOf(folder);
    const std::lock_guard guard(testFolders().lock);
    testFolders().refusedFolders.insert(canonical);
}

void holdOpenForTest(const std::string& file) {
    const std::filesystem::path canonical = canonicalOf(file);
    const std::lock_guard guard(testFolders().lock);
    testFolders().heldFiles.insert(canonical);
}

void clearRefusalsForTest() {
    const std::lock_guard guard(testFolders().lock);
    testFolders().refusedFolders.clear();
    testFolders().heldFiles.clear();
}

std::string roamingFolder() {
    const std::lock_guard guard(testFolders().lock);
    return testFolders().roaming;
}

OpenStatus openForReading(const char* path, Handle& file) {
    file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file != kNoHandle) return OpenStatus::Ok;
    return errno == ENOENT || errno == ENOTDIR ? OpenStatus::Missing : OpenStatus::Unreadable;
}

long long readSome(Handle file, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(file), buffer, size);
        if (got >= 0) return got;
        if (errno != EINTR) return -1;
    }
}

void closeFile(Handle file) {
    ::close(static_cast<int>(file));
}

Handle createTemp(const std::string& temp, bool& taken, bool& refused) {
    taken = false;
    refused = refusedAt(temp);
    if (refused) return kNoHandle;
    // O_EXCL: never through a link someone left with this name, never into a file already there.
    const Handle file = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    taken = file == kNoHandle && (errno == EEXIST || errno == ELOOP);
    refused = file == kNoHandle && (errno == EACCES || errno == EPERM || errno == EROFS);
    return file;
}

bool writeAll(Handle file, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(static_cast<int>(file), data + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool syncToDisk(Handle file) {
    return ::fsync(static_cast<int>(file)) == 0;
}

MoveStatus moveIntoPlace(const std::string& temp, const char* path, bool replace, bool durable) {
    if (refusedAt(path)) return MoveStatus::Refused;
    if (replace) {
        // Windows refuses to replace a read-only file (access denied), or one another program holds open
        // (a sharing violation); rename would replace it and take on the new mode.
        struct stat target {};
        if (::stat(path, &target) == 0 && S_ISREG(target.st_mode) &&
            ((target.st_mode & S_IWUSR) == 0 || heldOpen(path)))
            return MoveStatus::Refused;
        if (::rename(temp.c_str(), path) != 0)
            return errno == EACCES || errno == EPERM ? MoveStatus::Refused : MoveStatus::Failed;
    } else {
        // A link never replaces what is there.
        if (::link(temp.c_str(), path) != 0)
            return errno == EEXIST                     ? MoveStatus::Exists
                   : errno == EACCES || errno == EPERM ? MoveStatus::Refused
                                                       : MoveStatus::Failed;
        ::unlink(temp.c_str());
    }
    if (durable) syncFolderOf(path);
    return MoveStatus::Ok;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

bool pathExists(const char* path) {
    struct stat info {};
    return ::lstat(path, &info) == 0 || errno != ENOENT;
}

bool makeFolder(const char* path, bool& refused) {
    struct stat info {};
    refused = false;
    if (::stat(path, &info) == 0 && S_ISDIR(info.st_mode)) return true;
    if (refusedAt(path)) {
        refused = true;
        return false;
    }
    if (::mkdir(path, 0755) == 0) return true;
    refused = errno == EACCES || errno == EPERM || errno == EROFS;
    return errno == EEXIST && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool readFolder(const char* path, FolderVisit visit, void* context) {
    DIR* folder = ::opendir(path);
    if (folder == nullptr) return false;
    const int descriptor = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        bool isFile = entry->d_type == DT_REG;
        // Links, and file systems that do not say what an entry is, need a look at the entry itself.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            isFile = ::fstatat(descriptor, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (!visit(context, entry->d_name, isFile)) break;
    }
    ::closedir(folder);
    return true;
}

} // namespace vestora::fs::platform
