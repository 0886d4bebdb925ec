#include "catalog/ped_catalog.h"

#include <string_view>

namespace vestora {

namespace {

// The spacer rows are exactly the empty ones; every other row names a model and has a display name that fits
// the picker line.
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

const PedRow& rowAt(int row) {
    return static_cast<unsigned>(row) < static_cast<unsigned>(kPedRows) ? kPedCatalog[row] : kNoRow;
}

} // namespace

const char* pedModelName(int row) {
    return rowAt(row).modelName;
}

const char* pedDisplayName(int row) {
    return rowAt(row).displayName;
}

} // namespace vestora
