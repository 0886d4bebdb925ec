#pragma once
// Keeps the game safe from the plug-in's own failures: nothing thrown may reach the host. A host's request to
// stop the script is the one exception that passes.
#include "host/script_host.h"

namespace vestora {

template <class F> void guarded(F&& work) {
    try {
        work();
    } catch (const host::ScriptStop&) {
        throw;
    } catch (...) {
        // The failed step is skipped; the game goes on.
        host::reportContainedFailure();
    }
}

} // namespace vestora
