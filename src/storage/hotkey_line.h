#pragma once
// The settings line that names the hotkey: text only.
#include "host/pad_combo.h"

#include <cstdint>
#include <string_view>

namespace vestora {

inline constexpr std::int32_t kDefaultHotkey = 119; // F8
inline constexpr int kStartLookSlots = 25;          // the data file's slots

// The hotkey line after "Hotkey: ": a virtual-key code or a key name, then optionally "Pad: " and a
// controller combination. A number is read as it always was, so "Hotkey: 120 Pad: off" still gives an older
// reader 120. A key no keyboard sends, or one the menu reads itself (Enter, Space, Backspace, Escape, the
// arrows, W, A, S, D, Tab, E, Q), means F8, as an unknown name does.
void readHotkeyValue(std::string_view value, std::int32_t& hotkey, PadCombo& pad);
// "Camera: off" after the key turns off the close-up of the face in the face editors; without it, or with
// any other word, the camera comes. "Pad:" and "Camera:" may come in either order.
bool readCameraSetting(std::string_view value);
// "Keep look: on" after the key: the look worn at a death or an arrest is put back on afterwards. Off unless
// the word is "on".
bool readKeepLookSetting(std::string_view value);
// "Start look: N" after the key (N from 1 to 25): slot N's look is worn once a game, when the player is first
// free. 0 without it, or with anything but such a number.
int readStartLookSetting(std::string_view value);

// Everything the hotkey line sets, as a line without any of it gives it.
struct HotkeyLineSettings {
    std::int32_t hotkey = kDefaultHotkey;
    PadCombo pad = kDefaultPadCombo;
    bool camera = true;
    bool keepLook = false;
    int startLook = 0; // a slot 1..25, 0 none
    friend bool operator==(const HotkeyLineSettings&, const HotkeyLineSettings&) = default;
};
void readHotkeyLine(std::string_view value, HotkeyLineSettings& settings);

} // namespace vestora
