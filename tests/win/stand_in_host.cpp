// Stand-in ScriptHookV.dll: exports the host's decorated names and forwards each call to the runner.
#include "host_callbacks.h"

#include <windows.h>

namespace {

StandInHostCallbacks callbacks{};

} // namespace

extern "C" {

__declspec(dllexport) void standInSetCallbacks(const StandInHostCallbacks* table) {
    callbacks = table ? *table : StandInHostCallbacks{};
}

void standInScriptRegister(HMODULE module, StandInScriptFn script) {
    if (callbacks.scriptRegister) callbacks.scriptRegister(module, script);
}
void standInScriptUnregister(StandInScriptFn script) {
    if (callbacks.scriptUnregister) callbacks.scriptUnregister(script);
}
void standInKeyboardHandlerRegister(StandInKeyboardFn handler) {
    if (callbacks.keyboardHandlerRegister) callbacks.keyboardHandlerRegister(handler);
}
void standInKeyboardHandlerUnregister(StandInKeyboardFn handler) {
    if (callbacks.keyboardHandlerUnregister) callbacks.keyboardHandlerUnregister(handler);
}
void standInScriptWait(DWORD milliseconds) {
    if (callbacks.scriptWait) callbacks.scriptWait(milliseconds);
}
void standInNativeInit(UINT64 hash) {
    if (callbacks.nativeInit) callbacks.nativeInit(hash);
}
void standInNativePush64(UINT64 value) {
    if (callbacks.nativePush64) callbacks.nativePush64(value);
}
PUINT64 standInNativeCall() {
    return callbacks.nativeCall ? reinterpret_cast<PUINT64>(callbacks.nativeCall()) : nullptr;
}
}

BOOL APIENTRY DllMain(HMODULE, DWORD, LPVOID) {
    return TRUE;
}
