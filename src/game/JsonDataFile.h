#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/files/DataFile.h"

/// A JSON object kept in a file of its own beside the profile (the settings, the records), read
/// and saved as the profile is (a gf::DataFile): a file that is no JSON object is broken and set
/// aside, one that cannot be read is left alone and never saved over.
class JsonDataFile {
public:
    /// Far above any such file (a few kilobytes at most, whatever a later version adds): a longer
    /// file is broken, and no save writes one.
    static constexpr std::size_t MaxFileBytes = 64 * 1024;
    /// Values nested deeper than this in the file are left out as it is read, so no copy of the
    /// document can run out of stack.
    static constexpr int MaxDepth = 64;

    /// `name` in the persistent-data directory; `title` starts its log lines ("Settings file"), and
    /// names it, in lower case, in those of the data file.
    JsonDataFile(std::string name, std::string title);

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
    /// Reads the file afresh. Either of the faults above, or values left out, logs one line.
    Loaded Load();
    /// Replaces the file with `document`, and gives the document written (none when nothing was).
    /// It is indented, or else on one line when that is what keeps it within MaxFileBytes; past
    /// that `known` gives the document without what this game does not know, written with a log
    /// line, so the game never writes a file it would refuse. A file that cannot be written leaves
    /// the old one intact and logs one error line; nothing is written while the last load kept off
    /// the file or another copy of the game holds the data directory.
    std::optional<nlohmann::json> Save(nlohmann::json document, const std::function<nlohmann::json()>& known);

private:
    std::string title_;
    gf::DataFile file_;
};
