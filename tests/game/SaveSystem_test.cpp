/*
 * Checks that a player's progress outlives whatever can go wrong around player.dat: damaged
 * content, refused permissions, failed writes, kills in mid-save and other copies of the game.
 * SavePlayer and LoadPlayer are run against a real directory, and the tests then compare bytes,
 * file names and log lines. A failed load matters to later saves: a broken file is moved aside
 * first, and where it cannot be moved or read, saving is refused. The data path, the log, the
 * directory lock and the store hooks are process-wide, so tests set them and put them back.
 */
#include "game/SaveSystem.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "game/NrbfReader.h"
#include "game/NrbfWriter.h"
#include "game/ProfileStream.h"
#include "platform/files/DataFile.h"
#include "platform/files/Files.h"
#include "platform/files/DataDirectoryLock.h"
#include "platform/log/Log.h"
#include "support/AsNobody.h"
#include "support/FileSizeLimit.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        gf::Files::SetPersistentDataPath(dir.Path().string());
        gf::Log::Clear();
    }
    void TearDown() override { gf::Files::SetPersistentDataPath(""); }

    // Copies the lines logged since SetUp cleared the log, so a test can index them freely.
    static std::vector<gf::Log::Line> Lines() { return {gf::Log::Lines().begin(), gf::Log::Lines().end()}; }

    /// The names in the data directory that start with `prefix`.
    std::vector<std::string> NamesStartingWith(std::string_view prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order; sorting lets tests compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir dir;
    fs::path file = dir / "player.dat";
};

TEST_F(SaveSystemTest, PathIsTheDataDirectoryAndPlayerDat) {
    EXPECT_EQ(SaveSystem::Path(), dir.Path().string() + "/player.dat");
}

TEST_F(SaveSystemTest, SavedProfileLoadsBackUnchanged) {
    PlayerData data;
    data.level = 12;
    data.emeralds = 4500;
    data.timeRecord = 61.0f;
    data.missili = 7;
    data.wtf = -3;
    data.pullMovement = false;
    data.speedMovement = 3.3f;

    EXPECT_FALSE(SaveSystem::SaveExist());
    ASSERT_TRUE(SaveSystem::SavePlayer(data));
    EXPECT_TRUE(SaveSystem::SaveExist());
    // The fixed part adds up from the stream's layout: 17 bytes of header, 6 around the library
    // name, 20 of class record, 191 of member names, 38 of type bytes, 4 of library id, 67 of
    // values and 1 at the end make 344. The library name's length prefix counts as one byte, which
    // holds below 128 characters. Adding or renaming a member changes this number.
    EXPECT_EQ(fs::file_size(file), 344 + NrbfWriter::LibraryName.size());

    const auto loaded = SaveSystem::LoadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 12);
    EXPECT_EQ(loaded->emeralds, 4500);
    EXPECT_EQ(loaded->timeRecord, 61.0f);
    EXPECT_EQ(loaded->pullMovement, false);
    EXPECT_EQ(loaded->speedMovement, 3.3f);
    EXPECT_TRUE(Lines().empty());
}

// A player who keeps the profile on a synced folder, linked from the data directory: a save
// must reach the folder, not cut the link.
TEST_F(SaveSystemTest, ALinkedProfileIsSavedThroughTheLinkWhichStays) {
    TempDir synced;
    PlayerData first;
    first.level = 4;
    // Written straight to the link's target, so the load below has to follow the link to find
    // level 4.
    ASSERT_TRUE(gf::Files::WriteAtomic(synced / "player.dat", NrbfWriter::WritePlayerData(first)));
    fs::create_symlink(synced / "player.dat", file);

    const auto loaded = SaveSystem::LoadPlayer();
    ASSERT_TRUE(loaded);
    PlayerData next = *loaded;
    next.emeralds = 900;
    ASSERT_TRUE(SaveSystem::SavePlayer(next));

    // Renaming a finished temporary file onto the link's own path would put a plain file in its
    // place and leave the synced copy out of date. The save therefore has to replace the target
    // instead.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(fs::read_symlink(file), synced / "player.dat");
    const auto saved = SaveSystem::LoadPlayer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->level, 4);
    EXPECT_EQ(saved->emeralds, 900);
}

