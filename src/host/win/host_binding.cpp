#include "host/win/host_binding.h"

#include "host/script_host.h"

#include <cstdint>

namespace vestora::win {

namespace {

using ScriptRegisterFn = void (*)(HMODULE, void (*)());
using ScriptUnregisterFn = void (*)(void (*)());
using ScriptUnregisterModuleFn = void (*)(HMODULE);
using KeyboardFn = void (*)(host::KeyboardHandler);
using ScriptWaitFn = void (*)(DWORD);
using NativeInitFn = void (*)(UINT64);
using NativePushFn = void (*)(UINT64);
using NativeCallFn = PUINT64 (*)();

struct Bindings {
    ScriptRegisterFn scriptRegister = nullptr;
    ScriptUnregisterFn scriptUnregister = nullptr;
    ScriptUnregisterModuleFn scriptUnregisterModule = nullptr;
    KeyboardFn keyboardHandlerRegister = nullptr;
    KeyboardFn keyboardHandlerUnregister = nullptr;
    ScriptWaitFn scriptWait = nullptr;
    NativeInitFn nativeInit = nullptr;
    NativePushFn nativePush64 = nullptr;
    NativeCallFn nativeCall = nullptr;
};

Bindings bound;
HMODULE registeredModule = nullptr;

template <class T> T lookUp(HMODULE module, const char* name) {
    return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

bool bindScriptHook() {
    HMODULE hook = GetModuleHandleA("ScriptHookV.dll");
    if (hook == nullptr) return false;
    Bindings b;
    // The host is built with MSVC and exports C++-decorated names.
    b.scriptRegister = lookUp<ScriptRegisterFn>(hook, "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z");
    b.scriptUnregister = lookUp<ScriptUnregisterFn>(hook, "?scriptUnregister@@YAXP6AXXZ@Z");
    b.scriptUnregisterModule =
        lookUp<ScriptUnregisterModuleFn>(hook, "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z");
    b.keyboardHandlerRegister = lookUp<KeyboardFn>(hook, "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z");
    b.keyboardHandlerUnregister = lookUp<KeyboardFn>(hook, "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z");
    b.scriptWait = lookUp<ScriptWaitFn>(hook, "?scriptWait@@YAXK@Z");
    b.nativeInit = lookUp<NativeInitFn>(hook, "?nativeInit@@YAX_K@Z");
    b.nativePush64 = lookUp<NativePushFn>(hook, "?nativePush64@@YAX_K@Z");
    b.nativeCall = lookUp<NativeCallFn>(hook, "?nativeCall@@YAPEA_KXZ");
    const bool complete = b.scriptRegister && (b.scriptUnregister || b.scriptUnregisterModule) &&
                          b.keyboardHandlerRegister && b.keyboardHandlerUnregister && b.scriptWait &&
                          b.nativeInit && b.nativePush64 && b.nativeCall;
    if (!complete) return false;
    bound = b;
    return true;
}

void unbindScriptHook() {
    bound = Bindings{};
    registeredModule = nullptr;
}

} // namespace vestora::win

namespace host {

using vestora::win::bound;
using vestora::win::registeredModule;

void scriptRegister(void* module, ScriptFunction script) {
    registeredModule = static_cast<HMODULE>(module);
    if (bound.scriptRegister) bound.scriptRegister(registeredModule, script);
}

void scriptUnregister(ScriptFunction script) {
    if (bound.scriptUnregister) {
        bound.scriptUnregister(script);
    } else if (bound.scriptUnregisterModule && registeredModule) {
        bound.scriptUnregisterModule(registeredModule);
    }
}

void keyboardHandlerRegister(KeyboardHandler handler) {
    if (bound.keyboardHandlerRegister) bound.keyboardHandlerRegister(handler);
}

void keyboardHandlerUnregister(KeyboardHandler handler) {
    if (bound.keyboardHandlerUnregister) bound.keyboardHandlerUnregister(handler);
}

void scriptWait(std::uint32_t milliseconds) {
    if (bound.scriptWait) bound.scriptWait(milliseconds);
}

void nativeInit(std::uint64_t hash) {
    if (bound.nativeInit) bound.nativeInit(hash);
}

void nativePush64(std::uint64_t value) {
    if (bound.nativePush64) bound.nativePush64(value);
}

std::uint64_t* nativeCall() {
    if (!bound.nativeCall) return nullptr;
    return reinterpret_cast<std::uint64_t*>(bound.nativeCall());
}

std::uint32_t tickCount() {
    return GetTickCount();
}

} // namespace host
