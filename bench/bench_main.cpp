// Benchmarks of the plug-in core against the replay host: one menu frame per screen next to the bare native
// calls of that frame, heap allocations per frame, the catalogue lookup, the slot operations and start-up.
#include "catalog/ped_catalog.h"
#include "catalog/weapon_catalog.h"
#include "host/keyboard.h"
#include "host/script_host.h"
#include "look/addon_peds.h"
#include "look/weapon_apply.h"
#include "menu/draw.h"
#include "menu/face_camera.h"
#include "plugin/menu_controller.h"
#include "plugin/plugin.h"
#include "replay_host.h"
#include "screens.h"
#include "screens/save_load.h"
#include "screens/skin_list.h"
#include "storage/entry_format.h"
#include "storage/look_files.h"
#include "storage/save_slots.h"
#include "trace.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

// ---- [SECTION] Counting heap allocations
// The executable's malloc stands in for the C library's; operator new allocates through it too, so a frame
// that allocates shows up whatever allocated.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);

namespace {
std::atomic<std::uint64_t> allocationCount{0};
} // namespace

extern "C" void* malloc(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
namespace {

// CPU time of this thread: the ratio of two runs should not depend on what else the machine is doing.
double threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}
constexpr std::int32_t kHotkey = 119;

std::string traceFolder() {
    const char* env = std::getenv("VESTORA_BENCH_TRACES");
    return env != nullptr ? env : VESTORA_BENCH_TRACES;
}

// ---- [SECTION] One screen: its recorded frame, the bare calls, and the menu state that draws it

struct FlatCall {
    std::uint64_t hash;
    int argCount;
    std::uint64_t args[bench::kMaxArgs];
};

std::int32_t outWidth = 0;
std::int32_t outHeight = 0;

struct ScreenBench {
    const bench::Screen* screen = nullptr;
    bench::Trace trace;
    std::vector<FlatCall> flat; // the frame's calls with the pointers a caller would pass
    vestora::MenuOpening opening;
    vestora::Appearance appearance;
    vestora::FaceCamera camera; // shown on the face screens, framing the recorded ped's head
    std::string error;
};

std::vector<std::unique_ptr<ScreenBench>> screens;

std::vector<FlatCall> flatten(const bench::Trace& trace) {
    std::vector<FlatCall> out;
    for (const bench::TraceCall& call : trace.calls) {
        FlatCall f{call.hash, call.argCount, {}};
        for (int i = 0; i < call.argCount; ++i) {
            if (!call.pointer[i]) {
                f.args[i] = call.args[i];
            } else if (call.hasText) {
                f.args[i] = reinterpret_cast<std::uintptr_t>(call.text.c_str());
            } else {
                f.args[i] = reinterpret_cast<std::uintptr_t>(i == 0 ? &outWidth : &outHeight);
            }
        }
        out.push_back(f);
    }
    return out;
}

// The record as the plug-in holds it on that screen: the model's row, clothing as the game gives a new ped,
// the freemode defaults, no tattoos, unarmed.
vestora::Appearance appearanceFor(int row) {
    vestora::Appearance a;
    a.model = vestora::nameHash(vestora::pedModelName(row));
    for (int s = 0; s < vestora::kClothingSlots; ++s) {
        a.drawables[static_cast<std::size_t>(s)] = s >= 12 ? -1 : 0;
        a.textures[static_cast<std::size_t>(s)] = s >= 12 ? -1 : 0;
    }
    a.tattoos.fill({-1, -1});
    a.tattoosKept = row <= 2;
    a.weapon = vestora::kUnarmedHash;
    if (row == 3 || row == 4) {
        const auto mix = static_cast<std::uint32_t>((row - 3) * 16);
        a.faceMix = mix;
        a.skinMix = mix;
        a.overlays.fill({-1, 0, 20});
    }
    return a;
}

void buildOpening(ScreenBench& s) {
    const bench::Screen& screen = *s.screen;
    s.appearance = appearanceFor(screen.row);
    vestora::MenuOpening& o = s.opening;
    o.weaponState = vestora::weaponEntryFor(s.appearance.weapon);
    o.cursor.x = screen.x;
    o.cursor.y = screen.y;
    vestora::readSaveNames(o.saveNames);
    vestora::appendText(o.title, sizeof o.title, "Vestora ");
    vestora::appendText(o.title, sizeof o.title, "v2.1");
    o.row = screen.row;
    o.skinLabel = vestora::pedDisplayName(screen.row);
    o.screenWidth = 1280;
    o.screenHeight = 720;
    if (screen.find[0] != '\0') vestora::applyFind(o.find, screen.find, o.addons);
    o.areaScale = vestora::menuAreaScale(screen.aspect);
    // The grid's opening lists the look files (all the work folder holds: the most a grid lists).
    if (screen.mode == vestora::MenuMode::SaveLoad) vestora::openLookPages(o.looks);
    o.looks.page = screen.lookPage;
    // On a face screen the camera is shown: it frames the ped and the head the frame's calls answer.
    s.camera = vestora::FaceCamera{};
    if (screen.mode != vestora::MenuMode::Editor ||
        !vestora::isFaceCategory(screen.y[static_cast<int>(vestora::MenuMode::Categories)], screen.row))
        return;
    constexpr std::uint64_t kPlayerPedId = 0xD80958FC74E988A6;
    constexpr std::uint64_t kBoneCoords = 0x17C07FC640E86B4E;
    std::uint64_t ped = 0;
    for (const bench::TraceCall& call : s.trace.calls) {
        if (call.hash == kPlayerPedId) ped = call.result;
        if (call.hash != kBoneCoords) continue;
        s.camera.handle = 1;
        s.camera.rendering = true;
        s.camera.ped = static_cast<Ped>(static_cast<std::uint32_t>(ped));
        s.camera.head = host::unpackResult<Vector3>(
            std::array{call.result, call.moreResults[0], call.moreResults[1]}.data());
        break;
    }
}

// What the menu loop does in one frame besides acting on a key: watch for death, arrest, a cut-scene and the
// pause menu, keep the game's controls from acting behind the menu, draw, follow the ped with the face
// camera, poll, hand the frame back. Not inlined, so a profiler can count exactly these (--profile below).
[[gnu::noinline]] void menuFrame(ScreenBench& s) {
    const vestora::MenuFrame frame = vestora::runMenuFrame(s.opening, s.appearance, s.camera, kHotkey);
    benchmark::DoNotOptimize(frame);
    host::scriptWait(0);
}

[[gnu::noinline]] void nativeFrame(const std::vector<FlatCall>& calls) {
    for (const FlatCall& call : calls) {
        host::nativeInit(call.hash);
        for (int i = 0; i < call.argCount; ++i) host::nativePush64(call.args[i]);
        std::uint64_t* result = host::nativeCall();
        benchmark::DoNotOptimize(*result);
    }
}

// Plays the frame once with every call compared to the recording.
bool validate(ScreenBench& s) {
    vestora::menuMode = s.screen->mode;
    bench::replay(&s.trace);
    bench::clearMismatch();
    bench::setChecking(true);
    menuFrame(s);
    bench::setChecking(false);
    std::string what;
    if (bench::replayMismatch(&what)) {
        s.error = what;
    } else if (bench::replayPosition() != 0) {
        s.error = "the frame made " + std::to_string(bench::replayPosition()) + " calls, recorded " +
                  std::to_string(s.trace.calls.size());
    }
    return s.error.empty();
}

void BM_NativeReplay(benchmark::State& state, ScreenBench* s) {
    bench::replay(&s->trace);
    for (auto _ : state) nativeFrame(s->flat);
    state.counters["calls"] = static_cast<double>(s->flat.size());
}

void BM_MenuFrame(benchmark::State& state, ScreenBench* s) {
    if (!validate(*s)) {
        state.SkipWithError(("frame differs from the recording: " + s->error).c_str());
        return;
    }
    vestora::menuMode = s->screen->mode;
    bench::replay(&s->trace);
    const std::uint64_t allocsBefore = allocationCount.load();
    const double menuStart = threadCpuNs();
    for (auto _ : state) menuFrame(*s);
    const double menuEnd = threadCpuNs();
    const std::uint64_t allocs = allocationCount.load() - allocsBefore;
    const auto frames = static_cast<double>(state.iterations());
    if (bench::replayPosition() != 0) state.SkipWithError("replay out of step with the frame");

    // The floor over the same number of frames, right after: the ratio needs no second run to pair with.
    bench::replay(&s->trace);
    const double floorStart = threadCpuNs();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) nativeFrame(s->flat);
    const double floorEnd = threadCpuNs();
    const double menuNs = menuEnd - menuStart;
    const double floorNs = floorEnd - floorStart;
    state.counters["ratio"] = floorNs > 0 ? menuNs / floorNs : 0;
    state.counters["floor_ns"] = floorNs / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
    state.counters["calls"] = static_cast<double>(s->flat.size());
}

