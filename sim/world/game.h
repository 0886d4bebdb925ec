#pragma once
// A running game: the world, the host the plug-in registers with, and the frame loop that resumes the
// plug-in's script once per frame. Tests drive it as the game would: frames, keys, controls.
#include "world/data_controls.h"
#include "world/world.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sim {

// Runs the script function as a coroutine of the frame loop: exactly one of the two runs at a time.
class ScriptRunner {
  public:
    virtual ~ScriptRunner() = default;
    virtual void start(std::function<void()> body) = 0;
    // Runs the script until it yields or ends; false once it has ended.
    virtual bool resume() = 0;
    // Called on the script side: hands control back to the game until the next resume.
    virtual void yield() = 0;
    // Ends the script: a pending yield throws host::ScriptStop so its stack unwinds. Waits for the end.
    virtual void stop() = 0;
    // Drops the script where it waits, as the host's reload does: it never runs again and nothing of it
    // unwinds while the game goes on.
    virtual void abandon() = 0;
    virtual bool onScriptSide() const = 0;
    virtual bool finished() const = 0;
    // What escaped the script function, when something did: the game would crash.
    virtual std::string escapedException() const { return {}; }
};
std::unique_ptr<ScriptRunner> makeScriptRunner(); // provided by each platform's host

struct PluginEntry {
    void (*attach)(void* module) = nullptr;
    void (*detach)() = nullptr;
};

struct GameOptions {
    PluginEntry plugin; // attached at construction when set
    bool ownDataDirectory =
        true; // run in a fresh temporary folder (the data file lives in the current folder)
    std::filesystem::path dataDirectory; // or this folder, when set
    // The player's %APPDATA%: this folder when set, else a fresh temporary one the game removes at its end.
    std::filesystem::path appDataDirectory;
    bool appData = true; // false: the system names no %APPDATA% (nowhere to move the data to)
    std::uint32_t frameMs = 16;
    std::string playerModel = "player_zero";
};

using KeyboardHandlerFn = void (*)(std::uint32_t, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t,
                                   std::int32_t, std::int32_t);

class Game {
  public:
    explicit Game(GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    static Game* current();

    World world;
    // The process's environment: the host's reload leaves it, the end of the game (this object) takes it.
    std::map<std::string, std::string> environment;
    // Names claimed in the process (named objects on Windows): a copy of a plug-in claims one to find
    // another.
    std::set<std::string> processNames;

    // ---- host side (what the plug-in calls)
    void registerScript(void* module, void (*script)());
    void unregisterScript(void (*script)());
    void registerKeyboardHandler(KeyboardHandlerFn handler);
    void unregisterKeyboardHandler(KeyboardHandlerFn handler);
    void scriptWait(std::uint32_t milliseconds);

    // ---- plug-in lifetime
    void attach();
    void detach();
    // Ends the running script as a host does before it unloads a plug-in.
    void stopScript();
    // The host's reload (Ctrl+R): the script is stopped where it waits and never unwound (no destructor of
    // it runs), and the plug-in is loaded again with fresh memory. Files and the environment stay.
    void reloadPlugin();
    // Its first step, for a plug-in loaded as a library: the script dropped where it waits.
    void dropScript();
    bool scriptRegistered() const { return script_ != nullptr; }
    int keyboardHandlerCount() const { return keyboardHandler_ ? 1 : 0; }
    int registrations() const { return registrations_; }

    // ---- driving
    void step(int frames = 1);
    void advanceMs(std::uint32_t milliseconds); // steps frames until that much time has passed
    void sendKey(int vk, bool down, bool alt = false, bool wasDown = false);
    void pressKey(int vk) { sendKey(vk, true); }
    void releaseKey(int vk, bool alt = false) { sendKey(vk, false, alt, true); }
    void tapKey(int vk); // down, one frame, up
    void holdControl(int control);
    void releaseControl(int control); // just released in the next frame
    void tapControl(int control);     // held one frame, released in the next
    // A controller button: every control it drives is held (released in the next frame), and the controller
    // becomes the device in use.
    void holdPadButton(PadButton button);
    void releasePadButton(PadButton button);
    // A keyboard key as the game sees it: the key message, and the controls the game binds to the key.
    void holdBoundKey(int vk);
    void releaseBoundKey(int vk);

    // Called after each frame step() runs: a test's watch over every frame.
    std::function<void()> onFrameEnd;

    const Frame& frame() const { return world.lastFrame; }
    const std::filesystem::path& dataDirectory() const { return dataDir_; }
    std::filesystem::path dataFile() const { return dataDir_ / "Vestora.ini"; }
    std::string readDataFile() const;
    // The player's %APPDATA% and Vestora's folder in it (which a writable game folder never makes).
    const std::filesystem::path& appDataDirectory() const { return appDataDir_; }
    std::filesystem::path secondDataFile() const { return appDataDir_ / "Vestora" / "Vestora.ini"; }
    // Windows refusing writes in the game folder: every new file, replaced file and new folder there (access
    // denied, as under Program Files), or the data file held open by another program that lets others read
    // it (a sharing violation). Ends with the game.
    void refuseGameFolderWrites();
    void holdDataFileOpen();
    void writeDataFile(const std::string& bytes) const;
    bool scriptFinished() const;

  private:
    GameOptions options_;
    std::unique_ptr<ScriptRunner> runner_;
    std::vector<std::unique_ptr<ScriptRunner>> abandoned_; // scripts a reload dropped where they waited
    void (*script_)() = nullptr;
    KeyboardHandlerFn keyboardHandler_ = nullptr;
    int registrations_ = 0;
    bool attached_ = false;
    std::uint32_t wakeAt_ = 0;
    std::set<int> pendingReleases_;
    std::filesystem::path dataDir_;
    std::filesystem::path previousDir_;
    bool ownsDir_ = false;
    std::filesystem::path appDataDir_;
    bool ownsAppData_ = false;
    bool escapeReported_ = false;
    void frameBoundary();
    void reportEscape();
};

} // namespace sim
