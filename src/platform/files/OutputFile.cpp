#include "platform/files/OutputFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gf {
namespace fs = std::filesystem;

namespace {

// As the system's own limit: a chain longer than this is taken for a loop.
constexpr int kMaxLinks = 40;
// Never more than the owner's write bit; a stricter umask still takes bits away.
constexpr mode_t kFileMode = 0644;

std::string Reason(std::string_view what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::generic_category().message(err);
}

bool Give(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}

/// A write into a pipe nobody reads raises SIGPIPE, which would end the program: it is held
/// back on this thread for the write, and one it raised is taken off again, so EPIPE is reported.
class SigpipeHeld {
public:
    SigpipeHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;
    ~SigpipeHeld() {
        if (raised_ && !wasPending_) {
            const timespec now{};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    void Raised() { raised_ = true; }

private:
    sigset_t pipe_{}, before_{};
    bool wasPending_ = false, raised_ = false;
};

/// 0, or the errno of the write that failed.
int WriteFully(int fd, std::span<const std::uint8_t> bytes) {
    SigpipeHeld held;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            if (err == EPIPE) held.Raised();
            return err;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

void SyncDirectory(const fs::path& file) {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // best effort: the rename has happened, and some file systems refuse to flush a directory
    ::fsync(fd);
    ::close(fd);
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a file that can be written";
}

}  // namespace

std::optional<fs::path> OutputFile::Resolve(const fs::path& path, std::string* reason) {
    fs::path current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) return current;  // a new name, or the end of a link to nowhere
            Give(reason, Reason("cannot look at", current, errno));
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return current;
        if (links == kMaxLinks) {
            Give(reason, Reason("cannot follow", path, ELOOP));
            return std::nullopt;
        }
        std::vector<char> target(std::size_t(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || std::size_t(length) == target.size()) {
            Give(reason, Reason("cannot follow", current, length < 0 ? errno : EOVERFLOW));
            return std::nullopt;
        }
        const fs::path next(std::string(target.data(), std::size_t(length)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
}

std::optional<OutputFile> OutputFile::Open(const fs::path& path, std::string* reason) {
    struct stat seen {};
    if (::stat(path.c_str(), &seen) == 0) {
        if (S_ISCHR(seen.st_mode) || S_ISFIFO(seen.st_mode)) {
            // Opened by the name as given: a link the system makes up (/dev/stdout onto a pipe)
            // leads to no name of its own.
            const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
            if (fd < 0) {
                if (errno == ENXIO) Give(reason, "cannot write " + path.string() + ": no process reads the pipe");
                else Give(reason, Reason("cannot open", path, errno));
                return std::nullopt;
            }
            OutputFile file(fd, Mode::InPlace, path, {});
            // Only the open must not wait for a reader; writes then wait for a slow one.
            const int flags = ::fcntl(fd, F_GETFL);
            struct stat opened {};
            if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::fstat(fd, &opened) != 0) {
                Give(reason, Reason("cannot open", path, errno));
                return std::nullopt;
            }
            if (!S_ISCHR(opened.st_mode) && !S_ISFIFO(opened.st_mode)) {
                Give(reason, "cannot write " + path.string() + ": it changed while it was opened");
                return std::nullopt;
            }
            return file;
        }
        if (!S_ISREG(seen.st_mode)) {
            Give(reason, "cannot write " + path.string() + ": it is " + KindOf(seen.st_mode));
            return std::nullopt;
        }
    } else if (errno != ENOENT) {
        Give(reason, Reason("cannot write", path, errno));
        return std::nullopt;
    }

    std::optional<fs::path> target = Resolve(path, reason);
    if (!target) return std::nullopt;
    // A name of this write's own: two processes saving at once never share a temporary file, and
    // whatever stands in a name (a leftover of a crash, a directory, a link) is skipped, never
    // followed or removed.
    constexpr int kNameTries = 100;
    static std::atomic<unsigned> writes{0};
    for (int tries = 1;; ++tries) {
        fs::path temp = *target;
        temp += std::string(TemporaryMark) + std::to_string(::getpid()) + "." + std::to_string(writes++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (fd >= 0) return OutputFile(fd, Mode::Atomic, *target, temp);
        if (errno != EEXIST || tries == kNameTries) {
            Give(reason, Reason("cannot create", temp, errno));
            return std::nullopt;
        }
    }
}

OutputFile OutputFile::StandardOutput() { return OutputFile(STDOUT_FILENO, Mode::Borrowed, "standard output", {}); }

OutputFile::OutputFile(int fd, Mode mode, fs::path target, fs::path temp)
    : fd_(fd), mode_(mode), target_(std::move(target)), temp_(std::move(temp)) {}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      mode_(other.mode_),
      target_(std::move(other.target_)),
      temp_(std::exchange(other.temp_, {})),
      error_(std::move(other.error_)) {}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() {
    if (fd_ >= 0 && mode_ != Mode::Borrowed) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool OutputFile::Fail(std::string_view what, const fs::path& path, int err) {
    if (error_.empty()) error_ = Reason(what, path, err);
    return false;
}

bool OutputFile::Write(std::span<const std::uint8_t> bytes) {
    if (!error_.empty()) return false;
    if (fd_ < 0) return Fail("cannot write", target_, EBADF);
    if (const int err = WriteFully(fd_, bytes); err != 0) return Fail("cannot write", target_, err);
    return true;
}

bool OutputFile::Write(std::string_view text) {
    return Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool OutputFile::Commit(std::string* reason) {
    if (error_.empty() && fd_ < 0) Fail("cannot write", target_, EBADF);
    if (error_.empty() && mode_ == Mode::Atomic && ::fsync(fd_) != 0) Fail("cannot flush", target_, errno);
    if (mode_ != Mode::Borrowed && fd_ >= 0) {
        // A close can be the first to see a failed deferred write.
        if (::close(std::exchange(fd_, -1)) != 0) Fail("cannot close", target_, errno);
    }
    if (error_.empty() && mode_ == Mode::Atomic) {
        if (::rename(temp_.c_str(), target_.c_str()) != 0)
            Fail("cannot replace " + target_.string() + " with", temp_, errno);
        else {
            temp_.clear();
            SyncDirectory(target_);
        }
    }
    Discard();
    if (error_.empty()) return true;
    return Give(reason, error_);
}

}  // namespace gf
