#include "platform/files/Files.h"

#include "platform/files/OutputFile.h"

#include <algorithm>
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

private:
    int fd_;
};

/// Whether `entry` is a temporary name of a save of `name`: `name`.tmp.PID.N, or `name`.tmp as
/// saves named theirs before each had its own.
bool IsTemporaryName(std::string_view entry, std::string_view name) {
    if (!entry.starts_with(name)) return false;
    entry.remove_prefix(name.size());
    if (entry == ".tmp") return true;
    if (!entry.starts_with(OutputFile::TemporaryMark)) return false;
    entry.remove_prefix(OutputFile::TemporaryMark.size());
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
    std::optional<OutputFile> file = OutputFile::Open(path, reason);
    if (!file) return false;
    file->Write(bytes);  // a failure is kept for the commit to report
    return file->Commit(reason);
}

bool Files::MakeDirectories(const fs::path& path, std::string* reason) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) return Fail(reason, std::generic_category().message(errno));
        fs::path made;
        for (const fs::path& part : path) {
            made /= part;
            // The root is there (the web build's file system says otherwise to a mkdir of it).
            if (made == made.root_path()) continue;
            // Never more than the owner's write bit, as the files in it.
            if (::mkdir(made.c_str(), 0755) != 0 && errno != EEXIST)
                return FailErrno(reason, "cannot create", made, errno);
        }
        if (::stat(path.c_str(), &info) != 0) return Fail(reason, std::generic_category().message(errno));
    }
    if (!S_ISDIR(info.st_mode)) return Fail(reason, "not a directory");
    return true;
}

bool Files::SameDirectory(const fs::path& a, const fs::path& b) {
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && S_ISDIR(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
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
