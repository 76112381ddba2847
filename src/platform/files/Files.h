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

    /// True when anything (file, directory, ...) exists at `path`.
    static bool Exists(const std::filesystem::path& path);

    /// The whole content of the regular file at `path`; none when it is missing, not a regular
    /// file or cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadAll(const std::filesystem::path& path,
                                                            std::string* reason = nullptr);

    /// Replaces the file at `path` with `bytes` so that the file always holds either the old or the
    /// new content: writes `path` + ".tmp", flushes it to disk, renames it over `path`, flushes the
    /// directory. On failure the old file is untouched and the temporary file is gone.
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            std::string* reason = nullptr);

    /// Renames the file at `path` to `path` + ".unreadable" (or ".unreadable.1", ".2", ... when
    /// that name is taken, so an earlier set-aside file is never overwritten) and returns the new
    /// path; none when nothing could be renamed.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                                         std::string* reason = nullptr);
};

}  // namespace gf
