// One editor cell over whatever an entry line reads into: drawn and stepped without an overflow, in the
// simulated game. Seeded from the entry lines' corpus.
#include "catalog/ped_catalog.h"
#include "fuzz_host.h"
#include "plugin/menu_controller.h"
#include "storage/entry_format.h"

namespace {

// The cell is chosen by the input's length, so the corpus reaches every editor over time.
void stepOneCell(vestora::Appearance appearance, std::size_t size) {
    const int row = vestora::catalogIndex(appearance.model);
    vestora::MenuCursor cursor;
    cursor.yOf(vestora::MenuMode::Categories) = static_cast<int>(size % 6);
    cursor.yOf(vestora::MenuMode::Editor) = static_cast<int>(size / 6 % 21);
    cursor.xOf(vestora::MenuMode::Editor) = 1 + static_cast<int>(size / 126 % 3);
    const vestora::MenuCursor at = cursor;
    vestora::WeaponEntry weaponState{};
    vestora::menuMode = vestora::MenuMode::Editor;
    const auto action = size / 378 % 2 == 0 ? vestora::MenuAction::Up : vestora::MenuAction::Down;
    vestora::drawEditorScreen(vestora::MenuMode::Editor, at, 0, 0, row, appearance, weaponState);
    vestora::handleEditorKey(action, appearance, cursor, row, weaponState);
    vestora::drawEditorScreen(vestora::MenuMode::Editor, at, 0, 0, row, appearance, weaponState);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::game();
    vestora::Appearance appearance;
    if (!vestora::readEntry(std::string_view(reinterpret_cast<const char*>(data), size), appearance))
        return 0;
    stepOneCell(appearance, size);
    return 0;
}
