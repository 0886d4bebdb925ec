// Placeholder menu until the full controller lands: shows the title and closes on Back or the hotkey.
#include "menu/menu_controller.h"

#include "host/keyboard.h"
#include "host/natives.h"
#include "menu/draw.h"

namespace vestora {

MenuMode menuMode = MenuMode::MainBar;

MenuAction pollMenuAction() {
    if (CONTROLS::IS_CONTROL_JUST_RELEASED(2, 177)) return MenuAction::Back;
    return MenuAction::None;
}

void runMenu(std::int32_t&, std::uint32_t&, bool&, Appearance&, WeaponObjectList&, ThrownAmmoList&,
             std::int32_t hotkey) {
    PLAYER::SET_PLAYER_CONTROL(PLAYER::PLAYER_ID(), false, 256);
    for (;;) {
        drawMenuLine("Vestora v2.1", 250, 3, 0, 0, 3, false, 0xFFFFFFFF, 0.6f, 1, 0x000000FF);
        MenuAction action = pollMenuAction();
        if (takeKeyRelease(hotkey)) action = MenuAction::Back;
        host::scriptWait(0);
        if (action == MenuAction::Back) break;
    }
    PLAYER::SET_PLAYER_CONTROL(PLAYER::PLAYER_ID(), true, 0);
}

} // namespace vestora
