/*
 * Tests the helpers that replace, read, probe and move aside whole files, on real files in a
 * temporary directory. Many cases come from tables: a row's arrange function puts something at the
 * target name, the parameterised test makes the call, and the row says which result, reason or
 * error kind must follow. The write tests also list the directory afterwards, since neither a
 * successful nor a failed write may leave a temporary file behind. The last test changes a path
 * that belongs to the whole process and ends by setting it empty.
 */
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "support/FileSizeLimit.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using gf::Files;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each char is converted to an unsigned byte, so values above 0x7F come out as 0x80 to 0xFF
// whether or not char is signed.
Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The size limit the read tests pass in. It is inclusive: 1024 bytes are read, 1025 are refused.
constexpr std::size_t kLimit = 1024;

// Gives each test a directory of its own and a target name in it at which nothing stands until the
// test puts something there.
class FilesTest : public ::testing::Test {
protected:
    /// Every name in the directory but the target's.
    std::vector<std::string> Others() const {
        std::vector<std::string> names;
        // Compared by spelling, not by file identity: the iterator yields the directory's path
        // joined with the name, so target must be built from the same directory path.
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path() != target) names.push_back(entry.path().filename().string());
        return names;
    }

    TempDir dir;
    // Built from dir, so dir has to stay declared before it.
    fs::path target = dir / "player.dat";
};

TEST_F(FilesTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    // Longer than the new content, so a write that merely overwrote the beginning would leave a
    // tail of it behind.
    WriteFile(target, "an older and much longer content");
    std::string reason;
    ASSERT_TRUE(Files::WriteAtomic(target, ToBytes("new"), &reason)) << reason;
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(Others(), std::vector<std::string>{});
}

TEST_F(FilesTest, WriteAtomicCreatesAMissingFile) {
    ASSERT_TRUE(Files::WriteAtomic(target, ToBytes("first")));
    EXPECT_EQ(ReadFile(target), "first");
}

TEST_F(FilesTest, WriteAtomicGetsPastAnythingInTheOldTemporarysPlace) {
    WriteFile(target, "old");
    // A directory with something in it can be neither opened for writing nor cleared by a plain
    // remove, so a write that insisted on this name would fail.
    fs::create_directory(dir / "player.dat.tmp");
    WriteFile(dir / "player.dat.tmp" / "keep", "not ours");
    ASSERT_TRUE(Files::WriteAtomic(target, ToBytes("new")));
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(ReadFile(dir / "player.dat.tmp" / "keep"), "not ours");
}

/// Running as root bypasses permission checks, so failures are provoked by what stands in the way.
struct WriteFailure {
    const char* name;
    // Runs after the target has been written with "old", and may put something else in its place.
    std::function<void(const fs::path& target)> arrange;
};

// Takes the row from WithParamInterface and not from TestWithParam, which would bring in a second
// testing::Test beside the one from FilesTest.
class FilesWriteFailureTest : public FilesTest, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(FilesWriteFailureTest, KeepsTheOldFileAndRemovesTheTemporary) {
    WriteFile(target, "old");
    GetParam().arrange(target);
    // Listed after arrange, so whatever a row puts beside the target counts as expected and only
    // leftovers of the write show up as a difference.
    const std::vector<std::string> before = Others();

    std::string reason;
    {
        // The write below asks for 4096 bytes against a limit of 100, so it cannot finish even
        // where nothing stands in its way. The block keeps the limit off the checks that follow.
        FileSizeLimit full(100);  // a write past it fails part-way, like a full storage
        EXPECT_FALSE(Files::WriteAtomic(target, Bytes(4096, 0xAB), &reason));
    }

    EXPECT_FALSE(reason.empty());
    // Not so in the row that turns the target into a directory, where no old content is left to
    // compare.
    if (fs::is_regular_file(target)) {
        EXPECT_EQ(ReadFile(target), "old");
    }
    EXPECT_EQ(Others(), before);
}

