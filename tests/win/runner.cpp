// Loads the shipped Vestora.asi the way the game does (the plug-in alone; its import brings in the stand-in
// ScriptHookV.dll beside the runner) and drives it through the simulated game. Prints one line per check and
// a closing "N passed, M failed".
#include "host_callbacks.h"
#include "world/game.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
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
    sim::Game* g = sim::Game::current();
    if (!g) {
        std::fprintf(stderr, "runner: the host was called with no game running\n");
        std::fflush(stdout);
        ExitProcess(3);
    }
    return *g;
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

const StandInHostCallbacks kCallbacks{cbScriptRegister,     cbScriptUnregister, cbKeyboardRegister,
                                      cbKeyboardUnregister, cbScriptWait,       cbNativeInit,
                                      cbNativePush64,       cbNativeCall};

} // namespace

// The stand-in host looks this up in the exe when it is loaded.
extern "C" __declspec(dllexport) const StandInHostCallbacks* standInRunnerCallbacks() {
    return &kCallbacks;
}

namespace {

std::string exeDirectory() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n);
    return dir.substr(0, dir.find_last_of("\\/") + 1);
}

std::string besideExe(const char* name) {
    return exeDirectory() + name;
}

std::string fullPath(const std::string& name) {
    char path[MAX_PATH];
    DWORD n = GetFullPathNameA(name.c_str(), MAX_PATH, path, nullptr);
    return n > 0 && n < MAX_PATH ? std::string(path, n) : name;
}

// The wall clock the plug-in reads: the simulated world's, which moves a fixed step a frame.
DWORD WINAPI runnerTickCount() {
    const sim::Game* g = sim::Game::current();
    return g ? g->world.clock : 0;
}

ULONGLONG WINAPI runnerTickCount64() {
    return runnerTickCount();
}

// The runtime's start-up reads the date once (for its stack guard's seed); it too moves with the frames.
void WINAPI runnerSystemTimeAsFileTime(FILETIME* time) {
    // 2026-01-01 in 100-ns steps since 1601, plus the world's clock.
    const ULONGLONG ticks = 134116128000000000ull + ULONGLONG{runnerTickCount()} * 10000;
    time->dwLowDateTime = static_cast<DWORD>(ticks);
    time->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

struct ClockImport {
    const char* name;
    void* replacement;
};

const ClockImport kClockImports[] = {
    {"GetTickCount", reinterpret_cast<void*>(&runnerTickCount)},
    {"GetTickCount64", reinterpret_cast<void*>(&runnerTickCount64)},
    {"GetSystemTimeAsFileTime", reinterpret_cast<void*>(&runnerSystemTimeAsFileTime)},
};

// Clocks the runner does not set: the plug-in importing one would read real time behind the runner's back.
const char* const kRealClocks[] = {"QueryPerformanceCounter",
                                   "timeGetTime",
                                   "GetSystemTimePreciseAsFileTime",
                                   "GetLocalTime",
                                   "GetSystemTime",
                                   "QueryUnbiasedInterruptTime"};

struct PatchedImports {
    int clocks = 0;    // entries now pointing at the runner's clock
    std::string unset; // names of real clocks still imported
};

// Gives the loaded plug-in's imports of the wall clock the runner's functions, by walking its import
// directory and writing the address table entries. Runs right after LoadLibrary: the plug-in's attach reads
// no clock, so its script and keyboard handler see only the runner's.
PatchedImports patchClockImports(HMODULE module) {
    PatchedImports result;
    auto* base = reinterpret_cast<unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0) return result;
    for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         library->Name != 0; ++library) {
        const DWORD namesAt = library->OriginalFirstThunk ? library->OriginalFirstThunk : library->FirstThunk;
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + namesAt);
        auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++addresses) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const char* name =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
            bool patched = false;
            for (const ClockImport& clock : kClockImports) {
                if (std::strcmp(name, clock.name) != 0) continue;
                DWORD old = 0;
                VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, PAGE_READWRITE, &old);
                addresses->u1.Function = reinterpret_cast<ULONG_PTR>(clock.replacement);
                VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, old, &old);
                ++result.clocks;
                patched = true;
            }
            for (const char* real : kRealClocks)
                if (!patched && std::strcmp(name, real) == 0) result.unset += std::string(" ") + real;
        }
    }
    return result;
}

