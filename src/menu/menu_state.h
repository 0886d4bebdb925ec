#pragma once
// Screen state shared by the menu controller and the screens it hands keys to.
#include <array>
#include <cstdint>

namespace vestora {

enum class MenuMode : std::int32_t { MainBar = 0, SaveLoad = 1, SkinList = 2, Categories = 3, Editor = 4 };

// Items of the main bar, by the cursor's MainBar x. The first shows the current model's name.
enum MainBarItem : std::int32_t {
    kSkinItem = 0,
    kPickSkinItem = 1,
    kSaveItem = 2,
    kLoadItem = 3,
    kMainBarItems = 4
};

// Find opens the skin list's search; only the skin list polls for it. NextPage and PreviousPage turn the
// pages of the save/load grid; only that grid polls for them.
enum class MenuAction : std::int32_t {
    None = 0,
    Select,
    Back,
    Left,
    Right,
    Up,
    Down,
    Find,
    NextPage,
    PreviousPage
};

struct MenuCursor {
    std::array<std::int32_t, 5> x{}; // indexed by MenuMode
    std::array<std::int32_t, 5> y{};
    std::int32_t& xOf(MenuMode mode) { return x[static_cast<int>(mode)]; }
    std::int32_t& yOf(MenuMode mode) { return y[static_cast<int>(mode)]; }
    std::int32_t xOf(MenuMode mode) const { return x[static_cast<int>(mode)]; }
    std::int32_t yOf(MenuMode mode) const { return y[static_cast<int>(mode)]; }
};

// The menu's current screen: one global, read by the screens and written by their key handlers.
extern MenuMode menuMode;

} // namespace vestora
