// Stand-in ScriptHookV.dll: exports the host's decorated names and forwards each call to the runner. Nothing
// loads it but the plug-in's import, as in the game; it then finds the runner's table in the exe.
#include "host_callbacks.h"

#include <windows.h>

#include <cstdio>

namespace {

const StandInHostCallbacks* callbacks = nullptr;

// A call with no runner to take it is a fault of the test set-up: say so instead of dropping it silently.
const StandInHostCallbacks* runner(const char* call) {
    if (!callbacks)
        std::fprintf(stderr, "stand-in ScriptHookV.dll: %s with no runner table in the exe\n", call);
    return callbacks;
}

} // namespace

extern "C" {

void standInScriptRegister(HMODULE module, StandInScriptFn script) {
    if (auto* c = runner("scriptRegister")) c->scriptRegister(module, script);
}
void standInScriptUnregister(StandInScriptFn script) {
    if (auto* c = runner("scriptUnregister")) c->scriptUnregister(script);
}
void standInKeyboardHandlerRegister(StandInKeyboardFn handler) {
    if (auto* c = runner("keyboardHandlerRegister")) c->keyboardHandlerRegister(handler);
}
void standInKeyboardHandlerUnregister(StandInKeyboardFn handler) {
    if (auto* c = runner("keyboardHandlerUnregister")) c->keyboardHandlerUnregister(handler);
}
void standInScriptWait(DWORD milliseconds) {
    if (auto* c = runner("scriptWait")) c->scriptWait(milliseconds);
}
void standInNativeInit(UINT64 hash) {
    if (auto* c = runner("nativeInit")) c->nativeInit(hash);
}
void standInNativePush64(UINT64 value) {
    if (auto* c = runner("nativePush64")) c->nativePush64(value);
}
PUINT64 standInNativeCall() {
    auto* c = runner("nativeCall");
    return c ? reinterpret_cast<PUINT64>(c->nativeCall()) : nullptr;
}
}

BOOL APIENTRY DllMain(HMODULE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        auto table = reinterpret_cast<StandInRunnerCallbacksFn>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), kStandInRunnerExport)));
        callbacks = table ? table() : nullptr;
    } else if (reason == DLL_PROCESS_DETACH) {
        callbacks = nullptr;
    }
    return TRUE;
}
