#pragma once
// A simulated game to take the plug-in's native calls, running in its own data folder.
#include "storage/data_folder.h"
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
    // The data in the game folder; appData: whether the system names a %APPDATA% to move it to.
    void SetUp() override { startGame(false); }
    void startGame(bool appData) {
        game.reset();
        useGameFolderForTest();
        sim::GameOptions options;
        options.appData = appData;
        game = std::make_unique<sim::Game>(std::move(options));
        game->world.onError = [](const std::string& message) { ADD_FAILURE() << "simulator: " << message; };
    }
    void TearDown() override {
        game.reset();
        useGameFolderForTest();
    }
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
