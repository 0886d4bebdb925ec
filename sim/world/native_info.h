#pragma once
// The natives the simulated game answers: hash, the argument count its script interface takes, the name.
#include <cstddef>
#include <cstdint>

namespace sim::detail {

struct NativeInfo {
    std::uint64_t hash;
    int args;
    const char* name;
};

// Cameras, bones and headings (world_cameras.cpp).
extern const NativeInfo kCameraNatives[];
extern const std::size_t kCameraNativeCount;
// Vehicles, seats and postures (world_vehicles.cpp).
extern const NativeInfo kVehicleNatives[];
extern const std::size_t kVehicleNativeCount;

} // namespace sim::detail