TEST_F(SaveSystemTest, ReservedMembersSurviveALoadAndASave) {
    PlayerData data;
    // The game must carry these two members along even with unusual values; a loader that reset or
    // clamped them would alter the second file, which is compared byte for byte with the first.
    data.missili = 0x5EED;
    data.wtf = INT32_MIN;
    ASSERT_TRUE(SaveSystem::SavePlayer(data));
    const std::string first = ReadFile(file);

    const auto loaded = SaveSystem::LoadPlayer();
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(SaveSystem::SavePlayer(*loaded));
    EXPECT_EQ(ReadFile(file), first);
    EXPECT_EQ(SaveSystem::LoadPlayer()->missili, 0x5EED);
    EXPECT_EQ(SaveSystem::LoadPlayer()->wtf, INT32_MIN);
}

TEST_F(SaveSystemTest, AMissingFileLogsItsPathAtErrorLevel) {
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Error);
    // The text is compared word for word, spelling included, so a change to the message has to be
    // made here as well.
    EXPECT_EQ(Lines()[0].text, "Save file not fount in " + dir.Path().string() + "/player.dat");
}

struct Unreadable {
    const char* name;
    std::string content;
};

class SaveSystemUnreadableTest : public SaveSystemTest, public ::testing::WithParamInterface<Unreadable> {};

// The load itself moves the broken file, so its name is already free when the save comes. The kept
// copy is compared again after that save, because a later save must not touch it either.
TEST_P(SaveSystemUnreadableTest, IsKeptAsideBeforeTheNextSaveCanReplaceIt) {
    const std::string& content = GetParam().content;
    WriteFile(file, content);

    EXPECT_FALSE(SaveSystem::LoadPlayer());
    const fs::path aside = dir / "player.dat.unreadable";
    EXPECT_EQ(ReadFile(aside), content);
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(Lines().size(), 1u);
    // A file set aside has lost nothing, so it is logged as Info with both paths; the tests where
    // it cannot be set aside expect Error.
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Info);
    EXPECT_NE(Lines()[0].text.find(file.string()), std::string::npos) << Lines()[0].text;
    EXPECT_NE(Lines()[0].text.find(aside.string()), std::string::npos) << Lines()[0].text;

    ASSERT_TRUE(SaveSystem::SavePlayer(PlayerData{}));
    EXPECT_TRUE(SaveSystem::LoadPlayer());
    EXPECT_EQ(ReadFile(aside), content);
}

std::string Truncated() {
    const auto bytes = NrbfWriter::WritePlayerData(PlayerData{});
    // The member values start at byte 276 plus the length of the library name, so a stream cut at
    // 200 ends before the first of them.
    return std::string(bytes.begin(), bytes.begin() + 200);
}

std::string ForeignClass() {
    const auto bytes = NrbfWriter::WritePlayerData(PlayerData{}, "Lib");
    std::string text(bytes.begin(), bytes.end());
    // One letter is replaced and no length changes, so the stream stays well formed and only the
    // class name is wrong. The short library name passed above does not contain the text searched
    // for, which makes the first match the class name.
    text[text.find("PlayerData")] = 'Q';
    return text;
}

