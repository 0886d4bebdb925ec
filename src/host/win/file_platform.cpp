// The file primitives on Windows.
#include "host/file_platform.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace vestora::fs::platform {

namespace {

// Paths are UTF-8; Windows takes them in UTF-16 through the wide functions, whatever the player's code page.
// A path that is no UTF-8 becomes empty, which no file has.
std::wstring widen(const std::string& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (units <= 0) return {};
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, out.data(), units);
    return out;
}

// A path in the form Windows takes: as it is while the whole path stays within MAX_PATH, else the long form
// ("\\?\" and the full path), so that a look file of a long name deep in the game's folder still opens.
// 12 below MAX_PATH: a folder's path must leave room for an 8.3 name in it.
std::wstring widenPath(const std::string& path) {
    std::wstring wide = widen(path);
    if (wide.empty() || wide.rfind(L"\\\\?\\", 0) == 0) return wide;
    const DWORD need = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (need == 0 || need < MAX_PATH - 12) return wide;
    std::wstring full(need, L'\0');
    const DWORD got = GetFullPathNameW(wide.c_str(), need, full.data(), nullptr);
    if (got == 0 || got >= need) return wide;
    full.resize(got);
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2); // \\server\share
    return L"\\\\?\\" + full;
}

// A file name from Windows in UTF-8; false for one that has none (a lone surrogate).
bool narrow(const wchar_t* name, std::string& out) {
    const int bytes =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return false;
    out.resize(static_cast<std::size_t>(bytes));
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, name, -1, out.data(), bytes, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(bytes - 1)); // without the end mark
    return true;
}

HANDLE native(Handle file) {
    return reinterpret_cast<HANDLE>(file);
}

Handle handleOf(HANDLE file) {
    return reinterpret_cast<Handle>(file);
}

static_assert(sizeof(Handle) == sizeof(HANDLE));

// What Windows says when the player may not write there: a folder under Program Files or locked while the
// game runs, a read-only file, or a file another program holds open.
bool isRefusal(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
           error == ERROR_LOCK_VIOLATION || error == ERROR_WRITE_PROTECT;
}

} // namespace

OpenStatus openForReading(const char* path, Handle& file) {
    const HANDLE opened = CreateFileW(widenPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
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

Handle createTemp(const std::string& temp, bool& taken, bool& refused) {
    // CREATE_NEW fails on any name in use, a link or a junction included: nothing is written through one.
    const HANDLE file = CreateFileW(widenPath(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    const DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
    taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
    refused = file == INVALID_HANDLE_VALUE && isRefusal(error);
    return handleOf(file);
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
    if (MoveFileExW(widenPath(temp).c_str(), widenPath(path).c_str(), flags)) return MoveStatus::Ok;
    const DWORD error = GetLastError();
    if (!replace && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)) return MoveStatus::Exists;
    return isRefusal(error) ? MoveStatus::Refused : MoveStatus::Failed;
}

void removeFile(const std::string& path) {
    DeleteFileW(widenPath(path).c_str());
}

bool pathExists(const char* path) {
    if (GetFileAttributesW(widenPath(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

bool makeFolder(const char* path, bool& refused) {
    const std::wstring wide = widenPath(path);
    refused = false;
    if (CreateDirectoryW(wide.c_str(), nullptr)) return true;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return true;
    refused = isRefusal(error);
    return false;
}

std::string roamingFolder() {
    // The known folder is where Windows keeps it, whatever the environment says; the process's APPDATA
    // variable when the shell cannot answer.
    std::string folder;
    PWSTR known = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &known)) &&
        known != nullptr && narrow(known, folder) && !folder.empty()) {
        CoTaskMemFree(known);
        return folder;
    }
    if (known != nullptr) CoTaskMemFree(known);
    folder.clear();
    const DWORD needed = GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    if (needed == 0) return {};
    std::wstring variable(needed, L'\0');
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", variable.data(), needed);
    if (length == 0 || length >= needed) return {};
    variable.resize(length);
    if (!narrow(variable.c_str(), folder)) return {};
    return folder;
}

bool readFolder(const char* path, FolderVisit visit, void* context) {
    std::wstring pattern = widenPath(path);
    if (pattern.empty()) return false;
    pattern += L"\\*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND; // an empty folder
    std::string name;
    do {
        // A link to a folder is a folder here too; any other entry that is no folder is a file.
        const bool isFile = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        if (narrow(found.cFileName, name) && !visit(context, name.c_str(), isFile)) break;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

} // namespace vestora::fs::platform
