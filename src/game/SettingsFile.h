#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSettings.h"
#include "game/JsonDataFile.h"

/// Keeps the game's own settings in "settings.json" beside the profile, read and saved as the
/// profile is (a JsonDataFile). No instances; the only state is what the last load learnt.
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
    /// A longer file is broken, and no save writes one.
    static constexpr std::size_t MaxFileBytes = JsonDataFile::MaxFileBytes;
    /// Values nested deeper than this in the file are left out as it is read.
    static constexpr int MaxDepth = JsonDataFile::MaxDepth;

    /// The settings from the file, or the defaults. A broken file (not a JSON object, no regular
    /// file) is set aside and the defaults are used; one that cannot be read, or cannot be set
    /// aside, is left alone and not saved over. Either case logs one line.
    static Loaded Load();
    /// Replaces the file with `settings` written over `document`, and gives the document written
    /// (none when nothing was). Keys this game does not know are kept while the file stays within the size a
    /// load accepts (pretty-printed, or else on one line); past it they are left out, with a log
    /// line, so the game never writes a file it would refuse. A file that cannot be written
    /// leaves the old one intact and logs one error line; nothing is written while the last load
    /// kept off the file or another copy of the game holds the data directory.
    static std::optional<nlohmann::json> Save(const GameSettings& settings, const nlohmann::json& document);
};
