#include "platform/files/Files.h"

#include <cerrno>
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
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAll(const fs::path& path, std::string* reason) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        FailErrno(reason, "cannot open", path, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        FailErrno(reason, "cannot inspect", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(reason, "not a regular file: " + path.string());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            FailErrno(reason, "cannot read", path, errno);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

bool Files::WriteAtomic(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* reason) {
    fs::path temp = path;
    temp += ".tmp";

    // A temporary file left by an interrupted save is ours to replace; anything else in its place
    // (a directory, say) is not, and the exclusive create below then refuses it.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT && errno != EISDIR && errno != EPERM)
        return FailErrno(reason, "cannot remove stale", temp, errno);

    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.Valid()) return FailErrno(reason, "cannot create", temp, errno);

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
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) == 0) continue;  // an earlier set-aside file: keep it
        if (errno != ENOENT) {
            FailErrno(reason, "cannot inspect", candidate, errno);
            return std::nullopt;
        }
        if (::rename(path.c_str(), candidate.c_str()) != 0) {
            FailErrno(reason, "cannot rename " + path.string() + " to", candidate, errno);
            return std::nullopt;
        }
        return candidate;
    }
    Fail(reason, "too many set-aside files beside " + path.string());
    return std::nullopt;
}

}  // namespace gf
