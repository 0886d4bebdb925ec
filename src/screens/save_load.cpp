#include "screens/save_load.h"

#include "catalog/ped_catalog.h"
#include "common/stepping.h"
#include "common/text.h"
#include "host/natives.h"
#include "host/notification.h"
#include "host/script_host.h"
#include "look/player_state.h"
#include "look/skin_switch.h"
#include "menu/draw.h"
#include "storage/look_format.h"
#include "storage/save_slots.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace vestora {

namespace {

constexpr int kGridSize = 5;
// A keyboard that never comes up must not hold the menu for ever.
constexpr int kKeyboardAttempts = 10;
constexpr std::size_t kMaxResultBytes = 256;

int wrapped(int value) {
    return value < 0 ? kGridSize - 1 : value >= kGridSize ? 0 : value;
}

bool readLook(const LookSource& source, Appearance& appearance) {
    return source.fileName != nullptr ? loadLookFile(source.fileName, appearance)
                                      : loadSlot(source.slot, appearance);
}

// Select on a cell of a page of look files. Saving asks for the name ("Look Name"), the file's own for a
// filled cell, and ends on the main bar as a slot's save does; loading an empty cell does nothing.
SaveLoadResult selectLookCell(int cell, Appearance& appearance, MenuCursor& cursor, WeaponEntry& weaponState,
                              SwitchState& switching, LookPages& pages, const AddonPedList& addons) {
    const int index = (pages.page - 1) * kGridCells + cell;
    const char* name = index >= 0 && index < pages.files.count ? pages.files[index] : nullptr;
    const std::int32_t operation = cursor.xOf(MenuMode::MainBar);
    if (operation == kSaveItem) {
        menuMode = MenuMode::MainBar;
        char typed[kMaxResultBytes + 1];
        // A listed name longer than a typed one may be is offered whole, so that keeping it keeps the file.
        const int maxLetters =
            name != nullptr ? std::max(kLookNameLetters, letterCount(name)) : kLookNameLetters;
        if (!askOnScreenKeyboard("Look Name", name != nullptr ? name : "", maxLetters, typed, sizeof typed)) {
            showNotification("Save failed.");
            return SaveLoadResult::Nothing;
        }
        const LookSave save = saveLookInCell(typed, name, pages.files, appearance, addons);
        switch (save.outcome) {
        case LookSave::Outcome::Saved:
            if (save.numbered) {
                char message[kLookNameSize + 16] = "Saved as ";
                appendText(message, sizeof message, save.name.c_str());
                appendText(message, sizeof message, ".");
                showNotification(message);
            }
            return SaveLoadResult::Saved;
        case LookSave::Outcome::Full:
            showNotification("2000 look files: move some out of VestoraLooks to save more.");
            return SaveLoadResult::Nothing;
        case LookSave::Outcome::NoName:
        case LookSave::Outcome::Failed: break;
        }
        showNotification("Save failed.");
        return SaveLoadResult::Nothing;
    }
    if (operation == kLoadItem && name != nullptr) {
        loadLook(LookSource{0, name}, appearance, weaponState, switching);
        return SaveLoadResult::LoadAttempted;
    }
    return SaveLoadResult::Nothing;
}

} // namespace

namespace {

// Dead or arrested (the switch back must run), or a cut-scene began: the prompt is given up unread and
// nothing is used. The game's keyboard would stay on screen, taking keys, until closed: it is closed here.
bool promptGivenUp() {
    if (!playerDeadOrArrested() && !CUTSCENE::IS_CUTSCENE_PLAYING()) return false;
    HUD::FORCE_CLOSE_TEXT_INPUT_BOX();
    return true;
}

} // namespace

namespace {

// The kept record says while the keyboard is up: a script the host's reload stops meanwhile never comes back
// to close it, the next one does.
class KeyboardMark {
  public:
    KeyboardMark() { keepNow(KeepNote::KeyboardShown); }
    KeyboardMark(const KeyboardMark&) = delete;
    KeyboardMark& operator=(const KeyboardMark&) = delete;
    ~KeyboardMark() {
        // Left by an exception, the keyboard may still be up: the mark stays for a script to close it.
        if (std::uncaught_exceptions() > 0) return;
        try {
            keepNow(KeepNote::KeyboardGone);
        } catch (...) {
            // Nothing may leave a destructor.
        }
    }
};

} // namespace

