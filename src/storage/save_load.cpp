/*
 * Handles keys on the 5 by 5 save/load grid, asks the on-screen keyboard for a save name and puts
 * a saved look on the player. The grid cursor picks the slot and the main bar's column picks the
 * operation. A load reads the slot, then changes the model, carrying the weapon loadout across the
 * change.
 */
#include "storage/save_load.h"

#include "host/natives.h"
#include "host/script_host.h"
#include "menu/draw.h"
#include "peds/ped_catalog.h"
#include "peds/skin_switch.h"
#include "storage/entry_format.h"

#include <cstring>

namespace vestora {

namespace {

constexpr int kGridSize = 5;
// A keyboard that never comes up must not hold the menu for ever.
constexpr int kKeyboardAttempts = 10;
constexpr std::size_t kMaxResultBytes = 256;

// Out-of-range values go to the other end: -1 gives 4 and 5 gives 0.
int wrapped(int value) {
    return value < 0 ? kGridSize - 1 : value >= kGridSize ? 0 : value;
}

} // namespace

std::string askSaveName() {
    for (int attempt = 0; attempt < kKeyboardAttempts; ++attempt) {
        GAMEPLAY::DISPLAY_ONSCREEN_KEYBOARD(1, "Save Name", "", "Enter a name.", "", "", "", 64);
        while (GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD() == 0) host::scriptWait(0);
        // 1 is a confirmed name; 2 and 3 end the prompt with none; any other status opens the
        // keyboard again, up to ten times.
        const int status = GAMEPLAY::UPDATE_ONSCREEN_KEYBOARD();
        if (status == 1) {
            // The text is only valid until the next native call: copy it first.
            const char* result = GAMEPLAY::GET_ONSCREEN_KEYBOARD_RESULT();
            if (result == nullptr) return {};
            // The copy stops at the first NUL within 256 bytes, so a longer text is cut to 256.
            const void* end = std::memchr(result, '\0', kMaxResultBytes);
            return std::string(result, end ? static_cast<const char*>(end) - result : kMaxResultBytes);
        }
        if (status == 2 || status == 3) return {};
        host::scriptWait(0);
    }
    return {};
}

void loadLook(int slot, Appearance& appearance, WeaponEntry& weaponState, std::uint32_t& returnModel,
              bool& restorePending, WeaponObjectList& snapshotA, ThrownAmmoList& snapshotB) {
    if (!loadSlot(slot, appearance)) {
        showNotification("Load failed");
        return;
    }
    const Ped ped = PLAYER::PLAYER_PED_ID();
    const std::uint32_t current = ENTITY::GET_ENTITY_MODEL(ped);
    // Only catalogue rows 0 to 2 become the model to return to; the unsigned cast makes a row of
    // -1 fail the test.
    if (static_cast<unsigned>(catalogIndex(current)) <= 2) returnModel = current;
    const int row = catalogIndex(appearance.model);
    weaponState = weaponEntryFor(appearance.weapon);

    // The loadout is taken before changeModel, since the player's ped is read again afterwards; a
    // non-human ped has none, so the kept snapshots are used.
    WeaponObjectList tempA;
    ThrownAmmoList tempB;
    if (PED::IS_PED_HUMAN(ped)) {
        captureLoadout(ped, tempA, tempB, nullptr);
    } else {
        tempA = snapshotA;
        tempB = snapshotB;
    }
    changeModel(appearance, weaponState, row, true, true, restorePending);

    const Ped newPed = PLAYER::PLAYER_PED_ID();
    // A ped that is still not human keeps the loadout in the snapshots for a later model.
    if (PED::IS_PED_HUMAN(newPed)) {
        restoreLoadout(newPed, tempA, tempB, appearance.weapon);
    } else {
        snapshotA = tempA;
        snapshotB = tempB;
    }
    rememberPed(appearance, newPed);
}

int handleSaveLoadKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, WeaponEntry& weaponState,
                      std::uint32_t& returnModel, bool& restorePending, WeaponObjectList& snapshotA,
                      ThrownAmmoList& snapshotB) {
    std::int32_t& x = cursor.xOf(MenuMode::SaveLoad);
    std::int32_t& y = cursor.yOf(MenuMode::SaveLoad);
    switch (action) {
    case MenuAction::Select: {
        // Slots count down the columns: x=2, y=3 gives 2*5+3 = 13.
        const int slot = wrapped(x) * kGridSize + wrapped(y);
        const std::int32_t operation = cursor.xOf(MenuMode::MainBar);
        if (operation == 2) {
            menuMode = MenuMode::MainBar;
            const std::string name = askSaveName();
            // An empty name (cancelled or failed prompt) also shows "Save failed." and returns 0.
            if (!name.empty() && saveSlot(slot, name, appearance)) return 1;
            showNotification("Save failed.");
            return 0;
        }
        if (operation == 3) {
            loadLook(slot, appearance, weaponState, returnModel, restorePending, snapshotA, snapshotB);
            // Returns 2 even when the slot could not be read; loadLook shows that failure itself.
            return 2;
        }
        return 0;
    }
    case MenuAction::Back: menuMode = MenuMode::MainBar; return 0;
    case MenuAction::Left: x = x <= 0 ? kGridSize - 1 : x - 1; return 0;
    case MenuAction::Right: x = x + 1 >= kGridSize ? 0 : x + 1; return 0;
    case MenuAction::Up: y = y <= 0 ? kGridSize - 1 : y - 1; return 0;
    case MenuAction::Down: y = y + 1 >= kGridSize ? 0 : y + 1; return 0;
    case MenuAction::None: return 0;
    }
    return 0;
}

} // namespace vestora
