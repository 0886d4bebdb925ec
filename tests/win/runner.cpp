// Loads the shipped Vestora.asi beside a stand-in ScriptHookV.dll and drives it through the simulated game.
// Prints one line per check and a closing "N passed, M failed".
#include "host_callbacks.h"
#include "world/game.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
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

// Menu controls of input group 2, as a player presses them: Select and Back are released, directions held
// for one frame. The plug-in acts on one action per 200 ms of real time, so the wait comes first.
enum class Key { Select = 18, Back = 177, Left = 189, Right = 190, Up = 188, Down = 187 };

void press(Key key, int settleFrames = 2) {
    idle(14);
    const int control = static_cast<int>(key);
    if (key == Key::Select || key == Key::Back) {
        game().releaseControl(control);
        game().step();
    } else {
        game().holdControl(control);
        game().step();
        game().world.heldControls.erase(control);
    }
    idle(settleFrames);
}

std::string readFile(const std::string& name) {
    std::ifstream in((game().dataDirectory() / name).string(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string lineOf(const std::string& text, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    std::string line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool calledWith(const sim::Frame& frame, std::uint64_t hash, const std::vector<std::uint64_t>& args) {
    for (const sim::NativeCall& call : frame.calls)
        if (call.hash == hash && call.args == args) return true;
    return false;
}

bool notified(const char* text) {
    for (const std::string& n : game().world.notifications)
        if (n == text) return true;
    return false;
}

constexpr std::uint64_t kIsControlPressed = 0xF3A21BCD95725A4A;
constexpr std::uint64_t kSetPlayerModel = 0x00A1CADD00108836;

// A player's session on the shipped binary: an old file converted at the first opening, a skin picked and
// edited, the look saved with the on-screen keyboard and loaded back, and a death that switches back.
void playSession(const std::string& plugin) {
    sim::Game g;
    g.world.onError = [](const std::string& message) { check(false, message.c_str()); };
    const std::string v20 = "Vestora.ini v2.0\r\nHotkey: 120\r\n<Old v2.0>225514697 0 0 \r\n";
    g.writeDataFile(v20);
    HMODULE asi = LoadLibraryA(plugin.c_str());
    check(asi != nullptr, "session: Vestora.asi loads beside the host");
    if (!asi) return;
    g.step(3);
    check(g.readDataFile() == v20, "session: the old file is left alone until the menu opens");

    tapF8();
    check(!g.world.playerControl && g.world.playerControlFlags == 256, "session: F8 opens the menu");
    check(notified("Vestora found an old save file, converting."), "session: the conversion is announced");
    check(readFile("Vestora.ini.bak") == v20, "session: Vestora.ini.bak keeps the old file");
    const std::string converted = g.readDataFile();
    check(lineOf(converted, 0) == "Vestora.ini v2.1" && lineOf(converted, 1) == "Hotkey: 119" &&
              lineOf(converted, 2) == "<Old v2.0>225514697 0 0 ",
          "session: the file has the current header and keeps its entry");
    const sim::TextDraw* title = g.frame().findText("Vestora v2.1");
    check(title && title->scale == 0.6f && title->colour == 0xFFFFFFFF,
          "session: the title is drawn with its scale and colour (float arguments arrive whole)");
    check(g.frame().hasText("Michael") && g.frame().hasText("Pick Skin") && g.frame().hasText("Save") &&
              g.frame().hasText("Load"),
          "session: the main bar shows the skin label and its three items");
    check(calledWith(g.frame(), kIsControlPressed, {2, 35}) &&
              calledWith(g.frame(), kIsControlPressed, {2, 190}),
          "session: the controls are polled in input group 2");

    // Pick Skin, page 1, Freemode Female.
    press(Key::Right);
    press(Key::Select);
    check(g.frame().hasText("Page 1 of 37") && g.frame().hasText("Freemode Female"),
          "session: the skin list opens on page 1");
    const std::uint64_t modelSets = g.world.callCounts[kSetPlayerModel];
    press(Key::Down);
    press(Key::Down);
    press(Key::Down);
    press(Key::Select, 15);
    const std::uint32_t female = g.world.modelHash("mp_f_freemode_01");
    check(g.world.player().model == female && g.world.callCounts[kSetPlayerModel] == modelSets + 1,
          "session: picking Freemode Female changes the model once");
    check(g.frame().hasText("Freemode Female") && g.frame().hasText("Base Face") &&
              !g.frame().hasText("Hair"),
          "session: the freemode categories are shown");

    // Base Face, value column, mother Up.
    press(Key::Select);
    press(Key::Right);
    press(Key::Up);
    check(g.world.player().headBlend.shape[0] == 22 && g.frame().hasText("2 of 22"),
          "session: Up on Mother applies the second mother at once");

    // Back to the main bar, Save, slot 1, the on-screen keyboard confirmed.
    press(Key::Back);
    press(Key::Back);
    press(Key::Back);
    press(Key::Right);
    press(Key::Select);
    press(Key::Down);
    g.world.keyboardScripts.push_back({4, sim::KeyboardOutcome::Confirm, "Wine Look"});
    press(Key::Select, 10);
    const std::string saved = g.readDataFile();
    check(g.world.keyboardTitle == "Save Name" && g.world.keyboardInitial == "Enter a name." &&
              g.world.keyboardMaxLength == 64,
          "session: the keyboard asks for the save name");
    check(startsWith(lineOf(saved, 3), "<Wine Look>" + std::to_string(female) + " ") &&
              lineOf(saved, 2) == "<Old v2.0>225514697 0 0 " && lineOf(saved, 0) == "Vestora.ini v2.1",
          "session: the look is saved in slot 1, the other lines kept");

    // Become Michael again, then load slot 1.
    press(Key::Left);
    press(Key::Select);
    press(Key::Up); // the list still stands on Freemode Female
    press(Key::Up);
    press(Key::Up);
    press(Key::Select, 15);
    check(g.world.player().model == g.world.modelHash("player_zero"), "session: Michael is picked");
    press(Key::Back);
    press(Key::Back);
    press(Key::Right);
    press(Key::Right);
    press(Key::Select); // the grid still stands on slot 1
    check(g.frame().hasText("Wine Look"), "session: the load grid shows the saved name");
    press(Key::Select, 15);
    check(g.world.player().model == female && g.world.player().headBlend.shape[0] == 22,
          "session: loading brings the freemode look back");
    check(g.frame().hasText("Freemode Female"), "session: the skin label follows the loaded model");

    // Close the menu; a death switches back to the protagonist left last.
    press(Key::Back);
    press(Key::Back);
    check(g.world.playerControl && g.world.playerControlFlags == 0,
          "session: Back on the main bar closes the menu and gives control back");
    g.world.killPlayer();
    idle(g.world.respawnFrames + 15);
    check(g.world.player().model == g.world.modelHash("player_zero"),
          "session: a death switches back to Michael");
    check(notified("Switching to player"), "session: the switch back is announced");
    check(g.world.notifications.size() == 2, "session: no other message was shown");

    g.stopScript();
    FreeLibrary(asi);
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

    playSession(plugin);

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