// Loads the plug-in as the game does and hands its wall clock to the runner before any frame runs.
HMODULE loadPlugin(const std::string& plugin) {
    HMODULE asi = LoadLibraryA(plugin.c_str());
    if (!asi) return nullptr;
    const PatchedImports patched = patchClockImports(asi);
    if (patched.clocks == 0 || !patched.unset.empty()) {
        check(false, ("the plug-in's clock imports are the runner's (" + std::to_string(patched.clocks) +
                      " set; real clocks still read:" + patched.unset + ")")
                         .c_str());
    }
    return asi;
}

bool hostLoaded() {
    return GetModuleHandleA("ScriptHookV.dll") != nullptr;
}

// Every clock the plug-in reads moves with the frames and nothing else: the game timer by the simulator's
// fixed step, and the wall clock through its imports (below), so a busy machine runs the same session.
void idle(int frames) {
    game().step(frames);
}

// The plug-in acts on one menu action per 200 ms of the game's timer, counted from the end of the last one it
// acted on (a skin pick ends only when the model has streamed in). Each input waits, frame by frame, until
// 250 ms have passed since the previous input and the frames it was given to settle.
std::uint32_t lastInputHandled = 0;

void waitActionInterval() {
    while (game().world.gameTimer - lastInputHandled < 250) idle(1);
}

// The plug-in takes a hotkey release only within 100 ms of its arrival on its wall clock; the release arrives
// as the frame before its step ends, so it is always in time here.
void tapKey(int vk) {
    waitActionInterval();
    game().sendKey(vk, true);
    game().step();
    game().sendKey(vk, false, false, true);
    game().step(3);
    lastInputHandled = game().world.gameTimer;
}

void tapF8() {
    tapKey(119);
}

// Menu controls of input group 2, as a player presses them: Select, Back and the page turns (RB, E) are
// released, directions held for one frame.
enum class Key { Select = 18, Back = 177, Left = 189, Right = 190, Up = 188, Down = 187, NextPage = 206 };

