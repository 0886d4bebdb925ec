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
    // A prompt has the game's on-screen keyboard up: a script after a reload closes it.
    bool keyboardOpen = false;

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

// The longest text kept, its end mark included: what Windows keeps in one environment variable.
inline constexpr std::size_t kRecordTextSize = 32767;

// Puts the record into the game's process, in place of what was kept there. No allocation: the text is made
// in one buffer of kRecordTextSize.
void keepRecord(const ScriptRecord& record);

enum class Recall {
    None,       // no script of this game kept a record
    Read,       // the record is read, as far as it could be
    Unreadable, // a record is there, but nothing of it can be read: a script was stopped all the same
};
// The record a script of this game kept before a reload. Unless Read, the record given is left alone.
Recall recallRecord(ScriptRecord& record);

// The record as text, and back: what keepRecord writes and recallRecord reads. The text is a version and
// named fields, each with its values: a reader skips fields it does not know, leaves those missing at their
// defaults and drops a value it cannot use, so Vestoras older and newer than this one read each other's
// records. formatRecord is false, and writes the record without its weapons, when the whole does not fit in
// size bytes with the end mark; with size 0 it writes nothing.
bool formatRecord(const ScriptRecord& record, char* out, std::size_t size);
// False, and the record left alone, when the text is not such a record at all.
bool parseRecord(const char* text, ScriptRecord& record);

} // namespace vestora
