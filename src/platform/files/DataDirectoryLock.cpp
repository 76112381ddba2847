/*
 * Guards the data directory with a non-blocking flock and keeps one process-wide record of the
 * last attempt. Acquire first releases the earlier directory, then opens the lock file, checks
 * what it opened, locks it and asks the shared-store check. The outcome is recorded whether or not
 * the lock was got, so StateOf can answer later without touching the disk.
 */
#include "platform/files/DataDirectoryLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace gf {
namespace fs = std::filesystem;

namespace {

// fd is 0 or more only while state is Held: the failing paths close their descriptor themselves
// and leave -1 here, so Release never closes one twice.
struct Taken {
    fs::path dir;
    DataDirectoryLock::State state = DataDirectoryLock::State::NotTaken;
    int fd = -1;
};

Taken& Current() {
    static Taken taken;
    return taken;
}

DataDirectoryLock::SharedStoreCheck& SharedStore() {
    static DataDirectoryLock::SharedStoreCheck check;
    return check;
}

}  // namespace

DataDirectoryLock::State DataDirectoryLock::Acquire(const fs::path& dir, std::string* reason) {
    Release();
    Taken& taken = Current();
    taken.dir = dir;
    const fs::path file = dir / FileName;
    const auto give = [&](State state, std::string why) {
        if (reason) *reason = std::move(why);
        return taken.state = state;
    };
    // Never through a link, which could make the file anywhere; never waiting on a pipe or a
    // device in its place; never more than the owner's write bit.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        // Copied at once, since building the message may change errno.
        const int err = errno;
        if (err == ELOOP) return give(State::Unavailable, file.string() + " is a symbolic link");
        return give(State::Unavailable, "cannot open " + file.string() + ": " + std::generic_category().message(err));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return give(State::Unavailable, file.string() + " is not a regular file");
    }
    int err = 0;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        err = errno;
        break;
    }
    // Asked last, with the flock already ours; on a refusal, closing fd gives that lock back.
    if (err == 0 && SharedStore() && !SharedStore()(dir)) {
        ::close(fd);
        return give(State::HeldByAnother, "another copy of the game holds the store behind " + dir.string());
    }
    if (err == 0) {
        taken.fd = fd;
        return give(State::Held, {});
    }
    ::close(fd);
    if (err == EWOULDBLOCK) return give(State::HeldByAnother, "another copy of the game holds " + file.string());
    return give(State::Unavailable, "cannot lock " + file.string() + ": " + std::generic_category().message(err));
}

// Compares paths as spelled, without asking the file system: after Acquire("/data/gf"),
// StateOf("/data/gf/") gives NotTaken.
DataDirectoryLock::State DataDirectoryLock::StateOf(const fs::path& dir) {
    const Taken& taken = Current();
    return taken.state != State::NotTaken && taken.dir == dir ? taken.state : State::NotTaken;
}

void DataDirectoryLock::Release() {
    Taken& taken = Current();
    if (taken.fd >= 0) ::close(taken.fd);  // closing the only descriptor drops the flock
    taken = {};
}

void DataDirectoryLock::SetSharedStoreCheck(SharedStoreCheck check) { SharedStore() = std::move(check); }

}  // namespace gf