void press(Key key, int settleFrames = 2) {
    waitActionInterval();
    const int control = static_cast<int>(key);
    if (key == Key::Select || key == Key::Back || key == Key::NextPage) {
        game().releaseControl(control);
        game().step();
    } else {
        game().holdControl(control);
        game().step();
        game().world.heldControls.erase(control);
    }
    idle(settleFrames);
    lastInputHandled = game().world.gameTimer;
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

// Each session is a game of its own: nothing a plug-in kept in the process outlives it.
void newGameProcess() {
    SetEnvironmentVariableA("VESTORA_SCRIPT_RECORD", nullptr);
}

constexpr std::uint64_t kIsControlPressed = 0xF3A21BCD95725A4A;
constexpr std::uint64_t kSetPlayerModel = 0x00A1CADD00108836;

// A player's session on the shipped binary: an old file converted at the first opening, a skin picked and
// edited, the look saved with the on-screen keyboard and loaded back, and a death that switches back.
void playSession(const std::string& plugin) {
    newGameProcess();
    sim::Game g;
    g.world.onError = [](const std::string& message) { check(false, message.c_str()); };
    const std::string v20 = "Vestora.ini v2.0\r\nHotkey: 120\r\n<Old v2.0>225514697 0 0 \r\n";
    g.writeDataFile(v20);
    check(!hostLoaded(), "session: ScriptHookV.dll is not loaded before the plug-in");
    HMODULE asi = loadPlugin(plugin);
    check(asi != nullptr, "session: Vestora.asi loads alone, its import bringing in ScriptHookV.dll");
    if (!asi) return;
    char hostPath[MAX_PATH] = {};
    GetModuleFileNameA(GetModuleHandleA("ScriptHookV.dll"), hostPath, MAX_PATH);
    check(fullPath(hostPath) == fullPath(besideExe("ScriptHookV.dll")),
          "session: the host loaded is the ScriptHookV.dll beside the runner");
    check(g.scriptRegistered() && g.registrations() == 1 && g.keyboardHandlerCount() == 1,
          "session: the attach registered the script and the keyboard handler through the imports");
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
    // The camera stands in front of the head it read (a Vector3) along the heading it read (a float).
    const sim::ScriptCamera* camera = g.world.renderingCamera();
    const sim::Vec3 head = g.world.boneCoords(g.world.player(), 0x796E);
    const float heading = g.world.player().heading * 3.14159265f / 180.0f;
    const float ahead = camera == nullptr ? 0
                                          : (camera->coord.x - head.x) * -std::sin(heading) +
                                                (camera->coord.y - head.y) * std::cos(heading);
    check(camera != nullptr && camera->aimPed == g.world.playerPed && camera->aimBone == 0x796E &&
              ahead > 0.4f && ahead < 1.0f && std::fabs(camera->coord.z - head.z) < 0.2f,
          "session: in Base Face the camera stands in front of the face, aimed at the head");

    // Back to the main bar, Save, slot 1, the on-screen keyboard confirmed.
    press(Key::Back);
    check(g.world.cameras.empty() && !g.world.scriptViewHeld(),
          "session: back in the category list, the camera is gone and the view handed back");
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

// Load, F8, unload and reload, as the host's reload key does it.
void reloadSession(const std::string& plugin) {
    newGameProcess();
    sim::Game g;
    g.world.onError = [](const std::string& message) { check(false, message.c_str()); };
    HMODULE asi = loadPlugin(plugin);
    check(asi != nullptr, "Vestora.asi loads beside the host");
    check(g.scriptRegistered() && g.registrations() == 1, "one script registered");
    check(g.keyboardHandlerCount() == 1, "one keyboard handler registered");
    g.step(5);
    check(g.world.playerControl, "the game runs with the menu closed");
    tapF8();
    check(!g.world.playerControl && g.world.playerControlFlags == 256, "F8 opens the menu and takes control");
    check(g.frame().hasText("Vestora v2.1"), "the menu title is drawn");
    tapF8();
    check(g.world.playerControl, "F8 closes the menu");

    // Unload as the host does: end the script, then free the library.
    g.stopScript();
    FreeLibrary(asi);
    check(!g.scriptRegistered() && g.keyboardHandlerCount() == 0, "unloading leaves no registration behind");

    asi = loadPlugin(plugin);
    check(asi != nullptr && g.scriptRegistered() && g.keyboardHandlerCount() == 1,
          "a reload registers again");
    g.step(3);
    tapF8();
    check(!g.world.playerControl, "the menu opens after a reload");

    // The host's reload with the menu open and a skin on: the script is dropped where it waits, never
    // unwound, and the library freed. What the plug-in kept in the process brings control back and keeps the
    // switch back.
    press(Key::Right);
    press(Key::Select);
    press(Key::Down);
    press(Key::Down);
    press(Key::Down);
    press(Key::Select, 15);
    check(g.world.player().model == g.world.modelHash("mp_f_freemode_01") && !g.world.playerControl,
          "reload: Freemode Female is picked, the menu open");
    g.dropScript();
    if (asi) FreeLibrary(asi);
    check(!g.world.playerControl, "reload: the dropped script gave nothing back");
    asi = loadPlugin(plugin);
    check(asi != nullptr && g.scriptRegistered(), "reload: the plug-in is loaded again");
    idle(3);
    check(g.world.playerControl, "reload: the new script gives control back");
    g.world.killPlayer();
    idle(g.world.respawnFrames + 20);
    check(g.world.player().model == g.world.modelHash("player_zero"),
          "reload: a death after it still switches back to Michael");
    g.stopScript();
    if (asi) FreeLibrary(asi);
}

// Another copy of Vestora in the game holds the process's claim (a named object of the process, as each copy
// makes it): this one says so once and stays idle, with no keyboard handler, menu or record. Once the other
// is gone, a new load is the game's Vestora.
void secondCopySession(const std::string& plugin) {
    newGameProcess();
    sim::Game g;
    g.world.onError = [](const std::string& message) { check(false, message.c_str()); };
    char name[64];
    std::snprintf(name, sizeof name, "Local\\Vestora-%lu", GetCurrentProcessId());
    const HANDLE other = CreateMutexA(nullptr, FALSE, name);
    check(other != nullptr && GetLastError() != ERROR_ALREADY_EXISTS, "two copies: the other copy's claim");
    HMODULE asi = loadPlugin(plugin);
    check(asi != nullptr && g.scriptRegistered() && g.keyboardHandlerCount() == 0,
          "two copies: this one registers a script and no keyboard handler");
    g.step(100);
    check(g.world.notifications == std::vector<std::string>{"Vestora is loaded twice: remove one copy."},
          "two copies: \"Vestora is loaded twice: remove one copy.\" once");
    check(GetEnvironmentVariableA("VESTORA_SCRIPT_RECORD", nullptr, 0) == 0, "two copies: no record written");
    g.stopScript();
    if (asi) FreeLibrary(asi);
    CloseHandle(other);

    asi = loadPlugin(plugin);
    check(asi != nullptr && g.keyboardHandlerCount() == 1,
          "two copies: with the other gone, this one loads whole");
    g.step(3);
    tapF8();
    check(!g.world.playerControl, "two copies: F8 opens the menu");
    tapF8();
    g.stopScript();
    if (asi) FreeLibrary(asi);
}

// The player's own settings line: a hotkey by name and a controller combination.
void namedHotkeySession(const std::string& plugin) {
    newGameProcess();
    sim::Game g;
    g.world.onError = [](const std::string& message) { check(false, message.c_str()); };
    std::string file = "Vestora.ini v2.1\r\nHotkey: f9 Pad: RB+DpadDown\r\n";
    for (int i = 0; i < 25; ++i) file += "\r\n";
    g.writeDataFile(file);
    HMODULE asi = loadPlugin(plugin);
    check(asi != nullptr, "named hotkey: Vestora.asi loads");
    if (!asi) return;
    g.step(3);
    tapF8();
    check(g.world.playerControl, "named hotkey: F8 no longer opens the menu");
    tapKey(0x78);
    check(!g.world.playerControl && g.frame().hasText("Vestora v2.1"),
          "named hotkey: \"Hotkey: f9\" opens the menu with F9");
    tapKey(0x78);
    check(g.world.playerControl, "named hotkey: F9 closes it from the main bar");

    // The controller combination, held frame by frame.
    waitActionInterval();
    g.holdPadButton(sim::PadButton::RB);
    g.holdPadButton(sim::PadButton::DpadDown);
    const std::uint32_t began = g.world.clock;
    for (int frame = 0; frame < 125 && g.world.playerControl; ++frame) idle(1);
    const std::uint32_t took = g.world.clock - began;
    check(!g.world.playerControl && took >= 250,
          ("named hotkey: RB + D-pad Down held with the controller in use opens the menu after " +
           std::to_string(took) + " ms")
              .c_str());
    g.releasePadButton(sim::PadButton::RB);
    g.releasePadButton(sim::PadButton::DpadDown);
    idle(2);
    lastInputHandled = g.world.gameTimer;
    press(Key::Back);
    check(g.world.playerControl, "named hotkey: B closes the menu opened from the controller");
    check(g.readDataFile() == file, "named hotkey: the file keeps the line as the player wrote it");

    g.stopScript();
    FreeLibrary(asi);
}

// A file by its UTF-16 name, as Windows holds it; empty when there is none.
std::string readWide(const wchar_t* path) {
    const HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

bool writeWide(const wchar_t* path, const std::string& bytes) {
    const HANDLE file =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD wrote = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr) &&
                    wrote == bytes.size();
    CloseHandle(file);
    return ok;
}

// Look files on the shipped binary: saved under a name of any script through the wide file functions,
// listed with a file copied in by hand, loaded back; a typed path stays in the folder.
void lookFileSession(const std::string& plugin) {
    sim::Game g;
    g.world.onError = [](const std::string& message) { check(false, message.c_str()); };
    HMODULE asi = loadPlugin(plugin);
    check(asi != nullptr, "look files: Vestora.asi loads");
    if (!asi) return;
    g.step(3);
    const std::string dataFile = g.readDataFile();
    tapF8();
    check(!g.world.playerControl, "look files: F8 opens the menu");
    press(Key::Right);
    press(Key::Right);
    press(Key::Select);
    press(Key::NextPage);
    check(g.frame().hasText("Looks: Page 2 of 2"), "look files: RB turns the Save grid to the look files");
    g.world.keyboardScripts.push_back({4, sim::KeyboardOutcome::Confirm, "Caf\xC3\xA9 \xE5\xA4\x9C"});
    press(Key::Select, 10);
    check(g.world.keyboardTitle == "Look Name" && g.world.keyboardMaxLength == 32,
          "look files: the keyboard asks for the look's name");
    const std::string saved = readWide(L"VestoraLooks\\Caf\u00E9 \u591C.txt");
    check(startsWith(saved, "Vestora look 1\r\nModel: player_zero\r\n"),
          "look files: a name in two scripts is saved as typed, through the wide file functions");

    // A friend's look, copied in by hand while the game runs.
    check(writeWide(L"VestoraLooks\\Ami \u00E9t\u00E9.txt",
                    "Vestora look 1\r\nModel: mp_f_freemode_01\r\nMother: 3\r\n"),
          "look files: a shared file is copied into the folder");
    press(Key::Right);
    press(Key::Select); // the Load grid, on the look files' page still
    check(g.frame().hasText("Ami \xC3\xA9t\xC3\xA9") && g.frame().hasText("Caf\xC3\xA9 \xE5\xA4\x9C"),
          "look files: the Load grid lists both files by their names");
    press(Key::Select, 15);
    check(g.world.player().model == g.world.modelHash("mp_f_freemode_01") &&
              g.world.player().headBlend.shape[0] == 24 && g.frame().hasText("Freemode Female"),
          "look files: the shared look is loaded");

    // A typed path is a name in the folder. A file is named like the temporary one already, and where wine
    // can make one, a link named like the next points at Vestora.ini: neither is written through.
    check(writeWide(L"VestoraLooks\\.._.._escape.txt.tmp", "left here"),
          "look files: a file named like the temporary one is there");
    const bool linked =
        CreateSymbolicLinkW(L"VestoraLooks\\.._.._escape.txt.tmp1", L"..\\Vestora.ini", 0) != 0;
    press(Key::Back); // a load leaves the grid open
    press(Key::Left);
    press(Key::Select);
    g.world.keyboardScripts.push_back({4, sim::KeyboardOutcome::Confirm, "..\\..\\escape"});
    press(Key::Select, 10);
    check(readWide(L"VestoraLooks\\.._.._escape.txt.tmp") == "left here",
          "look files: the file named like the temporary one is left alone");
    if (linked) DeleteFileW(L"VestoraLooks\\.._.._escape.txt.tmp1");
    DeleteFileW(L"VestoraLooks\\.._.._escape.txt.tmp");
    check(!readWide(L"VestoraLooks\\.._.._escape.txt").empty() &&
              GetFileAttributesW(L"..\\escape.txt") == INVALID_FILE_ATTRIBUTES &&
              GetFileAttributesW(L"escape.txt") == INVALID_FILE_ATTRIBUTES,
          "look files: \"..\\..\\escape\" is saved inside the folder as \".._.._escape\"");
    check(g.readDataFile() == dataFile, "look files: Vestora.ini keeps its bytes");
    check(g.world.notifications.empty(), "look files: no message was shown");
    press(Key::Back);
    g.stopScript();
    FreeLibrary(asi);
}

constexpr const char* kNoHostFlag = "--no-host";

// Runs in a copy of the runner in a folder with Vestora.asi and no host: the Windows loader must refuse the
// plug-in with "module not found", and the process must carry on. The exit code says whether it did.
int noHostChild() {
    check(GetFileAttributesA(besideExe("ScriptHookV.dll").c_str()) == INVALID_FILE_ATTRIBUTES,
          "no host: there is no ScriptHookV.dll beside the runner");
    SetLastError(0);
    HMODULE asi = LoadLibraryA(besideExe("Vestora.asi").c_str());
    const DWORD error = GetLastError();
    check(asi == nullptr && error == ERROR_MOD_NOT_FOUND,
          asi ? "no host: the loader refuses Vestora.asi (it loaded without ScriptHookV.dll)"
              : ("no host: the loader refuses Vestora.asi with module-not-found (error " +
                 std::to_string(error) + ", expected 126)")
                    .c_str());
    check(GetModuleHandleA("Vestora.asi") == nullptr && !hostLoaded(), "no host: nothing stays loaded");
    if (asi) FreeLibrary(asi);
    std::printf("no host: the process carries on\n");
    return failed == 0 ? 0 : 1;
}

void removeNoHostFolder(const std::string& dir) {
    for (const char* name : {"vestora-wine-runner.exe", "Vestora.asi", "ScriptHookV.dll"})
        DeleteFileA((dir + name).c_str());
    RemoveDirectoryA(dir.c_str());
}

// The game without ScriptHookV.dll: a copy of the runner and the plug-in in a folder of their own.
void noHostCase(const std::string& plugin) {
    const std::string dir = exeDirectory() + "no-host\\";
    removeNoHostFolder(dir);
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    const bool copied = CreateDirectoryA(dir.c_str(), nullptr) &&
                        CopyFileA(exe, (dir + "vestora-wine-runner.exe").c_str(), FALSE) &&
                        CopyFileA(fullPath(plugin).c_str(), (dir + "Vestora.asi").c_str(), FALSE);
    check(copied, "no host: a folder with the runner and Vestora.asi only is set up");
    if (!copied) return;
    std::string command = "\"" + dir + "vestora-wine-runner.exe\" " + kNoHostFlag;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::fflush(stdout);
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, dir.c_str(), &startup,
                        &process)) {
        check(false, "no host: the runner copy starts");
        removeNoHostFolder(dir);
        return;
    }
    const DWORD waited = WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    if (waited != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    check(waited == WAIT_OBJECT_0 && code == 0,
          ("no host: the process without the host ran to its end (exit code " + std::to_string(code) + ")")
              .c_str());
    removeNoHostFolder(dir);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == kNoHostFlag) return noHostChild();
    const std::string plugin = argc > 1 ? argv[1] : besideExe("Vestora.asi");

    noHostCase(plugin);
    check(!hostLoaded(), "the runner does not load ScriptHookV.dll itself");
    playSession(plugin);
    lookFileSession(plugin);
    namedHotkeySession(plugin);
    reloadSession(plugin);
    secondCopySession(plugin);
    check(!hostLoaded(), "with the plug-in freed, the host it brought in is gone too");

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
