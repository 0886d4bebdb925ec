#pragma once
// One native call: init with the hash, one 64-bit slot per argument, call. Integers, hashes, handles and
// booleans go in the low half zero-extended (a negative int is not sign-extended); floats as their bit
// pattern in the low half; strings and out-parameters as pointers.
#include "host/script_host.h"

#include <bit>
#include <cstdint>
#include <type_traits>

namespace host {

// A position or direction the game returns: three floats, each in the low half of its own 8-byte slot.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

template <class T> constexpr std::uint64_t packArgument(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? 1u : 0u;
    } else if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::uint32_t>(value);
    } else if constexpr (std::is_pointer_v<T>) {
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(value));
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<std::uint32_t>(value);
    } else {
        static_assert(sizeof(T) == 0, "natives take 32-bit integers, floats, booleans and pointers");
    }
}

template <class R> R unpackResult(const std::uint64_t* slot) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if (slot == nullptr) {
        return R{}; // a host that gives no result slot reads as zero rather than crashing the game
    } else if constexpr (std::is_same_v<R, Vector3>) {
        // The high halves are padding the game leaves as they were.
        return Vector3{std::bit_cast<float>(static_cast<std::uint32_t>(slot[0])),
                       std::bit_cast<float>(static_cast<std::uint32_t>(slot[1])),
                       std::bit_cast<float>(static_cast<std::uint32_t>(slot[2]))};
    } else if constexpr (std::is_same_v<R, bool>) {
        return static_cast<std::uint32_t>(*slot) != 0;
    } else if constexpr (std::is_same_v<R, float>) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(*slot));
    } else if constexpr (std::is_pointer_v<R>) {
        return reinterpret_cast<R>(static_cast<std::uintptr_t>(*slot));
    } else {
        static_assert(std::is_integral_v<R> && sizeof(R) <= 4);
        return static_cast<R>(static_cast<std::uint32_t>(*slot));
    }
}

template <class R = void, class... Args> R invokeNative(std::uint64_t hash, Args... args) {
    nativeInit(hash);
    (nativePush64(packArgument(args)), ...);
    std::uint64_t* result = nativeCall();
    if constexpr (std::is_void_v<R>) {
        (void)result;
    } else {
        return unpackResult<R>(result);
    }
}

} // namespace host
