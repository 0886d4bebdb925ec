/*
 * Declares the "Base Face" and "Face Shape" editor screens: key handlers that change the
 * Appearance and re-apply it to the player ped, draw functions that read the same Appearance, and
 * the label tables both draw functions index by row.
 */
#pragma once
// "Base Face" and "Face Shape" of the freemode characters.
#include "look/appearance.h"
#include "menu/menu_state.h"

namespace vestora {

extern const char* const baseFaceLabels[4];
extern const char* const faceFeatureLabels[kFaceFeatures];

void handleBaseFaceKey(MenuAction action, Appearance& appearance, MenuCursor& cursor);
// Handles only Up and Down, and only for the Base Face row under the Editor cursor.
void stepBaseFaceValue(MenuAction action, Appearance& appearance, MenuCursor& cursor);
void handleFaceShapeKey(MenuAction action, Appearance& appearance, MenuCursor& cursor);
void drawBaseFaceScreen(MenuMode mode, int column, int row, float originX, float originY,
                        const Appearance& appearance);
void drawFaceShapeScreen(MenuMode mode, int column, int row, float originX, float originY,
                         const Appearance& appearance);
void applyFaceMixes(const Appearance& appearance, Ped ped);

} // namespace vestora
