#pragma once
// A script host that answers the plug-in from a recorded frame: each native call gets the next recorded
// result, and out-parameters get the recorded values. Linked into its own copy of the plug-in core in place
// of the simulator.
#include "trace.h"

#include <cstdint>
#include <string>

namespace bench {

// Plays this trace from its first call; after the last call it starts over.
void replay(const Trace* trace);
std::size_t replayPosition();

// While checking, every call is compared with the recording (hash, argument count, every value argument,
// every string); the first difference is kept.
void setChecking(bool on);
bool replayMismatch(std::string* what);
void clearMismatch();

// The clock tickCount() reports.
void setReplayClock(std::uint32_t ms);

// Set when scriptWait should end the script (start-up benchmark): it throws host::ScriptStop.
void setStopInWait(bool on);
using ScriptFn = void (*)();
ScriptFn registeredScript();

} // namespace bench
