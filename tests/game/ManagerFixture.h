#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/CollisionLayers.h"
#include "game/GameManager.h"
#include "game/NrbfWriter.h"
#include "game/PlayerData.h"
#include "game/SaveSystem.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "ship/Controls.h"
#include "ship/Player.h"
#include "support/GameFixture.h"

/// The real scene after the manager's first frame: the main menu is up and the profile loaded.
class ManagerFixture : public GameFixture {
protected:
    ManagerFixture() { gf::Log::Clear(); }

    void SetUp() override { Launch(); }

    /// Builds the scene and runs its first frame.
    void Launch() {
        Start();
        Step();
    }

    GameManager& Manager() { return *GameManager::Instance; }
    Player& Ship() { return Get<Player>(); }
    Controls& Steering() { return Get<Controls>(); }

    /// Starts a run in which nothing can hit the ship, so no passing asteroid ends it early.
    void StartSafeRun() {
        for (int layer = 0; layer < gf::kLayerCount; ++layer) gf::Physics::SetLayersCollide(layers::kPlayer, layer, false);
        Click("GameManager.startGame");
        Step();
    }

    std::filesystem::path ProfilePath() const { return dataDir / "player.dat"; }

    void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ASSERT_TRUE(out.flush()) << path;
    }
    void WriteProfile(const PlayerData& data) { WriteBytes(ProfilePath(), NrbfWriter::WritePlayerData(data)); }

    std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// The profile on disk, read without touching the game's state.
    std::optional<PlayerData> SavedProfile() { return SaveSystem::LoadPlayer(); }

    int LinesContaining(std::string_view text, gf::Log::Level level) {
        int n = 0;
        for (const gf::Log::Line& line : gf::Log::Lines())
            if (line.level == level && line.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

/// For tests that prepare the data directory before the scene loads: write, then Launch().
class ManagerLaunchFixture : public ManagerFixture {
protected:
    void SetUp() override {}
};