// The first row arranges nothing: the size limit in the test body alone makes its write fail.
INSTANTIATE_TEST_SUITE_P(Files, FilesWriteFailureTest,
                         ::testing::Values(WriteFailure{"StorageFullPartWayThrough", [](const fs::path&) {}},
                                           WriteFailure{"TargetIsADirectory",
                                                        [](const fs::path& target) {
                                                            // The old file has to go before a directory can take
                                                            // its name; the entry put inside then keeps a plain
                                                            // remove from clearing the directory away.
                                                            fs::remove(target);
                                                            fs::create_directory(target);
                                                            WriteFile(target / "inside", "x");
                                                        }}),
                         [](const auto& info) { return info.param.name; });

// 13 bytes, far below the 4096 that PipeReader asks for, so a single read can return all of it.
constexpr std::string_view kContent = "{\"frame\": 3}\n";

/// Whether anything in `dir` is a temporary file of a write.
bool AnyTemporary(const fs::path& dir) {
    // Recursive, because a write through a link may put its temporary file in the linked file's
    // directory, such as real/ or a/, and not beside the link.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp.") != std::string::npos) return true;
    return false;
}

/// Holds a pipe open for reading, as a viewer started before the program would, and reads what
/// came through (opened for writing too, so the open never waits).
class PipeReader {
public:
    explicit PipeReader(const fs::path& fifo) : fd_(::open(fifo.c_str(), O_RDWR | O_NONBLOCK)) {}
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
    ~PipeReader() { ::close(fd_); }
    // The reader holds a write end itself, so an empty pipe never gives end of file. O_NONBLOCK
    // makes the read fail at once instead of hanging, and that failure comes out as an empty text,
    // which the comparison in the test then reports.
    std::string Text() {
        std::string text(4096, '\0');
        const ssize_t got = ::read(fd_, text.data(), text.size());
        text.resize(got > 0 ? std::size_t(got) : 0);
        return text;
    }

private:
    int fd_;
};

/// What stands at the name written to, and what must be there after the write.
struct Target {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    std::function<void(const TempDir& dir, const fs::path& out)> arrange;
    bool written;            ///< the write succeeds
    const char* reason;      ///< part of the reason when it does not
    std::function<void(const TempDir& dir, const fs::path& out)> check;
    bool rootOnly = false;   ///< makes a device node, which only root may
    // gtest finds this by argument-dependent lookup and prints the row's name; without it a
    // failure would show the struct as raw bytes.
    friend void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }
};

class FilesWriteTarget : public testing::TestWithParam<Target> {
protected:
    TempDir dir;
    fs::path out = dir / "state.json";
};

TEST_P(FilesWriteTarget, NeverReplacesWhatIsNotARegularFile) {
    const Target& t = GetParam();
    // Has to come before arrange, which would otherwise fail at mknod for an ordinary user.
    if (t.rootOnly && ::geteuid() != 0) GTEST_SKIP() << "only root may make a device node";
    t.arrange(dir, out);
    std::unique_ptr<PipeReader> reader;
    // The reader must be there before the write, since a pipe without one is a failing row of its
    // own; written tells the two rows apart. symlink_status looks at the name itself and does not
    // follow a link.
    if (fs::is_fifo(fs::symlink_status(out)) && t.written) reader = std::make_unique<PipeReader>(out);

    std::string reason;
    const bool ok = Files::WriteAtomic(out, ToBytes(kContent), &reason);
    EXPECT_EQ(ok, t.written) << reason;
    if (!t.written) {
        EXPECT_NE(reason.find(t.reason), std::string::npos) << reason;
    }
    if (reader) {
        // The bytes have waited in the pipe since the write. They outlive the writer because the
        // reader still holds the pipe open.
        EXPECT_EQ(reader->Text(), kContent);
    }
    t.check(dir, out);
    EXPECT_FALSE(AnyTemporary(dir.Path()));
}

// As an arrange step it leaves the name free, so the write has to create the file.
void Nothing(const TempDir&, const fs::path&) {}

// Asks for the status without following links, so a link to a file with the right content would
// not pass for the file itself.
void HoldsTheContent(const TempDir&, const fs::path& out) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(out)));
    EXPECT_EQ(ReadFile(out), kContent);
}

