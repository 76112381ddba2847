#include "game/SaveSystem.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "game/NrbfReader.h"
#include "game/NrbfWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        gf::Files::SetPersistentDataPath(dir.Path().string());
        gf::Log::Clear();
    }
    void TearDown() override { gf::Files::SetPersistentDataPath(""); }

    static std::vector<gf::Log::Line> Lines() { return gf::Log::Lines(); }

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

TEST_F(SaveSystemTest, ReservedMembersSurviveALoadAndASave) {
    PlayerData data;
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
    EXPECT_EQ(Lines()[0].text, "Save file not fount in " + dir.Path().string() + "/player.dat");
}

struct Unreadable {
    const char* name;
    std::string content;
};

class SaveSystemUnreadableTest : public SaveSystemTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(SaveSystemUnreadableTest, IsKeptAsideBeforeTheNextSaveCanReplaceIt) {
    const std::string& content = GetParam().content;
    WriteFile(file, content);

    EXPECT_FALSE(SaveSystem::LoadPlayer());
    const fs::path aside = dir / "player.dat.unreadable";
    EXPECT_EQ(ReadFile(aside), content);
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Info);
    EXPECT_NE(Lines()[0].text.find(file.string()), std::string::npos) << Lines()[0].text;
    EXPECT_NE(Lines()[0].text.find(aside.string()), std::string::npos) << Lines()[0].text;

    ASSERT_TRUE(SaveSystem::SavePlayer(PlayerData{}));
    EXPECT_TRUE(SaveSystem::LoadPlayer());
    EXPECT_EQ(ReadFile(aside), content);
}

std::string Truncated() {
    const auto bytes = NrbfWriter::WritePlayerData(PlayerData{});
    return std::string(bytes.begin(), bytes.begin() + 200);
}

std::string ForeignClass() {
    const auto bytes = NrbfWriter::WritePlayerData(PlayerData{}, "Lib");
    std::string text(bytes.begin(), bytes.end());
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
    EXPECT_EQ(ReadFile(dir / "player.dat.unreadable"), "first");
    EXPECT_EQ(ReadFile(dir / "player.dat.unreadable.1"), "second");
}

TEST_F(SaveSystemTest, AProfileThatIsADirectoryIsMovedAsideToo) {
    fs::create_directory(file);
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
    // As root every permission check passes, so block the save with a directory where its
    // temporary file has to go.
    fs::create_directory(dir / "player.dat.tmp");

    PlayerData changed;
    changed.emeralds = 1;
    EXPECT_FALSE(SaveSystem::SavePlayer(changed));

    EXPECT_EQ(ReadFile(file), before);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Error);
    EXPECT_NE(Lines()[0].text.find(file.string()), std::string::npos) << Lines()[0].text;
    EXPECT_EQ(SaveSystem::LoadPlayer()->emeralds, 999);
}

// The game can be killed or lose power at any moment, a save included.
TEST_F(SaveSystemTest, AKillDuringASaveNeverLeavesABrokenProfile) {
    const fs::path temp = dir / "player.dat.tmp";
    ASSERT_TRUE(SaveSystem::SavePlayer(PlayerData{}));
    std::mt19937 random(7);
    int killedMidSave = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves back to back, each profile different, until it is killed.
            PlayerData data;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (int i = 1; std::chrono::steady_clock::now() < giveUp; ++i) {
                data.emeralds = i;
                data.timeRecord = float(i);
                SaveSystem::SavePlayer(data);
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        if (fs::exists(temp)) ++killedMidSave;

        // Read the bytes without the loader, which would set a broken file aside.
        const std::string bytes = ReadFile(file);
        const auto loaded = NrbfReader::ReadPlayerData(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(loaded) << "round " << round << ": " << bytes.size() << " bytes";
        EXPECT_EQ(loaded->timeRecord, float(loaded->emeralds)) << "round " << round;
    }
    // Most kills land inside a save, since saving is all the child does.
    EXPECT_GT(killedMidSave, 0);

    // The temporary file an interrupted save leaves behind does not block the next one.
    PlayerData last;
    last.emeralds = -1;
    ASSERT_TRUE(SaveSystem::SavePlayer(last));
    EXPECT_EQ(SaveSystem::LoadPlayer()->emeralds, -1);
    EXPECT_FALSE(fs::exists(temp));
}

TEST_F(SaveSystemTest, ASaveIntoAMissingDirectoryFailsQuietlyApartFromOneError) {
    gf::Files::SetPersistentDataPath((dir / "not-there").string());
    EXPECT_FALSE(SaveSystem::SavePlayer(PlayerData{}));
    EXPECT_FALSE(SaveSystem::SaveExist());
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].level, gf::Log::Level::Error);
}

}  // namespace
