#pragma once
// Every file operation of the plug-in goes through here, so a crash or a full disk mid-write never costs the
// player the saves that were on disk, and tests can make any step of a write fail.
#include <string>
#include <string_view>

namespace vestora::fs {

// Larger files are not ours: refusing them keeps memory bounded whatever lies in the game folder.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;

enum class ReadStatus { Ok, Missing, Unreadable };

// Reads the whole file into out (cleared first). Unreadable: it exists but cannot be read or is too large.
ReadStatus readFile(const char* path, std::string& out);

// Writes bytes to a temporary file beside path, flushes it to the disk and puts it in place of path in one
// step. On any failure the temporary file is removed and path is left exactly as it was.
bool replaceFile(const char* path, std::string_view bytes);

// The steps of replaceFile a test can make fail.
enum class FailStep { None, Open, Write, Flush, Replace };
// The next replaceFile calls fail at that step until it is set back to None.
void failStepForTest(FailStep step);
// Fuzzing and soak runs write the file many thousand times; they may skip the sync to disk.
void setDurableForTest(bool syncToDisk);

} // namespace vestora::fs
