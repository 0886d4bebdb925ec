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

FailStep failStep = FailStep::None;
bool durable = true;

bool failing(FailStep step) {
    return failStep == step;
}

std::string tempPathFor(const char* path) {
    std::string temp = path;
    temp += ".tmp";
    return temp;
}

#ifndef _WIN32

std::string directoryOf(const char* path) {
    const std::string text = path;
    const std::size_t slash = text.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : text.substr(0, slash);
}

#else

// File names are ASCII here; widening each byte keeps the code free of code-page conversions.
std::wstring widen(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    for (unsigned char c : text) out.push_back(static_cast<wchar_t>(c));
    return out;
}

#endif

} // namespace

void setDurableForTest(bool syncToDisk) {
    durable = syncToDisk;
}

void failStepForTest(FailStep step) {
    failStep = step;
}

#ifdef _WIN32

ReadStatus readFile(const char* path, std::string& out) {
    out.clear();
    HANDLE file = CreateFileW(widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadStatus::Missing
                                                                              : ReadStatus::Unreadable;
    }
    LARGE_INTEGER size{};
    ReadStatus status = ReadStatus::Unreadable;
    if (GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
        static_cast<unsigned long long>(size.QuadPart) <= kMaxFileBytes) {
        out.resize(static_cast<std::size_t>(size.QuadPart));
        std::size_t done = 0;
        status = ReadStatus::Ok;
        while (done < out.size()) {
            DWORD got = 0;
            if (!ReadFile(file, out.data() + done, static_cast<DWORD>(out.size() - done), &got, nullptr)) {
                status = ReadStatus::Unreadable;
                break;
            }
            if (got == 0) break; // shrank meanwhile
            done += got;
        }
        out.resize(done);
    }
    CloseHandle(file);
    if (status != ReadStatus::Ok) out.clear();
    return status;
}

bool replaceFile(const char* path, std::string_view bytes) {
    const std::wstring target = widen(path);
    const std::wstring temp = widen(tempPathFor(path));
    HANDLE file = failing(FailStep::Open) ? INVALID_HANDLE_VALUE
                                          : CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr,
                                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = !failing(FailStep::Write);
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        DWORD wrote = 0;
        const std::size_t chunk = bytes.size() - done < (1u << 20) ? bytes.size() - done : (1u << 20);
        ok = WriteFile(file, bytes.data() + done, static_cast<DWORD>(chunk), &wrote, nullptr) && wrote > 0;
        done += wrote;
    }
    ok = ok && !failing(FailStep::Flush) && (!durable || FlushFileBuffers(file));
    ok = CloseHandle(file) && ok;
    ok = ok && !failing(FailStep::Replace) &&
         MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) DeleteFileW(temp.c_str());
    return ok;
}

#else

ReadStatus readFile(const char* path, std::string& out) {
    out.clear();
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    ReadStatus status = ReadStatus::Ok;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            status = ReadStatus::Unreadable;
            break;
        }
        if (got == 0) break;
        if (out.size() + static_cast<std::size_t>(got) > kMaxFileBytes) {
            status = ReadStatus::Unreadable;
            break;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (status != ReadStatus::Ok) out.clear();
    return status;
}

bool replaceFile(const char* path, std::string_view bytes) {
    const std::string temp = tempPathFor(path);
    const int fd =
        failing(FailStep::Open) ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = !failing(FailStep::Write);
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        ok = wrote > 0;
        if (ok) done += static_cast<std::size_t>(wrote);
    }
    ok = ok && !failing(FailStep::Flush) && (!durable || ::fsync(fd) == 0);
    ok = ::close(fd) == 0 && ok;
    ok = ok && !failing(FailStep::Replace) && ::rename(temp.c_str(), path) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder; failing here no longer risks the old file.
    const std::string folder = directoryOf(path);
    const int dir = durable ? ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

#endif

} // namespace vestora::fs
