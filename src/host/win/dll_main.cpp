// The library entry point: registers with ScriptHookV on load, unregisters on unload. Without the host (or
// with one that lacks an entry point) the plug-in stays inert.
#include "host/plugin.h"
#include "host/win/host_binding.h"

#include <windows.h>

namespace {

bool active = false;

} // namespace

BOOL APIENTRY DllMain(HMODULE module, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        if (vestora::win::bindScriptHook()) {
            vestora::pluginAttach(module);
            active = true;
        }
        break;
    case DLL_PROCESS_DETACH:
        if (active) {
            vestora::pluginDetach();
            vestora::win::unbindScriptHook();
            active = false;
        }
        break;
    default: break;
    }
    return TRUE;
}
