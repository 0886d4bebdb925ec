// The interactive mode: the terminal in raw mode on the alternate screen, the game stepped about 60 times a
// second, keys turned into the key messages and menu controls the plug-in reads.
#include "play.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <iostream>

namespace play {

namespace {

using Clock = std::chrono::steady_clock;
// One game frame at about 60 a second; the main loop moves nextFrame on by this step and steps the
// game once each time it comes due.
constexpr auto kFrame = std::chrono::microseconds(16667);
// A terminal sends no key release, so a tapped arrow's control stays in world.heldControls until
// this time has passed or another key arrives.
constexpr auto kHoldTime = std::chrono::milliseconds(150);  // a tapped arrow stays held this long
// escapeSince notes when the buffer last ended in ESC, and decodeInput only turns that trailing
// ESC into Escape after this wait, so an escape sequence split across reads is not taken for Esc
// and letters.
constexpr auto kEscapeWait = std::chrono::milliseconds(30); // a lone ESC byte is the Esc key
// The native that finishKeyboard calls to show the on-screen keyboard again.
constexpr std::uint64_t kDisplayOnscreenKeyboard = 0x00DC833F2568DBF6;

// Set by the handler and read by the main loop; runInteractive then returns 128 plus this signal
// number, e.g. SIGINT (2) gives 130.
volatile sig_atomic_t stopRequested = 0; // the signal that asked us to leave
void onStopSignal(int sig) {
    stopRequested = sig;
}

// Writes every byte to stdout, going on after partial writes and retrying after EINTR; any other
// error drops the rest without a report.
void writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Raw mode and the alternate screen for the life of the object; the terminal is given back as it was.
class TerminalSession {
  public:
    // The settings are saved before raw mode so the destructor can restore them, and active_ is
    // set only once tcsetattr succeeds, so a failed enter leaves the destructor doing nothing.
    // VMIN and VTIME of 0 make read return at once with whatever bytes are there.
    bool enter() {
        if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return false;
        termios raw = saved_;
        cfmakeraw(&raw);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return false;
        active_ = true;
        // Switches to the alternate screen, hides the cursor, clears and homes it.
        writeAll("\x1b[?1049h\x1b[?25l\x1b[2J\x1b[H");
        return true;
    }
    ~TerminalSession() {
        if (!active_) return;
        // Resets attributes, clears, shows the cursor and leaves the alternate screen, then
        // restores the saved modes.
        writeAll("\x1b[0m\x1b[2J\x1b[?25h\x1b[?1049l");
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }

  private:
    termios saved_{};
    bool active_ = false;
};

// Maps the number before '~' in ESC [ n ~ to a function key; 16 and 22 are skipped, so 17 is F6
// and 23 is F11, and anything else gives 0.
int functionKeyOfTilde(int code) {
    switch (code) {
    case 11: return 1;
    case 12: return 2;
    case 13: return 3;
    case 14: return 4;
    case 15: return 5;
    case 17: return 6;
    case 18: return 7;
    case 19: return 8;
    case 20: return 9;
    case 21: return 10;
    case 23: return 11;
    case 24: return 12;
    default: return 0;
    }
}

// Leaves cols and rows unchanged when the size cannot be read or is zero, so the caller's previous
// values or the 80x24 default stay.
void terminalSize(int& cols, int& rows) {
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        cols = ws.ws_col;
        rows = ws.ws_row;
    }
}

// Keeps the game's on-screen keyboard open until the person has typed a line.
void armKeyboard(sim::World& world) {
    world.keyboardScripts.clear();
    world.keyboardScripts.push_back({INT_MAX, sim::KeyboardOutcome::Confirm, ""});
}

// Hands the typed line to the open keyboard: shown again with a script that ends at once.
void finishKeyboard(sim::World& world, const std::string& text, bool confirmed) {
    // Title and maximum length are taken from the keyboard now open so it is shown again the same
    // way; args holds pointers into title and text, which stay alive until nativeCall returns.
    const std::string title = world.keyboardTitle;
    const int maxLength = world.keyboardMaxLength;
    world.keyboardScripts.clear();
    world.keyboardScripts.push_back(
        {0, confirmed ? sim::KeyboardOutcome::Confirm : sim::KeyboardOutcome::Cancel, text});
    // The title pointer goes second, the typed text fourth and the maximum length last; every
    // other argument is 0.
    const std::uint64_t args[8] = {0, reinterpret_cast<std::uintptr_t>(title.c_str()),
                                   0, reinterpret_cast<std::uintptr_t>(text.c_str()),
                                   0, 0,
                                   0, static_cast<std::uint32_t>(maxLength)};
    world.nativeInit(kDisplayOnscreenKeyboard);
    for (const std::uint64_t a : args) world.nativePush(a);
    world.nativeCall();
    // Re-armed after the call so the next keyboard the game opens also stays open, as armKeyboard
    // does.
    world.keyboardScripts.push_back({INT_MAX, sim::KeyboardOutcome::Confirm, ""});
}

// Returns 0 for any key that is not an arrow.
int directionControl(InputKey key) {
    switch (key) {
    case InputKey::Up: return kControlUp;
    case InputKey::Down: return kControlDown;
    case InputKey::Left: return kControlLeft;
    case InputKey::Right: return kControlRight;
    default: return 0;
    }
}

// Function key n is sent as key code 111 + n, e.g. F8 gives 119.
Input functionKey(int n) {
    return Input{InputKey::FunctionKey, 111 + n};
}

// The final letter shared by both escape forms: arrows A-D, F1-F4 as P-S.
void pushArrowOrLowFunctionKey(char final, std::vector<Input>& keys) {
    switch (final) {
    case 'A': keys.push_back({InputKey::Up, 0}); break;
    case 'B': keys.push_back({InputKey::Down, 0}); break;
    case 'C': keys.push_back({InputKey::Right, 0}); break;
    case 'D': keys.push_back({InputKey::Left, 0}); break;
    case 'P':
    case 'Q':
    case 'R':
    case 'S': keys.push_back(functionKey(final - 'P' + 1)); break;
    default: break;
    }
}

} // namespace

