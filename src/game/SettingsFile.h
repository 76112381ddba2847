#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSettings.h"

/// Keeps the game's own settings in "settings.json" beside the profile, saved as safely as the
/// profile (a temporary file, flushed, renamed over the old one). No instances, no state.
class SettingsFile {
public:
    SettingsFile() = delete;

    /// The persistent-data directory followed by "/settings.json".
    static std::string Path();

    struct Loaded {
        GameSettings settings;
        /// The file as it was read, so a save keeps what this game does not know.
        nlohmann::json document = nlohmann::json::object();
        /// False when the file is there but cannot be read: it is left as it is, never saved over.
        bool writable = true;
        /// There was no file yet: a first start, or a player from before the file existed.
        bool missing = false;
    };
    /// The settings from the file, or the defaults. A file that is not a JSON object is set aside
    /// (see gf::Files::SetAside) and the defaults are used; either case logs one line.
    static Loaded Load();
    /// Replaces the file with `settings` written over `document`. A file that cannot be written
    /// leaves the old one intact and logs one error line.
    static bool Save(const GameSettings& settings, const nlohmann::json& document);
};
