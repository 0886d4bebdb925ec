#pragma once
// Binds the host interface to the ScriptHookV.dll already loaded in the game process.
#include <windows.h>

namespace vestora::win {

// Looks every entry point up once. False (and nothing bound) when the host or any function is missing.
bool bindScriptHook();
void unbindScriptHook();

} // namespace vestora::win
