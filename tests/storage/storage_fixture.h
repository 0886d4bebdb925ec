#pragma once
// A simulated game to take the plug-in's native calls, running in its own data folder.
#include "world/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vestora::test {

inline std::string repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

// Lines joined with CR LF; finalBreak adds one after the last.
inline std::string crlfFile(const std::vector<std::string>& lines, bool finalBreak) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    if (finalBreak) out += "\r\n";
    return out;
}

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
