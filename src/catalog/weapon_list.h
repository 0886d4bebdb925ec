/*
 * Defines the fixed, ordered table of the 62 weapons the editor offers, each row pairing a game
 * weapon name with a display label. A weapon's position in kWeaponList is its index everywhere in
 * the weapon catalogue: weapon entries name their position and are checked against this table at
 * compile time, weaponIndexOf maps a hash back to a position, and tintCount picks tint counts by
 * position range. Moving, inserting or removing a row shifts every later index, which moves
 * tintCount's 13..47 boundaries and fails the compile-time checks on the entries and on positions
 * 0 and 12.
 */
#pragma once
// The weapons the editor offers, with their labels. The order is fixed: it is the editor's Up/Down order,
// the capture order of a loadout and the numbering that old saves are converted onto.

#include <iterator>

namespace vestora {

// One row of kWeaponList; both members point to string literals with static storage, so the table
// needs no ownership handling.
struct WeaponName {
    const char* name;  // game weapon name; its name hash is what the game knows
    const char* label; // text shown in the editor
};

// The bound used by every range check on a weapon index, and the size of the hash table built from
// this list, so a valid index is always 0..61.
inline constexpr int kWeaponCount = 62;

// Sized by its rows so that a missing or extra row fails the count check below.
inline constexpr WeaponName kWeaponList[] = {
    {"WEAPON_UNARMED", "Unarmed"},                // 0
    {"WEAPON_KNIFE", "Knife"},                    // 1
    {"WEAPON_NIGHTSTICK", "Nightstick"},          // 2
    {"WEAPON_HAMMER", "Hammer"},                  // 3
    {"WEAPON_BAT", "Bat"},                        // 4
    {"WEAPON_CROWBAR", "Crowbar"},                // 5
    {"WEAPON_GOLFCLUB", "Golf Club"},             // 6
    {"WEAPON_BOTTLE", "Bottle"},                  // 7
    {"WEAPON_DAGGER", "Antique Dagger"},          // 8
    {"WEAPON_HATCHET", "Hatchet"},                // 9
    {"WEAPON_BALL", "Ball"},                      // 10
    {"WEAPON_SNOWBALL", "Snowball"},              // 11
    {"WEAPON_KNUCKLE", "Knuckle Duster"},         // 12
    {"WEAPON_PISTOL", "Pistol"},                  // 13
    {"WEAPON_COMBATPISTOL", "Combat Pistol"},     // 14
    {"WEAPON_SNSPISTOL", "SNS Pistol"},           // 15
    {"WEAPON_APPISTOL", "AP Pistol"},             // 16
    {"WEAPON_PISTOL50", ".50 Pistol"},            // 17
    {"WEAPON_HEAVYPISTOL", "Heavy Pistol"},       // 18
    {"WEAPON_VINTAGEPISTOL", "Vintage Pistol"},   // 19
    {"WEAPON_MARKSMANPISTOL", "Marksman Pistol"}, // 20
    {"WEAPON_STUNGUN", "Stun Gun"},               // 21
    {"WEAPON_FLAREGUN", "Flare Gun"},             // 22
    {"WEAPON_MICROSMG", "Micro SMG"},             // 23
    {"WEAPON_SMG", "SMG"},                        // 24
    {"WEAPON_ASSAULTSMG", "Assault SMG"},         // 25
    {"WEAPON_COMBATPDW", "Combat PDW"},           // 26
    {"WEAPON_MG", "MG"},                          // 27
    {"WEAPON_COMBATMG", "Combat MG"},             // 28
    {"WEAPON_GUSENBERG", "Gusenberg"},            // 29
    {"WEAPON_ASSAULTRIFLE", "Assault Rifle"},     // 30
    {"WEAPON_CARBINERIFLE", "Carbine"},           // 31
    {"WEAPON_ADVANCEDRIFLE", "Advanced Rifle"},   // 32
    {"WEAPON_SPECIALCARBINE", "Special Carbine"}, // 33
    {"WEAPON_BULLPUPRIFLE", "Bullpup Rifle"},     // 34
    {"WEAPON_PUMPSHOTGUN", "Pump Shotgun"},       // 35
    {"WEAPON_SAWNOFFSHOTGUN", "Sawed Off"},       // 36
    {"WEAPON_ASSAULTSHOTGUN", "Assault Shotgun"}, // 37
    {"WEAPON_BULLPUPSHOTGUN", "Bullpup Shotgun"}, // 38
    {"WEAPON_HEAVYSHOTGUN", "Heavy Shotgun"},     // 39
    {"WEAPON_SNIPERRIFLE", "Sniper Rifle"},       // 40
    {"WEAPON_HEAVYSNIPER", "Heavy Sniper"},       // 41
    {"WEAPON_MARKSMANRIFLE", "Markman's Rifle"},  // 42
    {"WEAPON_MUSKET", "Musket"},                  // 43
    {"WEAPON_GRENADELAUNCHER", "Grenade Launch"}, // 44
    {"WEAPON_RPG", "RPG"},                        // 45
    {"WEAPON_FIREWORK", "Firework Launch"},       // 46
    {"WEAPON_MINIGUN", "Minigun"},                // 47
    {"WEAPON_RAILGUN", "Railgun"},                // 48
    {"WEAPON_HOMINGLAUNCHER", "Homing Launch"},   // 49
    {"WEAPON_GRENADE", "Grenade"},                // 50
    {"WEAPON_STICKYBOMB", "Stickybomb"},          // 51
    {"WEAPON_PROXMINE", "Proximity Mine"},        // 52
    {"WEAPON_SMOKEGRENADE", "Smoke Grenade"},     // 53
    {"WEAPON_BZGAS", "BZ Gas"},                   // 54
    {"WEAPON_FLARE", "Flare"},                    // 55
    {"WEAPON_MOLOTOV", "Molotov"},                // 56
    {"WEAPON_FIREEXTINGUISHER", "Extinguisher"},  // 57
    {"WEAPON_PETROLCAN", "Terry Can"},            // 58
    {"WEAPON_DIGISCANNER", "Scanner"},            // 59
    {"WEAPON_BRIEFCASE", "Briefcase"},            // 60
    {"WEAPON_BRIEFCASE_02", "Alt Briefcase"},     // 61
};

static_assert(std::size(kWeaponList) == kWeaponCount);
// Pins the count itself, so changing the constant together with the rows still stops the build and
// the 0..61 ranges quoted in weapon_catalog.h stay accurate.
static_assert(kWeaponCount == 62);

} // namespace vestora
