#pragma once
// What the script keeps for the life of the game, as one record: the settings it started with, the state of
// model changes, and whether a menu holds the player's control.
#include "host/pad_combo.h"
#include "look/skin_switch.h"
#include "menu/face_camera.h"
#include "storage/hotkey_line.h"

#include <cstdint>

namespace vestora {

struct ScriptRecord {
    std::int32_t hotkey = kDefaultHotkey;
    PadCombo pad = kDefaultPadCombo;
    std::int32_t settingsStatus =
        0; // 0 current; 1 "v2.0" and 2 older settings, converted at the first opening
    SwitchState switching;
    bool menuOpen = false; // the menu has taken the player's control

    // The close-up of the face in the face editors: "Camera: off" turns it off; the camera while one exists,
    // which whatever ends the menu, or a new script after a reload, hands back (releaseFaceCamera).
    bool cameraEnabled = true;
    FaceCamera camera;
};

} // namespace vestora
