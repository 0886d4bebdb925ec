// Placeholder until the editors land (delete this file when the editor sources exist).
#include "appearance/clothing_editor.h"
#include "appearance/face_detail_editor.h"
#include "appearance/face_editor.h"
#include "tattoos/tattoo_editor.h"
#include "weapons/weapon_editor.h"

namespace vestora {

// Every handler here returns at once and leaves the Appearance and the cursor untouched, so a key
// press on these screens changes nothing.
void handleBaseFaceKey(MenuAction, Appearance&, MenuCursor&) {}
void handleFaceShapeKey(MenuAction, Appearance&, MenuCursor&) {}
// The draw functions here ignore every argument and draw nothing.
void drawBaseFaceScreen(MenuMode, int, int, float, float, const Appearance&) {}
void drawFaceShapeScreen(MenuMode, int, int, float, float, const Appearance&) {}
void handleFaceDetailKey(MenuAction, Appearance&, MenuCursor&, int) {}
void drawFaceDetailScreen(MenuMode, int, int, float, float, int, const Appearance&) {}
// handleSlotPanelKey takes its int before the cursor, unlike the other handlers, so callers must
// pass arguments in that order.
void handleSlotPanelKey(MenuAction, Appearance&, int, MenuCursor&) {}
void handleClothingKey(MenuAction, Appearance&, MenuCursor&, int) {}
void drawSlotPanel(MenuMode, const MenuCursor&, float, float, int, bool, const Appearance&) {}
void drawClothingList(MenuMode, const MenuCursor&, float, float, bool, bool, const Appearance&) {}
void handleTattooKey(MenuAction, Appearance&, MenuCursor&, int) {}
void drawTattooScreen(MenuMode, int, int, float, float, int, const Appearance&) {}
// The WeaponEntry is taken by non-const reference but is left unchanged.
void handleWeaponKey(MenuAction, Appearance&, MenuCursor&, int, WeaponEntry&) {}
void drawWeaponScreen(MenuMode, int, int, float, float, const Appearance&, const WeaponEntry&) {}

} // namespace vestora
