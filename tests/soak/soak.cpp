// vestora-soak: a seeded random player drives the plug-in in the simulated game for many frames — hotkey
// and other key messages, menu controls at a player's pace, deaths, arrests, saves through the on-screen
// keyboard with odd names, loads, damaged data files written between menu openings, reloads of the plug-in,
// and the game's own moments: the character wheel, cut-scenes, the pause menu and stalls; the player sits in
// a car, skydives, falls and is knocked over — and checks at every menu opening (and at the end) that the
// plug-in is still healthy.
//
//   vestora-soak [--frames N] [--seed S]
//
// A failure prints the seed, the frame and what broke, and exits 1; rerun with the printed seed to replay it.
#include "catalog/ped_catalog.h"
#include "menu/menu_state.h"
#include "plugin/plugin.h"
#include "world/game.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

namespace {

constexpr std::uint32_t kUnarmed = 0xA2719263;
constexpr const char* kTitle = "Vestora v2.1";
constexpr long kMaxRssGrowthBytes = 20L << 20;
constexpr const char* kOnYourFeet = "Wait until you are on your feet.";
constexpr const char* kLeaveVehicle = "Leave the vehicle first.";

// AddressSanitizer holds freed memory in quarantine, so resident memory says nothing there; its leak check
// at exit does that job instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCheckRss = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCheckRss = false;
#else
constexpr bool kCheckRss = true;
#endif
#else
constexpr bool kCheckRss = true;
#endif

enum class Control { Select, Back, Left, Right, Up, Down, Hotkey, Find };

int controlId(Control c) {
    switch (c) {
    case Control::Select: return 18;
    case Control::Back: return 177;
    case Control::Left: return 189;
    case Control::Right: return 190;
    case Control::Up: return 188;
    case Control::Down: return 187;
    case Control::Hotkey: return 0;
    case Control::Find: return 204;
    }
    return 0;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Line `index` as the plug-in reads it: missing lines are empty, a CR before the LF is not part of it.
std::string lineAt(std::string_view text, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return {};
        start = end + 1;
    }
    if (start >= text.size()) return {};
    std::string_view line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line);
}

// A byte-order mark before the first line is no part of the file's text.
std::string_view withoutMark(std::string_view text) {
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

// Only a file whose header names the current version takes a saved entry.
bool currentForm(std::string_view text) {
    const std::string header = lineAt(withoutMark(text), 0);
    return header.size() >= 12 && header.substr(12) == "v2.1";
}

// "Vestora.ini.bak" for the first conversion, then "Vestora.ini.1.bak", "Vestora.ini.2.bak", ...
std::string backupName(int n) {
    return n == 0 ? "Vestora.ini.bak" : "Vestora.ini." + std::to_string(n) + ".bak";
}

bool isBackupName(const std::string& file) {
    if (file == "Vestora.ini.bak") return true;
    const std::string prefix = "Vestora.ini.", suffix = ".bak";
    if (file.size() <= prefix.size() + suffix.size() || file.rfind(prefix, 0) != 0 ||
        file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < file.size() - suffix.size(); ++i)
        if (file[i] < '0' || file[i] > '9') return false;
    return true;
}

std::string cleanName(std::string_view name) {
    std::string out;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '>' || c < 0x20 || c == 0x7F) continue;
        out.push_back(ch);
    }
    return out;
}

// A whole data file: 27 lines, the last one with or without its line break.
bool wholeFile(std::string_view text) {
    std::size_t breaks = 0;
    for (char c : text) breaks += c == '\n';
    return breaks == 27 ? text.back() == '\n' : breaks == 26;
}

long rssBytes() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * 4096L;
}

std::atomic<std::uint64_t> progress{0};
std::atomic<bool> finishedRun{false};
std::uint64_t runSeed = 0;
bool trace = false; // --trace: one line per action, to follow a replayed failure

struct Stats {
    long openings = 0, actions = 0, saves = 0, failedSaves = 0, loads = 0, picks = 0, modelChanges = 0;
    long finds = 0;
    long deaths = 0, arrests = 0, damages = 0, reloads = 0, conversions = 0, keyMessages = 0;
    long downInMenu = 0, downInKeyboard = 0, downInPick = 0;
    long reloadsInPick = 0, reloadsInLoad = 0, reloadsInSwitchBack = 0;
    long characterSwitches = 0, cutscenes = 0, cutscenesInMenu = 0, pauses = 0, stalls = 0, escapes = 0;
    long weaponChecks = 0, entryChecks = 0, poolChecks = 0;
    long faceCameras = 0, faceCameraFrames = 0, camerasGoneWithMenu = 0;
    long changesSeated = 0, seatsKept = 0, airRefusals = 0, animalRefusals = 0, scenesInChange = 0;
    long seatings = 0, airborne = 0;
};

class Soak {
  public:
    Soak(std::uint64_t seed, long frames) : rng_(seed), targetFrames_(frames) {
        sim::GameOptions options;
        options.plugin = {&vestora::pluginAttach, &vestora::pluginDetach};
        // The player's protected data file stays where it is (the soak's model of it): no %APPDATA% to move
        // to.
        options.appData = false;
        game_ = std::make_unique<sim::Game>(std::move(options));
        world().recordCalls = false;
        world().respawnFrames = 60;
        world().arrestFrames = 40;
        world().bustedScreenFrames = 15;
        step(3);
        expected_ = game_->readDataFile();
        good_ = expected_;
        if (!wholeFile(expected_)) fail("the default data file does not have 27 lines");
        giveRandomWeapons(4);
        world().giveCollectedWeapons(world().player());
        rememberCarried();
        car_ = world().spawnVehicle("sultan", 4, true);
    }

    void run() {
        while (static_cast<long>(world().frameNumber) < targetFrames_) {
            if (menuOpen())
                menuAction();
            else
                closedAction();
            if (!warmedUp_ && static_cast<long>(world().frameNumber) >= warmUpFrames()) {
                warmedUp_ = true;
                rssBase_ = rssBytes();
                rssMax_ = rssBase_;
            }
        }
        // At the end: close the menu, open it once more and check everything again.
        for (int i = 0; i < 200 && menuOpen(); ++i) {
            pressControl(Control::Back, 14);
            if (trace)
                std::printf("%llu closing: screen %d, control %d, dead %d\n",
                            static_cast<unsigned long long>(world().frameNumber),
                            static_cast<int>(vestora::menuMode), world().playerControl ? 1 : 0,
                            world().deadFramesLeft);
        }
        if (menuOpen())
            fail("the menu does not close with Back (screen " +
                 std::to_string(static_cast<int>(vestora::menuMode)) + ")");
        step(world().respawnFrames + 20);
        checkWeapons();
        openMenu(true);
        sampleRss(true);
    }

