#pragma once
// "Face Detail" of the freemode characters: hair, eye colour and the thirteen head overlays.
#include "look/appearance.h"
#include "menu/menu_state.h"

namespace vestora {

extern const char* const faceDetailLabels[15];

void handleFaceDetailKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int modelRow);
void stepFaceDetailValue(MenuAction action, Appearance& appearance, int column, int item);
int faceDetailRowItem(int row, int modelRow);
int faceDetailColumns(int item);
// Writes the cell's name / value text into out (NUL-terminated, cut to size).
void faceDetailCellName(int item, int column, char* out, int size);
void faceDetailCellText(const Appearance& appearance, int item, int column, char* out, int size);
void drawFaceDetailScreen(MenuMode mode, int column, int row, float originX, float originY, int modelRow,
                          const Appearance& appearance);

} // namespace vestora
