/*
 * Runs one simulated game at a time. The constructor claims the single current-game slot, spawns
 * the player, picks and enters a data folder, sets up the roaming folder and may attach the
 * plug-in; the destructor undoes each of these. The plug-in reaches the host methods through
 * Game::current(), and the script it registers runs in a ScriptRunner that step() resumes once per
 * frame, while its waits yield back to the frame loop. Input helpers fill World's held-control set
 * and a pending-release set, which each frame start hands to the world. A reload parks the old
 * runner in abandoned_, keeping its stack alive until the game ends.
 */
#include "world/game.h"

#include "host/script_host.h"
#ifndef _WIN32
#include "host/posix/test_folders.h"
#endif

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace sim {

namespace {

// The one live game: the constructor sets it, the destructor clears it, and current() hands it to
// the host functions the plug-in calls.
Game* currentGame = nullptr;

// Two random numbers join to form the folder name. create_directory returns false when that name
// already exists, so a clash tries a new name, up to 100 times before throwing.
std::filesystem::path makeTempDirectory() {
    std::random_device rd;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path dir = base / ("vestora-sim-" + std::to_string(rd()) + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("cannot create a temporary folder for the game");
}

} // namespace

Game* Game::current() {
    return currentGame;
}

Game::Game(GameOptions options) : options_(std::move(options)) {
    // Throws before claiming the slot, so a second Game leaves the first game's slot untouched.
    if (currentGame != nullptr) throw std::logic_error("one game at a time");
    currentGame = this;
    // The World constructor already spawned a default player; this replaces that ped with the
    // model the options name.
    world.spawnPlayer(world.modelHash(options_.playerModel));
    // An explicit folder wins over ownDataDirectory. With neither, dataDir_ stays empty here and
    // is filled from the current folder below, so the data file path is set in every case.
    if (!options_.dataDirectory.empty()) {
        dataDir_ = options_.dataDirectory;
        std::filesystem::create_directories(dataDir_);
    } else if (options_.ownDataDirectory) {
        dataDir_ = makeTempDirectory();
        ownsDir_ = true;
    }
    // Only a folder the game chose is entered. previousDir_ remembers the folder to return to, and
    // the destructor restores it only when it is set.
    if (!dataDir_.empty()) {
        previousDir_ = std::filesystem::current_path();
        std::filesystem::current_path(dataDir_);
    } else {
        dataDir_ = std::filesystem::current_path();
    }
    if (!options_.appDataDirectory.empty()) {
        appDataDir_ = options_.appDataDirectory;
        std::filesystem::create_directories(appDataDir_);
    } else if (options_.appData) {
        appDataDir_ = makeTempDirectory();
        ownsAppData_ = true;
    }
#ifndef _WIN32
    // With appData false the roaming folder is set to an empty string, which stands for a system
    // that names none.
    vestora::fs::platform::setRoamingFolderForTest(options_.appData ? appDataDir_.string() : std::string());
#endif
    // Attaching comes last, so the plug-in already finds the current game, its folders and the
    // spawned player.
    if (options_.plugin.attach) attach();
}

// Under wine the shipped plug-in asks Windows itself: the runner's tests make Windows refuse.
#ifndef _WIN32
void Game::refuseGameFolderWrites() {
    vestora::fs::platform::refuseFolderForTest(dataDir_.string());
}

void Game::holdDataFileOpen() {
    vestora::fs::platform::holdOpenForTest(dataFile().string());
}
#else
void Game::refuseGameFolderWrites() {
    throw std::logic_error("refuseGameFolderWrites: Linux builds only");
}
void Game::holdDataFileOpen() {
    throw std::logic_error("holdDataFileOpen: Linux builds only");
}
#endif

Game::~Game() {
    // The live script is stopped and unwound first, while the plug-in and the folders still exist.
    if (runner_) runner_->stop();
    runner_.reset();
    // The scripts a reload dropped end with the game's process. What their stacks still do on the way out
    // reaches a game that is gone: nothing of it may count.
    world.onError = [](const std::string&) {};
    world.recordCalls = false;
    // Dropped runners are stopped only after onError is silenced and recording is off, so their
    // unwinding cannot fail a test or add calls to a frame.
    for (auto& dropped : abandoned_) dropped->stop();
    abandoned_.clear();
    if (attached_ && options_.plugin.detach) options_.plugin.detach();
    attached_ = false;
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing when a folder has already gone.
    if (!previousDir_.empty()) std::filesystem::current_path(previousDir_, ec);
    if (ownsDir_) std::filesystem::remove_all(dataDir_, ec);
#ifndef _WIN32
    vestora::fs::platform::clearRefusalsForTest();
    vestora::fs::platform::setRoamingFolderForTest("");
#endif
    if (ownsAppData_) std::filesystem::remove_all(appDataDir_, ec);
    // Cleared last, so code run by the plug-in's detach can still reach this game through
    // current().
    currentGame = nullptr;
}

void Game::attach() {
    // attached_ is set before the plug-in's entry point runs, so a nested attach() made from
    // inside it returns at once.
    if (attached_ || !options_.plugin.attach) return;
    attached_ = true;
    options_.plugin.attach(reinterpret_cast<void*>(this));
}

void Game::detach() {
    if (!attached_) return;
    attached_ = false;
    if (options_.plugin.detach) options_.plugin.detach();
    // The host ends the script of a plug-in it unloads.
    if (runner_) runner_->stop();
    runner_.reset();
}

void Game::stopScript() {
    if (runner_) runner_->stop();
}

void Game::dropScript() {
    if (!runner_) return;
    // abandon() leaves the runner's stack where it waits. Moving it into abandoned_ keeps it alive
    // until the destructor and leaves runner_ empty, so the next registerScript builds a fresh
    // runner.
    runner_->abandon();
    abandoned_.push_back(std::move(runner_));
}

void Game::reloadPlugin() {
    // Unlike detach(), the script is dropped, not stopped, and script_ stays set. The re-attached
    // plug-in's registerScript therefore fails on a second script unless its detach unregistered
    // the first.
    if (!attached_) return;
    dropScript();
    attached_ = false;
    if (options_.plugin.detach) options_.plugin.detach();
    attach();
}

void Game::registerScript(void*, void (*script)()) {
    // The failure is reported through World::fail, but the registration still goes ahead and
    // replaces the old script pointer.
    if (script_ != nullptr) world.fail("a second script registered");
    script_ = script;
    ++registrations_;
    runner_ = makeScriptRunner();
    runner_->start([script] { script(); });
    // A wakeAt_ of 0 means no wait is pending, so the first step() after registration resumes the
    // new script.
    wakeAt_ = 0;
}

void Game::unregisterScript(void (*script)()) {
    if (script_ != script) world.fail("scriptUnregister of a script that is not registered");
    script_ = nullptr;
}

void Game::registerKeyboardHandler(KeyboardHandlerFn handler) {
    if (keyboardHandler_ != nullptr) world.fail("a second keyboard handler registered");
    keyboardHandler_ = handler;
}

void Game::unregisterKeyboardHandler(KeyboardHandlerFn handler) {
    if (keyboardHandler_ != handler)
        world.fail("keyboardHandlerUnregister of a handler that is not registered");
    keyboardHandler_ = nullptr;
}

bool Game::scriptFinished() const {
    // A game with no runner counts as finished.
    return !runner_ || runner_->finished();
}

// Closes the current frame and opens the next without resuming the script; scriptWait uses it when
// the plug-in is called outside its script.
void Game::frameBoundary() {
    world.endFrame();
    world.beginFrame(options_.frameMs);
    // Controls released since the last frame become just-released for exactly this frame.
    world.releasedThisFrame = pendingReleases_;
    pendingReleases_.clear();
}

void Game::scriptWait(std::uint32_t milliseconds) {
    // On the script side, the wait only records a wake time and yields; step() resumes the script
    // once the clock reaches that time.
    if (runner_ && runner_->onScriptSide()) {
        wakeAt_ = world.clock + milliseconds;
        runner_->yield();
        return;
    }
    // Plug-in code called directly by a test: the wait still gives the game its frames.
    const std::uint32_t until = world.clock + milliseconds;
    // The do-while advances at least one frame, even for a wait of 0. The signed difference keeps
    // the comparison right across wraparound: from clock 0xFFFFFFF0, a 32 ms wait gives until
    // 0x10, and the difference still reads as 32.
    do {
        frameBoundary();
    } while (static_cast<std::int32_t>(until - world.clock) > 0);
}

void Game::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world.beginFrame(options_.frameMs);
        world.releasedThisFrame = pendingReleases_;
        pendingReleases_.clear();
        // The script resumes only when one is registered, its runner is alive and the wake time is
        // reached. Example: at 16 ms per frame, a 50 ms wait from clock 100 sets wakeAt_ to 150;
        // frames at 116, 132 and 148 skip it, and the frame at 164 resumes it.
        if (script_ && runner_ && !runner_->finished() &&
            static_cast<std::int32_t>(world.clock - wakeAt_) >= 0) {
            runner_->resume();
            reportEscape();
        }
        world.endFrame();
        // Runs after endFrame, so the watcher sees this step's frame as lastFrame.
        if (onFrameEnd) onFrameEnd();
    }
}

