// The host interface answered from a recorded trace.
#include "replay_host.h"

#include "host/script_host.h"

#include <cstring>

namespace bench {

namespace {

// The trace being answered and the index of the next call to answer; `pending` is the entry
// `nativeInit` picked for the following `nativeCall`.
const Trace* current = nullptr;
std::size_t position = 0;
const TraceCall* pending = nullptr;
// Arguments of the call in progress; `pushedCount` keeps counting past `kMaxArgs`, so an overlong
// call still fails the count check.
std::uint64_t pushed[kMaxArgs] = {};
int pushedCount = 0;
std::uint64_t resultSlots[3] = {}; // three for a Vector3
bool checking = false;
bool mismatch = false;
std::string mismatchText;
// The tick count the plug-in sees; it stays fixed unless `setReplayClock` changes it.
std::uint32_t clock = 100000;
bool stopInWait = false;
ScriptFn script = nullptr;

// Only the first mismatch is kept, tagged with the index of the call it happened on, until
// `clearMismatch`.
void noteMismatch(const std::string& what) {
    if (mismatch) return;
    mismatch = true;
    mismatchText = "call " + std::to_string(position) + ": " + what;
}

void check(const TraceCall& call, std::uint64_t hash) {
    if (call.hash != hash) return noteMismatch("hash differs");
    if (call.argCount != pushedCount) return noteMismatch("argument count differs");
    for (int i = 0; i < pushedCount; ++i) {
        // Pointer arguments are addresses in this process, so they cannot match the recording and
        // are skipped.
        if (call.pointer[i]) continue;
        if (call.args[i] != pushed[i]) return noteMismatch("argument " + std::to_string(i) + " differs");
    }
    if (call.hasText) {
        // Text calls carry their string as the first pushed argument.
        const char* text = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(pushed[0]));
        if (text == nullptr || call.text != text)
            return noteMismatch("text \"" + std::string(text ? text : "") + "\", recorded \"" + call.text +
                                "\"");
    }
}

std::uint64_t pendingHash = 0;

} // namespace

void replay(const Trace* trace) {
    current = trace;
    // Does not clear a noted mismatch; `clearMismatch` does that.
    position = 0;
}
std::size_t replayPosition() {
    return position;
}
void setChecking(bool on) {
    checking = on;
}
bool replayMismatch(std::string* what) {
    if (what != nullptr) *what = mismatchText;
    return mismatch;
}
void clearMismatch() {
    mismatch = false;
    mismatchText.clear();
}
void setReplayClock(std::uint32_t ms) {
    clock = ms;
}
void setStopInWait(bool on) {
    stopInWait = on;
}
ScriptFn registeredScript() {
    return script;
}

} // namespace bench

namespace host {

using namespace bench;

void scriptRegister(void*, ScriptFunction fn) {
    script = fn;
}
void scriptUnregister(ScriptFunction fn) {
    if (script == fn) script = nullptr;
}
void keyboardHandlerRegister(KeyboardHandler) {}
void keyboardHandlerUnregister(KeyboardHandler) {}
void scriptWait(std::uint32_t) {
    // Lets a benchmark end the script at its first wait, through the `catch` in the caller.
    if (stopInWait) throw ScriptStop{};
}

void nativeInit(std::uint64_t hash) {
    pushedCount = 0;
    pendingHash = hash;
    // With no trace, or an empty one, every call answers zeros and `position` stays at 0.
    if (current == nullptr || current->calls.empty()) {
        pending = nullptr;
        return;
    }
    pending = &current->calls[position];
    // The hash is compared here even when checking is off.
    if (pending->hash != hash) noteMismatch("hash differs");
}

void nativePush64(std::uint64_t value) {
    if (pushedCount < kMaxArgs) pushed[pushedCount] = value;
    ++pushedCount;
}

std::uint64_t* nativeCall() {
    const TraceCall* call = pending;
    pending = nullptr;
    if (call == nullptr) {
        resultSlots[0] = resultSlots[1] = resultSlots[2] = 0;
        return resultSlots;
    }
    if (checking) check(*call, pendingHash);
    // Writes recorded values through the call's output pointers, skipping null ones.
    for (int i = 0; i < call->outCount && i < pushedCount; ++i) {
        if (auto* out = reinterpret_cast<std::int32_t*>(static_cast<std::uintptr_t>(pushed[i])))
            *out = call->outs[i];
    }
    resultSlots[0] = call->result;
    resultSlots[1] = call->moreResults[0];
    resultSlots[2] = call->moreResults[1];
    // Wraps after the last recorded call: with a 40-call trace, the 40th call sets `position` back
    // to 0, so 0 after a frame means it made exactly the recorded number of calls.
    if (++position == current->calls.size()) position = 0;
    return resultSlots;
}

void reportContainedFailure() {
    noteMismatch("an exception reached the script loop's guard");
}

std::uint32_t tickCount() {
    return clock;
}

// Menu frames keep nothing in the process.
bool readProcessText(const char*, char*, std::size_t) {
    return false;
}
void writeProcessText(const char*, const char*) {}
bool claimProcessName(const char*) {
    return true;
}
void releaseProcessName(const char*) {}

} // namespace host
