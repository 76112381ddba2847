#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gf {

/// File access for the game: the persistent-data directory and whole-file reads and writes.
/// Failures come back as a one-line reason (through the optional `reason` argument); nothing here logs.
class Files {
public:
    Files() = delete;

    /// Sets the directory where the game keeps its lasting data (the app sets it at start-up).
    static void SetPersistentDataPath(std::string path);
    /// The persistent-data directory, without a trailing separator; empty until set.
    static const std::string& PersistentDataPath();

    /// False only when nothing is at `path` for sure: a file, a directory or a link to nowhere
    /// is there, and so is whatever the system cannot look at (no permission to see).
    static bool Exists(const std::filesystem::path& path);

    /// Why ReadAll gave no bytes.
    struct ReadError {
        enum class Kind {
            Missing,     ///< nothing at the path
            NotAFile,    ///< a directory, a pipe, a device: refused before it is opened
            TooLarge,    ///< longer than the caller's limit
            CannotRead,  ///< there, but its bytes are out of reach (permission, I/O error, a link to nowhere)
        };
        Kind kind = Kind::CannotRead;
        std::string reason;
    };
    /// The whole content of the regular file at `path`, at most `maxBytes` of it; none, with the
    /// cause in `error`, for anything else. Never blocks on a pipe and never reads past `maxBytes`.
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path, std::size_t maxBytes,
                                                            ReadError* error = nullptr);

    /// Writes `bytes` to `path` as OutputFile does: a regular file (a link's target included) always
    /// holds either the old or the new content, since a temporary file of this save's own is
    /// written beside it, flushed to disk and renamed over it; a device or a pipe is written in
    /// place. On failure the old file is untouched and the temporary file is gone. Saves from
    /// several processes at once do not disturb each other.
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            std::string* reason = nullptr);

    /// Makes the directory `path` and those above it that are missing (mode 0755 at most); false,
    /// with the reason (the system's, or "cannot create" and the part that could not be made),
    /// when it is not a directory or cannot be made or looked at.
    static bool MakeDirectories(const std::filesystem::path& path, std::string* reason = nullptr);

    /// Whether `a` and `b` are the same directory, however each is spelled (links, "..").
    static bool SameDirectory(const std::filesystem::path& a, const std::filesystem::path& b);

    /// Removes what interrupted WriteAtomic(`path`) calls left beside it: their temporary files,
    /// and directories of their names when empty (a full one is never a save's, so it stays).
    /// @warning Only while no other process may be writing `path`: hold its DataDirectoryLock.
    static void ClearLeftovers(const std::filesystem::path& path);

    /// Renames the file at `path` to `path` + ".unreadable" (or ".unreadable.1", ".2", ... up to
    /// ".999" when that name is taken) and returns the new path; none when it could not be renamed.
    /// The rename never replaces a name, even one made a moment before.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                                         std::string* reason = nullptr);
};

}  // namespace gf
