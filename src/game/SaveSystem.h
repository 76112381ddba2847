#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/PlayerData.h"

class GameManager;

/// Keeps the profile in "player.dat" in the persistent-data directory, as a gf::DataFile. No
/// instances; the only state is what the last load learnt about the file, so that nothing is
/// ever saved over progress the game could not read.
class SaveSystem {
public:
    SaveSystem() = delete;

    /// Far above any profile (a few hundred bytes): a longer file is not one, and is not read whole.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    /// The persistent-data directory followed by "/player.dat".
    static std::string Path();

    /// Replaces the profile file with the manager's profile (see PlayerData(const GameManager&)).
    static bool SavePlayer(const GameManager& gameManager);
    /// Replaces the profile file with `data`; false when it did not. A file that cannot be written
    /// (read-only or full storage) leaves the previous profile intact and logs one error line.
    /// Nothing is written, silently, while the last load kept off the file (see LoadPlayer) or
    /// another copy of the game holds the data directory (gf::DataDirectoryLock).
    static bool SavePlayer(const PlayerData& data);

    /// The profile from the file; none when there is no file (logged at error level) or it does
    /// not hold a profile. A broken file (its bytes were read and are not a profile, or it is no
    /// file at all) is first renamed aside (see gf::Files::SetAside) so the next save cannot
    /// destroy it, and one line says so. A file that cannot be read, or a broken one that cannot
    /// be set aside, stays where it is and no save replaces it until a later load reads it or
    /// sets it aside; one error line says so.
    static std::optional<PlayerData> LoadPlayer();

    /// Whether a profile file exists (or something the game cannot look into stands there).
    static bool SaveExist();
};
