// The library entry point: registers with ScriptHookV on load, unregisters on unload. The host is an import,
// so it is loaded and initialised before this runs.
#include "plugin/plugin.h"

#include <windows.h>

BOOL APIENTRY DllMain(HMODULE module, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH: vestora::pluginAttach(module); break;
    case DLL_PROCESS_DETACH: vestora::pluginDetach(); break;
    default: break;
    }
    return TRUE;
}
