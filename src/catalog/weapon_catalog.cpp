// Constant weapon data: slot labels, component names, the weapons with components of their own, tints and the
// thrown weapons. Hashes the game needs at run time come from GET_HASH_KEY; lookups by hash compare against
// name hashes computed at compile time.
#include "catalog/weapon_catalog.h"

#include "catalog/ped_catalog.h"
#include "common/name_hash.h"
#include "common/range.h"
#include "host/natives.h"

#include <iterator>
#include <string_view>

namespace vestora {
namespace {

// Labels indexed by component slot, the same index used for WeaponEntry::slotRows and
// slotComponents and passed to componentHash. In the entries below, slot 0 holds a weapon's
// standard _01 clip, for example component 17 for the pistol, while slot 1 holds its _02 clip.
constexpr const char* kSlotLabels[] = {"None",  "Extended Clip", "Flashlight", "Suppessor",
                                       "Scope", "Grip",          "Adv Scope"};
// A slot added to kComponentSlots without a label, or a label without a slot, stops the build
// here, so componentSlotLabel's range check matches the table.
static_assert(std::size(kSlotLabels) == kComponentSlots);

// The game hashes names case-blind, so the mixed spelling is kept as it is.
constexpr const char* kComponentNames[] = {
    " ",                                   // 0
    "COMPONENT_AT_PI_FLSH",                // 1
    "COMPONENT_AT_AR_FLSH",                // 2
    "COMPONENT_AT_PI_SUPP",                // 3
    "component_at_pi_supp_02",             // 4
    "COMPONENT_AT_AR_SUPP",                // 5
    "COMPONENT_AT_AR_SUPP_02",             // 6
    "component_at_sr_supp",                // 7
    "component_at_scope_macro",            // 8
    "component_at_scope_macro_02",         // 9
    "COMPONENT_AT_SCOPE_SMALL",            // 10
    "component_at_scope_small_02",         // 11
    "COMPONENT_AT_SCOPE_MEDIUM",           // 12
    "component_at_scope_large",            // 13
    "COMPONENT_AT_SCOPE_LARGE_FIXED_ZOOM", // 14
    "component_at_scope_max",              // 15
    "COMPONENT_AT_AR_AFGRIP",              // 16
    "component_pistol_clip_01",            // 17
    "component_pistol_clip_02",            // 18
    "component_combatpistol_clip_01",      // 19
    "component_combatpistol_clip_02",      // 20
    "component_appistol_clip_01",          // 21
    "component_appistol_clip_02",          // 22
    "component_pistol50_clip_01",          // 23
    "component_pistol50_clip_02",          // 24
    "COMPONENT_SNSPISTOL_CLIP_01",         // 25
    "COMPONENT_SNSPISTOL_CLIP_02",         // 26
    "COMPONENT_HEAVYPISTOL_CLIP_01",       // 27
    "COMPONENT_HEAVYPISTOL_CLIP_02",       // 28
    "COMPONENT_VINTAGEPISTOL_CLIP_01",     // 29
    "COMPONENT_VINTAGEPISTOL_CLIP_02",     // 30
    "COMPONENT_MICROSMG_CLIP_01",          // 31
    "COMPONENT_MICROSMG_CLIP_02",          // 32
    "COMPONENT_SMG_CLIP_01",               // 33
    "COMPONENT_SMG_CLIP_02",               // 34
    "COMPONENT_ASSAULTSMG_CLIP_01",        // 35
    "COMPONENT_ASSAULTSMG_CLIP_02",        // 36
    "COMPONENT_ASSAULTRIFLE_CLIP_01",      // 37
    "COMPONENT_ASSAULTRIFLE_CLIP_02",      // 38
    "COMPONENT_CARBINERIFLE_CLIP_01",      // 39
    "COMPONENT_CARBINERIFLE_CLIP_02",      // 40
    "COMPONENT_ADVANCEDRIFLE_CLIP_01",     // 41
    "COMPONENT_ADVANCEDRIFLE_CLIP_02",     // 42
    "COMPONENT_SPECIALCARBINE_CLIP_01",    // 43
    "COMPONENT_SPECIALCARBINE_CLIP_02",    // 44
    "COMPONENT_BULLPUPRIFLE_CLIP_01",      // 45
    "COMPONENT_BULLPUPRIFLE_CLIP_02",      // 46
    "COMPONENT_MG_CLIP_01",                // 47
    "COMPONENT_MG_CLIP_02",                // 48
    "COMPONENT_COMBATMG_CLIP_01",          // 49
    "COMPONENT_COMBATMG_CLIP_02",          // 50
    "COMPONENT_ASSAULTSHOTGUN_CLIP_01",    // 51
    "COMPONENT_ASSAULTSHOTGUN_CLIP_02",    // 52
    "COMPONENT_HEAVYSHOTGUN_CLIP_01",      // 53
    "COMPONENT_HEAVYSHOTGUN_CLIP_02",      // 54
    "component_sniperrifle_clip_01",       // 55
    "component_heavysniper_clip_01",       // 56
    "COMPONENT_MARKSMANRIFLE_CLIP_01",     // 57
    "COMPONENT_MARKSMANRIFLE_CLIP_02",     // 58
    "COMPONENT_GUSENBERG_CLIP_01",         // 59
    "COMPONENT_GUSENBERG_CLIP_02",         // 60
    "COMPONENT_COMBATPDW_CLIP_01",         // 61
    "COMPONENT_COMBATPDW_CLIP_02",         // 62
    "COMPONENT_KNUCKLE_VARMOD_BASE",       // 63
    "COMPONENT_KNUCKLE_VARMOD_PIMP",       // 64
    "COMPONENT_KNUCKLE_VARMOD_BALLAS",     // 65
    "COMPONENT_KNUCKLE_VARMOD_DOLLAR",     // 66
    "COMPONENT_KNUCKLE_VARMOD_DIAMOND",    // 67
    "COMPONENT_KNUCKLE_VARMOD_HATE",       // 68
    "COMPONENT_KNUCKLE_VARMOD_LOVE",       // 69
    "COMPONENT_KNUCKLE_VARMOD_PLAYER",     // 70
    "COMPONENT_KNUCKLE_VARMOD_KING",       // 71
    "COMPONENT_KNUCKLE_VARMOD_VAGOS",      // 72
};
// Pins the table to kComponentCount (73), the bound componentName and componentHashAt check, so
// every index they accept lies inside this array; entries refer to these names by position, so
// inserting one shifts every later reference.
static_assert(std::size(kComponentNames) == kComponentCount);

// One weapon with component data: its position in kWeaponList, its game name and the entry
// returned for it. The name is checked against the list at compile time and hashed for the lookup
// in weaponEntryFor.
struct NamedEntry {
    int index; // position in the weapon list
    const char* name;
    WeaponEntry entry;
};

// Every weapon not listed here has the all-zero entry: no rows, nothing fitted.
constexpr NamedEntry kEntries[] = {
    {12, "WEAPON_KNUCKLE", {0, 0, 0, {0, 0, 0, 0, 0, 0, 0}, {63, 0, 0, 0, 0, 0, 0}}},
    {13, "WEAPON_PISTOL", {0, 3, 15, {0, 1, 2, 3, 0, 0, 0}, {17, 18, 1, 4, 0, 0, 0}}},
    {14, "WEAPON_COMBATPISTOL", {0, 3, 15, {0, 1, 2, 3, 0, 0, 0}, {19, 20, 1, 3, 0, 0, 0}}},
    {15, "WEAPON_SNSPISTOL", {0, 1, 3, {0, 1, 0, 0, 0, 0, 0}, {25, 26, 0, 0, 0, 0, 0}}},
    {16, "WEAPON_APPISTOL", {0, 3, 15, {0, 1, 2, 3, 0, 0, 0}, {21, 22, 1, 3, 0, 0, 0}}},
    {17, "WEAPON_PISTOL50", {0, 3, 15, {0, 1, 2, 3, 0, 0, 0}, {23, 24, 1, 6, 0, 0, 0}}},
    {18, "WEAPON_HEAVYPISTOL", {0, 3, 15, {0, 1, 2, 3, 0, 0, 0}, {27, 28, 1, 3, 0, 0, 0}}},
    {19, "WEAPON_VINTAGEPISTOL", {0, 2, 11, {0, 1, 3, 0, 0, 0, 0}, {29, 30, 0, 3, 0, 0, 0}}},
    {23, "WEAPON_MICROSMG", {0, 4, 31, {0, 1, 2, 3, 4, 0, 0}, {31, 32, 1, 6, 8, 0, 0}}},
    {24, "WEAPON_SMG", {0, 4, 31, {0, 1, 2, 3, 4, 0, 0}, {33, 34, 2, 3, 9, 0, 0}}},
    {25, "WEAPON_ASSAULTSMG", {0, 4, 31, {0, 1, 2, 3, 4, 0, 0}, {35, 36, 2, 6, 8, 0, 0}}},
    {26, "WEAPON_COMBATPDW", {0, 4, 55, {0, 1, 2, 4, 5, 0, 0}, {61, 62, 2, 0, 10, 16, 0}}},
    {27, "WEAPON_MG", {0, 2, 19, {0, 1, 4, 0, 0, 0, 0}, {47, 48, 0, 0, 11, 0, 0}}},
    {28, "WEAPON_COMBATMG", {0, 3, 51, {0, 1, 4, 5, 0, 0, 0}, {49, 50, 0, 0, 12, 16, 0}}},
    {29, "WEAPON_GUSENBERG", {0, 1, 3, {0, 1, 0, 0, 0, 0, 0}, {59, 60, 0, 0, 0, 0, 0}}},
    {30, "WEAPON_ASSAULTRIFLE", {0, 5, 63, {0, 1, 2, 3, 4, 5, 0}, {37, 38, 2, 6, 8, 16, 0}}},
    {31, "WEAPON_CARBINERIFLE", {0, 5, 63, {0, 1, 2, 3, 4, 5, 0}, {39, 40, 2, 5, 12, 16, 0}}},
    {32, "WEAPON_ADVANCEDRIFLE", {0, 4, 31, {0, 1, 2, 3, 4, 0, 0}, {41, 42, 2, 5, 10, 0, 0}}},
    {33, "WEAPON_SPECIALCARBINE", {0, 5, 63, {0, 1, 2, 3, 4, 5, 0}, {43, 44, 2, 6, 12, 16, 0}}},
    {34, "WEAPON_BULLPUPRIFLE", {0, 5, 63, {0, 1, 2, 3, 4, 5, 0}, {45, 46, 2, 5, 10, 16, 0}}},
    {35, "WEAPON_PUMPSHOTGUN", {0, 2, 12, {2, 3, 0, 0, 0, 0, 0}, {0, 0, 2, 7, 0, 0, 0}}},
    {37, "WEAPON_ASSAULTSHOTGUN", {0, 4, 47, {0, 1, 2, 3, 5, 0, 0}, {51, 52, 2, 5, 0, 16, 0}}},
    {38, "WEAPON_BULLPUPSHOTGUN", {0, 3, 44, {2, 3, 5, 0, 0, 0, 0}, {0, 0, 2, 6, 0, 16, 0}}},
    {39, "WEAPON_HEAVYSHOTGUN", {0, 4, 47, {0, 1, 2, 3, 5, 0, 0}, {53, 54, 2, 6, 0, 16, 0}}},
    {40, "WEAPON_SNIPERRIFLE", {0, 2, 72, {3, 6, 0, 0, 0, 0, 0}, {55, 0, 0, 6, 13, 0, 15}}},
    {41, "WEAPON_HEAVYSNIPER", {0, 1, 64, {6, 0, 0, 0, 0, 0, 0}, {56, 0, 0, 0, 13, 0, 15}}},
    {42, "WEAPON_MARKSMANRIFLE", {0, 5, 63, {0, 1, 2, 3, 4, 5, 0}, {57, 58, 2, 5, 14, 16, 0}}},
    {44, "WEAPON_GRENADELAUNCHER", {0, 3, 52, {2, 4, 5, 0, 0, 0, 0}, {0, 0, 2, 0, 10, 16, 0}}},
};
// Adding or dropping an entry also needs this count changed. In each entry, slotComponents holds
// indexes into kComponentNames; for the pistol, slot 3 holds 4, which componentHash turns into the
// hash of component_at_pi_supp_02.
static_assert(std::size(kEntries) == 28);

// Checks that every entry's index lies in 0..61 and that the list row at that index has the same
// name. The range test runs first and short-circuits, so a bad index returns false before
// kWeaponList is indexed.
constexpr bool entriesMatchWeaponList() {
    for (const NamedEntry& e : kEntries) {
        if (!below(e.index, kWeaponCount) || std::string_view(kWeaponList[e.index].name) != e.name)
            return false;
    }
    return true;
}
static_assert(entriesMatchWeaponList(), "an entry's index and weapon name disagree with the weapon list");

// One precomputed hash per entry in kEntries order, so hash[i] belongs to kEntries[i]; the array
// sits in a struct so a constexpr function can build and return it whole.
struct EntryHashes {
    std::uint32_t hash[std::size(kEntries)];
};
constexpr EntryHashes buildEntryHashes() {
    EntryHashes out{};
    for (std::size_t i = 0; i < std::size(kEntries); ++i) out.hash[i] = nameHash(kEntries[i].name);
    return out;
}
// Built during compilation, so weaponEntryFor compares plain integers and never asks the game to
// hash a name.
constexpr EntryHashes kEntryHashes = buildEntryHashes();

// Thrown weapons travel across a model change as ammunition, not as a weapon object.
constexpr std::uint32_t kThrownHashes[] = {
    nameHash("WEAPON_FLARE"),   nameHash("WEAPON_SNOWBALL"),   nameHash("WEAPON_BALL"),
    nameHash("WEAPON_MOLOTOV"), nameHash("WEAPON_STICKYBOMB"), nameHash("WEAPON_GRENADE"),
    nameHash("WEAPON_BZGAS"),   nameHash("WEAPON_PROXMINE"),   nameHash("WEAPON_SMOKEGRENADE"),
};
static_assert(std::size(kThrownHashes) == 9);

// Name hash of every kWeaponList row, indexed by list position; weaponIndexOf uses it to confirm
// that a looked-up position really belongs to the given hash.
struct WeaponHashes {
    std::uint32_t hash[kWeaponCount];
};
constexpr WeaponHashes buildWeaponHashes() {
    WeaponHashes out{};
    for (int i = 0; i < kWeaponCount; ++i) out.hash[i] = nameHash(kWeaponList[i].name);
    return out;
}
constexpr WeaponHashes kWeaponHashes = buildWeaponHashes();

// Ties the header's unarmed and knuckle constants to positions 0 and 12, the position tintCount
// treats as the knuckle duster; reordering the list or changing either constant fails here.
static_assert(kWeaponHashes.hash[0] == kUnarmedHash && kWeaponHashes.hash[12] == kKnuckleHash);

} // namespace

// Maps a hash to a position through catalogIndex, then accepts it only if it is within 0..61 and
// the compile-time hash stored there equals the argument. Example: if catalogIndex gave 5 for a
// model hash, kWeaponHashes.hash[5] is the hash of WEAPON_CROWBAR, which would not match, so the
// result is -1.
int weaponIndexOf(std::uint32_t hash) {
    // The lookup also answers for model hashes; only a weapon hash counts here.
    const int index = catalogIndex(hash);
    return below(index, kWeaponCount) && kWeaponHashes.hash[index] == hash ? index : -1;
}

std::uint32_t weaponHashAt(int index) {
    return below(index, kWeaponCount) ? GAMEPLAY::GET_HASH_KEY(kWeaponList[index].name) : kUnarmedHash;
}

// Linear search over the 28 precomputed hashes; the first match returns a copy of that entry.
// Because the hash is case-blind, the hash of any spelling of the name matches.
WeaponEntry weaponEntryFor(std::uint32_t hash) {
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        if (kEntryHashes.hash[i] == hash) return kEntries[i].entry;
    }
    return WeaponEntry{};
}

