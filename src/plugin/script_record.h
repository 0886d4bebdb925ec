#pragma once
// What the script keeps for the life of the game, as one record: the settings it started with, the state of
// model changes, and whether a menu holds the player's control. The host's reload frees the plug-in's memory
// and stops the script where it waits, while the game goes on; so the record is also kept in the game's
// process (never in a file, which would outlive the game and hand its stale handles to the next one).
#include "host/pad_combo.h"
#include "look/appearance.h"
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
    // The menu took the player's control and has not given it back yet: it is open, or a cut-scene closed it
    // and the game holds control until the scene ends.
    bool menuOpen = false;
    // A weapon given only for trying in the weapon editor, which whatever ends the editor takes back (a new
    // script after a reload too); 0: none.
    std::uint32_t triedWeapon = 0;

    // The close-up of the face in the face editors: "Camera: off" turns it off; the camera while one exists,
    // which whatever ends the menu, or a new script after a reload, hands back (releaseFaceCamera).
    bool cameraEnabled = true;
    FaceCamera camera;

    // "Keep look: on" and "Start look: N" (0 none) of the hotkey line.
    bool keepLook = false;
    std::int32_t startLook = 0;
    // The player has been free once in this game: the start look's moment has passed (a reload is no new
    // game).
    bool sessionStarted = false;
    // A look kept at a death or an arrest, waiting for the protagonist to be free again.
    bool lookKept = false;
    Appearance keptLook;
    friend bool operator==(const ScriptRecord&, const ScriptRecord&) = default;
};

// The name the record is kept under in the game's process.
inline constexpr const char* kRecordName = "VESTORA_SCRIPT_RECORD";

// Puts the record into the game's process, in place of what was kept there.
void keepRecord(const ScriptRecord& record);
// The record a script of this game kept before a reload; false, and record unchanged, when there is none or
// what is there cannot be read whole.
bool recallRecord(ScriptRecord& record);
// The record as text, and back: what keepRecord writes and recallRecord reads.
void formatRecord(const ScriptRecord& record, char* out, std::size_t size);
bool parseRecord(const char* text, ScriptRecord& record);

} // namespace vestora
