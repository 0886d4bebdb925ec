#pragma once
// Moves the editor grids share: the cursor's Editor y is the row, its x the column, column 0 the labels.
// Select walks the value cells row by row into the next category; Back walks them back into the previous one.
#include "common/stepping.h"
#include "menu/menu_state.h"

namespace vestora::grid {

// Select: the next row, or the next category's first row; the value column either way.
inline void selectNext(MenuCursor& cursor, int rows) {
    std::int32_t& row = cursor.yOf(MenuMode::Editor);
    if (row < rows - 1) {
        ++row;
    } else {
        cursor.yOf(MenuMode::Categories) += 1;
        row = 0;
    }
    cursor.xOf(MenuMode::Editor) = 1;
}

// Back: from the labels to the category list; in a value column one row up, or from the first row to the
// previous category on lastRowOfPrevious.
inline void backOrPrevious(MenuCursor& cursor, int lastRowOfPrevious) {
    std::int32_t& row = cursor.yOf(MenuMode::Editor);
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    if (column == 0) {
        menuMode = MenuMode::Categories;
        return;
    }
    if (row > 0) {
        --row;
    } else {
        cursor.yOf(MenuMode::Categories) -= 1;
        row = lastRowOfPrevious;
    }
    column = 1;
}

// Left: one column left, or from the labels to the category list.
inline void leftOrLeave(MenuCursor& cursor) {
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    if (column != 0)
        --column;
    else
        menuMode = MenuMode::Categories;
}

// Right: one column right, wrapping to the labels after the last of columns.
inline void nextColumn(MenuCursor& cursor, int columns) {
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    column = stepping::wrapped(true, column, 0, columns - 1);
}

// Up / Down in the label column: the row moves, wrapping at both ends.
inline void moveRow(MenuAction action, MenuCursor& cursor, int rows) {
    std::int32_t& row = cursor.yOf(MenuMode::Editor);
    row = stepping::wrapped(action == MenuAction::Down, row, 0, rows - 1);
}

} // namespace vestora::grid
