#pragma once
// The menu screens the benchmarks measure: how the recorder reaches each one through the simulator, and
// the menu state the benchmark rebuilds for it (checked against the recorded frame before timing).
#include "menu/menu_state.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace bench {

struct Screen {
    const char* name;        // benchmark and trace file name
    const char* playerModel; // the player's model when the game starts
    const char* keys; // after opening: R right, L left, U up, D down, S select, B back, F find, N next page
    vestora::MenuMode mode; // where the keys leave the menu
    std::array<std::int32_t, 5> x;
    std::array<std::int32_t, 5> y;
    int row;                     // catalogue row of the model shown
    const char* find = "";       // what F types into the on-screen keyboard
    float aspect = 16.0f / 9.0f; // the screen's shape: what GET_ASPECT_RATIO answers at the opening
    int lookFiles = 0;           // look files in the folder when the game starts (writeBenchLookFiles)
    int lookPage = 0;            // the save/load grid's page the keys leave it on
};

// The most look files a grid lists, each a whole freemode look; the same names and bytes for the recorder
// and the benchmark.
inline constexpr int kBenchLookFiles = 2000;
inline void writeBenchLookFiles(const std::filesystem::path& folder, int count) {
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Shared look %04d.txt", (i * 7919) % count + 1);
        std::ofstream(folder / name, std::ios::binary) << "Vestora look 1\r\nModel: mp_f_freemode_01\r\nTop: "
                                                          "15 0\r\nWeapon: WEAPON_PISTOL\r\nMother: 3\r\n";
    }
}

using vestora::MenuMode;

// Categories of a freemode model: Base Face, Face Shape, Face Detail, Clothing, Tattoos, Weapon. Each editor
// is entered from the skin list's "Freemode Female" (page 1, line 4).
inline constexpr Screen kScreens[] = {
    {"MainBar", "player_zero", "", MenuMode::MainBar, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, ""},
    {"SaveGrid", "player_zero", "RRSDR", MenuMode::SaveLoad, {2, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, 0, ""},
    {"SkinList", "player_zero", "RSR", MenuMode::SkinList, {1, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, 0, ""},
    {"FoundList", "player_zero", "RSF", MenuMode::SkinList, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, "Female"},
    {"BaseFace", "player_zero", "RSDDDSS", MenuMode::Editor, {1, 0, 0, 0, 0}, {0, 0, 3, 0, 0}, 3, ""},
    {"FaceShape", "player_zero", "RSDDDSDS", MenuMode::Editor, {1, 0, 0, 0, 0}, {0, 0, 3, 1, 0}, 3, ""},
    {"FaceDetail", "player_zero", "RSDDDSDDS", MenuMode::Editor, {1, 0, 0, 0, 0}, {0, 0, 3, 2, 0}, 3, ""},
    {"Clothing", "player_zero", "RSDDDSDDDS", MenuMode::Editor, {1, 0, 0, 0, 0}, {0, 0, 3, 3, 0}, 3, ""},
    {"Tattoos", "player_zero", "RSDDDSDDDDS", MenuMode::Editor, {1, 0, 0, 0, 0}, {0, 0, 3, 4, 0}, 3, ""},
    {"Weapon", "player_zero", "RSDDDSDDDDDS", MenuMode::Editor, {1, 0, 0, 0, 0}, {0, 0, 3, 5, 0}, 3, ""},
    {"ProtagonistClothing",
     "player_zero",
     "RSSDDS",
     MenuMode::Editor,
     {1, 0, 0, 0, 0},
     {0, 0, 0, 2, 0},
     0,
     ""},
    // Page 2 of the save grid over the most look files a grid lists, the cell as in SaveGrid.
    {"LookPage",
     "player_zero",
     "RRSDRN",
     MenuMode::SaveLoad,
     {2, 1, 0, 0, 0},
     {0, 1, 0, 0, 0},
     0,
     "",
     16.0f / 9,
     kBenchLookFiles,
     1},
    // Wider screens: the menu in the centred 16:9 area, with the same calls as at 16:9.
    {"MainBar21x9", "player_zero", "", MenuMode::MainBar, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, "", 21.0f / 9},
    {"FaceDetail48x9",
     "player_zero",
     "RSDDDSDDS",
     MenuMode::Editor,
     {1, 0, 0, 0, 0},
     {0, 0, 3, 2, 0},
     3,
     "",
     48.0f / 9},
};

} // namespace bench