// ---- [SECTION] Catalogue lookup

std::vector<std::uint32_t> lookupProbes() {
    std::vector<std::uint32_t> probes;
    std::unordered_map<std::uint32_t, int> known;
    for (const auto& key : vestora::detail::kHashKeys.keys) {
        probes.push_back(key.hash);
        known.emplace(key.hash, key.index);
    }
    std::mt19937 random(20240607);
    const std::size_t hits = probes.size();
    while (probes.size() < 2 * hits) {
        const std::uint32_t h = static_cast<std::uint32_t>(random());
        if (!known.contains(h)) probes.push_back(h);
    }
    std::shuffle(probes.begin(), probes.end(), random);
    return probes;
}

void BM_CatalogIndex(benchmark::State& state) {
    const std::vector<std::uint32_t> probes = lookupProbes();
    for (auto _ : state) {
        int sum = 0;
        for (std::uint32_t h : probes) sum += vestora::catalogIndex(h);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(probes.size()));
    state.counters["ns_per_lookup"] =
        benchmark::Counter(static_cast<double>(state.iterations() * static_cast<std::int64_t>(probes.size())),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UnorderedMap(benchmark::State& state) {
    const std::vector<std::uint32_t> probes = lookupProbes();
    std::unordered_map<std::uint32_t, int> map;
    map.reserve(vestora::detail::kHashKeyCount);
    for (const auto& key : vestora::detail::kHashKeys.keys) map.emplace(key.hash, key.index);
    for (auto _ : state) {
        int sum = 0;
        for (std::uint32_t h : probes) {
            const auto it = map.find(h);
            sum += it == map.end() ? -1 : it->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(probes.size()));
    state.counters["ns_per_lookup"] =
        benchmark::Counter(static_cast<double>(state.iterations() * static_cast<std::int64_t>(probes.size())),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// ---- [SECTION] Slots and start-up, on a data file with all 25 slots in use

void BM_SaveSlot(benchmark::State& state) {
    const vestora::Appearance look = appearanceFor(3);
    bench::replay(nullptr);
    for (auto _ : state) {
        if (!vestora::saveSlot(7, "Saved look 8", look)) state.SkipWithError("saveSlot failed");
    }
}

void BM_LoadSlot(benchmark::State& state) {
    vestora::Appearance look;
    bench::replay(nullptr);
    const std::uint64_t before = allocationCount.load();
    for (auto _ : state) {
        if (!vestora::loadSlot(7, look)) state.SkipWithError("loadSlot failed");
    }
    state.counters["allocs"] =
        static_cast<double>(allocationCount.load() - before) / static_cast<double>(state.iterations());
}

// Attach, then the script's first frame (reading the settings of the data file) up to its first wait.
void BM_StartUp(benchmark::State& state) {
    bench::replay(nullptr);
    for (auto _ : state) {
        vestora::pluginAttach(nullptr);
        bench::ScriptFn script = bench::registeredScript();
        bench::setStopInWait(true);
        try {
            if (script != nullptr) script();
        } catch (const host::ScriptStop&) {
        }
        bench::setStopInWait(false);
        state.PauseTiming();
        vestora::pluginDetach();
        state.ResumeTiming();
    }
}

// ---- [SECTION] The add-on list, read at every menu opening: 2000 entries, the most a reading takes

std::size_t addonFileBytes = 0;

void writeAddonFile() {
    std::string text = "# Add-on peds, one a line: model name, then the name to show\r\n";
    for (int i = 1; i <= vestora::kMaxAddonPeds; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "addon_ped_%04d Add-on Ped %04d\r\n", i, i);
        text += line;
        if (i % 100 == 0) text += "\r\n# next hundred\r\n";
    }
    std::FILE* file = std::fopen(vestora::kAddonFileName, "wb");
    if (file != nullptr) {
        addonFileBytes = std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

// `fresh`: a new list each time, as each menu opening has (its storage taken at the first entry); otherwise
// one list read again and again.
void BM_AddonPedRead(benchmark::State& state, bool fresh) {
    vestora::AddonPedList kept;
    const std::uint64_t before = allocationCount.load();
    for (auto _ : state) {
        vestora::AddonPedList opening;
        vestora::AddonPedList& list = fresh ? opening : kept;
        vestora::readAddonPeds(list);
        if (list.count != vestora::kMaxAddonPeds) state.SkipWithError("the add-on file was not read whole");
        benchmark::DoNotOptimize(list.entries.get());
    }
    state.counters["allocs"] =
        static_cast<double>(allocationCount.load() - before) / static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(addonFileBytes);
}

// ---- [SECTION] The skin find over the catalogue and 2000 add-ons, the most the list can hold

void BM_SkinFind(benchmark::State& state, const char* text) {
    vestora::AddonPedList addons;
    vestora::readAddonPeds(addons);
    if (addons.count != vestora::kMaxAddonPeds) state.SkipWithError("the add-on file was not read whole");
    auto find = std::make_unique<vestora::SkinFind>();
    int found = 0;
    const std::uint64_t before = allocationCount.load();
    for (auto _ : state) {
        find->shown = false;
        find->count = 0;
        vestora::applyFind(*find, text, addons);
        found = find->count;
        benchmark::DoNotOptimize(find->rows.data());
    }
    state.counters["allocs"] =
        static_cast<double>(allocationCount.load() - before) / static_cast<double>(state.iterations());
    state.counters["rows_found"] = found;
}

// ---- [SECTION] Look files: the listing a grid's opening makes, over the most files it lists

// `fresh`: a new list each time, as each menu opening has (its room taken at the first file); otherwise one
// list read again and again, as each grid opening of one menu opening does.
void BM_LookFileList(benchmark::State& state, bool fresh) {
    vestora::LookFileList kept;
    const std::uint64_t before = allocationCount.load();
    for (auto _ : state) {
        vestora::LookFileList opening;
        vestora::LookFileList& list = fresh ? opening : kept;
        vestora::listLookFiles(list);
        if (list.count != vestora::kMaxLookFiles) state.SkipWithError("the look files were not all listed");
        benchmark::DoNotOptimize(list.room.get());
    }
    state.counters["allocs"] =
        static_cast<double>(allocationCount.load() - before) / static_cast<double>(state.iterations());
    state.counters["files"] = vestora::kMaxLookFiles;
}

void BM_SaveLookFile(benchmark::State& state) {
    const vestora::Appearance look = appearanceFor(3);
    bench::replay(nullptr);
    for (auto _ : state) {
        if (!vestora::writeLookFile("Saved look", look, vestora::AddonPedList{}))
            state.SkipWithError("writeLookFile failed");
    }
}

void BM_LoadLookFile(benchmark::State& state) {
    vestora::Appearance look;
    bench::replay(nullptr);
    const std::uint64_t before = allocationCount.load();
    for (auto _ : state) {
        if (!vestora::loadLookFile("Shared look 1000", look)) state.SkipWithError("loadLookFile failed");
    }
    state.counters["allocs"] =
        static_cast<double>(allocationCount.load() - before) / static_cast<double>(state.iterations());
}

std::filesystem::path workFolder;
std::filesystem::path previousFolder;

bool prepare() {
    const std::string folder = traceFolder();
    char pattern[] = "/tmp/vestora-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    workFolder = pattern;
    std::error_code ec;
    std::filesystem::copy_file(folder + "/full.ini", workFolder / "Vestora.ini", ec);
    if (ec) {
        std::fprintf(stderr, "vestora-bench: no %s/full.ini\n", folder.c_str());
        return false;
    }
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(workFolder);
    writeAddonFile();
    bench::writeBenchLookFiles("VestoraLooks", bench::kBenchLookFiles);
    for (const bench::Screen& screen : bench::kScreens) {
        auto s = std::make_unique<ScreenBench>();
        s->screen = &screen;
        std::string error;
        if (!bench::readTraceFile(folder + "/" + screen.name + ".trace", s->trace, error)) {
            std::fprintf(stderr, "vestora-bench: %s: %s\n", screen.name, error.c_str());
            return false;
        }
        s->flat = flatten(s->trace);
        buildOpening(*s);
        screens.push_back(std::move(s));
    }
    return true;
}

// --profile=<screen>:<menu|floor>:<frames> plays that many frames of one screen and nothing else, for
// valgrind --tool=callgrind --toggle-collect=menuFrame (or nativeFrame).
int profile(const std::string& spec) {
    const std::size_t first = spec.find(':');
    const std::size_t second = spec.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) return 2;
    const std::string name = spec.substr(0, first);
    const bool menu = spec.substr(first + 1, second - first - 1) == "menu";
    const long frames = std::atol(spec.c_str() + second + 1);
    for (auto& s : screens) {
        if (name != s->screen->name) continue;
        if (!validate(*s)) {
            std::fprintf(stderr, "vestora-bench: %s: %s\n", s->screen->name, s->error.c_str());
            return 1;
        }
        bench::replay(&s->trace);
        for (long i = 0; i < frames; ++i) {
            if (menu)
                menuFrame(*s);
            else
                nativeFrame(s->flat);
        }
        return 0;
    }
    std::fprintf(stderr, "vestora-bench: no screen %s\n", name.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]).starts_with("--profile=")) {
        const int status = prepare() ? profile(argv[1] + 10) : 1;
        std::error_code ec;
        std::filesystem::current_path(previousFolder, ec);
        std::filesystem::remove_all(workFolder, ec);
        return status;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!prepare()) return 1;
    for (auto& s : screens)
        benchmark::RegisterBenchmark(("NativeReplay/" + std::string(s->screen->name)).c_str(),
                                     BM_NativeReplay, s.get());
    for (auto& s : screens)
        benchmark::RegisterBenchmark(("MenuFrame/" + std::string(s->screen->name)).c_str(), BM_MenuFrame,
                                     s.get());
    benchmark::RegisterBenchmark("CatalogIndex", BM_CatalogIndex);
    benchmark::RegisterBenchmark("CatalogIndex/UnorderedMap", BM_UnorderedMap);
    benchmark::RegisterBenchmark("SaveSlot", BM_SaveSlot);
    benchmark::RegisterBenchmark("LoadSlot", BM_LoadSlot);
    benchmark::RegisterBenchmark("StartUp", BM_StartUp);
    benchmark::RegisterBenchmark("AddonPedRead/Opening", BM_AddonPedRead, true);
    benchmark::RegisterBenchmark("AddonPedRead/Reused", BM_AddonPedRead, false);
    benchmark::RegisterBenchmark("LookFileList/Opening", BM_LookFileList, true);
    benchmark::RegisterBenchmark("LookFileList/Reused", BM_LookFileList, false);
    benchmark::RegisterBenchmark("SaveLookFile", BM_SaveLookFile);
    benchmark::RegisterBenchmark("LoadLookFile", BM_LoadLookFile);
    // A few rows, a page of the catalogue, every add-on, two words, and nothing (the list is scanned once).
    for (const char* text : {"cop", "Female", "add-on ped", "ped 1999", "zebra"})
        benchmark::RegisterBenchmark(("SkinFind/" + std::string(text)).c_str(), BM_SkinFind, text);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::current_path(previousFolder, ec);
    std::filesystem::remove_all(workFolder, ec);
    return 0;
}