/// The link is still a link, to the same place.
std::function<void(const TempDir&, const fs::path&)> StillLinksTo(std::string to) {
    // Captures the text by value, because the check runs long after this call's parameter is gone.
    return [to](const TempDir&, const fs::path& out) {
        // Leaves the lambda when it fails, so read_symlink is not called on something that is no
        // link, where it would throw.
        ASSERT_TRUE(fs::is_symlink(out));
        EXPECT_EQ(fs::read_symlink(out), to);
    };
}

// Checks the node itself without following links: a write that renamed a temporary file over it
// would leave a regular file here.
void IsACharacterDevice(const TempDir&, const fs::path& out) {
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(out)));
}

// Rows marked true must get the content through to whatever the name leads to; rows marked false
// must fail with the given piece of the reason. In both, check confirms that the link, pipe,
// device or directory at the name is still what it was.
INSTANTIATE_TEST_SUITE_P(
    Files, FilesWriteTarget,
    testing::Values(
        Target{"NewName", Nothing, true, "", HoldsTheContent},
        Target{"RegularFile", [](const TempDir&, const fs::path& out) { WriteFile(out, "an older, longer content"); },
               true, "", HoldsTheContent},
        Target{"LinkToARegularFile",
               [](const TempDir& dir, const fs::path& out) {
                   fs::create_directory(dir / "real");
                   WriteFile(dir / "real" / "dump.json", "old");
                   // The link's text is relative, so it counts from the directory the link is in
                   // and not from the working directory.
                   fs::create_symlink("real/dump.json", out);
               },
               true, "",
               [](const TempDir& dir, const fs::path& out) {
                   StillLinksTo("real/dump.json")(dir, out);
                   EXPECT_EQ(ReadFile(dir / "real" / "dump.json"), kContent);
               }},
        Target{"ChainOfLinks",
               [](const TempDir& dir, const fs::path& out) {
                   fs::create_directory(dir / "a");
                   fs::create_symlink(dir / "a" / "second", out);
                   // out leads to a/second, and that to ../third. The second step counts from a,
                   // so it means third in the top directory; counted from out's own directory it
                   // would land outside dir.
                   fs::create_symlink("../third", dir / "a" / "second");
                   WriteFile(dir / "third", "old");
               },
               true, "",
               [](const TempDir& dir, const fs::path& out) {
                   EXPECT_TRUE(fs::is_symlink(out));
                   EXPECT_TRUE(fs::is_symlink(dir / "a" / "second"));
                   EXPECT_EQ(ReadFile(dir / "third"), kContent);
               }},
        Target{"LinkToAMissingFile", [](const TempDir&, const fs::path& out) { fs::create_symlink("made.json", out); },
               true, "",
               [](const TempDir& dir, const fs::path& out) {
                   StillLinksTo("made.json")(dir, out);
                   // The file appears where the link points, and the link stays a link.
                   EXPECT_EQ(ReadFile(dir / "made.json"), kContent);
               }},
        Target{"LinkToTheNullDevice", [](const TempDir&, const fs::path& out) { fs::create_symlink("/dev/null", out); },
               true, "", StillLinksTo("/dev/null")},
        Target{"LinkToTheFullDevice", [](const TempDir&, const fs::path& out) { fs::create_symlink("/dev/full", out); },
               false, "No space left on device", StillLinksTo("/dev/full")},
        Target{"FullDeviceNode",
               [](const TempDir&, const fs::path& out) { ASSERT_EQ(::mknod(out.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0); },
               false, "No space left on device", IsACharacterDevice, true},
        Target{"PipeWithAReader", [](const TempDir&, const fs::path& out) { ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0); },
               true, "", [](const TempDir&, const fs::path& out) { EXPECT_TRUE(fs::is_fifo(out)); }},
        Target{"PipeWithoutAReader", [](const TempDir&, const fs::path& out) { ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0); },
               false, "no process reads the pipe", [](const TempDir&, const fs::path& out) { EXPECT_TRUE(fs::is_fifo(out)); }},
        Target{"LoopOfLinks",
               [](const TempDir& dir, const fs::path& out) {
                   // state.json leads to other and other back to state.json, so following the
                   // links never reaches a file.
                   fs::create_symlink("other", out);
                   fs::create_symlink("state.json", dir / "other");
               },
               false, "Too many levels of symbolic links", StillLinksTo("other")},
        Target{"Directory",
               [](const TempDir&, const fs::path& out) {
                   fs::create_directory(out);
                   // Lets the check show that the directory was left with its contents.
                   WriteFile(out / "inside", "x");
               },
               false, "is a directory",
               [](const TempDir&, const fs::path& out) { EXPECT_EQ(ReadFile(out / "inside"), "x"); }},
        Target{"LinkToADirectory", [](const TempDir&, const fs::path& out) { fs::create_symlink("/tmp", out); }, false,
               "is a directory", StillLinksTo("/tmp")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, WriteAtomicIntoAMissingDirectoryFailsWithAReason) {
    const fs::path nowhere = dir / "gone" / "player.dat";
    std::string reason;
    EXPECT_FALSE(Files::WriteAtomic(nowhere, ToBytes("x"), &reason));
    EXPECT_NE(reason.find((dir / "gone").string()), std::string::npos) << reason;
    // The failed write must not have made the parent directory on its way.
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

TEST_F(FilesTest, ReadAllReturnsEveryByteOfAFile) {
    // The length is given because the text starts with a zero byte: without it the string would
    // end there and be empty. 3 escaped bytes, 20 characters and the closing zero make 24.
    const std::string content("\x00\x01\xFF zero and high bytes\x00", 24);
    WriteFile(target, content);
    const auto bytes = Files::ReadAll(target, kLimit);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content);
}

TEST_F(FilesTest, ReadAllOfAnEmptyFileIsEmptyNotMissing) {
    WriteFile(target, "");
    const auto bytes = Files::ReadAll(target, kLimit);
    // A result that is there but holds no bytes, so a caller can tell an empty file from a failed
    // read.
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());
}

