// Binds the host interface to ScriptHookV.dll by import, so that loading Vestora.asi loads the host with it:
// the game's ASI loader loads only .asi files, never the host itself. Without ScriptHookV.dll the Windows
// loader refuses the plug-in, as it does every other one.
#include "host/script_host.h"

#include <windows.h>

#include <cstdint>

// Our link names for the host's decorated exports (script_hook_imports.def maps them). The host's own
// parameter types are HMODULE, DWORD, WORD, BYTE, BOOL and UINT64; the ones below have the same sizes.
extern "C" {
__declspec(dllimport) void vestoraHost_scriptRegister(HMODULE module, host::ScriptFunction script);
__declspec(dllimport) void vestoraHost_scriptUnregister(host::ScriptFunction script);
__declspec(dllimport) void vestoraHost_keyboardHandlerRegister(host::KeyboardHandler handler);
__declspec(dllimport) void vestoraHost_keyboardHandlerUnregister(host::KeyboardHandler handler);
__declspec(dllimport) void vestoraHost_scriptWait(DWORD milliseconds);
__declspec(dllimport) void vestoraHost_nativeInit(UINT64 hash);
__declspec(dllimport) void vestoraHost_nativePush64(UINT64 value);
__declspec(dllimport) PUINT64 vestoraHost_nativeCall();
}

static_assert(sizeof(DWORD) == sizeof(std::uint32_t) && sizeof(UINT64) == sizeof(std::uint64_t));

namespace host {

void scriptRegister(void* module, ScriptFunction script) {
    vestoraHost_scriptRegister(static_cast<HMODULE>(module), script);
}

void scriptUnregister(ScriptFunction script) {
    vestoraHost_scriptUnregister(script);
}

void keyboardHandlerRegister(KeyboardHandler handler) {
    vestoraHost_keyboardHandlerRegister(handler);
}

void keyboardHandlerUnregister(KeyboardHandler handler) {
    vestoraHost_keyboardHandlerUnregister(handler);
}

void scriptWait(std::uint32_t milliseconds) {
    vestoraHost_scriptWait(milliseconds);
}

void nativeInit(std::uint64_t hash) {
    vestoraHost_nativeInit(hash);
}

void nativePush64(std::uint64_t value) {
    vestoraHost_nativePush64(value);
}

std::uint64_t* nativeCall() {
    return reinterpret_cast<std::uint64_t*>(vestoraHost_nativeCall());
}

void reportContainedFailure() {
    // The game has nowhere to show it; the guard has already kept the failure away from it.
}

std::uint32_t tickCount() {
    return GetTickCount();
}

bool readProcessText(const char* name, char* out, std::size_t size) {
    if (size == 0 || size > 0x7FFFFFFF) return false;
    const DWORD length = GetEnvironmentVariableA(name, out, static_cast<DWORD>(size));
    return length > 0 && length < size; // 0: none; size or more: the room it would need
}

void writeProcessText(const char* name, const char* text) {
    SetEnvironmentVariableA(name, text);
}

namespace {
HANDLE claim = nullptr; // the named mutex this copy holds
} // namespace

bool claimProcessName(const char* name) {
    if (claim != nullptr) return true;
    // A named object lives as long as a handle to it: it ends with the process, whatever happens. The
    // process id in the name keeps other games (and other sessions) out of it.
    char full[128];
    wsprintfA(full, "Local\\%s-%lu", name, GetCurrentProcessId());
    const HANDLE mutex = CreateMutexA(nullptr, FALSE, full);
    if (mutex == nullptr) return true; // no way to tell: run rather than leave the player without a menu
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    claim = mutex;
    return true;
}

void releaseProcessName(const char* /*name*/) {
    if (claim == nullptr) return;
    CloseHandle(claim);
    claim = nullptr;
}

} // namespace host
