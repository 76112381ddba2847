/*
 * Tests a lock that gives a data directory to one running copy of the program. A forked child
 * plays the rival copy: it tries for the lock, tells the parent through a pipe whether it got it,
 * then sleeps until killed. The tests then check what Acquire and StateOf answer while the rival
 * lives, after its death, and when the lock file or a shared store stands in the way. The lock and
 * the shared-store check belong to the whole process, so the fixture resets both after each test.
 */
#include "platform/files/DataDirectoryLock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

using gf::DataDirectoryLock;
using State = gf::DataDirectoryLock::State;

namespace {

/// Another copy of the game: a child process that takes the directory and holds it until killed.
class OtherCopy {
public:
    // The parent's read waits until the child has tried for the lock, so the outcome is settled
    // when the constructor returns and no test has to sleep or poll. If the pipe or the fork
    // fails, no answer comes and Holds() is false.
    explicit OtherCopy(const std::filesystem::path& dir) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            const char held = DataDirectoryLock::Acquire(dir) == State::Held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            // The child must never leave this loop: returning would run the rest of the test a
            // second time in the copied process.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        // The parent closed its own write end first, so a child that dies without answering gives
        // end of file here, not an endless wait.
        if (pid_ > 0 && ::read(ready[0], &held_, 1) != 1) held_ = 0;
        ::close(ready[0]);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    ~OtherCopy() { Kill(); }

    bool Holds() const { return held_ == 'y'; }
    /// SIGKILL, as a crash or the system would end it: no chance to let go itself.
    void Kill() {
        // Lets a test kill early and the destructor call again. It also keeps -1 away from kill(),
        // which would signal every process it may.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    char held_ = 0;
};

class DataDirectoryLockTest : public testing::Test {
protected:
    void TearDown() override {
        DataDirectoryLock::Release();
        // Replaces the check a test installed, whose lambda may refer to locals of a test body
        // that has already ended.
        DataDirectoryLock::SetSharedStoreCheck({});
    }
    TempDir dir;
};

TEST_F(DataDirectoryLockTest, ASecondCopyFindsTheFirstAndGetsTheDirectoryOnceTheFirstIsGone) {
    OtherCopy first(dir.Path());
    ASSERT_TRUE(first.Holds());

    std::string reason;
    EXPECT_EQ(DataDirectoryLock::Acquire(dir.Path(), &reason), State::HeldByAnother);
    EXPECT_NE(reason.find(dir.Path().string()), std::string::npos) << reason;
    EXPECT_EQ(DataDirectoryLock::StateOf(dir.Path()), State::HeldByAnother);

    // The child gets no chance to run any release code, so the lock has to end with the process
    // that held it.
    first.Kill();
    EXPECT_EQ(DataDirectoryLock::Acquire(dir.Path()), State::Held);
    EXPECT_EQ(DataDirectoryLock::StateOf(dir.Path()), State::Held);
}

TEST_F(DataDirectoryLockTest, AReleasedDirectoryCanBeTakenByAnotherCopy) {
    ASSERT_EQ(DataDirectoryLock::Acquire(dir.Path()), State::Held);
    DataDirectoryLock::Release();
    EXPECT_EQ(DataDirectoryLock::StateOf(dir.Path()), State::NotTaken);
    // Forked only after the release: a child made earlier would start with a copy of this
    // process's lock state.
    OtherCopy other(dir.Path());
    EXPECT_TRUE(other.Holds());
}

TEST_F(DataDirectoryLockTest, StateOfAnotherDirectoryIsNotTaken) {
    TempDir elsewhere;
    ASSERT_EQ(DataDirectoryLock::Acquire(dir.Path()), State::Held);
    EXPECT_EQ(DataDirectoryLock::StateOf(elsewhere.Path()), State::NotTaken);
}

TEST_F(DataDirectoryLockTest, AMissingDirectoryIsUnavailableWithAReason) {
    std::string reason;
    EXPECT_EQ(DataDirectoryLock::Acquire(dir / "gone", &reason), State::Unavailable);
    EXPECT_NE(reason.find("gone"), std::string::npos) << reason;
}

// A lock file planted as a link must not make the game create a file wherever it points.
TEST_F(DataDirectoryLockTest, ALockFileThatIsALinkIsNeverFollowed) {
    TempDir elsewhere;
    const std::filesystem::path made = elsewhere / "made-by-the-game";
    std::filesystem::create_symlink(made, dir / DataDirectoryLock::FileName);
    std::string reason;
    EXPECT_EQ(DataDirectoryLock::Acquire(dir.Path(), &reason), State::Unavailable);
    EXPECT_NE(reason.find("symbolic link"), std::string::npos) << reason;
    // symlink_status does not follow links, so anything at all created under that name would be
    // noticed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(made)));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / DataDirectoryLock::FileName));
}

TEST_F(DataDirectoryLockTest, APipeInTheLockFilesPlaceIsNoLock) {
    // Opening a pipe can wait for its other end, so the call coming back at all is part of what is
    // shown.
    ASSERT_EQ(::mkfifo((dir / DataDirectoryLock::FileName).c_str(), 0600), 0);
    std::string reason;
    EXPECT_EQ(DataDirectoryLock::Acquire(dir.Path(), &reason), State::Unavailable);
    EXPECT_NE(reason.find("not a regular file"), std::string::npos) << reason;
}

// A browser's second tab: its own file system takes the file lock, the shared store says no.
TEST_F(DataDirectoryLockTest, AStoreSharedWithAnotherCopyLeavesTheDirectoryToIt) {
    std::filesystem::path asked;
    DataDirectoryLock::SetSharedStoreCheck([&](const std::filesystem::path& d) {
        asked = d;
        return false;
    });
    std::string reason;
    EXPECT_EQ(DataDirectoryLock::Acquire(dir.Path(), &reason), State::HeldByAnother);
    EXPECT_EQ(asked, dir.Path());
    EXPECT_NE(reason.find(dir.Path().string()), std::string::npos) << reason;
    // No other process holds the lock file here; the refusal by the check alone decides the state.
    EXPECT_EQ(DataDirectoryLock::StateOf(dir.Path()), State::HeldByAnother);
}

TEST_F(DataDirectoryLockTest, AStoreHeldByThisCopyKeepsTheDirectoryHeld) {
    DataDirectoryLock::SetSharedStoreCheck([](const std::filesystem::path&) { return true; });
    EXPECT_EQ(DataDirectoryLock::Acquire(dir.Path()), State::Held);
}

}  // namespace