// Decodes every complete key in the buffer and erases what it used, so an unfinished escape
// sequence stays at the front for the next call. Bytes that are neither printable ASCII nor a
// known control byte are dropped.
std::vector<Input> decodeInput(std::string& buffer, bool flushEscape) {
    std::vector<Input> keys;
    std::size_t i = 0;
    while (i < buffer.size()) {
        const unsigned char c = static_cast<unsigned char>(buffer[i]);
        if (c != 0x1b) {
            ++i;
            if (c == '\r' || c == '\n')
                keys.push_back({InputKey::Enter, 0});
            else if (c == 0x7f || c == 0x08)
                keys.push_back({InputKey::Back, 0});
            else if (c == 0x09)
                keys.push_back({InputKey::Tab, 0});
            else if (c == 0x03 || c == 0x04)
                keys.push_back({InputKey::Quit, 0});
            else if (c >= 0x20 && c < 0x7f)
                keys.push_back({InputKey::Char, c});
            continue;
        }
        // ESC is the last byte so far: either the Esc key or the start of a sequence still coming,
        // which flushEscape decides.
        if (i + 1 >= buffer.size()) {
            if (!flushEscape) break;
            keys.push_back({InputKey::Escape, 0});
            ++i;
            continue;
        }
        const char kind = buffer[i + 1];
        if (kind == 'O') { // SS3: application-mode arrows, F1-F4
            // break leaves i at the ESC, so the partial sequence is kept.
            if (i + 2 >= buffer.size()) break;
            const char f = buffer[i + 2];
            i += 3;
            pushArrowOrLowFunctionKey(f, keys);
            continue;
        }
        if (kind != '[') { // ESC followed by another key: Esc, then that key
            keys.push_back({InputKey::Escape, 0});
            ++i;
            continue;
        }
        if (i + 2 < buffer.size() && buffer[i + 2] == '[') { // Linux console F1-F5: ESC [ [ A..E
            if (i + 3 >= buffer.size()) break;
            const char f = buffer[i + 3];
            if (f >= 'A' && f <= 'E') keys.push_back(functionKey(f - 'A' + 1));
            i += 4;
            continue;
        }
        // Scans past the parameter bytes, all below 0x40, to the final byte in 0x40..0x7e; e.g.
        // ESC [ 1 5 ~ gives params "15" and final '~', which is F5.
        std::size_t end = i + 2;
        while (end < buffer.size() && (static_cast<unsigned char>(buffer[end]) < 0x40 ||
                                       static_cast<unsigned char>(buffer[end]) > 0x7e))
            ++end;
        if (end >= buffer.size()) break; // the rest of the sequence is still coming
        const std::string params = buffer.substr(i + 2, end - i - 2);
        const char final = buffer[end];
        i = end + 1;
        // Empty params give 0, e.g. ESC [ A has first 0 and final 'A', an Up arrow.
        const int first = std::atoi(params.c_str()); // modifiers after ';' are ignored
        if (final == '~' && (first == 5 || first == 6)) {
            keys.push_back({first == 5 ? InputKey::PageUp : InputKey::PageDown, 0});
        } else if (final == '~') {
            if (const int n = functionKeyOfTilde(first); n != 0) keys.push_back(functionKey(n));
        } else {
            pushArrowOrLowFunctionKey(final, keys);
        }
    }
    buffer.erase(0, i);
    return keys;
}

