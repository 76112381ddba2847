#pragma once

#include <optional>
#include <string>

#include "game/PlayerData.h"

class GameManager;

/// Keeps the profile in "player.dat" in the persistent-data directory. No instances, no state.
class SaveSystem {
public:
    SaveSystem() = delete;

    /// The persistent-data directory followed by "/player.dat".
    static std::string Path();

    /// Replaces the profile file with the manager's profile (see PlayerData(const GameManager&)).
    static bool SavePlayer(const GameManager& gameManager);
    /// Replaces the profile file with `data`. A file that cannot be written (read-only or full
    /// storage) leaves the previous profile intact and logs one error line; the result says which.
    static bool SavePlayer(const PlayerData& data);

    /// The profile from the file; none when there is no file (logged at error level) or it does
    /// not hold a profile. An unreadable file is first renamed aside (see gf::Files::SetAside) so
    /// the next save cannot destroy it, and one line says so.
    static std::optional<PlayerData> LoadPlayer();

    /// Whether a profile file exists.
    static bool SaveExist();
};