TEST_F(FilesTest, ReadAllTakesAFileOfExactlyTheLimitAndRefusesOneByteMore) {
    WriteFile(target, std::string(kLimit, 'x'));
    EXPECT_TRUE(Files::ReadAll(target, kLimit));
    WriteFile(target, std::string(kLimit + 1, 'x'));
    Files::ReadError error;
    EXPECT_FALSE(Files::ReadAll(target, kLimit, &error));
    EXPECT_EQ(error.kind, Files::ReadError::Kind::TooLarge);
    EXPECT_NE(error.reason.find(target.string()), std::string::npos) << error.reason;
}

struct Unreadable {
    const char* name;
    std::function<void(const fs::path& target)> arrange;
    // Lets callers tell the failures apart without searching the reason's text.
    Files::ReadError::Kind kind;
};

class FilesReadAllFailureTest : public FilesTest, public ::testing::WithParamInterface<Unreadable> {};

// A pipe would block the read for ever and a device never end, so neither is even opened.
TEST_P(FilesReadAllFailureTest, GivesNoBytesTheKindOfFailureAndAReasonNamingThePath) {
    GetParam().arrange(target);
    Files::ReadError error;
    EXPECT_FALSE(Files::ReadAll(target, kLimit, &error));
    EXPECT_EQ(error.kind, GetParam().kind);
    EXPECT_NE(error.reason.find(target.string()), std::string::npos) << error.reason;
}

using Kind = Files::ReadError::Kind;
// A link to nothing and a link to itself count as CannotRead, not Missing, because the name itself
// is there. The device row goes through a link, so the refusal rests on what the link leads to and
// not on the link.
INSTANTIATE_TEST_SUITE_P(
    Files, FilesReadAllFailureTest,
    ::testing::Values(
        Unreadable{"Missing", [](const fs::path&) {}, Kind::Missing},
        Unreadable{"Directory", [](const fs::path& t) { fs::create_directory(t); }, Kind::NotAFile},
        Unreadable{"Fifo", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }, Kind::NotAFile},
        Unreadable{"Device", [](const fs::path& t) { fs::create_symlink("/dev/zero", t); }, Kind::NotAFile},
        Unreadable{"LinkToNothing", [](const fs::path& t) { fs::create_symlink(t.string() + ".gone", t); }, Kind::CannotRead},
        Unreadable{"LinkLoop", [](const fs::path& t) { fs::create_symlink(t, t); }, Kind::CannotRead},
        Unreadable{"TooLarge", [](const fs::path& t) { WriteFile(t, std::string(kLimit + 1, 'x')); }, Kind::TooLarge}),
    [](const auto& info) { return info.param.name; });

