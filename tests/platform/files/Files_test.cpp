#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using gf::Files;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FilesTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path target = dir / "player.dat";
    fs::path temp = dir / "player.dat.tmp";
};

TEST_F(FilesTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemporary) {
    WriteFile(target, "an older and much longer content");
    std::string reason;
    ASSERT_TRUE(Files::WriteAtomic(target, ToBytes("new"), &reason)) << reason;
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(FilesTest, WriteAtomicCreatesAMissingFile) {
    ASSERT_TRUE(Files::WriteAtomic(target, ToBytes("first")));
    EXPECT_EQ(ReadFile(target), "first");
}

TEST_F(FilesTest, WriteAtomicReplacesATemporaryLeftByAnInterruptedSave) {
    WriteFile(target, "old");
    WriteFile(temp, "half a sav");
    ASSERT_TRUE(Files::WriteAtomic(target, ToBytes("new")));
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_FALSE(fs::exists(temp));
}

/// Running as root bypasses permission checks, so failures are provoked by what stands in the way.
struct WriteFailure {
    const char* name;
    std::function<void(const fs::path& target, const fs::path& temp)> arrange;
};

class FilesWriteFailureTest : public FilesTest, public ::testing::WithParamInterface<WriteFailure> {
protected:
    void TearDown() override {
        ::setrlimit(RLIMIT_FSIZE, &savedLimit);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    rlimit savedLimit = [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
};

TEST_P(FilesWriteFailureTest, KeepsTheOldFileAndRemovesTheTemporary) {
    WriteFile(target, "old");
    GetParam().arrange(target, temp);
    const bool tempWasOurs = !fs::exists(temp);

    std::string reason;
    EXPECT_FALSE(Files::WriteAtomic(target, Bytes(4096, 0xAB), &reason));
    ::setrlimit(RLIMIT_FSIZE, &savedLimit);

    EXPECT_FALSE(reason.empty());
    if (fs::is_regular_file(target)) {
        EXPECT_EQ(ReadFile(target), "old");
    }
    if (tempWasOurs) {
        EXPECT_FALSE(fs::exists(temp));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FilesWriteFailureTest,
    ::testing::Values(
        WriteFailure{"DirectoryInTheTemporarysPlace",
                     [](const fs::path&, const fs::path& temp) {
                         fs::create_directory(temp);
                         WriteFile(temp / "keep", "not ours");
                     }},
        WriteFailure{"TargetIsADirectory",
                     [](const fs::path& target, const fs::path&) {
                         fs::remove(target);
                         fs::create_directory(target);
                         WriteFile(target / "inside", "x");
                     }},
        WriteFailure{"StorageFullPartWayThrough",
                     [](const fs::path&, const fs::path&) {
                         std::signal(SIGXFSZ, SIG_IGN);
                         rlimit limit{};
                         ::getrlimit(RLIMIT_FSIZE, &limit);
                         limit.rlim_cur = 100;  // write() stops short, then fails with EFBIG
                         ::setrlimit(RLIMIT_FSIZE, &limit);
                     }}),
    [](const auto& info) { return info.param.name; });

TEST_F(FilesTest, WriteAtomicIntoAMissingDirectoryFailsWithAReason) {
    const fs::path nowhere = dir / "gone" / "player.dat";
    std::string reason;
    EXPECT_FALSE(Files::WriteAtomic(nowhere, ToBytes("x"), &reason));
    EXPECT_NE(reason.find((dir / "gone").string()), std::string::npos) << reason;
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

TEST_F(FilesTest, ADirectoryInTheTemporarysPlaceIsLeftAlone) {
    fs::create_directory(temp);
    WriteFile(temp / "keep", "not ours");
    EXPECT_FALSE(Files::WriteAtomic(target, ToBytes("x")));
    EXPECT_EQ(ReadFile(temp / "keep"), "not ours");
}

TEST_F(FilesTest, ReadAllReturnsEveryByteOfAFile) {
    const std::string content("\x00\x01\xFF zero and high bytes\x00", 24);
    WriteFile(target, content);
    const auto bytes = Files::ReadAll(target);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content);
}

TEST_F(FilesTest, ReadAllOfAnEmptyFileIsEmptyNotMissing) {
    WriteFile(target, "");
    const auto bytes = Files::ReadAll(target);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());
}

TEST_F(FilesTest, ReadAllFailsWithAReasonForAMissingFileOrADirectory) {
    std::string reason;
    EXPECT_FALSE(Files::ReadAll(target, &reason));
    EXPECT_NE(reason.find(target.string()), std::string::npos) << reason;

    fs::create_directory(target);
    reason.clear();
    EXPECT_FALSE(Files::ReadAll(target, &reason));
    EXPECT_FALSE(reason.empty());
}

TEST_F(FilesTest, ExistsSeesFilesAndDirectories) {
    EXPECT_FALSE(Files::Exists(target));
    WriteFile(target, "");
    EXPECT_TRUE(Files::Exists(target));
    EXPECT_TRUE(Files::Exists(dir.Path()));
}

TEST_F(FilesTest, SetAsideNeverOverwritesAnEarlierSetAsideFile) {
    const char* contents[] = {"first", "second", "third"};
    const char* names[] = {"player.dat.unreadable", "player.dat.unreadable.1", "player.dat.unreadable.2"};
    for (int i = 0; i < 3; ++i) {
        WriteFile(target, contents[i]);
        std::string reason;
        const auto aside = Files::SetAside(target, &reason);
        ASSERT_TRUE(aside) << reason;
        EXPECT_EQ(*aside, dir / names[i]);
        EXPECT_FALSE(fs::exists(target));
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(dir / names[i]), contents[i]);
}

TEST_F(FilesTest, SetAsideTakesTheNextFreeNumber) {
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
    EXPECT_FALSE(fs::exists(dir / "player.dat.unreadable"));
}

TEST(FilesDataPath, TrailingSeparatorsAreDropped) {
    Files::SetPersistentDataPath("/data/glidefire/");
    EXPECT_EQ(Files::PersistentDataPath(), "/data/glidefire");
    Files::SetPersistentDataPath("/data/glidefire");
    EXPECT_EQ(Files::PersistentDataPath(), "/data/glidefire");
    Files::SetPersistentDataPath("");
    EXPECT_EQ(Files::PersistentDataPath(), "");
}

}  // namespace
