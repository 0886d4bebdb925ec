#pragma once
// The platform's file primitives under the careful file operations of host/file_system.h. Each binding
// implements them: src/host/win/ on Windows, src/host/posix/ in the Linux builds.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vestora::fs::platform {

// An open file: a HANDLE on Windows, a descriptor elsewhere; -1 is none on both.
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

enum class OpenStatus { Ok, Missing, Unreadable };
enum class MoveStatus { Ok, Exists, Failed };

OpenStatus openForReading(const char* path, Handle& file);
// Bytes read, 0 at the end, -1 on an error.
long long readSome(Handle file, char* buffer, std::size_t size);
void closeFile(Handle file);
// Creates (or empties) a file for writing; kNoHandle when it cannot.
Handle createTemp(const std::string& temp);
bool writeAll(Handle file, const char* data, std::size_t size);
bool syncToDisk(Handle file);
// Puts the written temporary file in place of path: replacing what is there (never a read-only file), or only
// where there is nothing yet (Exists otherwise). Durable: the move itself reaches the disk too.
MoveStatus moveIntoPlace(const std::string& temp, const char* path, bool replace, bool durable);
void removeFile(const std::string& path);
// Anything there, even what cannot be read.
bool pathExists(const char* path);

} // namespace vestora::fs::platform