// Returns 0, 128 plus the stop signal, or kExitFailed when the data directory, raw mode or the
// screenshot fails.
int runInteractive(const Options& options) {
    const std::filesystem::path dir = options.dataDirectory.empty()
                                          ? defaultDataDirectory()
                                          : std::filesystem::absolute(options.dataDirectory);
    const std::filesystem::path screenshot =
        options.screenshot.empty() ? std::filesystem::path() : std::filesystem::absolute(options.screenshot);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "vestora-play: cannot create " << dir.string() << ": " << ec.message() << "\n";
        return kExitFailed;
    }

    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // sa_flags stays 0, so SA_RESTART is not set and a signal can cut poll short; the loop then
    // sees stopRequested at its next test.
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &action, nullptr);

    std::unique_ptr<sim::Game> game = startGame(dir, options.aspect);
    sim::World& world = game->world;
    // Armed before the first step so any keyboard the game opens stays open until a line is typed.
    armKeyboard(world);
    std::string dataFile = game->dataFile().string();
    {
        TerminalSession terminal;
        if (!terminal.enter()) {
            std::cerr << "vestora-play: the terminal cannot be put in raw mode\n";
            return kExitFailed;
        }
        std::string pending, lastScreen, typed;
        bool prompting = false;
        bool typedIsInitial = false; // the keyboard's initial text goes at the first key, as if selected
        // heldControl is the arrow control held now, 0 for none; keyUp is the function key sent
        // down before the coming step, released after it.
        int heldControl = 0, keyUp = 0;
        Clock::time_point holdUntil{}, escapeSince{};
        int cols = 80, rows = 24, lastCols = 0, lastRows = 0;
        TermPicture picture;
        picture.help = " F8 menu  arrows move  Enter select  Bksp/Esc back  Tab find  PgDn/PgUp looks  k "
                       "kill  a arrest  q quit";
        auto nextFrame = Clock::now();
        bool quit = false;
        while (!quit && stopRequested == 0) {
            // Read keys until the next frame is due.
            const auto now = Clock::now();
            if (now < nextFrame) {
                pollfd fd{STDIN_FILENO, POLLIN, 0};
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - now);
                // One millisecond is added because duration_cast truncates, which could wake poll
                // just before the frame is due.
                if (::poll(&fd, 1, static_cast<int>(wait.count()) + 1) > 0 && (fd.revents & POLLIN)) {
                    char bytes[256];
                    const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
                    if (n > 0) pending.append(bytes, static_cast<std::size_t>(n));
                    if (n == 0) quit = true; // the terminal went away
                    if (!pending.empty() && pending.back() == '\x1b') escapeSince = Clock::now();
                }
                // Waits on while no keys are pending and the frame is not due; keys are decoded as
                // soon as they arrive.
                if (Clock::now() < nextFrame && pending.empty()) continue;
            }
            // escapeSince starts at the clock's epoch, so when no ESC arrived recently a trailing
            // ESC is flushed at once.
            const bool flushEscape = Clock::now() - escapeSince >= kEscapeWait;
            for (const Input& in : decodeInput(pending, flushEscape)) {
                if (in.key == InputKey::Quit) {
                    quit = true;
                    break;
                }
                // While prompting every key edits the typed line and none reaches the game's
                // controls.
                if (prompting) {
                    if (in.key == InputKey::Enter || in.key == InputKey::Escape) {
                        finishKeyboard(world, typed, in.key == InputKey::Enter);
                        prompting = false;
                    } else if (in.key == InputKey::Back) {
                        // The first Back or character after the prompt opens drops the whole
                        // initial text, as if it were selected.
                        if (typedIsInitial) typed.clear();
                        if (!typed.empty()) typed.pop_back();
                    } else if (in.key == InputKey::Char) {
                        if (typedIsInitial) typed.clear();
                        // A maximum of 0 or less means no limit.
                        if (world.keyboardMaxLength <= 0 ||
                            static_cast<int>(typed.size()) < world.keyboardMaxLength)
                            typed += static_cast<char>(in.value);
                    }
                    typedIsInitial = false;
                    continue;
                }
                if (heldControl != 0) { // any new key ends the previous arrow's hold
                    world.heldControls.erase(heldControl);
                    heldControl = 0;
                }
                switch (in.key) {
                case InputKey::Up:
                case InputKey::Down:
                case InputKey::Left:
                case InputKey::Right:
                    heldControl = directionControl(in.key);
                    game->holdControl(heldControl);
                    holdUntil = Clock::now() + kHoldTime;
                    break;
                case InputKey::Enter: game->releaseControl(kControlSelect); break;
                case InputKey::Back:
                case InputKey::Escape: game->releaseControl(kControlBack); break;
                case InputKey::Tab: game->releaseControl(kControlFind); break;
                case InputKey::PageDown: game->releaseControl(kControlNextPage); break;
                case InputKey::PageUp: game->releaseControl(kControlPreviousPage); break;
                case InputKey::FunctionKey:
                    // A second function key before the next step first releases the one before, so
                    // each key sent down is also sent up.
                    if (keyUp != 0) game->sendKey(keyUp, false, false, true);
                    game->sendKey(in.value, true);
                    keyUp = in.value;
                    break;
                case InputKey::Char:
                    if (in.value == 'q' || in.value == 'Q') quit = true;
                    if (in.value == 'k' || in.value == 'K') world.killPlayer();
                    if (in.value == 'a' || in.value == 'A') world.arrestPlayer();
                    break;
                default: break;
                }
                if (quit) break;
            }
            // Keys are handled as they come; the frame itself waits until it is due.
            if (quit || Clock::now() < nextFrame) continue;

            // One game frame.
            nextFrame += kFrame;
            // After a stall of more than ten frames the schedule restarts from now instead of
            // stepping many frames to catch up.
            if (Clock::now() > nextFrame + 10 * kFrame) nextFrame = Clock::now(); // fell behind: do not race
            game->step();
            // The function key sent down before this step goes up after it, so the game sees it
            // down for one step.
            if (keyUp != 0) {
                game->sendKey(keyUp, false, false, true);
                keyUp = 0;
            }
            if (heldControl != 0 && Clock::now() >= holdUntil) {
                world.heldControls.erase(heldControl);
                heldControl = 0;
            }
            // Prompting starts when the game shows the keyboard with status 0, with the keyboard's
            // initial text as the typed line.
            if (!prompting && world.keyboardShown && world.keyboardStatus == 0) {
                prompting = true;
                typed = world.keyboardInitial;
                typedIsInitial = true;
            }
            picture.prompt = prompting ? " " + world.keyboardTitle + ": " + typed + "_   (" +
                                             (typedIsInitial ? "type to replace, " : "") +
                                             "Enter confirm, Esc cancel)"
                                       : std::string();
            terminalSize(cols, rows);
            picture.cols = cols;
            picture.rows = rows;
            // A size change clears the screen and forgets the last screen, so the next one is
            // written in full.
            if (cols != lastCols || rows != lastRows) {
                writeAll("\x1b[0m\x1b[2J");
                lastScreen.clear();
                lastCols = cols;
                lastRows = rows;
            }
            std::string screen = renderTerminal(world, picture);
            // An unchanged screen is not written again, so an idle game sends nothing to the
            // terminal.
            if (screen != lastScreen) {
                writeAll(screen);
                lastScreen = std::move(screen);
            }
        }
    }
    // A stop signal gives 128 plus its number; a failed screenshot below overrides this with
    // kExitFailed.
    int status = stopRequested != 0 ? 128 + stopRequested : 0;
    // The screenshot is the last frame, its width worked out from the aspect and the world's
    // screen height.
    if (!screenshot.empty() &&
        !writeFramePng(world, game->frame(), pictureWidth(options.aspect, world.screenHeight),
                       world.screenHeight, screenshot)) {
        std::cerr << "vestora-play: cannot write " << screenshot.string() << "\n";
        status = kExitFailed;
    }
    if (options.printState) std::cout << stateJson(world);
    for (const std::string& e : world.errors) std::cerr << "vestora-play: simulator: " << e << "\n";
    std::cout << "Data file: " << dataFile << "\n";
    return status;
}

} // namespace play
