// vestora-play: runs the plug-in in the simulator, at a terminal or from a key script.
#include "play.h"

#include <unistd.h>

#include <cstring>
#include <iostream>

namespace {

// Printed to stdout for --help and to stderr after any command-line problem.
constexpr const char* kUsage =
    R"(usage: vestora-play [--keys SCRIPT] [--screenshot FILE.png] [--state] [--dir DIR] [--aspect W:H]

Runs the Vestora plug-in in the game simulator.

At a terminal (no --keys), use the menu as a player would:
  F8                 open the menu, or go back (F1-F12 for a changed hotkey)
  arrow keys         Left, Right, Up, Down
  Enter              Select
  Backspace, Esc     Back
  Tab                find a skin by name (in the skin list)
  PgDn, PgUp         next and previous page of the Save and Load grids (the game's E and Q): pages 2 and on
                     are the look files in DIR/VestoraLooks
  k, a               kill the player, have the player arrested
  q, Ctrl-C          quit
  When the game's on-screen keyboard opens, type a line: Enter confirms, Esc cancels.

Options:
  --keys SCRIPT        run the script without a terminal, as fast as possible. Tokens, blank-separated:
                       F1..F12  Up Down Left Right  Enter  Back  Esc  Tab  E (or RB)  Q (or LB)  Name*N (N times)
                       wait:MS  type:TEXT (next on-screen keyboard confirms TEXT; type:'a b' for blanks;
                       type: alone cancels it)  kill  arrest
  --screenshot FILE    write the last frame as a PNG, 720 pixels high (1280 wide at 16:9)
  --state              print the player ped's final state as JSON
  --dir DIR            folder of Vestora.ini and VestoraAddonPeds.txt (default $XDG_DATA_HOME/vestora-play
                       or ~/.local/share/vestora-play)
  --aspect W:H         the screen's shape, 16:9 by default: 21:9 for an ultrawide monitor, 48:9 for three
                       16:9 monitors side by side, 4:3; the screenshot is as wide as the shape
  -h, --help           this text

Without a terminal and without --keys, a short demo runs and says what it did.

Add-on peds: the simulated game has the add-on models vt_ranger_m_01, vt_ranger_f_01 and vt_wolf_01
installed, vt_statue_01 (a prop, not a ped) and vt_ghost_m_01 (missing from the game's files). List any of
them in DIR/VestoraAddonPeds.txt, one a line with an optional name to show, e.g. "vt_wolf_01 Grey Wolf".
)";

// The demo: open the menu, pick Freemode Female, step the mother of the base face, save in slot 1, and save
// the look again as a look file on the grid's second page.
constexpr const char* kDemoKeys = "F8 Right Enter Down*3 Enter Enter Right Up Back Back Back Right Enter "
                                  "type:Demo Enter wait:200 Enter E type:'Demo look' Enter wait:200";

// Returns kExitUsage so that callers can write return usage(...) on any bad argument.
int usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "vestora-play: " << problem << "\n";
    std::cerr << kUsage;
    return play::kExitUsage;
}

} // namespace

// Options are read left to right, and a repeated option overwrites the earlier one, so with two
// --keys the last one wins. The return value is the process exit code.
static int run(int argc, char** argv) {
    play::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Accepts both "--keys SCRIPT", which consumes the next argument and advances i, and
        // "--keys=SCRIPT". It returns false when the option is the last argument, or when the
        // argument only starts with the name, such as "--keysx". That argument then falls through
        // to the unknown-option error.
        auto value = [&](const char* name, std::string& out) {
            const std::string prefix = std::string(name) + "=";
            if (arg == name) {
                if (i + 1 >= argc) return false;
                out = argv[++i];
                return true;
            }
            // rfind with position 0 only tests whether arg starts with prefix.
            if (arg.rfind(prefix, 0) == 0) {
                out = arg.substr(prefix.size());
                return true;
            }
            return false;
        };
        std::string text;
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--state") {
            options.printState = true;
        } else if (arg.rfind("--keys", 0) == 0 && value("--keys", text)) {
            options.scripted = true;
            options.keys = text;
        } else if (arg.rfind("--screenshot", 0) == 0 && value("--screenshot", text) && !text.empty()) {
            options.screenshot = text;
        } else if (arg.rfind("--dir", 0) == 0 && value("--dir", text) && !text.empty()) {
            options.dataDirectory = text;
        } else if (arg.rfind("--aspect", 0) == 0 && value("--aspect", text)) {
            if (!play::parseAspect(text, options.aspect))
                return usage("bad aspect '" + text + "': give it as W:H from 1:1 to 8:1, e.g. 21:9");
        } else {
            return usage("unknown or incomplete option '" + arg + "'");
        }
    }
    try {
        if (options.scripted) {
            // The scripted mode is chosen before the terminal check, so --keys runs without
            // interaction even at a terminal.
            const play::KeyScript script = play::parseKeyScript(options.keys);
            if (!script.ok()) return usage("bad key script: " + script.error);
            return play::runScript(script, options, false, std::cout, std::cerr);
        }
        // Both stdin and stdout must be terminals. With only one of them, the demo runs instead.
        if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) return play::runInteractive(options);

        // No terminal and nothing to do: show what the tool does instead of waiting for keys.
        if (options.screenshot.empty())
            options.screenshot =
                (options.dataDirectory.empty() ? play::defaultDataDirectory() : options.dataDirectory) /
                "demo.png";
        // The screenshot was defaulted above to demo.png in the data folder, honouring --dir. A
        // --screenshot given on the command line is kept.
        std::cout << "vestora-play: no terminal, running the demo: " << kDemoKeys << "\n";
        const int status =
            play::runScript(play::parseKeyScript(kDemoKeys), options, true, std::cout, std::cerr);
        std::cout << "At a terminal, run vestora-play to use the menu yourself; --help for the options.\n";
        return status;
    } catch (const std::exception& e) {
        std::cerr << "vestora-play: " << e.what() << "\n";
        return play::kExitFailed;
    }
}

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    // Runs after run returns on every one of its return paths, including usage errors, once no
    // drawing is left.
    play::releaseRenderer();
    return status;
}
