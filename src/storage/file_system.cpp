/*
 * Reads and writes files through one set of primitives, chosen at compile time for Windows or
 * POSIX. Reads open the file and pull it through a 16384-byte stack buffer: readFirstLines stops
 * after a line count, and readChunks hands each piece to a sink. Writes go through TempWriter,
 * which fills a ".tmp" file beside the target, flushes it, closes it and then moves it into place.
 * replaceFile overwrites the target, while copyToNewFile only creates a target that is not there
 * yet. The globals failStep and durable are set by the test hooks and checked at every write step.
 */
#include "storage/file_system.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vestora::fs {

namespace {

// While this is set, every TempWriter fails at that step; the constructor, write and finish each
// check it.
FailStep failStep = FailStep::None;
// When false, the temporary file is not synced, and on POSIX neither is its folder; the move still
// happens.
bool durable = true;

constexpr std::size_t kChunkBytes = 16384;

bool failing(FailStep step) {
    return failStep == step;
}

// Example: "a/Vestora.ini" gives "a/Vestora.ini.tmp", in the target's own folder. Opening it
// truncates any leftover temporary file of that name.
std::string tempPathFor(const char* path) {
    std::string temp = path;
    temp += ".tmp";
    return temp;
}

// [SECTION] Platform primitives: open, read, write, flush, move into place, remove.

enum class MoveStatus { Ok, Exists, Failed };

#ifdef _WIN32

using Handle = HANDLE;
const Handle kNoHandle = INVALID_HANDLE_VALUE;

// File names are ASCII here; widening each byte keeps the code free of code-page conversions.
std::wstring widen(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    for (unsigned char c : text) out.push_back(static_cast<wchar_t>(c));
    return out;
}

ReadStatus openForReading(const char* path, Handle& file) {
    file = CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    // Only "file not found" and "path not found" count as Missing; access denied, a sharing
    // conflict or any other error is Unreadable.
    if (file != INVALID_HANDLE_VALUE) return ReadStatus::Ok;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadStatus::Missing
                                                                          : ReadStatus::Unreadable;
}

// Bytes read, 0 at the end, -1 on an error.
long long readSome(Handle file, char* buffer, std::size_t size) {
    DWORD got = 0;
    if (!ReadFile(file, buffer, static_cast<DWORD>(size), &got, nullptr)) return -1;
    return got;
}

void closeFile(Handle file) {
    CloseHandle(file);
}

Handle createTemp(const std::string& temp) {
    return CreateFileW(widen(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

bool writeAll(Handle file, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        DWORD wrote = 0;
        // Each WriteFile call gets at most 1 MiB, so the cast to DWORD never cuts a size. For
        // example, 2.5 MiB goes out as 1, 1 and 0.5 MiB. A write of zero bytes counts as a failure
        // so the loop cannot spin.
        const std::size_t chunk = size - done < (1u << 20) ? size - done : (1u << 20);
        if (!WriteFile(file, data + done, static_cast<DWORD>(chunk), &wrote, nullptr) || wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

bool syncToDisk(Handle file) {
    return FlushFileBuffers(file) != 0;
}

MoveStatus moveIntoPlace(const std::string& temp, const char* path, bool replace) {
    // A read-only target makes MoveFileExW fail, as the player expects of a file they protected.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(widen(temp).c_str(), widen(path).c_str(), flags)) return MoveStatus::Ok;
    const DWORD error = GetLastError();
    // Exists is reported only for a non-replacing move onto a name that is taken; any other error
    // is Failed.
    return !replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) ? MoveStatus::Exists
                                                                                     : MoveStatus::Failed;
}

void removeFile(const std::string& path) {
    DeleteFileW(widen(path).c_str());
}

bool pathExists(const char* path) {
    if (GetFileAttributesW(widen(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    // An error other than not-found, such as access denied, still counts as existing.
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

#else

using Handle = int;
constexpr Handle kNoHandle = -1;

std::string directoryOf(const char* path) {
    const std::string text = path;
    const std::size_t slash = text.rfind('/');
    // "Vestora.ini" gives ".", "/x" gives "/", and "a/b/c" gives "a/b".
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : text.substr(0, slash);
}

ReadStatus openForReading(const char* path, Handle& file) {
    file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file >= 0) return ReadStatus::Ok;
    // ENOTDIR means a component of the path is not a folder, so the file is treated as Missing as
    // well.
    return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
}

long long readSome(Handle file, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(file, buffer, size);
        // Zero is the end of the file; a read interrupted by a signal is simply tried again.
        if (got >= 0) return got;
        if (errno != EINTR) return -1;
    }
}

void closeFile(Handle file) {
    ::close(file);
}

Handle createTemp(const std::string& temp) {
    return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool writeAll(Handle file, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t wrote = ::write(file, data + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A write of zero bytes is a failure here, so a stuck descriptor cannot loop forever.
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool syncToDisk(Handle file) {
    return ::fsync(file) == 0;
}

// The rename itself reaches the disk with the folder; failing here no longer risks the old file.
void syncFolderOf(const char* path) {
    if (!durable) return;
    const int dir = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

MoveStatus moveIntoPlace(const std::string& temp, const char* path, bool replace) {
    if (replace) {
        // Windows refuses to replace a read-only file; rename would replace it and take on the new mode.
        struct stat target {};
        // Only a regular file without the owner's write bit is refused. Any other target is
        // swapped by rename in one step.
        if (::stat(path, &target) == 0 && S_ISREG(target.st_mode) && (target.st_mode & S_IWUSR) == 0)
            return MoveStatus::Failed;
        if (::rename(temp.c_str(), path) != 0) return MoveStatus::Failed;
    } else {
        // A link never replaces what is there.
        if (::link(temp.c_str(), path) != 0) return errno == EEXIST ? MoveStatus::Exists : MoveStatus::Failed;
        ::unlink(temp.c_str());
    }
    // Reached only after a successful rename, or after the link when the temporary name has been
    // unlinked.
    syncFolderOf(path);
    return MoveStatus::Ok;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

bool pathExists(const char* path) {
    struct stat info {};
    // lstat does not follow links, so a dangling symlink counts as existing. Any error other than
    // ENOENT does too.
    return ::lstat(path, &info) == 0 || errno != ENOENT;
}

#endif

// [SECTION] Careful writes: a temporary file beside the target, flushed, then moved into place.

struct TempWriter {
    std::string temp;
    Handle file = kNoHandle;
    bool ok = false;

    explicit TempWriter(const char* path) : temp(tempPathFor(path)) {
        file = failing(FailStep::Open) ? kNoHandle : createTemp(temp);
        // ok starts false when the open failed or the Open step is forced; every later step then
        // does nothing.
        ok = file != kNoHandle;
    }
    void write(const char* data, std::size_t size) {
        // ok stays false once any write fails, so later writes are skipped and finish removes the
        // file.
        ok = ok && !failing(FailStep::Write) && writeAll(file, data, size);
    }
    // Flushes, closes and moves the file into place; on failure nothing of it is left.
    MoveStatus finish(const char* path, bool replace) {
        // Nothing was created, so nothing needs removing. A second call to finish also lands here
        // and returns Failed.
        if (file == kNoHandle) return MoveStatus::Failed;
        ok = ok && !failing(FailStep::Flush) && (!durable || syncToDisk(file));
        closeFile(file);
        // Resetting the handle keeps a second finish from closing it twice.
        file = kNoHandle;
        MoveStatus status = MoveStatus::Failed;
        if (ok && !failing(FailStep::Replace)) status = moveIntoPlace(temp, path, replace);
        // The temporary file is removed on Exists as well as on Failed, so nothing of a failed
        // write stays beside the target.
        if (status != MoveStatus::Ok) removeFile(temp);
        return status;
    }
};

} // namespace

void setDurableForTest(bool syncToDisk) {
    durable = syncToDisk;
}

void failStepForTest(FailStep step) {
    failStep = step;
}

ReadStatus readFirstLines(const char* path, int lineCount, std::string& out) {
    out.clear();
    Handle file = kNoHandle;
    ReadStatus status = openForReading(path, file);
    if (status != ReadStatus::Ok) return status;
    char buffer[kChunkBytes];
    int lines = 0;
    // scanned carries over between chunks, so each byte is examined for '\n' only once.
    std::size_t scanned = 0;
    while (lines < lineCount) {
        const long long got = readSome(file, buffer, sizeof buffer);
        if (got < 0) status = ReadStatus::Unreadable;
        if (got <= 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
        for (; scanned < out.size() && lines < lineCount; ++scanned) {
            if (out[scanned] == '\n' && ++lines == lineCount) out.resize(scanned + 1);
        }
        // The limit is checked after the cut, so only the wanted lines count toward
        // kMaxLinesBytes; a longer prefix makes the file Unreadable.
        if (out.size() > kMaxLinesBytes) {
            status = ReadStatus::Unreadable;
            break;
        }
    }
    closeFile(file);
    if (status != ReadStatus::Ok) {
        // Any failure leaves out empty rather than partly filled.
        out.clear();
        return status;
    }
    // Some editors put a byte-order mark before the first line; it is not part of the text.
    if (out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    return status;
}

// At most maxBytes reach the sink. The look loader passes its limit plus one, so a single extra
// byte shows that the file is too large.
ReadStatus readChunks(const char* path, std::size_t maxBytes, ChunkSink sink, void* context) {
    Handle file = kNoHandle;
    ReadStatus status = openForReading(path, file);
    if (status != ReadStatus::Ok) return status;
    char buffer[kChunkBytes];
    std::size_t done = 0;
    while (done < maxBytes) {
        const long long got =
            readSome(file, buffer, maxBytes - done < sizeof buffer ? maxBytes - done : sizeof buffer);
        if (got < 0) status = ReadStatus::Unreadable;
        // A sink that answers false stops the reading, and the status stays Ok. After a read
        // error, the sink may already have been given part of the file.
        if (got <= 0 || !sink(context, buffer, static_cast<std::size_t>(got))) break;
        done += static_cast<std::size_t>(got);
    }
    closeFile(file);
    return status;
}

bool exists(const char* path) {
    return pathExists(path);
}

bool replaceFile(const char* path, std::string_view bytes) {
    TempWriter writer(path);
    writer.write(bytes.data(), bytes.size());
    return writer.finish(path, true) == MoveStatus::Ok;
}

CopyStatus copyToNewFile(const char* from, const char* to) {
    Handle source = kNoHandle;
    // If the source cannot be opened, no temporary file is created.
    if (openForReading(from, source) != ReadStatus::Ok) return CopyStatus::Failed;
    TempWriter writer(to);
    char buffer[kChunkBytes];
    for (;;) {
        const long long got = readSome(source, buffer, sizeof buffer);
        // A read error marks the writer failed, so finish discards the partial copy.
        if (got < 0) writer.ok = false;
        if (got <= 0 || !writer.ok) break;
        writer.write(buffer, static_cast<std::size_t>(got));
    }
    closeFile(source);
    // A non-replacing move: an existing target is never overwritten and gives Exists.
    switch (writer.finish(to, false)) {
    case MoveStatus::Ok: return CopyStatus::Ok;
    case MoveStatus::Exists: return CopyStatus::Exists;
    case MoveStatus::Failed: break;
    }
    return CopyStatus::Failed;
}

} // namespace vestora::fs
