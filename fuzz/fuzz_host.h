#pragma once
// A quiet simulated game for the fuzz targets: natives work, nothing is recorded, each run in its own folder.
#include "host/file_system.h"
#include "world/game.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace fuzz {

inline sim::Game& game() {
    static sim::Game* g = [] {
        auto* created = new sim::Game(sim::GameOptions{});
        created->world.recordCalls = false;
        vestora::fs::setDurableForTest(false);
        created->world.onError = [](const std::string& message) {
            std::fprintf(stderr, "simulator: %s\n", message.c_str());
            std::abort();
        };
        return created;
    }();
    g->world.notifications.clear();
    return *g;
}

inline void writeDataFile(const std::uint8_t* data, std::size_t size) {
    std::ofstream out("Vestora.ini", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzz
