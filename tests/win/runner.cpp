// Loads the shipped Vestora.asi beside a stand-in ScriptHookV.dll and drives it through the simulated game.
// Prints one line per check and a closing "N passed, M failed".
#include "host_callbacks.h"
#include "world/game.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int passed = 0;
int failed = 0;

void check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    (ok ? passed : failed)++;
}

sim::Game& game() {
    return *sim::Game::current();
}

void cbScriptRegister(void* module, StandInScriptFn script) {
    game().registerScript(module, script);
}
void cbScriptUnregister(StandInScriptFn script) {
    game().unregisterScript(script);
}
void cbKeyboardRegister(StandInKeyboardFn handler) {
    game().registerKeyboardHandler(reinterpret_cast<sim::KeyboardHandlerFn>(handler));
}
void cbKeyboardUnregister(StandInKeyboardFn handler) {
    game().unregisterKeyboardHandler(reinterpret_cast<sim::KeyboardHandlerFn>(handler));
}
void cbScriptWait(unsigned long ms) {
    game().scriptWait(static_cast<std::uint32_t>(ms));
}
void cbNativeInit(std::uint64_t hash) {
    game().world.nativeInit(hash);
}
void cbNativePush64(std::uint64_t value) {
    game().world.nativePush(value);
}
std::uint64_t* cbNativeCall() {
    return game().world.nativeCall();
}

std::string besideExe(const char* name) {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n);
    dir = dir.substr(0, dir.find_last_of("\\/") + 1);
    return dir + name;
}

// The plug-in reads the real clock (GetTickCount) here, so let real time pass with the frames.
void idle(int frames) {
    for (int i = 0; i < frames; ++i) {
        Sleep(16);
        game().step();
    }
}

void tapF8() {
    game().sendKey(119, true);
    game().step();
    game().sendKey(119, false, false, true);
    game().step(3);
}

} // namespace

int main(int argc, char** argv) {
    const std::string plugin = argc > 1 ? argv[1] : besideExe("Vestora.asi");

    // Without the host the plug-in must stay inert and must not take the process down.
    {
        HMODULE alone = LoadLibraryA(plugin.c_str());
        check(alone != nullptr, "Vestora.asi loads without ScriptHookV.dll");
        if (alone) FreeLibrary(alone);
    }

    HMODULE host = LoadLibraryA(besideExe("ScriptHookV.dll").c_str());
    check(host != nullptr, "stand-in ScriptHookV.dll loads");
    if (!host) {
        std::printf("%d passed, %d failed\n", passed, failed);
        return 1;
    }
    auto setCallbacks = reinterpret_cast<StandInSetCallbacksFn>(
        reinterpret_cast<void*>(GetProcAddress(host, "standInSetCallbacks")));
    const StandInHostCallbacks table{cbScriptRegister,     cbScriptUnregister, cbKeyboardRegister,
                                     cbKeyboardUnregister, cbScriptWait,       cbNativeInit,
                                     cbNativePush64,       cbNativeCall};
    setCallbacks(&table);

    {
        sim::Game g;
        g.world.onError = [](const std::string& message) { check(false, message.c_str()); };
        HMODULE asi = LoadLibraryA(plugin.c_str());
        check(asi != nullptr, "Vestora.asi loads beside the host");
        check(g.scriptRegistered() && g.registrations() == 1, "one script registered");
        check(g.keyboardHandlerCount() == 1, "one keyboard handler registered");
        g.step(5);
        check(g.world.playerControl, "the game runs with the menu closed");
        tapF8();
        check(!g.world.playerControl && g.world.playerControlFlags == 256,
              "F8 opens the menu and takes control");
        check(g.frame().hasText("Vestora v2.1"), "the menu title is drawn");
        idle(15);
        tapF8();
        check(g.world.playerControl, "F8 closes the menu");

        // Unload as the host does: end the script, then free the library.
        g.stopScript();
        FreeLibrary(asi);
        check(!g.scriptRegistered() && g.keyboardHandlerCount() == 0,
              "unloading leaves no registration behind");

        asi = LoadLibraryA(plugin.c_str());
        check(g.scriptRegistered() && g.keyboardHandlerCount() == 1, "a reload registers again");
        g.step(3);
        tapF8();
        check(!g.world.playerControl, "the menu opens after a reload");
        g.stopScript();
        FreeLibrary(asi);
    }

    setCallbacks(nullptr);
    FreeLibrary(host);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
