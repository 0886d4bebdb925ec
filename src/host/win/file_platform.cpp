// The file primitives on Windows.
#include "host/file_platform.h"

#include <windows.h>

namespace vestora::fs::platform {

namespace {

// File names are ASCII here; widening each byte keeps the code free of code-page conversions.
std::wstring widen(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    for (unsigned char c : text) out.push_back(static_cast<wchar_t>(c));
    return out;
}

HANDLE native(Handle file) {
    return reinterpret_cast<HANDLE>(file);
}

Handle handleOf(HANDLE file) {
    return reinterpret_cast<Handle>(file);
}

static_assert(sizeof(Handle) == sizeof(HANDLE));

} // namespace

OpenStatus openForReading(const char* path, Handle& file) {
    const HANDLE opened = CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    file = handleOf(opened);
    if (opened != INVALID_HANDLE_VALUE) return OpenStatus::Ok;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? OpenStatus::Missing
                                                                          : OpenStatus::Unreadable;
}

// Bytes read, 0 at the end, -1 on an error.
long long readSome(Handle file, char* buffer, std::size_t size) {
    DWORD got = 0;
    if (!ReadFile(native(file), buffer, static_cast<DWORD>(size), &got, nullptr)) return -1;
    return got;
}

void closeFile(Handle file) {
    CloseHandle(native(file));
}

Handle createTemp(const std::string& temp) {
    return handleOf(CreateFileW(widen(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool writeAll(Handle file, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        DWORD wrote = 0;
        const std::size_t chunk = size - done < (1u << 20) ? size - done : (1u << 20);
        if (!WriteFile(native(file), data + done, static_cast<DWORD>(chunk), &wrote, nullptr) || wrote == 0)
            return false;
        done += wrote;
    }
    return true;
}

bool syncToDisk(Handle file) {
    return FlushFileBuffers(native(file)) != 0;
}

MoveStatus moveIntoPlace(const std::string& temp, const char* path, bool replace, bool /*durable*/) {
    // A read-only target makes MoveFileExW fail, as the player expects of a file they protected.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (MoveFileExW(widen(temp).c_str(), widen(path).c_str(), flags)) return MoveStatus::Ok;
    const DWORD error = GetLastError();
    return !replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) ? MoveStatus::Exists
                                                                                     : MoveStatus::Failed;
}

void removeFile(const std::string& path) {
    DeleteFileW(widen(path).c_str());
}

bool pathExists(const char* path) {
    if (GetFileAttributesW(widen(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

} // namespace vestora::fs::platform
