/*
 * Checks at compile time that each ped weapon row hashes its own name, keeps its component and
 * camo slices inside the shared flat arrays, and that the editor's weapons are all present. At run
 * time it finds rows by hash and reads those slices by index.
 */
#include "catalog/ped_weapons.h"

#include "catalog/weapon_list.h"
#include "common/name_hash.h"
#include "common/range.h"

#include <string_view>

namespace vestora {
namespace {

// pedWeaponFor matches on stored hashes, so a stale hash would hide the weapon from its own name's
// hash.
constexpr bool hashesAreNameHashes() {
    for (const PedWeapon& w : kPedWeapons)
        if (w.hash != nameHash(w.name)) return false;
    return true;
}
static_assert(hashesAreNameHashes(), "a weapon's hash is not its name's hash");

constexpr bool componentRangesFit() {
    for (const PedWeapon& w : kPedWeapons)
        if (w.firstComponent + w.componentCount > kPedWeaponComponentCount) return false;
    return true;
}
static_assert(componentRangesFit(), "a weapon's components run past the component list");
static_assert(kMaxPedWeaponComponents <= 32, "a component mask is 32 bits wide");

constexpr bool camoRangesFit() {
    for (const PedWeapon& w : kPedWeapons)
        if (w.firstCamo + w.camoCount > kPedWeaponCamoCount) return false;
    return true;
}
static_assert(camoRangesFit(), "a weapon's camos run past the camo list");

constexpr bool listed(std::string_view name) {
    for (const PedWeapon& w : kPedWeapons)
        if (name == w.name) return true;
    return false;
}

// A loadout carries at least what it carried when it knew only the editor's weapons.
constexpr bool holdsTheEditorsWeapons() {
    // Starts at 1, so entry 0 of kWeaponList need not be listed; WEAPON_UNARMED must stay out of
    // the ped list.
    for (int i = 1; i < kWeaponCount; ++i)
        if (!listed(kWeaponList[i].name)) return false;
    return !listed("WEAPON_UNARMED");
}
static_assert(holdsTheEditorsWeapons(), "every editor weapon but the bare hand is a ped weapon");

} // namespace

const PedWeapon* pedWeaponFor(std::uint32_t hash) {
    // Linear scan; the first matching row wins.
    for (const PedWeapon& w : kPedWeapons)
        if (w.hash == hash) return &w;
    return nullptr;
}

std::uint32_t pedWeaponComponent(const PedWeapon& weapon, int i) {
    // The slice starts at firstComponent; an index that below rejects gives 0 instead of reading a
    // neighbouring weapon's component.
    return below(i, weapon.componentCount) ? kPedWeaponComponents[weapon.firstComponent + i] : 0;
}

PedWeaponCamo pedWeaponCamo(const PedWeapon& weapon, int i) {
    return below(i, weapon.camoCount) ? kPedWeaponCamos[weapon.firstCamo + i] : PedWeaponCamo{0, false};
}

} // namespace vestora