// Works from the list position, so a hash not in kWeaponList returns 0, distinct from the 1 given
// to known weapons. Examples: WEAPON_PISTOL (13) and WEAPON_MINIGUN (47) give 8, WEAPON_RAILGUN
// (48) and WEAPON_KNIFE (1) give 1, WEAPON_KNUCKLE (12) gives 10.
std::uint32_t tintCount(std::uint32_t hash) {
    const int index = weaponIndexOf(hash);
    if (index < 0) return 0;
    if (index == 12) return 10;               // the knuckle duster's variants serve as its tints
    if (index >= 13 && index <= 47) return 8; // firearms up to the minigun
    return 1;                                 // unarmed, melee, balls, and everything from the railgun on
}

// Compares the hash directly against the nine compile-time hashes, with no list lookup.
bool isThrownWeapon(std::uint32_t hash) {
    for (std::uint32_t thrown : kThrownHashes) {
        if (thrown == hash) return true;
    }
    return false;
}

// Like the slot and component getters below, returns a single space, never null, for an index
// outside its table, so the result can always be used as a C string.
const char* weaponLabel(int index) {
    return below(index, kWeaponCount) ? kWeaponList[index].label : " ";
}

const char* componentSlotLabel(int slot) {
    return below(slot, kComponentSlots) ? kSlotLabels[slot] : " ";
}

const char* componentName(int index) {
    return below(index, kComponentCount) ? kComponentNames[index] : " ";
}

// Checks the slot before indexing the fixed-size array, then hands the stored component index to
// componentHashAt, which returns 0 for 0. Example: for the pistol entry, slot 2 holds 1 and yields
// the hash of COMPONENT_AT_PI_FLSH, while slot 5 holds 0 and yields 0.
std::uint32_t componentHash(const WeaponEntry& entry, int slot) {
    if (!below(slot, kComponentSlots)) return 0;
    return componentHashAt(entry.slotComponents[slot]);
}

std::uint32_t componentHashAt(int index) {
    // Index 0 is "no component"; anything past the list is a damaged value and gives nothing.
    if (index <= 0 || index >= kComponentCount) return 0;
    return GAMEPLAY::GET_HASH_KEY(kComponentNames[index]);
}

} // namespace vestora
