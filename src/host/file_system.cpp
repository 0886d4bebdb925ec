/*
 * Carries out the plug-in's file reads and writes on top of the platform primitives. Reads stream
 * through one kChunkBytes stack buffer: readFirstLines stops after the wanted lines, readChunks
 * hands pieces to a sink, and sameBytes compares two files block by block. writeFile and
 * copyToNewFile both go through TempWriter, which makes a fresh temporary file beside the target,
 * writes it, syncs it when durable is set and moves it into place. The test hooks failStep,
 * failFile and durable are shared state read at each TempWriter step, so a test sets them before
 * the write it aims at.
 */
#include "host/file_system.h"

#include "host/file_platform.h"

#include <cstring>

namespace vestora::fs {

namespace {

FailStep failStep = FailStep::None;
std::string failFile; // empty: every file
bool durable = true;

constexpr std::size_t kChunkBytes = 16384;

// With failStep Write and failFile "a.dat", only writes whose target is exactly "a.dat" fail at
// that step; an empty failFile matches every target.
bool failing(FailStep step, const std::string& target) {
    return failStep == step && (failFile.empty() || failFile == target);
}

// The temporary file is always a new one: "name.tmp", or while something has that name (a file a crash
// left, a link someone put there) "name.tmp1" and on. What has the name is never opened, so never written.
constexpr int kTempNames = 32;

using namespace platform;

ReadStatus readStatusOf(OpenStatus status) {
    switch (status) {
    case OpenStatus::Ok: return ReadStatus::Ok;
    case OpenStatus::Missing: return ReadStatus::Missing;
    case OpenStatus::Unreadable: break;
    }
    return ReadStatus::Unreadable;
}

// [SECTION] Careful writes: a temporary file beside the target, flushed, then moved into place.

struct TempWriter {
    std::string target;
    std::string temp;
    Handle file = kNoHandle;
    bool ok = false;
    bool refused = false; // the temporary file could not be made: Windows refused it

