#pragma once
// The settings line that names the hotkey: text only.
#include "host/pad_combo.h"

#include <cstdint>
#include <string_view>

namespace vestora {

inline constexpr std::int32_t kDefaultHotkey = 119; // F8

// The hotkey line after "Hotkey: ": a virtual-key code or a key name, then optionally "Pad: " and a
// controller combination. A number is read as it always was, so "Hotkey: 120 Pad: off" still gives an older
// reader 120. A key no keyboard sends, or one the menu reads itself (Enter, Space, Backspace, Escape, the
// arrows, W, A, S, D, Tab, E, Q), means F8, as an unknown name does.
void readHotkeyValue(std::string_view value, std::int32_t& hotkey, PadCombo& pad);
// "Camera: off" after the key turns off the close-up of the face in the face editors; without it, or with
// any other word, the camera comes. "Pad:" and "Camera:" may come in either order.
bool readCameraSetting(std::string_view value);

} // namespace vestora
