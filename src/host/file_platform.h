#pragma once
// The platform's file primitives under the careful file operations of host/file_system.h. Each binding
// implements them: src/host/win/ on Windows, src/host/posix/ in the Linux builds. Paths are UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vestora::fs::platform {

// An open file: a HANDLE on Windows, a descriptor elsewhere; -1 is none on both.
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

enum class OpenStatus { Ok, Missing, Unreadable };
// Refused: Windows said no to the write itself (access denied, or the file held open by another program), as
// it does in a folder the player may not write (under Program Files, or locked while the game runs).
enum class MoveStatus { Ok, Exists, Refused, Failed };

OpenStatus openForReading(const char* path, Handle& file);
// Bytes read, 0 at the end, -1 on an error.
long long readSome(Handle file, char* buffer, std::size_t size);
void closeFile(Handle file);
// Makes a new file for writing; kNoHandle when it cannot, with taken set when something has the name already
// (a file, a folder, or a link, which is never followed), refused set when Windows refused it.
Handle createTemp(const std::string& temp, bool& taken, bool& refused);
bool writeAll(Handle file, const char* data, std::size_t size);
bool syncToDisk(Handle file);
// Puts the written temporary file in place of path: replacing what is there (never a read-only file), or only
// where there is nothing yet (Exists otherwise). Durable: the move itself reaches the disk too.
MoveStatus moveIntoPlace(const std::string& temp, const char* path, bool replace, bool durable);
void removeFile(const std::string& path);
// Anything there, even what cannot be read.
bool pathExists(const char* path);
// Makes the folder; true when it is there afterwards (made now or before), false when it cannot be made or
// something else has the name (refused set when Windows refused it).
bool makeFolder(const char* path, bool& refused);
// The player's roaming application-data folder (%APPDATA%), UTF-8; empty when there is none.
std::string roamingFolder();
// Hands each entry of the folder to visit (its name, and whether it is a file: a regular file or a link to
// one) until visit returns false. False when the folder cannot be read. On Windows the names are UTF-8 (a
// name that has none is left out); elsewhere they are the bytes the file system holds.
using FolderVisit = bool (*)(void* context, const char* name, bool isFile);
bool readFolder(const char* path, FolderVisit visit, void* context);

} // namespace vestora::fs::platform
