// Driving the plug-in from a key script, without real-time waits: every step leaves the menu the 200 ms it
// needs between two actions, as a player's hand would.
#include "play.h"
#include "plugin/plugin.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ostream>

namespace play {

namespace {

constexpr int kActionGapFrames = 13; // 208 ms at 16 ms a frame: the menu acts on the next input
// Frames stepped after an input is let go, so the menu's reaction is in the frame before any busy
// wait begins.
constexpr int kSettleFrames = 3;
constexpr int kRestoreFrames = 60; // after respawn or arrest: the switch back streams a model
// Upper bound for waitWhileBusy: 600 frames, about 9.6 s at 16 ms a frame, so a menu that never
// draws again cannot stall the script.
constexpr int kBusyFramesMax = 600;

// Waits until the menu acts on input again: an open menu that draws nothing is busy inside an action
// (streaming a model, the on-screen keyboard), and the 200 ms between actions start after it.
void waitWhileBusy(sim::Game& game) {
    // Each pass advances one frame. The loop stops once the player has control, once the frame has
    // any text, or after kBusyFramesMax frames.
    for (int i = 0; i < kBusyFramesMax && !game.world.playerControl && game.frame().texts.empty(); ++i)
        game.step();
}

// Called before every key or control step. It lets a busy action finish, then spends the whole
// action gap so the next input is not dropped.
void waitForMenu(sim::Game& game) {
    waitWhileBusy(game);
    game.step(kActionGapFrames);
}

} // namespace

// XDG_DATA_HOME counts only when it is an absolute path. Otherwise HOME's .local/share is used,
// and with neither, a folder of that name under the current directory, made absolute.
std::filesystem::path defaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / "vestora-play";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "vestora-play";
    return std::filesystem::absolute("vestora-play");
}

// Accepts "W:H" or a bare "W", which means a height of 1. For example, "21:9" gives 2.333. A
// failed parse leaves aspect unchanged. This includes ratios below 1, that is, narrower than
// square, and above 8.
bool parseAspect(const std::string& text, float& aspect) {
    const std::size_t colon = text.find(':');
    const std::string first = text.substr(0, colon);
    const std::string second = colon == std::string::npos ? "1" : text.substr(colon + 1);
    auto number = [](const std::string& part, double& value) {
        // The character check rules out signs, exponents and spaces that strtod would accept. A
        // part like "1.2.3" passes it, but strtod stops after "1.2", so the end check fails.
        if (part.empty() || part.find_first_not_of("0123456789.") != std::string::npos) return false;
        char* end = nullptr;
        value = std::strtod(part.c_str(), &end);
        return end == part.c_str() + part.size() && value > 0;
    };
    double width = 0, height = 0;
    if (!number(first, width) || !number(second, height)) return false;
    const double ratio = width / height;
    // The negated form also refuses a NaN, as from two parts too long to be finite.
    if (!(ratio >= 1.0 && ratio <= 8.0)) return false;
    aspect = static_cast<float>(ratio);
    return true;
}

// Rounds height times aspect, so 720 at 16/9 gives 1280.
int pictureWidth(float aspect, int height) {
    return static_cast<int>(std::lround(static_cast<double>(height) * aspect));
}

// The aspect ratio is set before the two opening frames so that even they draw for the screen's
// shape. The game is given the data directory with ownDataDirectory false.
std::unique_ptr<sim::Game> startGame(const std::filesystem::path& dir, float aspect) {
    sim::GameOptions options;
    options.plugin = {&vestora::pluginAttach, &vestora::pluginDetach};
    options.dataDirectory = dir;
    options.ownDataDirectory = false;
    auto game = std::make_unique<sim::Game>(std::move(options));
    game->world.onError = nullptr;    // faults are collected in world.errors and reported at the end
    game->world.installAddonModels(); // for a VestoraAddonPeds.txt in the folder to name
    game->world.aspectRatio = aspect;
    game->step(2);
    return game;
}

void performStep(sim::Game& game, const Step& step) {
    switch (step.kind) {
    case StepKind::FunctionKey:
        waitForMenu(game);
        // The key is held for exactly one frame between press and release.
        game.sendKey(step.value, true);
        game.step();
        game.sendKey(step.value, false, false, true);
        game.step(kSettleFrames);
        waitWhileBusy(game);
        break;
    case StepKind::Control:
        waitForMenu(game);
        // A release-type control is sent as a release alone. Any other control is held for one
        // frame and then dropped from heldControls directly, not through releaseControl.
        if (isReleaseControl(step.value)) {
            game.releaseControl(step.value);
            game.step();
        } else {
            game.holdControl(step.value);
            game.step();
            game.world.heldControls.erase(step.value);
        }
        game.step(kSettleFrames);
        waitWhileBusy(game);
        break;
    // Wait advances game time by the given milliseconds, with no menu waits around it.
    case StepKind::Wait: game.advanceMs(static_cast<std::uint32_t>(step.value)); break;
    case StepKind::Type:
        // Type and TypeCancel only queue an answer for a coming on-screen keyboard and step no
        // frames. The answer is used when a later step opens one.
        game.world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, step.text});
        break;
    case StepKind::TypeCancel:
        game.world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Cancel, ""});
        break;
    case StepKind::Kill:
        game.world.killPlayer();
        // Steps through the whole respawn and then kRestoreFrames more, so the model switch back
        // is done before the next step. Arrest below does the same with its own frame count.
        game.step(game.world.respawnFrames + kRestoreFrames);
        break;
    case StepKind::Arrest:
        game.world.arrestPlayer();
        game.step(game.world.arrestFrames + kRestoreFrames);
        break;
    }
}