INSTANTIATE_TEST_SUITE_P(SaveSystem, SaveSystemUnreadableTest,
                         ::testing::Values(Unreadable{"Empty", ""}, Unreadable{"Text", "not a profile"},
                                           Unreadable{"Truncated", Truncated()},
                                           Unreadable{"ForeignClass", ForeignClass()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveSystemTest, ASecondUnreadableFileDoesNotReplaceTheFirstSetAside) {
    WriteFile(file, "first");
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    WriteFile(file, "second");
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    // The first file takes the plain name and later ones get a number, starting at .1, so no kept
    // file is ever overwritten by a newer one.
    EXPECT_EQ(ReadFile(dir / "player.dat.unreadable"), "first");
    EXPECT_EQ(ReadFile(dir / "player.dat.unreadable.1"), "second");
}

TEST_F(SaveSystemTest, AProfileThatIsADirectoryIsMovedAsideToo) {
    fs::create_directory(file);
    // Existence is about the name, not about a usable profile: a directory counts, and the load is
    // what finds it unusable and frees the name for the save.
    EXPECT_TRUE(SaveSystem::SaveExist());
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_TRUE(fs::is_directory(dir / "player.dat.unreadable"));
    EXPECT_TRUE(SaveSystem::SavePlayer(PlayerData{}));
}

TEST_F(SaveSystemTest, AFailedSaveKeepsTheOldProfileAndLogsOneError) {
    PlayerData old;
    old.emeralds = 999;
    ASSERT_TRUE(SaveSystem::SavePlayer(old));
    const std::string before = ReadFile(file);

    PlayerData changed;
    changed.emeralds = 1;
    {
        // A profile needs at least 344 bytes, so the write cannot finish under this limit. The
        // braces lift the limit again before the files are read back.
        FileSizeLimit full(100);
        EXPECT_FALSE(SaveSystem::SavePlayer(changed));
    }

    EXPECT_EQ(ReadFile(file), before);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Error);
    EXPECT_NE(Lines()[0].text.find(file.string()), std::string::npos) << Lines()[0].text;
    EXPECT_EQ(SaveSystem::LoadPlayer()->emeralds, 999);
    // The prefix ends in a dot, so player.dat itself does not match and anything found would be a
    // leftover.
    EXPECT_EQ(NamesStartingWith("player.dat."), std::vector<std::string>{}) << "the failed save cleans up after itself";
}

// The game can be killed or lose power at any moment, a save included.
TEST_F(SaveSystemTest, AKillDuringASaveNeverLeavesABrokenProfile) {
    ASSERT_TRUE(SaveSystem::SavePlayer(PlayerData{}));
    // A fixed seed gives the same series of delays, 200 to 3199 microseconds, in each run of the
    // test.
    std::mt19937 random(7);
    int killedMidSave = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves back to back, each profile different, until it is killed.
            PlayerData data;
            // Ends the child by itself if the parent fails an assertion and never gets to kill it.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (int i = 1; std::chrono::steady_clock::now() < giveUp; ++i) {
                data.emeralds = i;
                // Both fields carry the same number, so a file mixed from two saves would show up
                // as a mismatch. The reader's check converts with float() too, so rounding of
                // large numbers cannot cause a false alarm.
                data.timeRecord = float(i);
                SaveSystem::SavePlayer(data);
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Proves the child was still saving when it was killed and had not run out its time and
        // exited.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        // A temporary file means some kill landed between its creation and the rename. Files from
        // earlier rounds are still there, so after the first hit the later rounds count as well;
        // the test only needs the count to be above zero.
        if (!NamesStartingWith("player.dat.tmp").empty()) ++killedMidSave;

        // Read the bytes without the loader, which would set a broken file aside.
        const std::string bytes = ReadFile(file);
        const auto loaded = NrbfReader::ReadPlayerData(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(loaded) << "round " << round << ": " << bytes.size() << " bytes";
        EXPECT_EQ(loaded->timeRecord, float(loaded->emeralds)) << "round " << round;
    }
    // Most kills land inside a save, since saving is all the child does.
    EXPECT_GT(killedMidSave, 0);

    // The temporary files interrupted saves leave behind do not block the next one, and the
    // copy that holds the data directory clears them.
    ASSERT_EQ(gf::DataDirectoryLock::Acquire(dir.Path()), gf::DataDirectoryLock::State::Held);
    PlayerData last;
    // The children count up from 1, so -1 can only come from this last save.
    last.emeralds = -1;
    ASSERT_TRUE(SaveSystem::SavePlayer(last));
    gf::DataDirectoryLock::Release();
    EXPECT_EQ(SaveSystem::LoadPlayer()->emeralds, -1);
    EXPECT_EQ(NamesStartingWith("player.dat.tmp"), std::vector<std::string>{});
}

TEST_F(SaveSystemTest, ASaveIntoAMissingDirectoryFailsQuietlyApartFromOneError) {
    gf::Files::SetPersistentDataPath((dir / "not-there").string());
    EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));
    EXPECT_FALSE(SaveSystem::SaveExist());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Error);
}

