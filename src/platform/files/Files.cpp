#include "platform/files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace gf {
namespace fs = std::filesystem;

namespace {

std::string& DataPath() {
    static std::string path;
    return path;
}

bool Fail(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}

bool FailErrno(std::string* reason, std::string_view what, const fs::path& path, int err) {
    return Fail(reason, std::string(what) + " " + path.string() + ": " + std::generic_category().message(err));
}

/// Closes the descriptor on every early return.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    /// Closes now and reports the result: a close can be the first to see a failed deferred write.
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr const char* kTemporaryMark = ".tmp.";

/// Whether `entry` is a temporary name of a save of `name`: `name`.tmp.PID.N, or `name`.tmp as
/// saves named theirs before each had its own.
bool IsTemporaryName(std::string_view entry, std::string_view name) {
    if (!entry.starts_with(name)) return false;
    entry.remove_prefix(name.size());
    if (entry == ".tmp") return true;
    if (!entry.starts_with(kTemporaryMark)) return false;
    entry.remove_prefix(std::string_view(kTemporaryMark).size());
    const auto digits = [&entry] {
        std::size_t n = 0;
        while (n < entry.size() && entry[n] >= '0' && entry[n] <= '9') ++n;
        entry.remove_prefix(n);
        return n > 0;
    };
    if (!digits() || !entry.starts_with('.')) return false;
    entry.remove_prefix(1);
    return digits() && entry.empty();
}

/// Renames without ever replacing `to`; 0 or the errno (EEXIST when `to` is taken).
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that rename: a hard link cannot replace a name either. Should the
    // unlink fail, the file keeps both names, and the set-aside one keeps it safe.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
#else
    // A C library without that rename is the web build's: its file system has no hard links
    // either, and only this program changes it, so a name found free stays free until the rename.
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
}

void SyncDirectory(const fs::path& file) {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: the rename has happened, and some file systems refuse to flush a directory.
    if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

void Files::SetPersistentDataPath(std::string path) {
    // Platform preference paths end in a separator; the game appends "/player.dat" itself.
    while (!path.empty() && path.back() == '/') path.pop_back();
    DataPath() = std::move(path);
}

const std::string& Files::PersistentDataPath() { return DataPath(); }

bool Files::Exists(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAll(const fs::path& path, std::size_t maxBytes, ReadError* error) {
    using Kind = ReadError::Kind;
    const auto fail = [&](Kind kind, std::string reason) -> std::optional<std::vector<std::uint8_t>> {
        if (error) *error = {kind, std::move(reason)};
        return std::nullopt;
    };
    const auto failErrno = [&](std::string_view what, int err) {
        std::string reason;
        FailErrno(&reason, what, path, err);
        return fail(Kind::CannotRead, std::move(reason));
    };

    // Looked at before it is opened: opening a pipe waits for a writer, and a device never ends.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int err = errno;
        struct stat link {};
        if ((err == ENOENT || err == ENOTDIR) && ::lstat(path.c_str(), &link) != 0)
            return fail(Kind::Missing, "no file " + path.string());
        if (err == ENOENT) return fail(Kind::CannotRead, path.string() + " is a link to a missing file");
        return failErrno("cannot inspect", err);
    }
    const auto refuse = [&](const struct stat& seen) {
        const char* what = S_ISDIR(seen.st_mode) ? "a directory" : "not a regular file";
        return fail(Kind::NotAFile, path.string() + " is " + what);
    };
    const auto tooLarge = [&] {
        return fail(Kind::TooLarge, path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
    };
    if (!S_ISREG(info.st_mode)) return refuse(info);
    if (std::uintmax_t(info.st_size) > maxBytes) return tooLarge();

    // Non-blocking, in case a pipe took the file's place after the look above.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.Valid()) return failErrno("cannot open", errno);
    if (::fstat(fd.Get(), &info) != 0) return failErrno("cannot inspect", errno);
    if (!S_ISREG(info.st_mode)) return refuse(info);

    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    for (;;) {
        // One byte past the limit tells a file that grew since the look from one that fits.
        const std::size_t want = std::min(sizeof chunk, maxBytes + 1 - bytes.size());
        const ssize_t got = ::read(fd.Get(), chunk, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            return failErrno("cannot read", errno);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (bytes.size() > maxBytes) return tooLarge();
    }
    return bytes;
}

bool Files::WriteAtomic(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* reason) {
    // A name of this save's own: two processes saving at once never share a temporary file, and
    // whatever stands in a name (a leftover of a crash, a directory) is skipped, never removed.
    constexpr int kNameTries = 100;
    static std::atomic<unsigned> saves{0};
    fs::path temp;
    int created = -1;
    for (int tries = 1; created < 0; ++tries) {
        temp = path;
        temp += kTemporaryMark + std::to_string(::getpid()) + "." + std::to_string(saves++);
        created = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (created < 0 && (errno != EEXIST || tries == kNameTries))
            return FailErrno(reason, "cannot create", temp, errno);
    }
    FileDescriptor fd(created);

    const auto discard = [&](std::string_view what, int err) {
        if (fd.Valid()) fd.Close();
        ::unlink(temp.c_str());
        return FailErrno(reason, what, temp, err);
    };
    if (!WriteFully(fd.Get(), bytes)) return discard("cannot write", errno);
    if (::fsync(fd.Get()) != 0) return discard("cannot flush", errno);
    if (!fd.Close()) return discard("cannot close", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return FailErrno(reason, "cannot replace " + path.string() + " with", temp, err);
    }
    SyncDirectory(path);
    return true;
}

void Files::ClearLeftovers(const fs::path& path) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string name = path.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (!IsTemporaryName(entry.filename().string(), name)) continue;
        struct stat info {};
        if (::lstat(entry.c_str(), &info) != 0) continue;
        // Best effort: a leftover that stays only costs its name, which saves skip.
        if (S_ISDIR(info.st_mode)) ::rmdir(entry.c_str());  // refused unless empty
        else if (S_ISREG(info.st_mode)) ::unlink(entry.c_str());
    }
}

std::optional<fs::path> Files::SetAside(const fs::path& path, std::string* reason) {
    constexpr int kMaxSetAside = 1000;
    for (int n = 0; n < kMaxSetAside; ++n) {
        std::string suffix = ".unreadable";
        if (n > 0) {
            suffix += '.';
            suffix += std::to_string(n);
        }
        fs::path candidate = path;
        candidate += suffix;
        const int err = RenameNoReplace(path, candidate);
        if (err == 0) return candidate;
        if (err == EEXIST) continue;  // an earlier set-aside file: keep it
        FailErrno(reason, "cannot rename " + path.string() + " to", candidate, err);
        return std::nullopt;
    }
    Fail(reason, "too many set-aside files beside " + path.string());
    return std::nullopt;
}

}  // namespace gf