    // Tries target.tmp, then target.tmp1 up to target.tmp31, moving on only while the name is
    // taken; any other failure to create ends the search with file at kNoHandle. An injected Open
    // failure skips creation, so ok starts false.
    explicit TempWriter(const char* path) : target(path) {
        if (!failing(FailStep::Open, target)) {
            for (int i = 0; i < kTempNames && file == kNoHandle; ++i) {
                temp = target + ".tmp";
                if (i > 0) temp += std::to_string(i);
                bool taken = false;
                file = createTemp(temp, taken, refused);
                if (!taken) break;
            }
        }
        ok = file != kNoHandle;
    }
    void write(const char* data, std::size_t size) {
        // Once ok is false, later calls short-circuit and write nothing, so one failed piece fails
        // the whole file.
        ok = ok && !failing(FailStep::Write, target) && writeAll(file, data, size);
    }
    // Flushes, closes and moves the file into place; on failure nothing of it is left.
    MoveStatus finish(const char* path, bool replace) {
        // No temporary file was made, so there is nothing to close or remove.
        if (file == kNoHandle) return refused ? MoveStatus::Refused : MoveStatus::Failed;
        ok = ok && !failing(FailStep::Flush, target) && (!durable || syncToDisk(file));
        // The file is closed whatever ok says; the move happens only when every earlier step
        // succeeded.
        closeFile(file);
        file = kNoHandle;
        MoveStatus status = MoveStatus::Failed;
        if (ok && !failing(FailStep::Replace, target)) status = moveIntoPlace(temp, path, replace, durable);
        // Every outcome but Ok, Exists included, removes the temporary file.
        if (status != MoveStatus::Ok) removeFile(temp);
        return status;
    }
};

} // namespace

void setDurableForTest(bool syncToDisk) {
    durable = syncToDisk;
}

void failStepForTest(FailStep step, const char* onlyFile) {
    failStep = step;
    failFile = onlyFile != nullptr ? onlyFile : "";
}

ReadStatus readFirstLines(const char* path, int lineCount, std::string& out) {
    out.clear();
    Handle file = kNoHandle;
    ReadStatus status = readStatusOf(openForReading(path, file));
    if (status != ReadStatus::Ok) return status;
    char buffer[kChunkBytes];
    int lines = 0;
    std::size_t scanned = 0;
    while (lines < lineCount) {
        const long long got = readSome(file, buffer, sizeof buffer);
        if (got < 0) status = ReadStatus::Unreadable;
        if (got <= 0) break;
        out.append(buffer, static_cast<std::size_t>(got));
        // scanned persists across chunks, so each byte is looked at once; at the lineCount-th line
        // break out is cut just after it, dropping the rest of that chunk. With lineCount 2 and
        // "a\nb\nc", out becomes "a\nb\n".
        for (; scanned < out.size() && lines < lineCount; ++scanned) {
            if (out[scanned] == '\n' && ++lines == lineCount) out.resize(scanned + 1);
        }
        // Checked after the cut, so only bytes of the wanted lines count toward kMaxLinesBytes.
        if (out.size() > kMaxLinesBytes) {
            status = ReadStatus::Unreadable;
            break;
        }
    }
    closeFile(file);
    // On any error the caller gets an empty out, never part of a line.
    if (status != ReadStatus::Ok) {
        out.clear();
        return status;
    }
    // Some editors put a byte-order mark before the first line; it is not part of the text.
    if (out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    return status;
}

ReadStatus readChunks(const char* path, std::size_t maxBytes, ChunkSink sink, void* context) {
    Handle file = kNoHandle;
    ReadStatus status = readStatusOf(openForReading(path, file));
    if (status != ReadStatus::Ok) return status;
    char buffer[kChunkBytes];
    std::size_t done = 0;
    while (done < maxBytes) {
        // Asks for no more than what remains, so the sink sees at most maxBytes in all; maxBytes 0
        // reads nothing and returns Ok.
        const long long got =
            readSome(file, buffer, maxBytes - done < sizeof buffer ? maxBytes - done : sizeof buffer);
        if (got < 0) status = ReadStatus::Unreadable;
        // A sink that returns false ends the reading with the status still Ok.
        if (got <= 0 || !sink(context, buffer, static_cast<std::size_t>(got))) break;
        done += static_cast<std::size_t>(got);
    }
    closeFile(file);
    return status;
}

bool exists(const char* path) {
    return pathExists(path);
}

bool makeFolder(const char* path) {
    return makeFolderStatus(path) == WriteStatus::Ok;
}

WriteStatus makeFolderStatus(const char* path) {
    bool refused = false;
    if (platform::makeFolder(path, refused)) return WriteStatus::Ok;
    return refused ? WriteStatus::Refused : WriteStatus::Failed;
}

std::string roamingFolder() {
    std::string folder = platform::roamingFolder();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

bool readFolder(const char* path, FolderVisit visit, void* context) {
    return platform::readFolder(path, visit, context);
}

bool replaceFile(const char* path, std::string_view bytes) {
    return writeFile(path, bytes) == WriteStatus::Ok;
}

WriteStatus writeFile(const char* path, std::string_view bytes) {
    TempWriter writer(path);
    writer.write(bytes.data(), bytes.size());
    switch (writer.finish(path, true)) {
    case MoveStatus::Ok: return WriteStatus::Ok;
    case MoveStatus::Refused: return WriteStatus::Refused;
    case MoveStatus::Exists:
    case MoveStatus::Failed: break;
    }
    return WriteStatus::Failed;
}

CopyStatus copyToNewFile(const char* from, const char* to) {
    Handle source = kNoHandle;
    // When the source cannot be opened, no temporary file is made.
    if (openForReading(from, source) != OpenStatus::Ok) return CopyStatus::Failed;
    TempWriter writer(to);
    char buffer[kChunkBytes];
    for (;;) {
        const long long got = readSome(source, buffer, sizeof buffer);
        // A read error marks the writer failed, so finish removes the partial copy instead of
        // moving it into place.
        if (got < 0) writer.ok = false;
        if (got <= 0 || !writer.ok) break;
        writer.write(buffer, static_cast<std::size_t>(got));
    }
    closeFile(source);
    // replace is false: an existing file at to is left alone and reported as Exists.
    switch (writer.finish(to, false)) {
    case MoveStatus::Ok: return CopyStatus::Ok;
    case MoveStatus::Exists: return CopyStatus::Exists;
    case MoveStatus::Refused: return CopyStatus::Refused;
    case MoveStatus::Failed: break;
    }
    return CopyStatus::Failed;
}

namespace {

// Fills the buffer as far as the file goes: readSome may return less than asked before the end.
long long readFull(Handle file, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const long long got = readSome(file, buffer + done, size - done);
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long long>(done);
}

} // namespace

bool sameBytes(const char* a, const char* b) {
    Handle first = kNoHandle;
    Handle second = kNoHandle;
    // The second file is opened only when the first was; each handle is closed below only if it
    // was opened.
    bool same = openForReading(a, first) == OpenStatus::Ok && openForReading(b, second) == OpenStatus::Ok;
    // Two small buffers: the files may be of any size.
    char left[kChunkBytes / 2];
    char right[kChunkBytes / 2];
    while (same) {
        // readFull fills whole blocks before the end, so both sides compare the same offsets even
        // when readSome returns short pieces.
        const long long gotLeft = readFull(first, left, sizeof left);
        const long long gotRight = readFull(second, right, sizeof right);
        // Different counts mean one file ended first; both at zero means both ended together with
        // every block equal.
        if (gotLeft < 0 || gotRight < 0 || gotLeft != gotRight)
            same = false;
        else if (gotLeft == 0)
            break;
        else
            same = std::memcmp(left, right, static_cast<std::size_t>(gotLeft)) == 0;
    }
    if (first != kNoHandle) closeFile(first);
    if (second != kNoHandle) closeFile(second);
    return same;
}

} // namespace vestora::fs
