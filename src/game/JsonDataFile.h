#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/files/DataFile.h"

/// A JSON object kept in a file of its own beside the profile (the settings, the records), read
/// and saved as the profile is (a gf::DataFile): a file that is no JSON object is broken and set
/// aside, one that cannot be read is left alone and never saved over.
class JsonDataFile {
public:
    /// `name` in the persistent-data directory; `what` names it in log lines ("settings file").
    JsonDataFile(std::string name, std::string what);

    /// The persistent-data directory, "/" and the name.
    std::string Path() const { return file_.Path(); }

    struct Loaded {
        /// The object the file holds; an empty one when there is none to be had.
        nlohmann::json document = nlohmann::json::object();
        /// False when the file is there but cannot be read: it is left as it is, never saved over.
        bool writable = true;
        /// There was no file yet.
        bool missing = false;
    };
    /// Reads the file afresh. Either of the faults above logs one line.
    Loaded Load();
    /// Replaces the file with `document`, as readable JSON. False when it did not (a failed save
    /// logs one error line); nothing is written while the last load kept off the file or another
    /// copy of the game holds the data directory.
    bool Save(const nlohmann::json& document);

private:
    gf::DataFile file_;
};
