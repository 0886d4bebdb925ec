/*
 * Answers name and kind queries for catalogue rows by index, and checks at compile time that
 * spacer rows stay blank and every other row is named.
 */
#include "peds/ped_catalog.h"

#include <string_view>

namespace vestora {

namespace {

constexpr bool inRange(int row, unsigned first, unsigned last) {
    const unsigned r = static_cast<unsigned>(row);
    return r >= first && r <= last;
}

// The spacer rows are exactly these; every other row names a model and has a display name that fits the
// picker line.
constexpr bool isSpacerRow(int row) {
    return inRange(row, 5, 19) || inRange(row, 681, 699) || inRange(row, 726, 739);
}

// A spacer row with a name, a model row without one, or a display name over 60 characters fails
// the static_assert below.
constexpr bool rowsWellFormed() {
    for (int row = 0; row < kPedRows; ++row) {
        const std::string_view model = kPedCatalog[row].modelName;
        const std::string_view display = kPedCatalog[row].displayName;
        if (isSpacerRow(row)) {
            if (!model.empty() || !display.empty()) return false;
        } else if (model.empty() || display.empty() || display.size() > 60) {
            return false;
        }
    }
    return true;
}
static_assert(rowsWellFormed());

const PedRow kNoRow = {"", ""};

// A negative row becomes a large unsigned value, so one comparison rejects both ends and yields
// the empty row.
const PedRow& rowAt(int row) {
    return static_cast<unsigned>(row) < static_cast<unsigned>(kPedRows) ? kPedCatalog[row] : kNoRow;
}

} // namespace

// Goes by index alone: spacer and out-of-range rows count as Human.
PedKind pedKind(int row) {
    if (inRange(row, 0, 2)) return PedKind::Protagonist;
    if (row == 3) return PedKind::FreemodeFemale;
    if (row == 4) return PedKind::FreemodeMale;
    if (inRange(row, 700, 725)) return PedKind::Animal;
    return PedKind::Human;
}

const char* pedModelName(int row) {
    return rowAt(row).modelName;
}

const char* pedDisplayName(int row) {
    return rowAt(row).displayName;
}

} // namespace vestora
