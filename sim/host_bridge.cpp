// The host functions the plug-in core calls, answered by the running simulated game.
#include "host/script_host.h"
#include "world/game.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Aborts instead of returning null, because every host function below needs a running game.
sim::Game& game() {
    sim::Game* g = sim::Game::current();
    if (g == nullptr) {
        std::fprintf(stderr, "simulator: the plug-in called its host with no game running\n");
        std::abort();
    }
    return *g;
}

} // namespace

namespace host {

void scriptRegister(void* module, ScriptFunction script) {
    game().registerScript(module, script);
}
void scriptUnregister(ScriptFunction script) {
    game().unregisterScript(script);
}
void keyboardHandlerRegister(KeyboardHandler handler) {
    game().registerKeyboardHandler(handler);
}
void keyboardHandlerUnregister(KeyboardHandler handler) {
    game().unregisterKeyboardHandler(handler);
}
void scriptWait(std::uint32_t milliseconds) {
    game().scriptWait(milliseconds);
}
void nativeInit(std::uint64_t hash) {
    game().world.nativeInit(hash);
}
void nativePush64(std::uint64_t value) {
    game().world.nativePush(value);
}
std::uint64_t* nativeCall() {
    return game().world.nativeCall();
}
// Looks the game up directly so that a failure reported with no game running is dropped instead of
// aborting.
void reportContainedFailure() {
    if (sim::Game* g = sim::Game::current()) g->world.fail("an exception reached the script loop's guard");
}
std::uint32_t tickCount() {
    sim::Game* g = sim::Game::current();
    // Reports 0 when no game is running.
    return g ? g->world.clock : 0;
}

bool readProcessText(const char* name, char* out, std::size_t size) {
    const auto& environment = game().environment;
    auto it = environment.find(name);
    // The value must fit with its terminator: with size 4, at most 3 characters are copied.
    if (it == environment.end() || size == 0 || it->second.size() >= size) return false;
    it->second.copy(out, it->second.size());
    out[it->second.size()] = '\0';
    return true;
}

void writeProcessText(const char* name, const char* text) {
    // A null text removes the variable.
    if (text == nullptr)
        game().environment.erase(name);
    else
        game().environment[name] = text;
}

bool claimProcessName(const char* name) {
    // True only for the first claim of a name until releaseProcessName erases it.
    return game().processNames.insert(name).second;
}

void releaseProcessName(const char* name) {
    game().processNames.erase(name);
}

} // namespace host