std::string describeStep(const Step& step) {
    switch (step.kind) {
    // Shows value minus 111, so key code 112 reads F1.
    case StepKind::FunctionKey: return "F" + std::to_string(step.value - 111);
    case StepKind::Control:
        switch (step.value) {
        case kControlSelect: return "Enter";
        case kControlBack: return "Back";
        case kControlLeft: return "Left";
        case kControlRight: return "Right";
        case kControlUp: return "Up";
        case kControlDown: return "Down";
        case kControlFind: return "Tab";
        case kControlNextPage: return "E (next page)";
        case kControlPreviousPage: return "Q (previous page)";
        // Controls without a name print their number.
        default: return "control " + std::to_string(step.value);
        }
    case StepKind::Wait: return "wait " + std::to_string(step.value) + " ms";
    case StepKind::Type: return "type \"" + step.text + "\" at the next keyboard";
    case StepKind::TypeCancel: return "cancel the next keyboard";
    case StepKind::Kill: return "kill the player";
    case StepKind::Arrest: return "arrest the player";
    }
    // Reached only if kind holds a value outside the enumeration.
    return {};
}

// Joins the frame's pure black texts with " | ". An empty result means no black text was drawn.
std::string highlightedText(const sim::Frame& frame) {
    std::string out;
    for (const sim::TextDraw& t : frame.texts) {
        if (t.colour != 0x000000FF) continue; // black text: the highlight colours
        if (!out.empty()) out += " | ";
        out += t.text;
    }
    return out;
}

// Returns 0 or kExitFailed. A data directory that cannot be created stops before the game starts.
// A failed screenshot or any simulator error still lets the rest of the report print.
int runScript(const KeyScript& script, const Options& options, bool narrate, std::ostream& out,
              std::ostream& err) {
    const std::filesystem::path dir = options.dataDirectory.empty()
                                          ? defaultDataDirectory()
                                          : std::filesystem::absolute(options.dataDirectory);
    const std::filesystem::path screenshot =
        options.screenshot.empty() ? std::filesystem::path() : std::filesystem::absolute(options.screenshot);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        err << "vestora-play: cannot create " << dir.string() << ": " << ec.message() << "\n";
        return kExitFailed;
    }
    std::unique_ptr<sim::Game> game = startGame(dir, options.aspect);
    // Counts the notifications already printed, so each step prints only the ones added since.
    std::size_t seenNotifications = 0;
    for (const Step& step : script.steps) {
        performStep(*game, step);
        if (!narrate) continue;
        out << "  " << describeStep(step);
        const std::string highlighted = highlightedText(game->frame());
        const bool input = step.kind == StepKind::FunctionKey || step.kind == StepKind::Control;
        // Only key and control steps get an arrow. It shows the highlight while the menu stays
        // open, or a note that it closed. A highlight that is empty or all spaces prints as
        // (empty).
        if (input && !game->world.playerControl)
            out << " -> "
                << (highlighted.find_first_not_of(' ') == std::string::npos ? "(empty)" : highlighted);
        if (input && game->world.playerControl) out << " -> menu closed";
        out << "\n";
        for (; seenNotifications < game->world.notifications.size(); ++seenNotifications)
            out << "    notification: " << game->world.notifications[seenNotifications] << "\n";
    }
    // One more frame so the last picture shows the state after the last action.
    game->step();
    int status = 0;
    if (!screenshot.empty()) {
        // As wide as the screen's shape: the game's fractions spread over all of it.
        const int height = game->world.screenHeight;
        if (!writeFramePng(game->world, game->frame(), pictureWidth(options.aspect, height), height,
                           screenshot)) {
            err << "vestora-play: cannot write " << screenshot.string() << "\n";
            status = kExitFailed;
        } else if (narrate) {
            out << "Screenshot: " << screenshot.string() << "\n";
        }
    }
    if (options.printState) out << stateJson(game->world);
    for (const std::string& e : game->world.errors) {
        err << "vestora-play: simulator: " << e << "\n";
        status = kExitFailed;
    }
    if (narrate) {
        const std::vector<std::string> lines = statePanelLines(game->world, 200);
        // substr(6) drops the "Model " prefix of the first panel line. With width 200, that line
        // wraps only beyond 200 characters.
        out << "Player now: " << lines.front().substr(6) << "\n";
        out << "Data file: " << game->dataFile().string() << "\n";
        out << "Look files: " << (game->dataDirectory() / "VestoraLooks").string() << "\n";
    }
    return status;
}

} // namespace play