    void summary(double seconds) const {
        std::printf("frames: %llu in %.1f s (%.0f frames/s)\n",
                    static_cast<unsigned long long>(world().frameNumber), seconds,
                    static_cast<double>(world().frameNumber) / (seconds > 0 ? seconds : 1));
        std::printf("menu openings: %ld, actions: %ld, key messages: %ld\n", stats_.openings, stats_.actions,
                    stats_.keyMessages);
        std::printf(
            "skin picks: %ld, finds: %ld, model changes: %ld, saves: %ld ok / %ld refused, loads: %ld\n",
            stats_.picks, stats_.finds, stats_.modelChanges, stats_.saves, stats_.failedSaves, stats_.loads);
        std::printf("deaths: %ld, arrests: %ld, damaged files: %ld, reloads: %ld, conversions: %ld\n",
                    stats_.deaths, stats_.arrests, stats_.damages, stats_.reloads, stats_.conversions);
        std::printf("down with the menu open: %ld (%ld at the save prompt, %ld during a pick or load)\n",
                    stats_.downInMenu, stats_.downInKeyboard, stats_.downInPick);
        std::printf("reloads in the middle of a change: %ld picks, %ld loads, %ld switches back\n",
                    stats_.reloadsInPick, stats_.reloadsInLoad, stats_.reloadsInSwitchBack);
        std::printf("character switches: %ld, cut-scenes: %ld (%ld with the menu open), pause menus: %ld, "
                    "Escape in the menu: %ld, stalls: %ld\n",
                    stats_.characterSwitches, stats_.cutscenes, stats_.cutscenesInMenu, stats_.pauses,
                    stats_.escapes, stats_.stalls);
        std::printf("checks: %ld weapon carries, %ld ammunition pools, %ld saved entries against the ped\n",
                    stats_.weaponChecks, stats_.poolChecks, stats_.entryChecks);
        std::printf(
            "in a car: %ld seatings, %ld picks and loads tried seated, %ld seats kept by a new ped, %ld "
            "animals refused; in the air or knocked over: %ld times, %ld picks and loads refused; "
            "cut-scenes during a change: %ld\n",
            stats_.seatings, stats_.changesSeated, stats_.seatsKept, stats_.animalRefusals, stats_.airborne,
            stats_.airRefusals, stats_.scenesInChange);
        std::printf("face camera: shown %ld times for %ld frames, %ld times still shown as the menu closed; "
                    "none left once it had\n",
                    stats_.faceCameras, stats_.faceCameraFrames, stats_.camerasGoneWithMenu);
        if (kCheckRss)
            std::printf("rss after warm-up: %.1f MiB, highest: %.1f MiB\n",
                        static_cast<double>(rssBase_) / 1048576.0, static_cast<double>(rssMax_) / 1048576.0);
        else
            std::printf("rss: not checked under AddressSanitizer (its leak check runs at exit)\n");
    }

  private:
    std::mt19937_64 rng_;
    long targetFrames_;
    std::unique_ptr<sim::Game> game_;
    Stats stats_;
    std::string expected_; // what the data file holds, as far as the plug-in had no reason to change it
    std::string good_;     // the last whole file, the base for damage
    int hotkey_ = 119;
    bool convertPending_ = false; // a reload read a file the next opening may convert
    std::set<std::uint32_t> carried;
    // Weapon, a finish no editor row changes, and its colour when it is a camo (-1 otherwise).
    std::set<std::tuple<std::uint32_t, std::uint32_t, int>> finishes;
    // The pools of the ammunition types of the player's weapons, as the last human ped before the change
    // had them: never lost, never multiplied.
    std::map<std::uint32_t, int> pools;
    std::int32_t lastPed_ = 0;
    std::uint64_t pedChangedAt_ = 0;
    bool weaponCheckDue_ = false;
    std::uint64_t busyUntil_ = 0; // the script may be busy switching back after a death or arrest
    std::size_t notificationsSeen_ = 0;
    bool warmedUp_ = false;
    long rssBase_ = 0, rssMax_ = 0;
    std::uint64_t menuOpenedAt_ = 0;
    bool missingSince_ = false; // the player deleted the data file
    bool readOnly_ = false;     // the player made the data file read-only
    int backups_ = 0;           // conversions that kept an original
    bool recordFresh_ = true;   // the record was read from the ped (at opening or by a pick) since a load
    std::int32_t car_ = 0;      // a car of the game's traffic the player gets into and out of

    sim::World& world() { return game_->world; }
    const sim::World& world() const { return game_->world; }
    long warmUpFrames() const { return std::min<long>(20000, targetFrames_ / 5); }

    [[noreturn]] void fail(const std::string& what) {
        std::printf("FAILED at frame %llu (seed %llu): %s\n",
                    static_cast<unsigned long long>(world().frameNumber),
                    static_cast<unsigned long long>(runSeed), what.c_str());
        for (const std::string& e : world().errors) std::printf("  simulator: %s\n", e.c_str());
        std::printf("0 passed, 1 failed\n");
        std::fflush(stdout);
        std::_Exit(1);
    }

    int roll(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + roll(hi - lo + 1); }
    bool chance(int percent) { return roll(100) < percent; }

    bool menuOpen() const { return !world().playerControl; }
    bool isHuman() const { return world().player().human; }

    std::set<std::uint32_t> weaponsOf(const sim::Ped& ped) const {
        std::set<std::uint32_t> out;
        for (const auto& [hash, state] : ped.weapons)
            if (hash != kUnarmed) out.insert(hash);
        return out;
    }

    std::map<std::uint32_t, int> poolsOf(const sim::Ped& ped) const {
        std::map<std::uint32_t, int> out;
        for (const auto& [hash, state] : ped.weapons)
            if (const std::uint32_t type = world().ammoTypeOf(ped, hash)) out[type] = world().pool(ped, type);
        return out;
    }

    // The finishes of the collected weapons (a luxury pistol, a Mk II's camo, ...) fitted on the ped.
    std::set<std::tuple<std::uint32_t, std::uint32_t, int>> finishesOf(const sim::Ped& ped) const {
        std::set<std::tuple<std::uint32_t, std::uint32_t, int>> out;
        for (const sim::CollectedWeapon& c : sim::kCollectedWeapons) {
            if (c.finish == nullptr) continue;
            const std::uint32_t weapon = world().modelHash(c.weapon), finish = world().modelHash(c.finish);
            auto it = ped.weapons.find(weapon);
            if (it == ped.weapons.end() || !it->second.components.count(finish)) continue;
            const auto colour = it->second.camoColours.find(finish);
            out.emplace(weapon, finish, colour == it->second.camoColours.end() ? -1 : colour->second);
        }
        return out;
    }

