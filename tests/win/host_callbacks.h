#pragma once
// What the stand-in ScriptHookV.dll forwards to. The runner exe exports this table under
// kStandInRunnerExport; the stand-in finds it in the process's exe when the plug-in's import loads it, so the
// registrations made by the plug-in's attach already reach the runner's game.
#include <cstdint>

extern "C" {

typedef void (*StandInScriptFn)();
typedef void (*StandInKeyboardFn)(unsigned long, unsigned short, unsigned char, int, int, int, int);

struct StandInHostCallbacks {
    void (*scriptRegister)(void* module, StandInScriptFn script);
    void (*scriptUnregister)(StandInScriptFn script);
    void (*keyboardHandlerRegister)(StandInKeyboardFn handler);
    void (*keyboardHandlerUnregister)(StandInKeyboardFn handler);
    void (*scriptWait)(unsigned long milliseconds);
    void (*nativeInit)(std::uint64_t hash);
    void (*nativePush64)(std::uint64_t value);
    std::uint64_t* (*nativeCall)();
};

typedef const StandInHostCallbacks* (*StandInRunnerCallbacksFn)();
}

inline constexpr const char* kStandInRunnerExport = "standInRunnerCallbacks";
