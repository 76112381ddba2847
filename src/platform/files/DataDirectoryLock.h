#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace gf {

/// One copy of the game at a time per data directory: an advisory lock (flock) on a lock file
/// in it, held until the process ends or Release. The system drops it when the holder dies, so a
/// crash never leaves the directory locked. Only the holder may clear what earlier copies left.
/// Where copies share a store that the file lock cannot see (a browser's tabs, each with a file
/// system of its own in memory over one persistent store), a shared-store check has the last word.
class DataDirectoryLock {
public:
    DataDirectoryLock() = delete;

    enum class State {
        NotTaken,       ///< nobody asked for this directory
        Held,           ///< this process holds it
        HeldByAnother,  ///< another running copy holds it: this one must not write there
        /// No lock could be made: a read-only directory, no locks on its file system, a link or
        /// something other than a file in the lock file's place.
        Unavailable,
    };

    /// The lock file's name inside the directory.
    static constexpr const char* FileName = "glidefire.lock";

    /// Takes `dir` for this process, giving up any directory taken before; never waits.
    /// `reason` says why when the result is not Held.
    static State Acquire(const std::filesystem::path& dir, std::string* reason = nullptr);
    /// What the last Acquire found for `dir`; NotTaken for any other directory.
    static State StateOf(const std::filesystem::path& dir);
    /// Lets the directory go (other copies may take it from now on).
    static void Release();

    /// Whether this copy holds the store behind `dir` among the copies sharing it.
    using SharedStoreCheck = std::function<bool(const std::filesystem::path& dir)>;
    /// Asked by Acquire once the file lock is taken: false leaves the directory HeldByAnother.
    /// Empty (the default) where the file lock reaches every copy.
    static void SetSharedStoreCheck(SharedStoreCheck check);
};

}  // namespace gf
