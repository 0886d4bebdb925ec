// "Weapon": one weapon of the list, given for trying ("Drop") or kept ("Equip"), its components and tint.
#include "screens/weapon_editor.h"

#include "common/stepping.h"
#include "look/weapon_apply.h"
#include "menu/draw.h"
#include "screens/category_screens.h"

namespace vestora {
namespace {

constexpr int kFixedLines = 3; // Name, Action, Tint
constexpr std::uint32_t kScopePartner = 4;

int skipOf(const WeaponEntry& state) {
    return state.slotRows[0] == 0 ? 1 : 0;
}

int rowCountOf(const WeaponEntry& state) {
    // A row needs a slot in slotRows; an entry that claims more rows than that shows only those it has.
    const int available = kComponentSlots - skipOf(state);
    return state.rowCount < available ? state.rowCount : available;
}

// Component slot of component row k, or -1 outside the rows.
int rowSlot(const WeaponEntry& state, int k) {
    if (k < 0 || k >= rowCountOf(state)) return -1;
    return state.slotRows[static_cast<std::size_t>(k + skipOf(state))];
}

void leaveWeapon(const Appearance& appearance, const WeaponEntry& state) {
    if (state.dropOnLeave == 1 && appearance.weapon != kUnarmedHash)
        WEAPON::REMOVE_WEAPON_FROM_PED(PLAYER::PLAYER_PED_ID(), appearance.weapon);
}

} // namespace

void toggleComponent(Appearance& appearance, const WeaponEntry& state, int k, bool on) {
    const int s = rowSlot(state, k);
    if (s < 0 || s >= kComponentSlots) return;
    // The sniper rifles trade their fixed scope (slot 4) for the advanced one; where the first row is the
    // standard clip, the next row's component replaces it.
    const std::uint32_t partner =
        (state.defaultMask == 72 && k == 1) || (state.defaultMask == 64 && k == 0) ? kScopePartner : 0;
    const bool paired = (state.slotRows[0] == 0 && k == 1) || state.defaultMask >= 64;
    const std::uint32_t own = 1u << s;
    const std::uint32_t other = 1u << partner;
    if (on) {
        appearance.weaponComponents |= own;
        if (paired) appearance.weaponComponents &= 255u - other;
    } else {
        appearance.weaponComponents &= 255u - own;
        if (paired) appearance.weaponComponents |= other;
    }
}

void stepTint(MenuAction action, Appearance& appearance, WeaponEntry& state) {
    const std::uint32_t count = tintCount(appearance.weapon);
    if (action != MenuAction::Up && action != MenuAction::Down) return;
    // A weapon outside the list has no tints (count 0): Up puts it back to 0, Down gives the unsigned -1 that
    // the game reads as no tint.
    std::uint32_t& tint = appearance.weaponTint;
    if (count == 0)
        tint = action == MenuAction::Up ? 0u : 0xFFFFFFFFu;
    else
        tint = stepping::wrapped(action == MenuAction::Up, tint, 0, std::int64_t{count} - 1);
    applyWeaponTint(appearance, PLAYER::PLAYER_PED_ID(), state);
}

void stepWeapon(MenuAction action, Appearance& appearance, WeaponEntry& state) {
    if (action != MenuAction::Up && action != MenuAction::Down) return;
    int index = weaponIndexOf(appearance.weapon);
    // The weapon being left goes if it was only given for trying; never the unarmed one.
    if (state.dropOnLeave == 1 && index > 0)
        WEAPON::REMOVE_WEAPON_FROM_PED(PLAYER::PLAYER_PED_ID(), appearance.weapon);
    // A weapon outside the list steps onto unarmed either way.
    index = index < 0 ? (action == MenuAction::Up ? 0 : -1)
                      : stepping::wrapped(action == MenuAction::Up, index, 0, kWeaponCount - 1);
    appearance.weapon = weaponHashAt(index);
    state = weaponEntryFor(appearance.weapon);
    const Ped ped = PLAYER::PLAYER_PED_ID();
    appearance.weaponTint = static_cast<std::uint32_t>(currentTint(ped, appearance.weapon, state));
    appearance.weaponComponents = state.defaultMask;
    if (WEAPON::HAS_PED_GOT_WEAPON(ped, appearance.weapon, false))
        appearance.weaponComponents = presentComponents(ped, appearance.weapon, state);
    applyWeapon(appearance, PLAYER::PLAYER_PED_ID(), state);
}

void editWeaponValue(MenuAction action, Appearance& appearance, MenuCursor& cursor, WeaponEntry& state) {
    const int line = cursor.yOf(MenuMode::Editor);
    if (line == 0) {
        stepWeapon(action, appearance, state);
    } else if (line == 1) {
        state.dropOnLeave = static_cast<std::uint8_t>(state.dropOnLeave == 1 ? 0 : 1);
    } else if (line == 2) {
        stepTint(action, appearance, state);
    } else {
        const int k = line - kFixedLines;
        const int s = rowSlot(state, k);
        if (s < 0 || s >= kComponentSlots) return;
        const bool on = (appearance.weaponComponents & (1u << s)) == 0;
        toggleComponent(appearance, state, k, on);
        applyComponentSlot(appearance, PLAYER::PLAYER_PED_ID(), state, s);
    }
}

void handleWeaponKey(MenuAction action, Appearance& appearance, MenuCursor& cursor, int row,
                     WeaponEntry& state) {
    std::int32_t& line = cursor.yOf(MenuMode::Editor);
    std::int32_t& column = cursor.xOf(MenuMode::Editor);
    const int lastLine = rowCountOf(state) + kFixedLines - 1;
    switch (action) {
    case MenuAction::Select:
        if (line < lastLine) {
            ++line;
            column = 1;
        } else {
            menuMode = MenuMode::Categories;
            leaveWeapon(appearance, state);
        }
        break;
    case MenuAction::Back:
        if (column == 0) {
            menuMode = MenuMode::Categories;
            leaveWeapon(appearance, state);
        } else if (line > 0) {
            --line;
            column = 1;
        } else {
            std::int32_t& category = cursor.yOf(MenuMode::Categories);
            line = landingRowBefore(category, row);
            category -= 1;
            column = 1;
        }
        break;
    case MenuAction::Left:
        if (column == 0)
            menuMode = MenuMode::Categories; // leaves the weapon on the ped
        else
            column = 0;
        break;
    case MenuAction::Right: column = column == 0 ? 1 : 0; break;
    case MenuAction::Up:
        if (column != 0)
            editWeaponValue(action, appearance, cursor, state);
        else
            line = stepping::wrapped(false, line, 0, lastLine);
        break;
    case MenuAction::Down:
        if (column != 0)
            editWeaponValue(action, appearance, cursor, state);
        else
            line = stepping::wrapped(true, line, 0, lastLine);
        break;
    case MenuAction::None:
    case MenuAction::Find:
    case MenuAction::NextPage:
    case MenuAction::PreviousPage: break;
    }
}

void drawWeaponScreen(MenuMode mode, int column, int line, float left, float top,
                      const Appearance& appearance, const WeaponEntry& state) {
    const bool editing = mode == MenuMode::Editor;
    const int lines = rowCountOf(state) + kFixedLines;
    for (int r = 0; r < lines; ++r) {
        const char* label = " ";
        const char* value = " ";
        LabelText tint;
        if (r == 0) {
            label = "Name";
            value = weaponLabel(weaponIndexOf(appearance.weapon));
        } else if (r == 1) {
            label = "Action";
            value = state.dropOnLeave == 1 ? "Drop" : "Equip";
        } else if (r == 2) {
            label = appearance.weapon == kKnuckleHash ? "Type" : "Tint";
            // The tint is the game's signed index (-1 none): the largest one counted up stays the largest.
            const std::int64_t index = static_cast<std::int32_t>(appearance.weaponTint);
            tint = counterLabel("", stepping::saturated(index + 1),
                                static_cast<std::int32_t>(tintCount(appearance.weapon)));
            value = tint.text;
        } else {
            const int s = rowSlot(state, r - kFixedLines);
            label = componentSlotLabel(s);
            if (s > 0) value = (appearance.weaponComponents & (1u << s)) != 0 ? "On" : "Off";
        }
        drawEditorCell(label, r, 0, left, top, editing && line == r && column == 0);
        drawEditorCell(value, r, 1, left, top, editing && line == r && column == 1);
    }
}

} // namespace vestora
