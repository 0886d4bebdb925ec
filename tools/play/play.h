#pragma once
// vestora-play: the plug-in in the simulator, driven by a person at a terminal or by a key script.
#include "key_script.h"
#include "world/game.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace play {

struct Options {
    bool scripted = false; // --keys given
    std::string keys;
    std::filesystem::path screenshot; // empty: none
    bool printState = false;
    std::filesystem::path dataDirectory; // empty: defaultDataDirectory()
    float aspect = 16.0f / 9.0f;         // the simulated screen's shape: what the game reports, the picture's
};

// "21:9", "48:9", "4:3" (any two positive numbers) or a ratio such as "2.39"; false when it is none, or
// outside what a screen can be (1:1 to 8:1).
bool parseAspect(const std::string& text, float& aspect);
// The picture's width for a screen of that shape, at the game's 720 rows.
int pictureWidth(float aspect, int height = 720);

// Exit codes: 0 done, 1 failed (simulator fault, file not written), 2 bad command line.
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// $XDG_DATA_HOME/vestora-play, else ~/.local/share/vestora-play, else ./vestora-play.
std::filesystem::path defaultDataDirectory();

// A game with the plug-in attached, its data file in dir, simulator faults collected instead of thrown.
// The game answers GET_ASPECT_RATIO with aspect (its resolution stays 1280 x 720).
std::unique_ptr<sim::Game> startGame(const std::filesystem::path& dir, float aspect = 16.0f / 9.0f);

// Performs one scripted step the way a player's hand would, leaving the 200 ms the menu needs between
// actions, without real-time sleeping.
void performStep(sim::Game& game, const Step& step);
std::string describeStep(const Step& step);

// The text the player sees highlighted (the line under the cursor), or empty.
std::string highlightedText(const sim::Frame& frame);

// Runs a parsed script (the scripted mode and the demo). Writes the screenshot and the state as asked.
int runScript(const KeyScript& script, const Options& options, bool narrate, std::ostream& out,
              std::ostream& err);

// The interactive terminal mode; stdin and stdout must be a terminal.
int runInteractive(const Options& options);

enum class InputKey {
    None,
    Up,
    Down,
    Left,
    Right,
    Enter,
    Back,
    Escape,
    Tab,
    PageUp,
    PageDown,
    Char,
    FunctionKey,
    Quit
};

struct Input {
    InputKey key = InputKey::None;
    int value = 0; // virtual key of a function key, or the character
    bool operator==(const Input&) const = default;
};

// Splits the bytes read from the terminal into keys (xterm, rxvt and Linux console sequences). An
// incomplete escape sequence stays in the buffer; a lone ESC is the Esc key only when flushEscape is set
// (no more bytes came soon after it).
std::vector<Input> decodeInput(std::string& buffer, bool flushEscape);

// ---- pictures and state
inline constexpr double kFontScaleToPx = 32.0; // text scale 1.0 is about 40 px of line height at 720 rows

// The frame as the player sees it at width x height: the world's player ped under the plug-in's drawing.
// As 0xRRGGBB pixels, row by row (empty when it cannot be drawn), or as a PNG (false when the file cannot
// be written).
std::vector<std::uint32_t> renderFrame(const sim::World& world, const sim::Frame& frame, int width,
                                       int height);
bool writeFramePng(const sim::World& world, const sim::Frame& frame, int width, int height,
                   const std::filesystem::path& path);

// Frees the font caches of Cairo and fontconfig, once no drawing is left to do (leak checkers see no
// leak at exit).
void releaseRenderer();

std::string stateJson(const sim::World& world);
// Short lines describing the player ped, for the terminal panel.
std::vector<std::string> statePanelLines(const sim::World& world, std::size_t width);

struct TermPicture {
    int cols = 80, rows = 24;
    std::string prompt; // shown on the last line when not empty (the on-screen keyboard)
    std::string help;
};
// A whole screen for the terminal: cursor home, every row with its colours. Only ASCII and SGR codes.
std::string renderTerminal(const sim::World& world, const TermPicture& picture);

} // namespace play