void Game::reportEscape() {
    // An escape is reported at most once, and only after the runner has finished.
    if (escapeReported_ || !runner_ || !runner_->finished()) return;
    const std::string what = runner_->escapedException();
    if (what.empty()) return;
    escapeReported_ = true;
    world.fail("an exception escaped the script function (the game would crash): " + what);
}

void Game::advanceMs(std::uint32_t milliseconds) {
    // Steps whole frames, so the clock can pass the target: 40 ms at 16 ms per frame runs 3
    // frames, 48 ms.
    const std::uint32_t until = world.clock + milliseconds;
    while (static_cast<std::int32_t>(until - world.clock) > 0) step();
}

void Game::sendKey(int vk, bool down, bool alt, bool wasDown) {
    // Any key message makes keyboard and mouse the device in use, even when no handler is
    // registered.
    world.usingKeyboardAndMouse = true;
    // The key code and a repeat count of 1 come first. The last three arguments are the alt flag,
    // the was-down flag, and 1 for a key going up or 0 for a key going down.
    if (keyboardHandler_)
        keyboardHandler_(static_cast<std::uint32_t>(vk), 1, 0, 0, alt ? 1 : 0, wasDown ? 1 : 0, down ? 0 : 1);
}

void Game::tapKey(int vk) {
    // The key stays down for one whole frame. The up message arrives after that frame, with
    // wasDown set.
    sendKey(vk, true);
    step();
    sendKey(vk, false, false, true);
}