    // ---- frames
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            game_->step();
            progress.fetch_add(1, std::memory_order_relaxed);
            const std::int32_t ped = world().playerPed;
            if (ped == lastPed_ && !weaponCheckDue_ && isHuman()) pools = poolsOf(world().player());
            if (ped != lastPed_) {
                lastPed_ = ped;
                pedChangedAt_ = world().frameNumber;
                weaponCheckDue_ = true;
                ++stats_.modelChanges;
            }
            if (weaponCheckDue_ && world().frameNumber > pedChangedAt_ + 8 && world().deadFramesLeft == 0 &&
                world().arrestFramesLeft == 0)
                checkWeapons();
            watchCamera();
            // Only a model changed in the air drops the new ped to its death: the player dies on the ground.
            if (world().fallDeaths != 0)
                fail("a model was changed in the air: the new ped fell to its death");
            if (!world().errors.empty()) fail("the simulator saw a fault: " + world().errors.front());
            if (!world().valuesOutOfRange.empty())
                fail("a value past the game's range reached it: " + world().valuesOutOfRange.front());
            if (game_->scriptFinished()) fail("the script ended (an exception left it, or it returned)");
            if (world().notifications.size() > 2000) {
                world().notifications.clear();
                notificationsSeen_ = 0;
            }
        }
    }

    // ---- the face camera: only on an editor screen, and gone with the menu by whatever route it closed
    bool cameraShown_ = false;
    bool menuWasOpen_ = false;
    void watchCamera() {
        const bool shown = world().renderingCamera() != nullptr;
        if (shown && !cameraShown_) ++stats_.faceCameras;
        if (shown) ++stats_.faceCameraFrames;
        if (shown && vestora::menuMode != vestora::MenuMode::Editor)
            fail("a script camera shows outside the editors (screen " +
                 std::to_string(static_cast<int>(vestora::menuMode)) + ")");
        if (menuWasOpen_ && !menuOpen() && cameraShown_) ++stats_.camerasGoneWithMenu;
        if (!menuOpen() && (world().scriptViewHeld() || !world().cameras.empty()))
            fail(world().scriptViewHeld() ? "a script camera holds the view after the menu closed"
                                          : "a script camera the menu made was never destroyed");
        cameraShown_ = shown;
        menuWasOpen_ = menuOpen();
    }

    // ---- weapons: what the player carried before a model change comes back once the player is human
    void rememberCarried() {
        if (!isHuman()) return;
        carried = weaponsOf(world().player());
        finishes = finishesOf(world().player());
    }

    void checkWeapons() {
        weaponCheckDue_ = false;
        if (!isHuman()) return;
        const std::set<std::uint32_t> now = weaponsOf(world().player());
        for (std::uint32_t w : carried)
            if (!now.count(w)) {
                char buffer[160];
                std::snprintf(buffer, sizeof buffer,
                              "weapon 0x%08X was lost across a model change (now model 0x%08X, %zu weapons)",
                              w, world().player().model, now.size());
                fail(buffer);
            }
        const auto nowFinishes = finishesOf(world().player());
        for (const auto& [weapon, finish, colour] : finishes)
            if (now.count(weapon) && !nowFinishes.count({weapon, finish, colour})) {
                char buffer[160];
                std::snprintf(buffer, sizeof buffer,
                              "weapon 0x%08X lost its finish 0x%08X (colour %d) across a model change",
                              weapon, finish, colour);
                fail(buffer);
            }
        const auto nowPools = poolsOf(world().player());
        for (const auto& [type, rounds] : pools) {
            auto it = nowPools.find(type);
            if (it == nowPools.end()) continue;
            ++stats_.poolChecks;
            if (it->second != rounds) {
                char buffer[160];
                std::snprintf(buffer, sizeof buffer,
                              "ammunition type 0x%08X had %d rounds before a model change, %d after", type,
                              rounds, it->second);
                fail(buffer);
            }
        }
        ++stats_.weaponChecks;
        carried = now;
        pools = nowPools;
        finishes = nowFinishes;
    }

    void giveRandomWeapons(int count) {
        // The editor's weapons and those a story player collects beyond it.
        static const char* const names[] = {
            "WEAPON_PISTOL",      "WEAPON_KNIFE",        "WEAPON_CARBINERIFLE", "WEAPON_GRENADE",
            "WEAPON_SNIPERRIFLE", "WEAPON_PUMPSHOTGUN",  "WEAPON_MICROSMG",     "WEAPON_BAT",
            "WEAPON_STICKYBOMB",  "WEAPON_COMBATPISTOL", "WEAPON_HEAVYSNIPER",  "WEAPON_MOLOTOV",
            "WEAPON_REVOLVER",    "WEAPON_MACHETE",      "GADGET_PARACHUTE",    "WEAPON_PIPEBOMB",
            "WEAPON_PISTOL_MK2",  "WEAPON_NEWSPAPER",    "WEAPON_DBSHOTGUN",    "WEAPON_SPECIALCARBINE_MK2"};
        // Nobody picks up weapons while dead, being arrested or being switched back.
        if (!isHuman() || world().deadFramesLeft > 0 || world().arrestFramesLeft > 0 ||
            world().frameNumber < busyUntil_)
            return;
        sim::Ped& ped = world().player();
        for (int i = 0; i < count; ++i) {
            const std::uint32_t hash = world().modelHash(names[roll(static_cast<int>(std::size(names)))]);
            world().giveWeapon(ped, hash, between(1, 200));
            if (chance(50) && !world().weaponsNotHeld.count(hash)) ped.currentWeapon = hash;
        }
        // Now and then all of them at once, with their finishes.
        if (chance(15)) world().giveCollectedWeapons(ped);
        carried = weaponsOf(ped);
        finishes = finishesOf(ped);
    }

    // ---- input
    void sendKey(int vk, bool down, bool alt = false) {
        game_->sendKey(vk, down, alt, !down);
        ++stats_.keyMessages;
    }

    void tapHotkey() {
        sendKey(hotkey_, true);
        step(between(1, 4));
        sendKey(hotkey_, false, chance(10));
    }

    void pressControl(Control c, int gapFrames, int holdFrames = 1) {
        step(gapFrames);
        ++stats_.actions;
        if (c == Control::Hotkey) {
            tapHotkey();
            step(1);
            return;
        }
        const int id = controlId(c);
        if (c == Control::Select || c == Control::Back || c == Control::Find) {
            game_->releaseControl(id);
            step(1);
        } else {
            game_->holdControl(id);
            step(holdFrames);
            world().heldControls.erase(id);
        }
        step(2); // the menu acts on what it polled after its frame's wait
    }

    std::string randomName() {
        static const char* const pieces[] = {"Beach Day",
                                             "Enter a name.",
                                             ">",
                                             "<",
                                             "<x>",
                                             " ",
                                             "\t",
                                             "\r\n",
                                             "\x7f",
                                             "\xc3\xa9t\xc3\xa9",
                                             "\xe6\x97\xa5\xe6\x9c\xac",
                                             "%s%n%d",
                                             "\\",
                                             "\"",
                                             "0",
                                             "-1",
                                             "4294967295",
                                             "Hotkey: 120",
                                             "Vestora.ini v2.0",
                                             "\xff\xfe",
                                             "a b c"};
        std::string name;
        const int parts = roll(6);
        for (int i = 0; i < parts; ++i) name += pieces[roll(static_cast<int>(std::size(pieces)))];
        if (chance(5))
            name.assign(static_cast<std::size_t>(between(60, 120)), static_cast<char>('A' + roll(26)));
        return name;
    }

    sim::World::KeyboardScript randomKeyboard() {
        sim::World::KeyboardScript script;
        script.editingFrames = chance(10) ? 0 : between(1, 40);
        const int r = roll(100);
        script.outcome = r < 75   ? sim::KeyboardOutcome::Confirm
                         : r < 92 ? sim::KeyboardOutcome::Cancel
                                  : sim::KeyboardOutcome::Fail;
        script.text = chance(10) ? std::string("Enter a name.") : randomName();
        return script;
    }

    // ---- the menu
    Control randomControl() {
        const long inMenu = static_cast<long>(world().frameNumber - menuOpenedAt_);
        // The longer the menu stays open, the likelier the player backs out.
        const int backBias = inMenu > 3000 ? 30 : inMenu > 1000 ? 12 : 0;
        if (chance(3)) return Control::Hotkey;
        if (chance(backBias)) return Control::Back;
        const int r = roll(100);
        switch (vestora::menuMode) {
        case vestora::MenuMode::MainBar:
            return r < 40   ? Control::Select
                   : r < 65 ? Control::Right
                   : r < 80 ? Control::Left
                   : r < 88 ? Control::Back
                   : r < 94 ? Control::Up
                            : Control::Down;
        case vestora::MenuMode::SkinList:
            return r < 30   ? Control::Select
                   : r < 44 ? Control::Up
                   : r < 58 ? Control::Down
                   : r < 71 ? Control::Left
                   : r < 84 ? Control::Right
                   : r < 92 ? Control::Find
                            : Control::Back;
        case vestora::MenuMode::SaveLoad:
            return r < 40   ? Control::Select
                   : r < 52 ? Control::Up
                   : r < 64 ? Control::Down
                   : r < 76 ? Control::Left
                   : r < 88 ? Control::Right
                            : Control::Back;
        case vestora::MenuMode::Categories:
            return r < 25   ? Control::Select
                   : r < 40 ? Control::Right
                   : r < 58 ? Control::Up
                   : r < 76 ? Control::Down
                   : r < 82 ? Control::Left
                            : Control::Back;
        case vestora::MenuMode::Editor:
            return r < 15   ? Control::Select
                   : r < 32 ? Control::Up
                   : r < 49 ? Control::Down
                   : r < 66 ? Control::Left
                   : r < 85 ? Control::Right
                            : Control::Back;
        }
        return Control::Back;
    }

    int randomGap() {
        const int r = roll(100);
        if (r < 70) return between(13, 20); // a player's pace: one action per 200 ms window
        if (r < 88) return between(20, 80);
        return between(1, 12); // too quick: dropped by the menu
    }

    // The player dies or is arrested (or only puts the hands up) at a random moment: how the game answers
    // for weapon objects and for the ped a model change leaves is chosen anew each time.
    void putPlayerDown() {
        world().landPlayer(); // shot or cuffed on the ground, seated or not
        world().weaponObjectDelayFrames = chance(70) ? 0 : between(1, 30);
        world().modelChangeKeepsPlayerDown = chance(60);
        if (chance(50)) {
            world().killPlayer();
            ++stats_.deaths;
        } else {
            world().arrestPlayer(chance(75));
            ++stats_.arrests;
        }
        busyUntil_ = world().frameNumber + static_cast<std::uint64_t>(world().respawnFrames) + 20;
    }

    // ---- where the player is: in the car (a stranger driving now and then), on foot, in the air, knocked
    // over
    struct Whereabouts {
        bool onFeet = true;
        std::int32_t vehicle = 0;
        int seat = -2;
        std::int32_t ped = 0;
    };
    std::int32_t stranger_ = 0;

    Whereabouts whereabouts() const {
        return {world().player().posture.onFeet(), world().playerVehicle(), world().playerSeat(),
                world().playerPed};
    }

    void moveAbout() {
        if (world().frameNumber <= busyUntil_ || world().playerHeldDown()) return;
        const int r = roll(8);
        if (r < 3 && isHuman()) {
            // Into the car, any seat; the driver may be a stranger.
            for (const auto& [seat, ped] : world().vehicles.at(car_).occupants)
                if (ped != world().playerPed) world().peds.erase(ped);
            world().vehicles.at(car_).occupants.clear();
            stranger_ = 0;
            const int seat = between(-1, 2);
            if (seat != -1 && chance(40)) stranger_ = world().seatStrangerIn(car_, -1);
            world().seatPlayerIn(car_, seat);
            ++stats_.seatings;
        } else if (r == 3) {
            world().leaveVehicle(world().playerPed);
        } else if (r < 6) {
            static constexpr sim::AirState kStates[] = {
                sim::AirState::Jump,          sim::AirState::Fall,
                sim::AirState::FreeFall,      sim::AirState::ParachuteOpening,
                sim::AirState::ParachuteOpen, sim::AirState::FallingToDoom,
                sim::AirState::KnockedOver};
            world().putPlayerInAir(kStates[roll(static_cast<int>(std::size(kStates)))]);
            ++stats_.airborne;
        } else {
            world().landPlayer();
        }
    }

    bool notedSince(std::size_t notesBefore, const char* text) const {
        for (std::size_t i = notesBefore; i < world().notifications.size(); ++i)
            if (world().notifications[i] == text) return true;
        return false;
    }

    // After a Select that may have changed the model: none changed in the air, an animal never sits in a car,
    // and a new ped takes the old one's seat with nobody made up beside it.
    void checkWhereabouts(const Whereabouts& before, std::size_t notesBefore) {
        const bool changed = world().playerPed != before.ped;
        const bool airRefused = notedSince(notesBefore, kOnYourFeet);
        const bool animalRefused = notedSince(notesBefore, kLeaveVehicle);
        stats_.airRefusals += airRefused;
        stats_.animalRefusals += animalRefused;
        if (!before.onFeet) {
            if (changed) fail("a pick or load in the air or knocked over changed the model");
            return;
        }
        if (airRefused) fail("a pick or load on the player's feet was refused as in the air");
        if (before.vehicle == 0) {
            if (animalRefused) fail("an animal was refused on foot");
            return;
        }
        if (changed || animalRefused) ++stats_.changesSeated;
        if (!changed) return;
        if (animalRefused) fail("a refused animal changed the model");
        if (!world().player().human) fail("an animal was made in a car");
        if (world().playerVehicle() != before.vehicle || world().playerSeat() != before.seat)
            fail("the new ped did not take the old one's seat " + std::to_string(before.seat));
        for (const auto& [seat, ped] : world().vehicles.at(car_).occupants)
            if (ped != world().playerPed && ped != stranger_) fail("an occupant was made up for a free seat");
        ++stats_.seatsKept;
    }

    // Dead or arrested with the menu open: within a second the menu is gone and the player has control.
    void expectMenuClosesForTheSwitchBack(const char* where) {
        for (int i = 0; i < 62 && menuOpen(); ++i) step(1);
        if (menuOpen())
            fail(std::string("the menu stayed open a second after a death or arrest ") + where + " (screen " +
                 std::to_string(static_cast<int>(vestora::menuMode)) + ")");
    }

    // A cut-scene begins: with the menu open, the menu is gone within a second and control stays with the
    // scene; nobody gives control back in the middle of it, and once it is over the player has control. The
    // hotkey opens nothing meanwhile.
    void playCutscene(bool inMenu) {
        const bool controlWasOff = !world().playerControl;
        world().startCutscene();
        ++stats_.cutscenes;
        if (inMenu) ++stats_.cutscenesInMenu;
        const int length = between(20, 300);
        for (int f = 0; f < length; ++f) {
            step(1);
            if (controlWasOff && world().playerControl) fail("control was handed back during a cut-scene");
            if (f >= 62 && world().lastFrame.hasText(kTitle)) fail("a cut-scene left the menu open a second");
            if (f >= 62 && (!world().cameras.empty() || world().scriptViewHeld()))
                fail("a cut-scene left the face camera behind");
            if (f == length / 2) {
                tapHotkey();
                step(4);
                if (world().lastFrame.hasText(kTitle)) fail("the menu opened during a cut-scene");
            }
        }
        world().endCutscene();
        for (int i = 0; i < 10 && !world().playerControl; ++i) step(1);
        if (!world().playerControl) fail("no control after a cut-scene that closed the menu");
    }

    // The game's pause menu comes up over the menu (the window lost its focus): whatever the player presses
    // meanwhile, the menu takes no action and the game goes on as it was.
    void pauseOverMenu() {
        step(between(13, 20));
        if (!menuOpen() || !world().lastFrame.hasText(kTitle)) return; // the last action closed it
        ++stats_.pauses;
        world().pauseMenuActive = true;
        const std::string file = game_->readDataFile();
        const std::uint32_t model = world().player().model;
        const vestora::MenuMode mode = vestora::menuMode;
        const int displays = world().keyboardDisplays;
        for (int i = 0; i < between(1, 8); ++i) {
            static constexpr Control kAny[] = {Control::Select, Control::Back, Control::Left,
                                               Control::Right,  Control::Up,   Control::Down};
            pressControl(kAny[roll(6)], between(13, 20));
        }
        if (vestora::menuMode != mode || world().player().model != model ||
            world().keyboardDisplays != displays || game_->readDataFile() != file || !menuOpen())
            fail("the menu acted behind the pause menu");
        world().closePauseMenu();
        step(2);
    }

    // Escape is Back in the menu and the game's pause key: in the menu it never opens the pause menu.
    void escapeInMenu() {
        step(between(13, 20));
        if (!menuOpen() || !world().lastFrame.hasText(kTitle)) return; // the last action closed it
        ++stats_.escapes;
        const int openings = world().pauseMenuOpenings;
        game_->holdBoundKey(0x1B);
        step(1);
        game_->releaseBoundKey(0x1B);
        step(3);
        if (world().pauseMenuOpenings != openings) fail("Escape in the menu opened the pause menu");
    }

    void menuAction() {
        if (world().frameNumber > busyUntil_ && !world().playerHeldDown() && chance(1)) {
            // The game's own moments: a cut-scene, the pause menu, Escape, the host's reload.
            const int r = roll(4);
            if (trace)
                std::printf("%llu in the menu: %s\n", static_cast<unsigned long long>(world().frameNumber),
                            r == 0   ? "cut-scene"
                            : r == 1 ? "pause menu"
                            : r == 2 ? "Escape"
                                     : "reload");
            if (r == 0) {
                playCutscene(true);
            } else if (r == 1) {
                pauseOverMenu();
            } else if (r == 2) {
                escapeInMenu();
            } else {
                reload();
                for (int i = 0; i < 5 && menuOpen(); ++i) step(1);
                if (menuOpen()) fail("a reload with the menu open left the player without control");
            }
            return;
        }
        if (chance(2)) {
            moveAbout(); // the game goes on behind the menu: a car, a skydive, a fall
            return;
        }
        if (world().frameNumber > busyUntil_ && !world().playerHeldDown() && chance(1)) {
            rememberCarried();
            putPlayerDown();
            ++stats_.downInMenu;
            expectMenuClosesForTheSwitchBack("in the menu");
            return;
        }
        if (world().keyboardScripts.empty()) world().keyboardScripts.push_back(randomKeyboard());
        const sim::World::KeyboardScript nextKeyboard = world().keyboardScripts.front();
        const int displays = world().keyboardDisplays;
        const vestora::MenuMode mode = vestora::menuMode;
        const Control c = randomControl();
        const bool mayChangeModel = c == Control::Select && (mode == vestora::MenuMode::SkinList ||
                                                             mode == vestora::MenuMode::SaveLoad);
        if (mayChangeModel) rememberCarried();
        const std::size_t notesBefore = world().notifications.size();
        const Whereabouts before = whereabouts();
        // Now and then a cut-scene begins while the model streams.
        const bool sceneInChange =
            mayChangeModel && world().frameNumber > busyUntil_ && !world().playerHeldDown() && chance(3);
        if (sceneInChange) world().streamingFrames = 8;
        const int hold = chance(8) ? between(13, 45) : 1;
        pressControl(c, randomGap(), hold);
        world().streamingFrames = 3;
        if (trace)
            std::printf("%llu menu mode %d control %d -> mode %d, displays %d\n",
                        static_cast<unsigned long long>(world().frameNumber), static_cast<int>(mode),
                        static_cast<int>(c), static_cast<int>(vestora::menuMode), world().keyboardDisplays);
        if (world().keyboardDisplays != displays && mode == vestora::MenuMode::SkinList) {
            // A find: the keyboard's text only chooses rows; nothing reaches the file.
            for (int i = 0; i < 200 && world().keyboardStatus == 0; ++i) step(1);
            step(3);
            if (game_->readDataFile() != expected_) fail("a find changed the data file");
            ++stats_.finds;
        } else if (world().keyboardDisplays != displays) {
            checkSave(nextKeyboard, notesBefore);
        } else if (sceneInChange) {
            // The change is given up: the menu closes for the scene, and an unchanged ped has its weapons.
            const std::int32_t ped = world().playerPed;
            ++stats_.scenesInChange;
            playCutscene(true);
            if (world().playerPed == ped) checkWeapons();
        } else if (mayChangeModel && world().frameNumber > busyUntil_ && !world().playerHeldDown() &&
                   chance(4)) {
            // Down while the model streams: the weapons it carries must not be lost.
            putPlayerDown();
            ++stats_.downInPick;
            step(12);
            // The model changed meanwhile may have given the player a ped that is alive and free.
            if (world().playerHeldDown()) expectMenuClosesForTheSwitchBack("during a pick or load");
        } else if (mayChangeModel && world().frameNumber > busyUntil_ && chance(20)) {
            // The host's reload at some frame of the pick or load: the weapons end with the player, each
            // once.
            step(between(0, 8));
            if (mode == vestora::MenuMode::SaveLoad)
                ++stats_.reloadsInLoad;
            else
                ++stats_.reloadsInPick;
            reload(true);
            for (int i = 0; i < 5 && menuOpen(); ++i) step(1);
            if (menuOpen()) fail("a reload during a pick or load left the player without control");
            step(12);
        } else if (mayChangeModel) {
            if (mode == vestora::MenuMode::SkinList && vestora::menuMode == vestora::MenuMode::Categories) {
                ++stats_.picks;
                recordFresh_ = true; // a pick reads the new ped's clothing back
            }
            if (mode == vestora::MenuMode::SaveLoad) {
                ++stats_.loads;
                recordFresh_ = false; // a load keeps the file's values, also those the game refused
            }
            step(12); // streaming and the weapons handed over
            checkWhereabouts(before, notesBefore);
        }
        if (chance(1)) giveRandomWeapons(1); // picked up in the game while browsing
    }

    // A save prompt came up: follow it to its end and check what reached the file.
    void checkSave(const sim::World::KeyboardScript& script, std::size_t notesBefore) {
        if (world().keyboardStatus == 0 && world().frameNumber > busyUntil_ && !world().playerHeldDown() &&
            chance(8)) {
            // Down at the prompt: it is given up, nothing is written and the menu closes.
            rememberCarried();
            putPlayerDown();
            ++stats_.downInKeyboard;
            expectMenuClosesForTheSwitchBack("at the save prompt");
            for (int i = 0; i < 200 && world().keyboardStatus == 0; ++i) step(1);
            step(3);
            bool refused = false;
            for (std::size_t i = notesBefore; i < world().notifications.size(); ++i)
                if (world().notifications[i] == "Save failed.") refused = true;
            if (!refused) fail("a save prompt given up at a death or arrest did not show \"Save failed.\"");
            if (game_->readDataFile() != expected_) fail("a save prompt given up at a death or arrest wrote");
            ++stats_.failedSaves;
            return;
        }
        for (int i = 0; i < 200 && world().keyboardStatus == 0; ++i) step(1);
        step(3);
        const std::string disk = game_->readDataFile();
        const std::string name = cleanName(script.text.substr(0, 64));
        // A missing, read-only or not current file takes no entry.
        const bool fileWritable =
            std::filesystem::exists(game_->dataFile()) && !readOnly_ && currentForm(expected_);
        const bool shouldSave =
            script.outcome == sim::KeyboardOutcome::Confirm && !name.empty() && fileWritable;
        bool refused = false;
        for (std::size_t i = notesBefore; i < world().notifications.size(); ++i)
            if (world().notifications[i] == "Save failed.") refused = true;
        if (!shouldSave) {
            if (!refused) fail("a save that had to fail did not show \"Save failed.\"");
            if (disk != expected_) fail("a refused save changed the data file");
            ++stats_.failedSaves;
            return;
        }
        if (refused) fail("a save of \"" + name + "\" was refused");
        // A whole file: 27 lines, each ended by CR LF; every line but the saved slot carried over.
        if (disk.size() < 2 || disk.substr(disk.size() - 2) != "\r\n")
            fail("the saved file does not end with a line break");
        const std::vector<std::string> lines = splitLines(disk);
        if (lines.size() != 27) fail("the saved file has " + std::to_string(lines.size()) + " lines");
        int changed = -1;
        for (int i = 0; i < 27; ++i) {
            if (lines[static_cast<std::size_t>(i)] == lineAt(withoutMark(expected_), i)) continue;
            if (i < 2 || changed >= 0)
                fail("a save changed line " + std::to_string(i + 1) + " besides its slot");
            changed = i;
        }
        if (changed >= 0) {
            const std::string& entry = lines[static_cast<std::size_t>(changed)];
            if (entry.rfind("<" + name + ">", 0) != 0)
                fail("the saved entry does not carry the name: " + entry);
            if (recordFresh_) checkEntryMirrorsPed(entry.substr(name.size() + 2));
        }
        expected_ = disk;
        if (lineAt(disk, 0) == "Vestora.ini v2.1") good_ = disk;
        ++stats_.saves;
    }

    // The record is what gets saved, and it mirrors the ped: model, clothing and props.
    void checkEntryMirrorsPed(const std::string& values) {
        std::vector<long long> v;
        std::size_t start = 0;
        while (start < values.size()) {
            std::size_t blank = values.find(' ', start);
            if (blank == std::string::npos) blank = values.size();
            v.push_back(std::strtoll(values.substr(start, blank - start).c_str(), nullptr, 10));
            start = blank + 1;
        }
        if (v.size() < 36) fail("a saved entry holds only " + std::to_string(v.size()) + " values");
        const sim::Ped& ped = world().player();
        if (static_cast<std::uint32_t>(v[0]) != ped.model) fail("the saved model is not the ped's");
        static constexpr int kProps[4] = {0, 1, 2, 6};
        for (int s = 0; s < 16; ++s) {
            const long long d = v[static_cast<std::size_t>(1 + 2 * s)];
            const long long t = v[static_cast<std::size_t>(2 + 2 * s)];
            const int want = s < 12 ? ped.drawable[static_cast<std::size_t>(s)]
                                    : ped.propDrawable[static_cast<std::size_t>(kProps[s - 12])];
            const int wantTexture = s < 12 ? ped.texture[static_cast<std::size_t>(s)] : 0;
            // A component the model has no drawables for keeps what the editor stored (its count minus one).
            if (s < 12 && world().drawableCount(ped.model, s) == 0) continue;
            const bool textureShown = s < 12 && world().textureCount(ped.model, s, want) > 0;
            if (d != want || (textureShown && t != wantTexture)) {
                char buffer[160];
                std::snprintf(buffer, sizeof buffer,
                              "saved clothing slot %d is %lld/%lld, the ped wears %d/%d (model 0x%08X)", s, d,
                              t, want, wantTexture, ped.model);
                fail(buffer);
            }
        }
        ++stats_.entryChecks;
    }

    // ---- outside the menu
    void closedAction() {
        const int r = roll(1000);
        if (trace)
            std::printf("%llu closed action %d\n", static_cast<unsigned long long>(world().frameNumber), r);
        if (r < 300) {
            step(between(1, 40));
        } else if (r < 560) {
            openMenu(false);
        } else if (r < 680) {
            // Other keys, held or tapped, some out of range; the hotkey held without a release.
            const int vk = chance(10) ? between(255, 400) : between(0, 254);
            if (vk == hotkey_) {
                sendKey(vk, true);
                step(between(1, 20));
                return;
            }
            sendKey(vk, true, chance(20));
            step(between(0, 3));
            sendKey(vk, false);
            step(1);
        } else if (r < 740) {
            // A hotkey release the script sees too late.
            sendKey(hotkey_, true);
            step(1);
            sendKey(hotkey_, false);
            world().clock += 150;
            step(2);
            if (menuOpen()) fail("a hotkey release seen 150 ms late opened the menu");
        } else if (r < 790) {
            rememberCarried();
            putPlayerDown();
            step(between(1, 30));
        } else if (r < 930) {
            damageDataFile();
        } else if (r < 945) {
            // Anywhere, the middle of a switch back too: the next script finishes what the last one began.
            if (world().frameNumber > busyUntil_ && world().deadFramesLeft == 0 &&
                world().arrestFramesLeft == 0) {
                reload();
            } else {
                reload(true);
                ++stats_.reloadsInSwitchBack;
            }
        } else if (r < 960) {
            giveRandomWeapons(between(1, 3));
        } else if (r < 966) {
            // The character wheel: another protagonist's ped, which carries weapons of its own.
            if (world().frameNumber > busyUntil_ && !world().playerHeldDown()) {
                static const char* const protagonists[] = {"player_zero", "player_one", "player_two"};
                world().switchCharacter(protagonists[roll(3)]);
                lastPed_ = world().playerPed;
                weaponCheckDue_ = false;
                step(3);
                rememberCarried();
                ++stats_.characterSwitches;
            }
        } else if (r < 970) {
            if (world().frameNumber > busyUntil_ && !world().playerHeldDown()) playCutscene(false);
        } else if (r < 975) {
            // Alt-tab: the wall clock runs on, the game makes no frame.
            world().stall(static_cast<std::uint32_t>(between(200, 20000)));
            ++stats_.stalls;
            step(1);
        } else if (r < 990) {
            moveAbout();
            step(between(1, 20));
        } else {
            step(between(40, 200));
        }
    }

    // Releases the hotkey and, when the menu opens, checks the plug-in's state on its first frame.
    void openMenu(bool required) {
        const bool mustOpen =
            world().frameNumber > busyUntil_ && world().deadFramesLeft == 0 && world().arrestFramesLeft == 0;
        const std::size_t notesBefore = world().notifications.size();
        tapHotkey();
        // A script busy with a switch back takes the release late, but within its 100 ms: wait them out.
        for (int i = 0; i < 8 && !menuOpen(); ++i) step(1);
        if (!menuOpen()) {
            if (mustOpen || required) fail("a hotkey release did not open the menu");
            return;
        }
        menuOpenedAt_ = world().frameNumber;
        ++stats_.openings;
        checkOpening(notesBefore);
    }

    void checkOpening(std::size_t notesBefore) {
        if (!game_->scriptRegistered() || game_->keyboardHandlerCount() != 1)
            fail("the plug-in's registrations are gone");
        const sim::Frame& frame = world().lastFrame;
        if (!frame.hasText(kTitle)) fail("the first frame of the menu has no title");
        if (vestora::menuMode != vestora::MenuMode::MainBar) fail("the menu did not open on the main bar");
        // Texts in drawing order: the title, then the four main bar items; item 0 is the skin label.
        const int row = vestora::catalogIndex(world().player().model);
        const char* label = row >= 0 && row < vestora::kPedRows ? vestora::kPedCatalog[row].displayName : "";
        if (frame.texts.size() < 5 || frame.texts[1].text != label)
            fail(std::string("the skin label is \"") + (frame.texts.size() > 1 ? frame.texts[1].text : "") +
                 "\", the player wears \"" + label + "\"");

        bool converted = false;
        for (std::size_t i = notesBefore; i < world().notifications.size(); ++i)
            if (world().notifications[i] == "Vestora found an old save file, converting.") converted = true;
        const std::string disk = game_->readDataFile();
        bool conversionWaits = false;
        if (converted) {
            // The original is kept beside the file first, under a name no earlier backup has.
            if (!convertPending_) fail("a conversion ran although no old file was read at start-up");
            const bool existed = !missingSince_;
            if (readOnly_) {
                // The original is kept, but the file cannot be replaced: it waits, untouched, for the next
                // opening.
                if (disk != expected_) fail("a conversion changed a read-only file");
                if (world().notifications.back() != "Could not write data file.")
                    fail("a conversion that could not write did not say so");
                if (!backedUpAlready(expected_)) ++backups_;
                conversionWaits = true;
            } else {
                const std::vector<std::string> lines = splitLines(disk);
                if (!wholeFile(disk) || lines.size() < 2 || lines[0] != "Vestora.ini v2.1" ||
                    lines[1] != "Hotkey: 119")
                    fail("a converted file is not whole: " + std::to_string(lines.size()) +
                         " lines, header \"" + (lines.empty() ? "" : lines[0]) + "\"");
                // One backup per original: none is made when one beside the file holds the same bytes.
                if (existed && !backedUpAlready(expected_)) {
                    const std::string name = backupName(backups_++);
                    std::ifstream in(game_->dataDirectory() / name, std::ios::binary);
                    const std::string kept{std::istreambuf_iterator<char>(in), {}};
                    if (kept != expected_) fail("a conversion did not keep the original in " + name);
                }
                expected_ = good_ = disk;
            }
            ++stats_.conversions;
        } else if (disk != expected_) {
            fail("the data file changed although the plug-in had no reason to write it (" +
                 std::to_string(disk.size()) + " bytes, expected " + std::to_string(expected_.size()) + ")");
        }
        convertPending_ = conversionWaits;
        for (const auto& entry : std::filesystem::directory_iterator(game_->dataDirectory())) {
            const std::string file = entry.path().filename().string();
            if (file != "Vestora.ini" && !isBackupName(file)) fail("a stray file was left: " + file);
        }
        notificationsSeen_ = world().notifications.size();
        recordFresh_ = true;
        sampleRss(false);
    }

    bool backedUpAlready(const std::string& original) const {
        for (int n = 0; n < backups_; ++n) {
            std::ifstream in(game_->dataDirectory() / backupName(n), std::ios::binary);
            if (std::string{std::istreambuf_iterator<char>(in), {}} == original) return true;
        }
        return false;
    }

    void sampleRss(bool final) {
        if (!warmedUp_ || !kCheckRss) return;
        const long rss = rssBytes();
        if (trace) std::printf("rss %ld KiB\n", rss >> 10);
        if (rss > rssMax_) rssMax_ = rss;
        // The soak's own copies of a data file with a line of several MiB are not the plug-in's growth.
        const long own = static_cast<long>(expected_.capacity() + good_.capacity());
        if (rss - own - rssBase_ > kMaxRssGrowthBytes)
            fail("memory grew by " + std::to_string((rss - own - rssBase_) >> 20) + " MiB since the warm-up");
        (void) final;
    }

    // ---- damaged data files, written while the menu is closed
    std::string randomBytes(std::size_t n) {
        std::string out(n, '\0');
        for (char& c : out) c = static_cast<char>(roll(256));
        return out;
    }

    std::string mutatedEntry() {
        std::vector<std::string> lines = splitLines(good_);
        std::string base;
        for (int tries = 0; tries < 10 && lines.size() > 2; ++tries) {
            base = lines[static_cast<std::size_t>(between(2, static_cast<int>(lines.size()) - 1))];
            if (!base.empty()) break;
        }
        if (base.empty()) base = "<x>225514697 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
        static const char* const odd[] = {"-1",          "99999",      "4294967295", "18446744073709551616",
                                          "-2147483648", "2147483647", "",           "x",
                                          "1e9",         "+7",         "2602752943", "0",
                                          "1318032802",  "3183167778", "-0"};
        std::string out;
        std::size_t start = 0;
        while (start <= base.size()) {
            std::size_t blank = base.find(' ', start);
            if (blank == std::string::npos) blank = base.size();
            std::string token = base.substr(start, blank - start);
            if (chance(8)) token = odd[roll(static_cast<int>(std::size(odd)))];
            out += token;
            if (blank < base.size()) out += ' ';
            start = blank + 1;
            if (chance(1)) break; // cut short
        }
        return out;
    }

    // The player protects the file, or takes the protection off again.
    void setReadOnly(bool on) {
        std::error_code ec;
        if (on) {
            std::filesystem::permissions(game_->dataFile(), std::filesystem::perms::owner_read, ec);
        } else if (readOnly_) {
            std::filesystem::permissions(game_->dataFile(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
        }
        readOnly_ = on && !ec && std::filesystem::exists(game_->dataFile());
    }

    void damageDataFile() {
        const std::filesystem::path file = game_->dataFile();
        setReadOnly(false);
        std::string bytes;
        switch (roll(12)) {
        case 0:
            bytes = good_.substr(0, static_cast<std::size_t>(roll(static_cast<int>(good_.size()) + 1)));
            break;
        case 1: bytes = randomBytes(static_cast<std::size_t>(roll(3000))); break;
        case 2: {
            static const char* const headers[] = {"Vestora.ini v9.9",
                                                  "",
                                                  "Vestora.ini",
                                                  "Vestora.dat v2.1",
                                                  "garbage",
                                                  "Vestora.ini v2.0",
                                                  "\xef\xbb\xbfVestora.ini v2.1"};
            const std::size_t eol = good_.find('\n');
            bytes = std::string(headers[roll(static_cast<int>(std::size(headers)))]) + "\r" +
                    (eol == std::string::npos ? std::string("\n") : good_.substr(eol));
            break;
        }
        case 3: {
            // A huge line, now and then of several MiB: only the first 27 lines are read, however long.
            const std::size_t length =
                chance(5) ? (5u << 20) : static_cast<std::size_t>(between(1000, 200000));
            std::vector<std::string> lines = splitLines(good_);
            const std::size_t at = static_cast<std::size_t>(roll(static_cast<int>(lines.size()) + 1));
            lines.insert(lines.begin() + static_cast<long>(std::min(at, lines.size())),
                         std::string(length, static_cast<char>(chance(50) ? '7' : '<')));
            for (const std::string& line : lines) bytes += line + "\r\n";
            break;
        }
        case 4:
            bytes = good_;
            for (int i = 0; i < 1 + roll(20) && !bytes.empty(); ++i)
                bytes[static_cast<std::size_t>(roll(static_cast<int>(bytes.size())))] =
                    static_cast<char>(roll(256));
            break;
        case 5: {
            std::error_code ec;
            std::filesystem::remove(file, ec);
            expected_.clear();
            missingSince_ = true;
            ++stats_.damages;
            return;
        }
        case 6: {
            std::vector<std::string> lines = splitLines(good_);
            lines.resize(27);
            for (int i = 0; i < 1 + roll(5); ++i)
                lines[static_cast<std::size_t>(between(2, 26))] = mutatedEntry();
            for (const std::string& line : lines) bytes += line + "\r\n";
            break;
        }
        case 7: {
            // LF only, no final line break, too many or too few lines.
            std::vector<std::string> lines = splitLines(good_);
            lines.resize(static_cast<std::size_t>(between(0, 40)));
            for (std::size_t i = 0; i < lines.size(); ++i)
                bytes += lines[i] + (i + 1 < lines.size() ? "\n" : "");
            break;
        }
        case 8:
            setReadOnly(true);
            ++stats_.damages;
            return;
        default: bytes = good_; break; // the player puts a good copy back
        }
        game_->writeDataFile(bytes);
        expected_ = bytes;
        missingSince_ = false;
        ++stats_.damages;
    }

    // The host unloads and reloads the plug-in, which reads the data file afresh. In the middle of a change
    // the weapons remembered before it are still the ones to come back.
    void reload(bool midChange = false) {
        // The file a reload starts on: current with another hotkey, "v2.0", the oldest form, or none.
        const int kind = roll(4);
        std::vector<std::string> lines = splitLines(good_);
        lines.resize(27);
        std::string bytes;
        int newHotkey = 119;
        switch (kind) {
        case 0: {
            static const int keys[] = {119, 120, 121, 118};
            newHotkey = keys[roll(4)];
            lines[0] = "Vestora.ini v2.1";
            lines[1] = "Hotkey: " + std::to_string(newHotkey);
            break;
        }
        case 1:
            lines[0] = "Vestora.ini v2.0";
            lines[1] = "Hotkey: 120";
            break;
        case 2:
            lines[0] = "Vestora.ini v1.0";
            for (std::size_t i = 2; i < lines.size(); ++i)
                if (chance(40))
                    lines[i] = chance(50) ? "Old " + std::to_string(rng_() % 4294967296ull) + " 3 0 0 7 5"
                                          : mutatedEntry();
            break;
        default: break;
        }
        setReadOnly(false);
        if (kind == 3) {
            std::error_code ec;
            std::filesystem::remove(game_->dataFile(), ec);
        } else {
            for (const std::string& line : lines) bytes += line + "\r\n";
            game_->writeDataFile(bytes);
        }
        // The host's reload drops the script where it waits; an unload and load unwinds it first.
        if (chance(70)) {
            game_->reloadPlugin();
        } else {
            game_->detach();
            game_->attach();
        }
        step(3);
        if (!game_->scriptRegistered() || game_->keyboardHandlerCount() != 1)
            fail("a reload did not register the script and the keyboard handler once");
        hotkey_ = newHotkey;
        convertPending_ = kind == 1 || kind == 2;
        missingSince_ = false;
        expected_ = game_->readDataFile(); // a missing file is written afresh at start-up
        if (kind == 3) {
            if (!wholeFile(expected_)) fail("the default file written at start-up is not whole");
            good_ = expected_;
        } else if (kind == 0) {
            good_ = expected_;
        }
        // The weapons an animal keeps survive the reload, as does the switch back.
        if (midChange) {
            weaponCheckDue_ = true;
            pedChangedAt_ = world().frameNumber;
        } else {
            rememberCarried();
        }
        busyUntil_ = std::max(busyUntil_, world().frameNumber + 5);
        ++stats_.reloads;
        if (trace)
            std::printf("%llu reload onto file kind %d\n",
                        static_cast<unsigned long long>(world().frameNumber), kind);
    }
};

void watchdog() {
    std::uint64_t last = progress.load();
    int stalled = 0;
    while (!finishedRun.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::uint64_t now = progress.load();
        stalled = now == last ? stalled + 1 : 0;
        last = now;
        if (stalled >= 60) {
            std::printf("FAILED (seed %llu): no frame advanced for 30 s: the plug-in stopped yielding\n",
                        static_cast<unsigned long long>(runSeed));
            std::printf("0 passed, 1 failed\n");
            std::fflush(stdout);
            std::_Exit(1);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    long frames = 200000;
    std::uint64_t seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: vestora-soak [--frames N] [--seed S] [--trace]\n");
            return 2;
        }
    }
    runSeed = seed;
    // Large buffers (the huge data files) go back to the system when freed, so resident memory measures what
    // is kept rather than the allocator's high-water mark.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The game runs every script on one thread; the simulator gives each script a thread of its own, and the
    // host's reload leaves the dropped one waiting until the end. One allocator arena for all of them, so
    // memory a dropped script freed is used again rather than kept in an arena of its own.
    mallopt(M_ARENA_MAX, 1);
    std::printf("seed: %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    std::thread guard(watchdog);
    const auto start = std::chrono::steady_clock::now();
    {
        Soak soak(seed, frames);
        soak.run();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        soak.summary(seconds);
    }
    finishedRun = true;
    guard.join();
    std::printf("1 passed, 0 failed\n");
    return 0;
}
