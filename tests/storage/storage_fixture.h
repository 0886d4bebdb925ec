#pragma once
// A simulated game to take the plug-in's native calls, running in its own data folder.
#include "storage/entry_samples.h"
#include "world/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vestora::test {

class StorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<sim::Game>();
        game->world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    }
    void TearDown() override { game.reset(); }
    const std::vector<std::string>& notifications() const { return game->world.notifications; }
    bool fileExists(const char* name) const { return std::filesystem::exists(game->dataDirectory() / name); }
    std::string readFile(const char* name) const {
        std::string out;
        std::FILE* f = std::fopen((game->dataDirectory() / name).string().c_str(), "rb");
        if (!f) return out;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
        std::fclose(f);
        return out;
    }
    // Every file of the data folder, so a test can see that no temporary file was left behind.
    std::vector<std::string> folderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(game->dataDirectory()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::unique_ptr<sim::Game> game;
};

} // namespace vestora::test
