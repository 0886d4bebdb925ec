#pragma once
// A notification above the minimap: the one way the plug-in reports anything to the player.

namespace vestora {

// Shows text (cut to 79 bytes) as a game notification.
void showNotification(const char* text);

} // namespace vestora
