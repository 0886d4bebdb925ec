#pragma once
// The tattoo lists of the five tattoo-wearing models, by body zone.
#include <cstdint>

namespace vestora {

inline constexpr int kTattooKinds = 5; // catalogue rows 0-4
inline constexpr int kTattooZones = 6; // zones with a list
inline constexpr int kCollections = 9;
inline constexpr int kTattooSlots = 16; // record slots; slot n lies in zone tattooSlotZone(n)

const char* tattooCollectionName(int collection);         // "" outside 0..8
const char* tattooName(int kind, int zone, int position); // "" outside the lists
int tattooCount(int kind, int zone);
std::uint32_t tattooNameHash(int kind, int zone, int position);
std::uint32_t tattooCollectionHash(int collection);
int tattooCollectionOf(int kind, int zone, int position);
int tattooSlotZone(int slot);
// Whether the game has this overlay in this collection (asks the game).
bool gameHasTattoo(std::uint32_t collection, std::uint32_t overlay);

} // namespace vestora
