#pragma once
// The game's 32-bit name hash (Jenkins one-at-a-time over the lower-cased name). Computed at compile
// time for the constant lookup tables; at run time the plug-in asks the game (GET_HASH_KEY) instead.
#include <cstdint>
#include <string_view>

namespace vestora {

constexpr std::uint32_t nameHash(std::string_view name) {
    std::uint32_t h = 0;
    for (char ch : name) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        h += c;
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    return h;
}

static_assert(nameHash("WEAPON_UNARMED") == 0xA2719263u);
static_assert(nameHash("player_one") == 2602752943u);

} // namespace vestora
