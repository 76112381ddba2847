#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gf {

/// One file of lasting data in the persistent-data directory (the profile, the settings), read
/// and saved so that no fault loses what it holds:
/// - a file that cannot be read (no permission, an I/O error, a link to nowhere) is left as it is
///   and never saved over until a later read gets its bytes;
/// - a broken one (bytes that are not what it should hold, no regular file, larger than any such
///   file) is renamed aside (Files::SetAside), or, when it cannot be, left as it is and never
///   saved over either;
/// - a save writes a temporary file of its own and renames it over the file, or over a link's
///   target, the link kept (Files::WriteAtomic);
///   none is made while another copy of the game holds the data directory (DataDirectoryLock),
///   and the copy that holds it first clears what earlier crashes left.
/// Each of these says so in one log line, an error line when it keeps the file from being saved.
class DataFile {
public:
    /// `name` in the persistent-data directory, `what` names it in log lines ("save file"), and
    /// a file longer than `maxBytes` is broken.
    DataFile(std::string name, std::string what, std::size_t maxBytes);

    /// The persistent-data directory, "/" and the name.
    std::string Path() const;

    enum class Found { Bytes, Missing, Nothing };
    /// The file's bytes (Bytes); Missing when nothing is there; Nothing when it cannot be read or
    /// is broken as it stands, handled as above.
    Found Read(std::vector<std::uint8_t>& bytes);
    /// The bytes Read gave are not what the file should hold (`reason` says why): handled as broken.
    void Broken(const std::string& reason);
    /// Whether saves may replace the file, as far as the last Read knows.
    bool Writable() const;

    /// Replaces the file with `bytes`; false when it did not (a failed save logs one error line,
    /// one held back says nothing more).
    bool Save(std::span<const std::uint8_t> bytes);

    /// Whether, since the program started, a data file could not be read or a save of one failed
    /// or was held back. A headless run ends with exit code 1 on it.
    static bool Troubled();

    /// Called after each change a data file makes in the persistent-data directory (a save, a
    /// broken file set aside), so a store that keeps the directory elsewhere (a browser's
    /// persistent storage behind a file system in memory) takes it in; none by default.
    static void SetOnStored(std::function<void()> stored);

private:
    void KeepOff(const std::string& line);

    std::string name_, what_;
    std::size_t maxBytes_;
    std::string keptOff_;  ///< the path no save may replace, decided at its last read
};

}  // namespace gf
