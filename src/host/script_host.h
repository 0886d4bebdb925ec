#pragma once
// The host interface: the eight functions the script host exports, and the clock. The Windows build binds
// them to ScriptHookV.dll; the Linux build gets them from the simulator. The plug-in core sees only this.
#include <cstddef>
#include <cstdint>

namespace host {

using ScriptFunction = void (*)();
// key code, repeat count, scan code, extended, Alt held, was down before, released now
using KeyboardHandler = void (*)(std::uint32_t, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t,
                                 std::int32_t, std::int32_t);

void scriptRegister(void* module, ScriptFunction script);
void scriptUnregister(ScriptFunction script);
void keyboardHandlerRegister(KeyboardHandler handler);
void keyboardHandlerUnregister(KeyboardHandler handler);
void scriptWait(std::uint32_t milliseconds);
void nativeInit(std::uint64_t hash);
void nativePush64(std::uint64_t value);
std::uint64_t* nativeCall();

// Called by the plug-in's guard when it has caught a failure and skipped the failed step. The game goes on;
// a simulator fails the test, so no fault can hide behind the guard.
void reportContainedFailure();

// Milliseconds since start-up, wrapping at 2^32 (GetTickCount on Windows).
std::uint32_t tickCount();

// A short text the game's process keeps for the plug-in: the host's reload of the plug-in leaves it, the end
// of the game takes it (the process's environment on Windows). readProcessText is false when there is none,
// or when it does not fit into size bytes with its terminating zero. Writing nullptr removes it.
bool readProcessText(const char* name, char* out, std::size_t size);
void writeProcessText(const char* name, const char* text);

// A name claimed in the game's process, by one copy of a plug-in at a time (a named object of the process on
// Windows, never a file): false when another copy holds it. The claim ends with releaseProcessName, or with
// the process.
bool claimProcessName(const char* name);
void releaseProcessName(const char* name);

// A host that ends a running script (unloading it, or a simulator tearing a game down) throws this out of
// scriptWait. The plug-in lets it pass through every guard so the script unwinds cleanly.
struct ScriptStop {};

} // namespace host
