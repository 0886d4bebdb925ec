// "Face Detail": hair style and colours, eye colour and the head overlays, one grid row per head item.
#include "screens/face_detail_editor.h"

#include "common/stepping.h"
#include "menu/editor_grid.h"

#include "catalog/ped_catalog.h"
#include "menu/draw.h"
#include "screens/category_screens.h"

#include <cstring>

namespace vestora {

// Labels 0 to 2 name the hair, eyebrow (overlay 0) and eye rows; overlay item i from 1 to 12 takes
// label i + 2, as itemLabel maps it.
const char* const faceDetailLabels[15] = {
    "Hair",           "Eyebrow",    "Eyecolor",   "Beard",     "Chest Hair",
    "Mole/Freckle",   "Ageing",     "Complexion", "Blemishes", "Body Blem.",
    "Add Body Blem.", "Sun Damage", "Makeup",     "Blush",     "Lipstick",
};

namespace {

// Items below 0 are the rows that are not overlays; items from 0 up index appearance.overlays.
constexpr int kHairItem = -2;
constexpr int kEyeItem = -1;
constexpr int kHairSlot = 2; // the hair's clothing slot, kept in step with the hair fields
constexpr int kFemaleRows = 13;
constexpr int kMaleRows = 14;

// Only the male freemode model gets 14 rows; every other model counts 13.
int rowCount(int modelRow) {
    return pedKind(modelRow) == PedKind::FreemodeMale ? kMaleRows : kFemaleRows;
}

// Overlay entries with a colour of their own: eyebrow, beard, chest hair, blush, lipstick.
bool hasColour(int item) {
    return item == 0 || item == 1 || item == 2 || item == 11 || item == 12;
}

const char* itemLabel(int item) {
    if (item == kHairItem) return faceDetailLabels[0];
    if (item == kEyeItem) return faceDetailLabels[2];
    if (item == 0) return faceDetailLabels[1];
    if (item >= 1 && item <= 12) return faceDetailLabels[item + 2];
    return " ";
}

// Wrapping steps over 0 .. count - 1. A count the game reports as zero leaves the value at 0.
void stepWrapped(MenuAction action, std::uint32_t& value, std::uint32_t count) {
    value = stepping::wrapped(action == MenuAction::Up, value, 0, std::int64_t{count} - 1);
}

// Cycles none (-1), 0 .. count - 1, none.
void stepIndex(MenuAction action, std::int32_t& index, int count) {
    // Example: with count 3, Up from 2 gives -1, and Down from -1 gives 2.
    index = stepping::wrapped(action == MenuAction::Up, index, -1, std::int64_t{count} - 1);
}

// Opacity is kept in steps from 0 to kMaxOpacity; faceDetailCellText shows it times five as a
// percent.
void stepOpacity(MenuAction action, std::uint32_t& opacity) {
    opacity = stepping::wrapped(action == MenuAction::Up, opacity, 0, kMaxOpacity);
}

// A negative count from the game is taken as zero.
int gameCount(int count) {
    return count < 0 ? 0 : count;
}

} // namespace

// Rows 0 to 2 are hair, eyebrow and eye, and the rest are overlays. Female rows 3 to 12 are items
// 3 to 12 (Mole/Freckle to Lipstick), skipping Beard and Chest Hair. Male rows 3 to 12 are items 1
// to 10 (Beard to Makeup), and row 13 is item 12 (Lipstick), skipping Blush.
int faceDetailRowItem(int row, int modelRow) {
    if (!isFreemodeRow(modelRow)) return -1;
    if (row < 0 || row >= rowCount(modelRow)) return -1;
    if (row == 0) return kHairItem;
    if (row == 1) return 0;
    if (row == 2) return kEyeItem;
    if (pedKind(modelRow) == PedKind::FreemodeMale) return row == 13 ? 12 : row - 2;
    return row;
}

// Counts include the label column. The eye row has label and colour. Hair has label, drawable,
// colour and highlights. Coloured overlays have label, index, colour and opacity; the other
// overlays have label, index and opacity.
int faceDetailColumns(int item) {
    if (item == kEyeItem) return 2;
    if (item == kHairItem || hasColour(item)) return 4;
    return 3;
}

void stepFaceDetailValue(MenuAction action, Appearance& appearance, int column, int item) {
    if (action != MenuAction::Up && action != MenuAction::Down) return;
    const Ped ped = PLAYER::PLAYER_PED_ID();
    if (item == kHairItem) {
        if (column == 1) {
            const int d = gameCount(PED::GET_NUMBER_OF_PED_DRAWABLE_VARIATIONS(ped, kHairSlot));
            std::int32_t& hair = appearance.hairDrawable;
            hair = stepping::wrapped(action == MenuAction::Up, hair, 0, std::int64_t{d} - 1);
            // The hair's drawable is mirrored into clothing slot 2, and its colour into that
            // slot's texture, so the clothing editors see the same hair.
            appearance.drawables[kHairSlot] = hair;
        } else if (column == 2) {
            stepWrapped(action, appearance.hairColor,
                        static_cast<std::uint32_t>(gameCount(PED::_GET_NUM_HAIR_COLORS())));
            appearance.textures[kHairSlot] = static_cast<std::int32_t>(appearance.hairColor);
        } else if (column == 3) {
            stepWrapped(action, appearance.highlightColor,
                        static_cast<std::uint32_t>(gameCount(PED::_GET_NUM_HAIR_COLORS())));
        }
    } else if (item == kEyeItem) {
        // The eye row has one value column, so any column from 1 steps its colour.
        if (column >= 1) stepWrapped(action, appearance.eyeColor, kEyeColours);
    } else if (item >= 0 && item < kOverlays) {
        OverlayEntry& entry = appearance.overlays[static_cast<std::size_t>(item)];
        // The opacity column moves up by one when a colour column sits before it.
        const int opacityColumn = hasColour(item) ? 3 : 2;
        if (column == 1) {
            stepIndex(action, entry.index, gameCount(PED::_GET_NUM_HEAD_OVERLAY_VALUES(overlayGameId(item))));
        } else if (column == 2 && hasColour(item)) {
            stepWrapped(action, entry.color, overlayColourCount(item));
        } else if (column == opacityColumn) {
            stepOpacity(action, entry.opacity);
        }
    } else {
        return;
    }
    // Items outside the known ranges have already returned, so only a hair, eye or overlay item is
    // applied.
    applyHeadItem(appearance, PLAYER::PLAYER_PED_ID(), item);
}

void handleFaceDetailKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int modelRow) {
    std::int32_t& row = cursor.yOf(MenuMode::Editor);
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    const int rows = rowCount(modelRow);
    switch (action) {
    case MenuAction::Select: grid::selectNext(cursor, rows); break; // on to "Clothing"
    case MenuAction::Back:                                          // "Face Shape", its last row
        grid::backOrPrevious(cursor, landingRowBefore(cursor.yOf(MenuMode::Categories), modelRow));
        break;
    case MenuAction::Left: grid::leftOrLeave(cursor); break;
    case MenuAction::Right:
        grid::nextColumn(cursor, faceDetailColumns(faceDetailRowItem(row, modelRow)));
        break;
    case MenuAction::Up:
    case MenuAction::Down:
        // Up and Down move rows only from the label column; in any other column they step the
        // value under the cursor.
        if (column != 0)
            stepFaceDetailValue(action, appearance, column, faceDetailRowItem(row, modelRow));
        else
            grid::moveRow(action, cursor, rows);
        break;
    case MenuAction::None:
    case MenuAction::Find:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

// Header text per column, following faceDetailColumns: a coloured overlay reads Index, Color,
// Opacity, and a plain one reads Index, Opacity.
void faceDetailCellName(int item, int column, char* out, int size) {
    if (out == nullptr || size <= 0) return;
    out[0] = '\0';
    const char* name = " ";
    switch (column) {
    case 0: name = itemLabel(item); break;
    case 1: name = item == kEyeItem ? "Color" : "Index"; break;
    case 2: name = item == kHairItem || hasColour(item) ? "Color" : "Opacity"; break;
    case 3: name = item == kHairItem ? "Highlights" : "Opacity"; break;
    default: break;
    }
    appendText(out, size, name);
}

// Blank for the label column or a column past the item's count. An overlay index of -1 ("none")
// also shows blank.
void faceDetailCellText(const Appearance& appearance, int item, int column, char* out, int size) {
    if (out == nullptr || size <= 0) return;
    out[0] = '\0';
    if (column <= 0 || column >= faceDetailColumns(item)) return;
    if (item == kHairItem) {
        if (column == 1)
            appendText(out, size, formatInt(appearance.hairDrawable).text);
        else
            appendText(out, size,
                       formatUint(column == 2 ? appearance.hairColor : appearance.highlightColor).text);
        return;
    }
    if (item == kEyeItem) {
        appendText(out, size, formatUint(appearance.eyeColor).text);
        return;
    }
    if (item < 0 || item >= kOverlays) return;
    const OverlayEntry& entry = appearance.overlays[static_cast<std::size_t>(item)];
    if (column == 1) {
        appendText(out, size, entry.index < 0 ? " " : formatInt(entry.index).text);
    } else if (column == 2 && hasColour(item)) {
        appendText(out, size, formatUint(entry.color).text);
    } else {
        // Example: 7 opacity steps read "35%".
        appendText(out, size, formatUint(entry.opacity * 5).text);
        appendText(out, size, "%");
    }
}

void drawFaceDetailScreen(MenuMode mode, int column, int row, float originX, float originY, int modelRow,
                          const Appearance& appearance) {
    // Only model rows 3 and 4 draw; any other model row draws nothing.
    if (modelRow != 3 && modelRow != 4) return;
    const bool editing = mode == MenuMode::Editor;
    const int rows = rowCount(modelRow);
    for (int r = 0; r < rows; ++r) {
        const int item = faceDetailRowItem(r, modelRow);
        const int columns = faceDetailColumns(item);
        for (int c = 0; c < columns; ++c) {
            // The name, a blank and the value, each written once into the cell (no text is long enough to
            // be cut in it): every frame draws some fifty cells.
            char cell[96];
            // The name gets size minus 2 bytes, so at least two bytes stay free: one for the blank
            // and one for the value's end mark.
            faceDetailCellName(item, c, cell, sizeof cell - 2);
            std::size_t used = std::strlen(cell);
            cell[used++] = ' ';
            faceDetailCellText(appearance, item, c, cell + used, static_cast<int>(sizeof cell - used));
            drawEditorCell(cell, r, c, originX, originY, editing && row == r && column == c);
        }
    }
}

} // namespace vestora
