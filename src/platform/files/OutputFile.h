#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gf {

/// A file being written, for the program's outputs (the state dump, the screenshot, the
/// recording) and the saves alike, so that nothing but a regular file of ours is ever replaced:
/// - a symbolic link is followed (as the system does, at most 40 links) to its target, which is
///   then written as below, so the link stays and its target gets the bytes;
/// - a regular file or a new name is written atomically: a temporary file of this write's own
///   beside it (created exclusively, never through a link, mode 0644 at most whatever the umask),
///   flushed to disk and renamed over the name on Commit; until then, and on any failure, the old
///   file is untouched;
/// - a character device or a pipe is written in place, never replaced (a pipe must have a reader
///   when it is opened: none fails at once rather than waiting for one);
/// - anything else (a directory, a block device, a socket) is refused.
/// A write, a flush or a close that fails is reported with its reason (a full storage, a closed pipe).
class OutputFile {
public:
    /// Opens `path` for writing as above; none, with the reason, when it cannot be written.
    static std::optional<OutputFile> Open(const std::filesystem::path& path, std::string* reason = nullptr);
    /// The program's standard output, written in place and left open.
    static OutputFile StandardOutput();

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    OutputFile(const OutputFile&) = delete;
    /// Without a Commit, whatever was written is discarded: a temporary file is removed, and the
    /// name it was for stays as it was.
    ~OutputFile();

    /// Appends `bytes`; false from the first failure on (Commit then reports it).
    bool Write(std::span<const std::uint8_t> bytes);
    bool Write(std::string_view text);
    /// Ends the write: flushes the bytes and puts the new file in place (or, in place, closes it).
    /// False, with the reason, when any of it failed; the old file then stays as it was.
    bool Commit(std::string* reason = nullptr);

    /// A temporary file is named after its target: NAME.tmp.PID.N.
    static constexpr std::string_view TemporaryMark = ".tmp.";

    /// The name written, with its links followed (the one a write in place was opened by).
    const std::filesystem::path& Target() const { return target_; }

    /// `path` with the links of its last component followed to the name a write lands on (the
    /// directories on the way are left as they are spelled); none, with the reason, for a loop of
    /// links or a name that cannot be looked at.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& path,
                                                        std::string* reason = nullptr);

private:
    enum class Mode { Atomic, InPlace, Borrowed };
    OutputFile(int fd, Mode mode, std::filesystem::path target, std::filesystem::path temp);
    bool Fail(std::string_view what, const std::filesystem::path& path, int err);
    void Discard();

    int fd_ = -1;
    Mode mode_ = Mode::Atomic;
    std::filesystem::path target_, temp_;
    std::string error_;  ///< the first failure, reported by Commit
};

}  // namespace gf
