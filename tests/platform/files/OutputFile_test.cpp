/*
 * Tests an output that is written piece by piece and settled by Commit. A file opened by name
 * keeps its writes apart until Commit puts them at the name, and destroying it without Commit
 * throws them away. Standard output goes through the same Write and Commit calls. Two tests change
 * state of the whole process, the umask and descriptor 1, and put it back before checking results.
 */
#include "platform/files/OutputFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <iterator>

#include "support/FileText.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using gf::OutputFile;

namespace {

/// How many names the directory holds: the file written, and no temporary file beside it.
std::ptrdiff_t Names(const fs::path& dir) { return std::distance(fs::directory_iterator(dir), {}); }

// A recording streams for a whole session: the old file holds until the session's end.
TEST(OutputFile, AStreamedFileTakesTheNamesPlaceOnlyOnCommitAndADiscardedOneNever) {
    TempDir dir;
    const fs::path out = dir / "session.txt";
    WriteFile(out, "old");
    {
        // Leaves the block without a Commit, so its destructor has to discard what was written.
        std::optional<OutputFile> discarded = OutputFile::Open(out);
        ASSERT_TRUE(discarded);
        EXPECT_TRUE(discarded->Write("lost"));
    }
    EXPECT_EQ(ReadFile(out), "old");
    EXPECT_EQ(Names(dir.Path()), 1);

    std::optional<OutputFile> file = OutputFile::Open(out);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Write("0 elapsed 0.016\n"));
    EXPECT_TRUE(file->Write("# frames 1\n"));
    // Both writes have succeeded, yet a reader of the name still gets the old content until
    // Commit.
    EXPECT_EQ(ReadFile(out), "old");
    std::string reason;
    ASSERT_TRUE(file->Commit(&reason)) << reason;
    EXPECT_EQ(ReadFile(out), "0 elapsed 0.016\n# frames 1\n");
    EXPECT_EQ(Names(dir.Path()), 1);
}

/// Sets the process's umask for the scope.
class Umask {
public:
    // umask() returns the mask it replaces, which is what the destructor puts back.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;
    ~Umask() { ::umask(saved_); }

private:
    mode_t saved_;
};

TEST(OutputFile, AFileIsNeverMadeWritableByOthersWhateverTheUmask) {
    TempDir dir;
    const fs::path out = dir / "shot.png";
    {
        // A mask of 0 takes no permission away, so the mode found below is just what the code
        // itself gave the file.
        Umask open(0);
        std::optional<OutputFile> file = OutputFile::Open(out);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->Commit());
    }
    struct stat info {};
    ASSERT_EQ(::stat(out.c_str(), &info), 0);
    // 07777 drops the file type and keeps the permission, set-id and sticky bits. 0644 lets the
    // owner write and others only read.
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// A viewer that quits early, or `| head`: the program must say so and go on, not be killed.
TEST(OutputFile, StandardOutputIntoAPipeNobodyReadsFailsWithTheReason) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // Pushes out what is already buffered for the real standard output, so that it cannot end up
    // in the pipe.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
    OutputFile out = OutputFile::StandardOutput();
    // Results are only stored while standard output is redirected; a failed check here would print
    // its message into the pipe nobody reads.
    const bool wrote = out.Write("{}\n");
    std::string reason;
    const bool committed = out.Commit(&reason);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);

    EXPECT_FALSE(wrote);
    EXPECT_FALSE(committed);
    EXPECT_NE(reason.find("standard output: Broken pipe"), std::string::npos) << reason;
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE left pending would end the process as soon as it is unblocked, long after the
    // write that caused it.
    EXPECT_FALSE(sigismember(&pending, SIGPIPE)) << "the signal the write raised is taken off";
}

TEST(OutputFile, ResolveFollowsTheLastNamesLinksOnly) {
    TempDir dir;
    fs::create_directory(dir / "real");
    fs::create_directory_symlink("real", dir / "via");
    fs::create_symlink("../elsewhere/out.json", dir / "real" / "link");
    // via leads to real, so the link found is real/link. Its text, ../elsewhere/out.json, is
    // joined to the directory as given: via/../elsewhere/out.json. Paths compare by their
    // spelling, so replacing via by real or folding the .. would fail the check. Nothing exists at
    // the end of the link, and Resolve still succeeds.
    const auto resolved = OutputFile::Resolve(dir / "via" / "link");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(*resolved, dir / "via" / ".." / "elsewhere" / "out.json") << "the directories as they are spelled";
    EXPECT_EQ(OutputFile::Resolve(dir / "plain"), dir / "plain");
}

}  // namespace
