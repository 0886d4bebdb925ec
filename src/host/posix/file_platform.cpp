// The file primitives on Linux, for the simulator's builds: they behave as Windows does where it matters to
// saves (a read-only file is not replaced).
#include "host/file_platform.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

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

Handle createTemp(const std::string& temp, bool& taken) {
    // O_EXCL: never through a link someone left with this name, never into a file already there.
    const Handle file = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    taken = file == kNoHandle && (errno == EEXIST || errno == ELOOP);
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
    if (replace) {
        // Windows refuses to replace a read-only file; rename would replace it and take on the new mode.
        struct stat target {};
        if (::stat(path, &target) == 0 && S_ISREG(target.st_mode) && (target.st_mode & S_IWUSR) == 0)
            return MoveStatus::Failed;
        if (::rename(temp.c_str(), path) != 0) return MoveStatus::Failed;
    } else {
        // A link never replaces what is there.
        if (::link(temp.c_str(), path) != 0) return errno == EEXIST ? MoveStatus::Exists : MoveStatus::Failed;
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

bool makeFolder(const char* path) {
    if (::mkdir(path, 0755) == 0) return true;
    struct stat info {};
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
