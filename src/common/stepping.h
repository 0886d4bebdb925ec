#pragma once
// One step of an editor value, in 64-bit arithmetic: a value read from a damaged save may hold any 32-bit
// number, and stepping it must neither overflow nor leave it outside its range.
#include <cstdint>
#include <limits>

namespace vestora::stepping {

// Up or down over first..last, wrapping from one end to the other. A value outside the range goes to the end
// the editor's wrap would reach from there, or else to its nearer end. An empty range gives first.
template <class T> T wrapped(bool up, T value, std::int64_t first, std::int64_t last) {
    const std::int64_t v = value;
    if (last < first) return static_cast<T>(first);
    if (up) return static_cast<T>(v < first || v >= last ? first : v + 1);
    return static_cast<T>(v > last || v <= first ? last : v - 1);
}

// Up or down over low..high, stopping at both ends. A value outside the range goes to its nearer end.
template <class T> T clamped(bool up, T value, std::int64_t low, std::int64_t high) {
    const std::int64_t v = value;
    if (up) return static_cast<T>(v < low ? low : v >= high ? high : v + 1);
    return static_cast<T>(v > high ? high : v <= low ? low : v - 1);
}

// A sum or difference computed in 64 bits, brought back to 32 bits at the nearer limit, for showing.
constexpr std::int32_t saturated(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < lowest ? lowest : value > highest ? highest : value);
}

} // namespace vestora::stepping