bool askOnScreenKeyboard(const char* title, const char* initial, int maxLength, char* out, std::size_t size) {
    if (size == 0) return false;
    out[0] = '\0';
    const KeyboardMark mark;
    for (int attempt = 0; attempt < kKeyboardAttempts; ++attempt) {
        // The title goes to the game as today, but the game shows a title only for a text label of its own:
        // the menu draws it over the keyboard.
        GAMEPLAY::DISPLAY_ONSCREEN_KEYBOARD(1, title, "", initial, "", "", "", maxLength);
        while (GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD() == 0) {
            drawKeyboardTitle(title);
            host::scriptWait(0);
            if (promptGivenUp()) return false;
        }
        const int status = GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD();
        if (status == 1) {
            // The text is only valid until the next native call: copy it first.
            const char* result = GAMEPLAY::GET_ONSCREEN_KEYBOARD_RESULT();
            if (result == nullptr) return false;
            const void* end = std::memchr(result, '\0', size - 1);
            const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - result)
                                           : wholeLetterLength(result, size - 1);
            std::memcpy(out, result, length);
            out[length] = '\0';
            return true;
        }
        if (status == 2 || status == 3) return false;
        host::scriptWait(0);
        if (promptGivenUp()) return false;
    }
    return false;
}

std::string askSaveName() {
    char name[kMaxResultBytes + 1];
    if (!askOnScreenKeyboard("Save Name", "Enter a name.", 64, name, sizeof name)) return {};
    return name;
}

bool wearLook(const Appearance& look, Appearance& appearance, WeaponEntry& weaponState,
              SwitchState& switching, bool sayLoadFailed) {
    std::uint32_t& returnModel = switching.returnModel;
    CarriedWeaponList& snapshotA = switching.snapshotA;
    CarriedWeaponList& snapshotB = switching.snapshotB;
    // Worn from a copy: a look that cannot be worn leaves the record, and so the main bar, as it was.
    Appearance loaded = look;
    // Asked as a pick asks: the game does not survive a player set to a car's hash, and a model no longer
    // installed would leave the record naming a model the ped is not.
    const bool inImage = STREAMING::IS_MODEL_IN_CDIMAGE(loaded.model);
    const bool ped = STREAMING::IS_MODEL_A_PED(loaded.model);
    if (!inImage || !ped) {
        showNotification("Model not found.");
        if (sayLoadFailed) showNotification("Load failed");
        return false;
    }
    const Ped oldPed = PLAYER::PLAYER_PED_ID();
    const int row = catalogIndex(loaded.model);
    if (const char* refusal = changeRefusal(oldPed, isAnimalRow(row))) {
        showNotification(refusal);
        return false;
    }
    const std::uint32_t current = ENTITY::GET_ENTITY_MODEL(oldPed);
    const std::uint32_t returnBefore = returnModel;
    if (isProtagonistRow(catalogIndex(current))) returnModel = current;
    const WeaponEntry weaponBefore = weaponState;
    weaponState = weaponEntryFor(loaded.weapon);

    // The held weapon is asked only so that a load that gives up can hand it back as it was.
    beginChange(switching, loaded.model, false);
    CarriedWeapons carried = takeWeapons(oldPed, snapshotA, snapshotB, switching.snapshotAmmo, true);
    const CarriedCondition condition = readCondition(oldPed);
    carryInFlight(switching, carried, condition);
    int unworn = 0;
    const ModelChange change = changeModel(loaded, weaponState, row, true, true, switching, &unworn);
    if (change != ModelChange::Done) {
        giveCarriedWeapons(oldPed, carried, std::nullopt, &snapshotA, &snapshotB, &switching.snapshotAmmo);
        endChange(switching);
        returnModel = returnBefore;
        weaponState = weaponBefore;
        // A scene says nothing.
        if (sayLoadFailed && change == ModelChange::NotLoaded) showNotification("Load failed");
        return false;
    }
    appearance = loaded;
    carried.held.reset(); // the saved weapon is held
    const Ped newPed = PLAYER::PLAYER_PED_ID();
    emptyLeftPed(oldPed, current, carried);
    giveCarriedWeapons(newPed, carried, appearance.weapon, &snapshotA, &snapshotB, &switching.snapshotAmmo);
    endChange(switching);
    applyCondition(newPed, condition);
    rememberPed(appearance, newPed);
    // The record holds what the ped wears, so a save writes no value the game could not use.
    if (unworn > 0) showNotification("Some clothing of this look is not in your game.");
    return true;
}