// A file that exists but cannot be read is not a broken one: the player's progress is in it.
TEST_F(SaveSystemTest, AProfileThatCannotBeReadIsLeftAloneAndNotSavedOverUntilItCanBeReadAgain) {
    PlayerData progress;
    progress.level = 42;
    ASSERT_TRUE(SaveSystem::SavePlayer(progress));
    const std::string bytes = ReadFile(file);
    // Anyone may create and rename files in the directory, so nothing but the refusal in
    // SavePlayer keeps the profile from being replaced while its own mode forbids reading.
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::none);
    {
        AsNobody nobody;
        EXPECT_TRUE(SaveSystem::SaveExist());
        EXPECT_FALSE(SaveSystem::LoadPlayer());
        EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));
        EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Readable again, but what the game holds now is the first-start profile, not the player's.
    EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));

    EXPECT_EQ(ReadFile(file), bytes);
    // No copy set aside and no temporary file: the refused saves leave the directory as it was.
    EXPECT_EQ(NamesStartingWith("player.dat"), std::vector<std::string>{"player.dat"});
    // One failed load and three refused saves share a single line.
    ASSERT_EQ(Lines().size(), 1u) << "said once";
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Error);
    EXPECT_NE(Lines()[0].text.find(file.string()), std::string::npos) << Lines()[0].text;

    // A load that succeeds is what allows saving again, because the game then holds the player's
    // real progress. Restoring the permissions alone did not, as the refused save above shows.
    const auto loaded = SaveSystem::LoadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 42);
    EXPECT_TRUE(SaveSystem::SavePlayer(*loaded));
}

// Whatever happens to a broken file, it is never destroyed: kept aside, or else left in place.
TEST_F(SaveSystemTest, ABrokenFileThatCannotBeSetAsideIsNotOverwritten) {
    // Takes the plain name and .1 to .999, a thousand in all, so that the loader finds no free
    // name to move the file to.
    for (int n = 0; n < 1000; ++n)
        WriteFile(dir / ("player.dat.unreadable" + (n > 0 ? "." + std::to_string(n) : std::string())), "earlier");
    WriteFile(file, "broken");

    EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));

    EXPECT_EQ(ReadFile(file), "broken");
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Error);
    EXPECT_NE(Lines()[0].text.find("kept aside"), std::string::npos) << Lines()[0].text;
}

TEST_F(SaveSystemTest, ABrokenFileThatCannotBeRenamedIsNotOverwritten) {
    WriteFile(file, "broken");
    const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec;
    // Mode 0755 without the owner's write bit is 0555: files can still be opened, but a rename
    // needs write permission on the directory.
    fs::permissions(dir.Path(), open & ~fs::perms::owner_write);
    {
        // The file can be read, but no name in its directory can change.
        AsNobody nobody;
        EXPECT_FALSE(SaveSystem::LoadPlayer());
    }
    // Writing is possible again before the save is tried, so the refusal comes from the earlier
    // failed load and not from the directory.
    fs::permissions(dir.Path(), open);
    EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));
    EXPECT_EQ(ReadFile(file), "broken");
    EXPECT_FALSE(fs::exists(dir / "player.dat.unreadable"));
}

// Two copies of the game on one data directory, each saving as fast as it can.
TEST_F(SaveSystemTest, SavesFromTwoProcessesAtOnceNeitherFailNorLeaveABrokenFile) {
    // Gives the reading loop below a whole profile to find even before either child has saved.
    ASSERT_TRUE(SaveSystem::SavePlayer(PlayerData{}));
    // Each child returns its number of failed saves as its exit status, which holds only 8 bits.
    // 150 fits, whereas 256 failures would wrap round to 0 and look like success.
    constexpr int kSaves = 150;
    pid_t children[2];
    for (pid_t& child : children) {
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerData data;
            int failed = 0;
            for (int i = 1; i <= kSaves; ++i) {
                data.emeralds = i;
                data.timeRecord = float(i);
                if (!SaveSystem::SavePlayer(data)) ++failed;
            }
            ::_exit(failed);
        }
    }
    int brokenReads = 0, reads = 0;
    int status[2] = {-1, -1};
    // Reads the profile over and over while the children write, and at least once. Each pass
    // assumes that both are done and sets `running` again if one is not.
    for (bool running = true; running;) {
        const std::string bytes = ReadFile(file);
        const auto loaded = NrbfReader::ReadPlayerData(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ++reads;
        if (!loaded || loaded->timeRecord != float(loaded->emeralds)) ++brokenReads;
        running = false;
        // waitpid with WNOHANG returns 0 for a child that is still running. Its status is then put
        // back to -1, the mark for "not collected yet", so that it is asked again and a finished
        // child is waited for only once.
        for (int i = 0; i < 2; ++i)
            if (status[i] == -1 && ::waitpid(children[i], &status[i], WNOHANG) == 0) {
                status[i] = -1;
                running = true;
            }
    }
    EXPECT_EQ(brokenReads, 0) << "of " << reads << " reads";
    for (const int s : status) {
        ASSERT_TRUE(WIFEXITED(s));
        EXPECT_EQ(WEXITSTATUS(s), 0) << "saves failed";
    }
}

