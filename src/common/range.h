#pragma once
// Index checks over small tables.

namespace vestora {

// 0 <= value < limit.
constexpr bool below(int value, int limit) {
    return value >= 0 && value < limit;
}

} // namespace vestora
