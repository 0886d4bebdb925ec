#pragma once
// What the stand-in ScriptHookV.dll forwards to: the runner fills this table before it loads the plug-in.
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

typedef void (*StandInSetCallbacksFn)(const StandInHostCallbacks*);
}