// A path below a regular file fails with a different system error than an absent name (not a
// directory, rather than no such file), yet must give the same kind.
TEST_F(FilesTest, ReadAllOfAMissingPathInsideAFileIsMissing) {
    WriteFile(target, "x");
    Files::ReadError error;
    EXPECT_FALSE(Files::ReadAll(target / "inside", kLimit, &error));
    EXPECT_EQ(error.kind, Kind::Missing);
}

TEST_F(FilesTest, ExistsSeesFilesDirectoriesAndLinksToNothing) {
    EXPECT_FALSE(Files::Exists(target));
    WriteFile(target, "");
    EXPECT_TRUE(Files::Exists(target));
    EXPECT_TRUE(Files::Exists(dir.Path()));
    EXPECT_FALSE(Files::Exists(target / "inside"));
    // The link counts although its target is absent; std::filesystem::exists follows links and
    // would answer false here.
    fs::create_symlink(dir / "gone", dir / "link");
    EXPECT_TRUE(Files::Exists(dir / "link"));
}

TEST_F(FilesTest, SetAsideNeverOverwritesAnEarlierSetAsideFile) {
    const char* contents[] = {"first", "second", "third"};
    const char* names[] = {"player.dat.unreadable", "player.dat.unreadable.1", "player.dat.unreadable.2"};
    for (int i = 0; i < 3; ++i) {
        // Each round writes the target anew, because SetAside moved the last round's file away.
        WriteFile(target, contents[i]);
        std::string reason;
        const auto aside = Files::SetAside(target, &reason);
        ASSERT_TRUE(aside) << reason;
        EXPECT_EQ(*aside, dir / names[i]);
        EXPECT_FALSE(fs::exists(target));
    }
    // Read back only after all three moves, so a later move that overwrote an earlier file would
    // show.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(dir / names[i]), contents[i]);
}

TEST_F(FilesTest, SetAsideTakesTheNextFreeNumber) {
    // These files were not made by SetAside, so the free number has to come from what is in the
    // directory; a count kept in memory would not know of them.
    WriteFile(dir / "player.dat.unreadable", "a");
    WriteFile(dir / "player.dat.unreadable.1", "b");
    WriteFile(target, "c");
    const auto aside = Files::SetAside(target);
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, dir / "player.dat.unreadable.2");
    EXPECT_EQ(ReadFile(dir / "player.dat.unreadable"), "a");
    EXPECT_EQ(ReadFile(dir / "player.dat.unreadable.1"), "b");
}

TEST_F(FilesTest, SetAsideOfAMissingFileFailsWithAReason) {
    std::string reason;
    EXPECT_FALSE(Files::SetAside(target, &reason));
    EXPECT_FALSE(reason.empty());
    // A failed call must not leave an empty file under the set-aside name either.
    EXPECT_FALSE(fs::exists(dir / "player.dat.unreadable"));
}

TEST(FilesDataPath, TrailingSeparatorsAreDropped) {
    Files::SetPersistentDataPath("/data/glidefire/");
    EXPECT_EQ(Files::PersistentDataPath(), "/data/glidefire");
    Files::SetPersistentDataPath("/data/glidefire");
    EXPECT_EQ(Files::PersistentDataPath(), "/data/glidefire");
    // The empty path must come back empty; dropping separators has to cope with a text that has no
    // last character.
    Files::SetPersistentDataPath("");
    EXPECT_EQ(Files::PersistentDataPath(), "");
}

}  // namespace
