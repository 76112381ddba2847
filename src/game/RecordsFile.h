#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/RecordBook.h"

/// Keeps the records table and the milestones in "records.json" beside the profile, read and saved
/// as the profile is (a JsonDataFile). No instances; the only state is what the last load learnt.
class RecordsFile {
public:
    RecordsFile() = delete;

    /// The persistent-data directory followed by "/records.json".
    static std::string Path();

    struct Loaded {
        RecordBook book;
        /// The file as it was read, so a save keeps what this game does not know.
        nlohmann::json document = nlohmann::json::object();
        /// False when the file is there but cannot be read: it is left as it is, never saved over.
        bool writable = true;
    };
    /// The book from the file, or an empty one. A broken file (not a JSON object, no regular file)
    /// is set aside; one that cannot be read, or cannot be set aside, is left alone and not saved
    /// over. Either case logs one line.
    static Loaded Load();
    /// Replaces the file with `book` written over `document`, and gives the document written
    /// (none when nothing was), as JsonDataFile::Save does: what this game does not know is
    /// left out only where it would make the file too large to be read.
    static std::optional<nlohmann::json> Save(const RecordBook& book, const nlohmann::json& document);
};
