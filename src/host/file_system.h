#pragma once
// Every file operation of the plug-in goes through here, so a crash or a full disk mid-write never costs the
// player the saves that were on disk, and tests can make any step of a write fail.
#include <string>
#include <string_view>

namespace vestora::fs {

// Only the first lines of a file are ever read, so whatever follows them does not matter. Should those lines
// alone be larger than this, the file is not ours: refusing it keeps the game's memory safe.
inline constexpr std::size_t kMaxLinesBytes = 32u << 20;

enum class ReadStatus { Ok, Missing, Unreadable };

// Reads the first lineCount lines of a text file into out (cleared first), each with its line break;
// nothing after them is read. A UTF-8 byte-order mark at the start is not part of the text.
// Unreadable: the file exists but cannot be read, or those lines exceed kMaxLinesBytes.
ReadStatus readFirstLines(const char* path, int lineCount, std::string& out);

bool exists(const char* path);

// What became of a write: Refused when Windows refused it (access denied, or the file held open by another
// program: a folder the player may not write), Failed for any other trouble (a full disk, say).
enum class WriteStatus { Ok, Refused, Failed };

// Makes a folder (paths are UTF-8 throughout); true when it is there afterwards, made now or before.
bool makeFolder(const char* path);
WriteStatus makeFolderStatus(const char* path);
// The player's roaming application-data folder (%APPDATA%), UTF-8 with no separator at its end; empty when
// the system names none.
std::string roamingFolder();
// Hands the folder's entries to visit, one at a time, until it returns false; false when the folder cannot be
// read (missing, or not a folder). Nothing is kept: the caller keeps what it needs.
using FolderVisit = bool (*)(void* context, const char* name, bool isFile);
bool readFolder(const char* path, FolderVisit visit, void* context);

// Reads at most maxBytes from the start of the file in pieces, handing each to sink until it returns false.
// Memory stays at one small buffer whatever the file's size. Missing and Unreadable as for readFirstLines; a
// file that fails part-way is Unreadable, after sink has seen the pieces read before.
using ChunkSink = bool (*)(void* context, const char* bytes, std::size_t size);
ReadStatus readChunks(const char* path, std::size_t maxBytes, ChunkSink sink, void* context);

// Writes bytes to a temporary file beside path, flushes it to the disk and puts it in place of path in one
// step. On any failure the temporary file is removed and path is left exactly as it was. A read-only file
// is not replaced (Windows refuses to).
bool replaceFile(const char* path, std::string_view bytes);
WriteStatus writeFile(const char* path, std::string_view bytes);

enum class CopyStatus { Ok, Exists, Refused, Failed };
// Copies the file from byte for byte, whatever its size, to a new file to, the same careful way; never
// replaces an existing file (Exists).
CopyStatus copyToNewFile(const char* from, const char* to);

// True when both files can be read and hold the same bytes.
bool sameBytes(const char* a, const char* b);

// The steps of a write a test can make fail.
enum class FailStep { None, Open, Write, Flush, Replace };
// The next writes fail at that step until it is set back to None; with onlyFile, only the writes of that file
// (named as the plug-in names it), so one write of a sequence fails while the others go through.
void failStepForTest(FailStep step, const char* onlyFile = nullptr);
// Fuzzing and soak runs write the file many thousand times; they may skip the sync to disk.
void setDurableForTest(bool syncToDisk);

} // namespace vestora::fs