// The data directory lock is not taken here, so the save has to step round the leftovers; the next
// test covers clearing them.
TEST_F(SaveSystemTest, LeftoversOfEarlierCrashesDoNotStopASave) {
    ASSERT_TRUE(SaveSystem::SavePlayer(PlayerData{}));
    // A directory in the old fixed temporary name's place, and in the names this process would
    // try first: none of them is the save's to remove.
    fs::create_directory(dir / "player.dat.tmp");
    WriteFile(dir / "player.dat.tmp" / "keep", "not ours");
    for (int n = 0; n < 5; ++n)
        fs::create_directory(dir / ("player.dat.tmp." + std::to_string(::getpid()) + "." + std::to_string(n)));

    PlayerData data;
    data.emeralds = 5;
    EXPECT_TRUE(SaveSystem::SavePlayer(data));
    data.emeralds = 6;
    EXPECT_TRUE(SaveSystem::SavePlayer(data));
    EXPECT_EQ(SaveSystem::LoadPlayer()->emeralds, 6);
    EXPECT_EQ(ReadFile(dir / "player.dat.tmp" / "keep"), "not ours");
}

TEST_F(SaveSystemTest, TheCopyHoldingTheDataDirectoryClearsLeftoversOfEarlierCrashes) {
    WriteFile(dir / "player.dat.tmp", "half a sav");  // an older version's fixed name
    WriteFile(dir / "player.dat.tmp.4242.7", "half");
    // An empty directory under a temporary name goes too, while .9 below, which has something in
    // it, must stay.
    fs::create_directory(dir / "player.dat.tmp.4242.8");  // empty: nothing in it to lose
    fs::create_directory(dir / "player.dat.tmp.4242.9");
    WriteFile(dir / "player.dat.tmp.4242.9" / "keep", "not ours");
    WriteFile(dir / "player.dat.tmpl", "not a leftover");
    WriteFile(dir / "player.dat.tmp.notes", "not a leftover");

    ASSERT_EQ(gf::DataDirectoryLock::Acquire(dir.Path()), gf::DataDirectoryLock::State::Held);
    EXPECT_TRUE(SaveSystem::SavePlayer(PlayerData{}));
    gf::DataDirectoryLock::Release();

    // Removed are the bare .tmp name, the file .4242.7 and the empty .4242.8. The names .notes and
    // tmpl only begin like a temporary file and do not have its two numbers.
    EXPECT_EQ(NamesStartingWith("player.dat.tmp"),
              (std::vector<std::string>{"player.dat.tmp.4242.9", "player.dat.tmp.notes", "player.dat.tmpl"}));
    EXPECT_TRUE(SaveSystem::LoadPlayer());
}

TEST_F(SaveSystemTest, ACopyWhileAnotherHoldsTheDataDirectorySavesNothing) {
    PlayerData progress;
    progress.level = 42;
    ASSERT_TRUE(SaveSystem::SavePlayer(progress));
    const std::string bytes = ReadFile(file);

    // `ready` carries one byte from the child once it has tried the lock. Nothing is written to
    // `done`: closing the parent's end makes the child's read return, and the child then exits.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(ready[0]);
        ::close(done[1]);
        const bool held = gf::DataDirectoryLock::Acquire(dir.Path()) == gf::DataDirectoryLock::State::Held;
        char c = held ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(done[0], &c, 1);  // holds the directory until the parent is done
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(done[0]);
    char held = 0;
    // The parent has closed its own write end, so a child that dies early gives 0 bytes here and
    // fails the test; otherwise the read would wait for ever.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');

    EXPECT_EQ(gf::DataDirectoryLock::Acquire(dir.Path()), gf::DataDirectoryLock::State::HeldByAnother);
    EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));
    EXPECT_EQ(ReadFile(file), bytes);

    ::close(done[1]);
    ::waitpid(first, nullptr, 0);
    ::close(ready[0]);
    // Called although this process never got the directory, so that the outcome of Acquire does
    // not carry over to the next test.
    gf::DataDirectoryLock::Release();
}

