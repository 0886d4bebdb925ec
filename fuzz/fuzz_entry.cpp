// Entry lines: reading never fails badly, whatever reads back writes and reads again to the same record, and
// one editor cell over what was read is drawn and stepped without an overflow.
#include "fuzz_host.h"
#include "menu/menu_controller.h"
#include "peds/ped_catalog.h"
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
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    vestora::Appearance appearance;
    const vestora::Appearance before = appearance;
    if (!vestora::readEntry(line, appearance)) {
        if (!(before == appearance)) __builtin_trap(); // a failed read changes nothing
        return 0;
    }
    const std::string again = vestora::writeEntry("name", appearance);
    vestora::Appearance reread;
    if (!vestora::readEntry(again, reread)) __builtin_trap();
    if (vestora::writeEntry("name", reread) != again) __builtin_trap();
    stepOneCell(appearance, size);
    return 0;
}
