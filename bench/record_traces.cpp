// Records one idle frame of every benchmarked menu screen through the simulator, and the full data file the
// save grid shows. Usage: vestora-bench-record <output folder> (the committed traces live in bench/traces).
#include "catalog/ped_catalog.h"
#include "plugin/plugin.h"
#include "screens.h"
#include "storage/entry_format.h"
#include "storage/save_slots.h"
#include "trace.h"
#include "world/game.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kHotkey = 119;
constexpr std::uint64_t kSetTextEntry = 0x25FBB336DF1804CB;
constexpr std::uint64_t kAddTextString = 0x6C188BE134E074AA;
constexpr std::uint64_t kBeginLineCount = 0x521FB041D93DD0E4;
constexpr std::uint64_t kDrawText = 0xCD015E5BB0D96A57;

// A data file with all 25 slots in use, freemode looks among them, as a long-time player has it.
std::string fullDataFile() {
    std::string text = "Vestora.ini v2.1\r\nHotkey: 119\r\n";
    const int rows[] = {3, 4, 0, 1, 2, 21, 197, 300, 450, 600};
    for (int slot = 0; slot < vestora::kSaveSlots; ++slot) {
        vestora::Appearance look;
        const int row = rows[slot % 10];
        look.model = vestora::nameHash(vestora::pedModelName(row));
        look.tattoos.fill({-1, -1});
        look.overlays.fill({-1, 0, 20});
        look.weapon = 0xA2719263;
        for (int s = 0; s < vestora::kClothingSlots; ++s) {
            look.drawables[s] = s >= 12 ? -1 : slot % 3;
            look.textures[s] = s >= 12 ? -1 : slot % 2;
        }
        if (row == 3 || row == 4) {
            look.mother = slot % 24;
            look.father = slot % 21;
            look.faceMix = 8;
            look.skinMix = 4;
            look.faceFeatures.fill(slot % 5 - 2);
        }
        text += vestora::writeEntry("Saved look " + std::to_string(slot + 1), look);
        text += "\r\n";
    }
    return text;
}

int controlOf(char key) {
    switch (key) {
    case 'S': return 18;
    case 'B': return 177;
    case 'L': return 189;
    case 'R': return 190;
    case 'U': return 188;
    case 'D': return 187;
    case 'F': return 204;
    case 'N': return 206;
    }
    return -1;
}

// One control per action window, as a player presses them. The wait is longer than the 200 ms window so a
// press after a skin pick (which streams the model for a few frames) still lands.
void press(sim::Game& game, char key) {
    game.step(20);
    const int control = controlOf(key);
    if (key == 'S' || key == 'B' || key == 'F' || key == 'N') {
        game.releaseControl(control);
        game.step();
    } else {
        game.holdControl(control);
        game.step();
        game.world.heldControls.erase(control);
    }
    game.step(2);
}

bench::Trace traceOf(const sim::Game& game, const char* name) {
    bench::Trace trace;
    trace.screen = name;
    const sim::Frame& frame = game.frame();
    std::size_t drawn = 0;
    bool counting = false;
    for (const sim::NativeCall& recorded : frame.calls) {
        bench::TraceCall call;
        call.hash = recorded.hash;
        call.result = recorded.result;
        if (bench::returnsVector(call.hash)) {
            call.resultSlots = 3;
            call.moreResults[0] = recorded.moreResults[0];
            call.moreResults[1] = recorded.moreResults[1];
        }
        call.argCount = static_cast<int>(recorded.args.size());
        for (int i = 0; i < call.argCount && i < bench::kMaxArgs; ++i) {
            call.pointer[i] = bench::isPointerArg(call.hash, i);
            if (!call.pointer[i]) call.args[i] = recorded.args[static_cast<std::size_t>(i)];
        }
        const int kind = bench::pointerKind(call.hash);
        if (kind > 0) {
            // GET_SCREEN_RESOLUTION: what the game wrote.
            call.outCount = 2;
            call.outs[0] = game.world.screenWidth;
            call.outs[1] = game.world.screenHeight;
        } else if (kind < 0) {
            call.hasText = true;
            if (call.hash == kAddTextString) {
                // The text drawn next, or for a line count the text just drawn.
                const std::size_t index = counting ? drawn - 1 : drawn;
                call.text = index < frame.texts.size() ? frame.texts[index].text : "";
            } else {
                call.text = "STRING";
            }
        }
        if (call.hash == kSetTextEntry) counting = false;
        if (call.hash == kBeginLineCount) counting = true;
        if (call.hash == kDrawText) ++drawn;
        trace.calls.push_back(std::move(call));
    }
    return trace;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    // Absolute: each simulated game runs in a folder of its own.
    const std::string folder = std::filesystem::absolute(argv[1]).string();
    const std::string dataFile = fullDataFile();
    {
        std::ofstream out(folder + "/full.ini", std::ios::binary);
        out << dataFile;
    }
    int failures = 0;
    for (const bench::Screen& screen : bench::kScreens) {
        sim::GameOptions options;
        options.plugin = {&vestora::pluginAttach, &vestora::pluginDetach};
        options.playerModel = screen.playerModel;
        sim::Game game(std::move(options));
        game.world.onError = [&](const std::string& message) {
            std::fprintf(stderr, "%s: simulator: %s\n", screen.name, message.c_str());
            ++failures;
        };
        game.writeDataFile(dataFile);
        bench::writeBenchLookFiles(game.dataDirectory() / "VestoraLooks", screen.lookFiles);
        game.world.aspectRatio = screen.aspect;
        game.step(2);
        game.tapKey(kHotkey);
        game.step(3);
        game.world.keyboardScripts.push_back({3, sim::KeyboardOutcome::Confirm, screen.find});
        for (const char* key = screen.keys; *key != '\0'; ++key) press(game, *key);
        game.step(20); // idle frames: the menu draws and polls, nothing else
        const bench::Trace trace = traceOf(game, screen.name);
        const std::string header = std::string("# One idle menu frame: ") + screen.name + ", " +
                                   std::to_string(trace.calls.size()) +
                                   " native calls. Written by vestora-bench-record.\n";
        std::ofstream out(folder + "/" + screen.name + ".trace", std::ios::binary);
        out << bench::formatTrace(trace, header);
        std::printf("%-20s %4zu calls, %3zu texts\n", screen.name, trace.calls.size(),
                    game.frame().texts.size());
    }
    return failures == 0 ? 0 : 1;
}