void Game::holdControl(int control) {
    world.heldControls.insert(control);
}

void Game::releaseControl(int control) {
    world.heldControls.erase(control);
    // The control leaves the held set at once, but reads as just released only from the next
    // frame's start.
    pendingReleases_.insert(control);
}

void Game::tapControl(int control) {
    holdControl(control);
    step();
    releaseControl(control);
}

void Game::holdPadButton(PadButton button) {
    // Using a pad button switches the device in use away from keyboard and mouse before its
    // controls change.
    world.usingKeyboardAndMouse = false;
    for (int control : data::controlsOfPadButton(button)) holdControl(control);
}

void Game::releasePadButton(PadButton button) {
    world.usingKeyboardAndMouse = false;
    for (int control : data::controlsOfPadButton(button)) releaseControl(control);
}

namespace {
// Mouse buttons have virtual-key codes but send no keyboard message.
bool isMouseButton(int vk) {
    return vk == 0x01 || vk == 0x02 || vk == 0x04 || vk == 0x05 || vk == 0x06;
}
} // namespace

void Game::holdBoundKey(int vk) {
    // A mouse button only switches the device in use; any other key also reaches the plug-in's
    // keyboard handler as a key message.
    if (isMouseButton(vk))
        world.usingKeyboardAndMouse = true;
    else
        sendKey(vk, true);
    for (int control : data::controlsOfKey(vk)) holdControl(control);
}

void Game::releaseBoundKey(int vk) {
    if (isMouseButton(vk))
        world.usingKeyboardAndMouse = true;
    else
        sendKey(vk, false, false, true);
    for (int control : data::controlsOfKey(vk)) releaseControl(control);
}

std::string Game::readDataFile() const {
    // Binary mode keeps the bytes exactly as stored, with no line-ending translation.
    std::ifstream in(dataFile(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void Game::writeDataFile(const std::string& bytes) const {
    // Truncates the file and writes the bytes as given, in binary mode.
    std::ofstream out(dataFile(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace sim