// A browser's second tab holds the file lock of its own file system in memory but not the
// shared store: it must leave the profile to the first tab.
TEST_F(SaveSystemTest, ACopyWhoseSharedStoreAnotherHoldsSavesNothing) {
    PlayerData progress;
    progress.level = 42;
    ASSERT_TRUE(SaveSystem::SavePlayer(progress));
    const std::string bytes = ReadFile(file);
    int stored = 0;
    gf::DataFile::SetOnStored([&] { ++stored; });
    // The file lock is free in this test; the check answering false is the only reason for Acquire
    // to report another holder.
    gf::DataDirectoryLock::SetSharedStoreCheck([](const fs::path&) { return false; });

    EXPECT_EQ(gf::DataDirectoryLock::Acquire(dir.Path()), gf::DataDirectoryLock::State::HeldByAnother);
    EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));
    EXPECT_EQ(ReadFile(file), bytes);
    // A refused save changes nothing on disk, so the store must not be told of a change.
    EXPECT_EQ(stored, 0);

    gf::DataDirectoryLock::SetSharedStoreCheck({});
    // The hook refers to the local `stored`, so it has to be removed before the test returns, or a
    // later save would write to a variable that is gone.
    gf::DataFile::SetOnStored({});
    gf::DataDirectoryLock::Release();
}

// The browser's store takes in the directory after each change, never before the file is whole.
TEST_F(SaveSystemTest, TheStoreHearsOfEachSaveOnceTheFileIsInPlace) {
    std::vector<std::string> seen;
    // Reads the file at the moment of the call, so each entry is what the store would take in. A
    // call made before the rename would record the previous content, or none for the first save.
    gf::DataFile::SetOnStored([&] { seen.push_back(ReadFile(file)); });
    PlayerData progress;
    progress.level = 7;
    ASSERT_TRUE(SaveSystem::SavePlayer(progress));
    progress.level = 8;
    ASSERT_TRUE(SaveSystem::SavePlayer(progress));
    gf::DataFile::SetOnStored({});

    // One call for each save. The last entry equals the final file, and the first differs because
    // it holds level 7, not 8.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], ReadFile(file));
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_TRUE(NamesStartingWith("player.dat.").empty());
}

// A broken profile set aside is a change the store must take in too, or the next visit finds
// the broken file again.
TEST_F(SaveSystemTest, TheStoreHearsOfABrokenProfileSetAside) {
    WriteFile(file, "not a profile");
    int stored = 0;
    gf::DataFile::SetOnStored([&] { ++stored; });
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    gf::DataFile::SetOnStored({});
    // The move is reported once, although no profile was saved.
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(NamesStartingWith("player.dat.unreadable"), std::vector<std::string>{"player.dat.unreadable"});
}

TEST_F(SaveSystemTest, ABooleanByteOtherThanZeroOrOneCostsNoProgress) {
    profile_stream::Stream stream;
    stream.members = profile_stream::MembersOf([] {
        PlayerData data;
        data.level = 42;
        return data;
    }());
    // Only this byte differs from a well-formed stream: 7 reads as true, and the rest of the
    // profile is kept.
    for (auto& member : stream.members)
        if (member.name == "pullMovement") member.value = {7};
    const profile_stream::Bytes bytes = stream.Build();
    WriteFile(file, std::string(bytes.begin(), bytes.end()));

    const auto loaded = SaveSystem::LoadPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 42);
    EXPECT_TRUE(loaded->pullMovement);
    EXPECT_EQ(NamesStartingWith("player.dat"), std::vector<std::string>{"player.dat"});
}

// A profile is a few hundred bytes: a file of gigabytes is broken, and is not read to find out.
TEST_F(SaveSystemTest, AHugeFileIsSetAsideWithoutBeingReadIntoMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit below allows";
#endif
    WriteFile(file, "x");
    // 4 GiB in size, eight times the 512 MiB of address space the child is allowed below.
    fs::resize_file(file, std::uintmax_t{4} << 30);  // sparse: costs no disk
    // The limit applies to a whole process, and lowering its hard value cannot be undone without
    // privileges, so a child takes it on. Trying to read the file into memory there would fail,
    // and the child would not exit with 0.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{rlim_t{512} << 20, rlim_t{512} << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        const bool loaded = SaveSystem::LoadPlayer().has_value();
        ::_exit(!loaded && fs::exists(dir / "player.dat.unreadable") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // The full size shows that the file was moved as it was, not cut short.
    EXPECT_EQ(fs::file_size(dir / "player.dat.unreadable"), std::uintmax_t{4} << 30);
}

}  // namespace