void loadLook(const LookSource& source, Appearance& appearance, WeaponEntry& weaponState,
              SwitchState& switching) {
    Appearance loaded = appearance;
    if (!readLook(source, loaded)) {
        showNotification("Load failed");
        return;
    }
    wearLook(loaded, appearance, weaponState, switching, true);
}

void loadLook(int slot, Appearance& appearance, WeaponEntry& weaponState, SwitchState& switching) {
    loadLook(LookSource{slot, nullptr}, appearance, weaponState, switching);
}

int lookPageCount(int fileCount) {
    // A full list offers no empty cell: a file saved into it would not be listed.
    if (fileCount >= kMaxLookFiles) return 1 + (kMaxLookFiles + kGridCells - 1) / kGridCells;
    return 1 + fileCount / kGridCells + 1;
}

void openLookPages(LookPages& pages) {
    listLookFiles(pages.files);
    const int last = lookPageCount(pages.files.count) - 1;
    if (pages.page > last) pages.page = last;
}

void drawLookPage(const LookPages& pages, int selected, float left, float top) {
    char header[64] = "Looks: ";
    appendText(header, sizeof header,
               counterLabel("Page ", pages.page + 1, lookPageCount(pages.files.count)).text);
    drawFittedHeader(header);
    // A name longer than a cell is cut at a whole letter and ends in "..."; the highlighted one shows whole
    // above the grid, so that names differing late can be told apart.
    const int cellLetters = menuItemLetters();
    char shown[kGridCells][kMaxTextComponent + 1];
    const char* cells[kGridCells];
    const char* whole = nullptr;
    const int first = (pages.page - 1) * kGridCells;
    for (int i = 0; i < kGridCells; ++i) {
        const int index = first + i;
        if (index < 0 || index >= pages.files.count) {
            cells[i] = " ";
            continue;
        }
        const char* name = pages.files[index];
        fitText(name, cellLetters, shown[i], sizeof shown[i]);
        cells[i] = shown[i];
        if (i == selected && std::strcmp(shown[i], name) != 0) whole = name;
    }
    drawNameGrid(selected, left, top, cells);
    if (whole != nullptr) drawWholeName(whole, left, top);
}

SaveLoadResult handleSaveLoadKey(MenuAction action, Appearance& appearance, MenuCursor& cursor,
                                 WeaponEntry& weaponState, SwitchState& switching, LookPages& pages,
                                 const AddonPedList& addons) {
    std::int32_t& x = cursor.xOf(MenuMode::SaveLoad);
    std::int32_t& y = cursor.yOf(MenuMode::SaveLoad);
    switch (action) {
    case MenuAction::Select: {
        const int slot = wrapped(x) * kGridSize + wrapped(y);
        if (pages.page > 0)
            return selectLookCell(slot, appearance, cursor, weaponState, switching, pages, addons);
        const std::int32_t operation = cursor.xOf(MenuMode::MainBar);
        if (operation == kSaveItem) {
            menuMode = MenuMode::MainBar;
            const std::string name = askSaveName();
            if (!name.empty() && saveSlot(slot, name, appearance)) return SaveLoadResult::Saved;
            showNotification("Save failed.");
            return SaveLoadResult::Nothing;
        }
        if (operation == kLoadItem) {
            loadLook(slot, appearance, weaponState, switching);
            return SaveLoadResult::LoadAttempted;
        }
        return SaveLoadResult::Nothing;
    }
    case MenuAction::Back: menuMode = MenuMode::MainBar; return SaveLoadResult::Nothing;
    case MenuAction::Left:
    case MenuAction::Right:
        x = stepping::wrapped(action == MenuAction::Right, x, 0, kGridSize - 1);
        return SaveLoadResult::Nothing;
    case MenuAction::Up:
    case MenuAction::Down:
        y = stepping::wrapped(action == MenuAction::Down, y, 0, kGridSize - 1);
        return SaveLoadResult::Nothing;
    case MenuAction::NextPage:
    case MenuAction::PreviousPage:
        // The cell keeps its place in the grid.
        pages.page = stepping::wrapped(action == MenuAction::NextPage, pages.page, 0,
                                       lookPageCount(pages.files.count) - 1);
        return SaveLoadResult::Nothing;
    case MenuAction::None:
    case MenuAction::Find: return SaveLoadResult::Nothing;
    }
    return SaveLoadResult::Nothing;
}

} // namespace vestora
