#include "game/SettingsFile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "support/AsNobody.h"
#include "support/FileText.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override {
        gf::Files::SetPersistentDataPath(dir.Path().string());
        gf::Log::Clear();
    }
    void TearDown() override { gf::Files::SetPersistentDataPath(""); }

    TempDir dir;
    fs::path file = dir / "settings.json";
};

TEST_F(SettingsFileTest, LivesBesideTheProfile) { EXPECT_EQ(SettingsFile::Path(), dir.Path().string() + "/settings.json"); }

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsQuietly) {
    const SettingsFile::Loaded loaded = SettingsFile::Load();
    EXPECT_TRUE(loaded.missing);
    EXPECT_TRUE(loaded.writable);
    EXPECT_EQ(loaded.settings.musicVolume, 1.0f);
    EXPECT_TRUE(gf::Log::Lines().empty());
}

TEST_F(SettingsFileTest, SavedSettingsLoadBackAsAJsonFileAPlayerCanRead) {
    GameSettings s;
    s.effectsVolume = 0.4f;
    s.vibration = false;
    ASSERT_TRUE(SettingsFile::Save(s, nlohmann::json::object()));
    const nlohmann::json onDisk = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(onDisk["effectsVolume"], 0.4);
    const SettingsFile::Loaded loaded = SettingsFile::Load();
    EXPECT_FALSE(loaded.missing);
    EXPECT_EQ(loaded.settings.effectsVolume, 0.4f);
    EXPECT_FALSE(loaded.settings.vibration);
}

struct Broken {
    const char* name;
    const char* text;
};

class BrokenSettingsFile : public SettingsFileTest, public testing::WithParamInterface<Broken> {};

// A file that does not hold settings is kept aside for whoever wants to look, and the defaults go on.
TEST_P(BrokenSettingsFile, IsSetAsideAndTheDefaultsUsed) {
    WriteFile(file, GetParam().text);
    const SettingsFile::Loaded loaded = SettingsFile::Load();
    EXPECT_TRUE(loaded.writable);
    EXPECT_TRUE(loaded.settings.shake);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadFile(dir / "settings.json.unreadable"), GetParam().text);
    ASSERT_EQ(gf::Log::Lines().size(), 1u);
    EXPECT_NE(gf::Log::Lines()[0].text.find("settings.json.unreadable"), std::string::npos);
    EXPECT_TRUE(SettingsFile::Save(loaded.settings, loaded.document));
    EXPECT_EQ(ReadFile(dir / "settings.json.unreadable"), GetParam().text) << "the kept file stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Contents, BrokenSettingsFile,
                         testing::Values(Broken{"Empty", ""}, Broken{"CutShort", "{\"musicVolume\": 0.5"},
                                         Broken{"AList", "[true]"}, Broken{"AString", "\"shake\""},
                                         Broken{"NotText", "\xff\xfe{}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The storage may hand back an error today and the file tomorrow: defaults must never be written
// over settings that could not be read.
TEST_F(SettingsFileTest, AFileThatCannotBeReadIsLeftAloneAndNeverSavedOver) {
    WriteFile(file, "{\"musicVolume\": 0.25}");
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(file, fs::perms::none);
    {
        AsNobody nobody;  // root passes every permission check
        const SettingsFile::Loaded loaded = SettingsFile::Load();
        EXPECT_FALSE(loaded.writable);
        EXPECT_FALSE(loaded.missing);
        EXPECT_FALSE(SettingsFile::Save(loaded.settings, loaded.document));
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file), "{\"musicVolume\": 0.25}");
    EXPECT_FALSE(fs::exists(dir / "settings.json.unreadable"));
    ASSERT_EQ(gf::Log::Lines().size(), 1u);
    EXPECT_EQ(gf::Log::Lines()[0].level, gf::Log::Level::Error);
    EXPECT_EQ(SettingsFile::Load().settings.musicVolume, 0.25f) << "read again once it can be";
}

TEST_F(SettingsFileTest, SomethingOtherThanAFileInItsPlaceIsSetAside) {
    fs::create_directory(file);
    const SettingsFile::Loaded loaded = SettingsFile::Load();
    EXPECT_TRUE(loaded.writable);
    EXPECT_TRUE(fs::is_directory(dir / "settings.json.unreadable"));
    EXPECT_TRUE(SettingsFile::Save(loaded.settings, loaded.document));
}

TEST_F(SettingsFileTest, ASaveThatCannotBeWrittenLeavesTheOldFileAndOneErrorLine) {
    GameSettings old;
    old.musicVolume = 0.3f;
    ASSERT_TRUE(SettingsFile::Save(old, nlohmann::json::object()));
    const std::string before = ReadFile(file);
    gf::Files::SetPersistentDataPath((dir / "not-there").string());
    EXPECT_FALSE(SettingsFile::Save(GameSettings{}, nlohmann::json::object()));
    ASSERT_EQ(gf::Log::Lines().size(), 1u);
    EXPECT_EQ(gf::Log::Lines()[0].level, gf::Log::Level::Error);
    EXPECT_EQ(ReadFile(file), before);
}

struct AtTheCap {
    const char* name;
    const char* head;  ///< the file's start, before a later version's long list
    bool unknownKept;  ///< the list still fits beside the game's own keys
};

class SettingsFileAtTheCap : public SettingsFileTest, public testing::WithParamInterface<AtTheCap> {};

// A list indented one item a line can triple: the game must never write a file it would refuse.
TEST_P(SettingsFileAtTheCap, IsSavedAsAFileTheNextStartReads) {
    const std::string head = GetParam().head, tail = "]}";
    std::string text = head + "1";
    while (text.size() + 2 + tail.size() <= SettingsFile::MaxFileBytes) text += ",1";
    text += std::string(SettingsFile::MaxFileBytes - text.size() - tail.size(), ' ') + tail;
    ASSERT_EQ(text.size(), SettingsFile::MaxFileBytes);
    WriteFile(file, text);

    SettingsFile::Loaded loaded = SettingsFile::Load();
    ASSERT_TRUE(loaded.document.contains("later")) << "a file at the cap is read";
    loaded.settings.effectsVolume = 0.5f;
    const auto written = SettingsFile::Save(loaded.settings, loaded.document);
    ASSERT_TRUE(written);
    EXPECT_LE(fs::file_size(file), SettingsFile::MaxFileBytes);
    EXPECT_EQ(written->contains("later"), GetParam().unknownKept);
    EXPECT_EQ(gf::Log::Lines().size(), GetParam().unknownKept ? 0u : 1u) << "leaving keys out says so";

    const SettingsFile::Loaded again = SettingsFile::Load();
    EXPECT_FALSE(fs::exists(dir / "settings.json.unreadable")) << "the file the game wrote is not broken";
    EXPECT_EQ(again.settings.effectsVolume, 0.5f);
    EXPECT_EQ(again.document, *written);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileAtTheCap,
    testing::Values(AtTheCap{"EveryKeyThereTheListKeptOnOneLine",
                             R"({"musicVolume": 0.25, "effectsVolume": 1, "shake": false, "vibration": true, )"
                             R"("hintsDone": {"steering": false, "fire": false}, "later": [)",
                             true},
                    AtTheCap{"TheGamesKeysPushItPastTheListLeftOut", R"({"later": [)", false}),
                    [](const auto& info) { return std::string(info.param.name); });

// Copies of a deep document recurse; one written indented grows with the square of its depth.
TEST_F(SettingsFileTest, ValuesNestedTooDeepAreLeftOutAndTheRestKept) {
    constexpr int kDepth = 30000;
    WriteFile(file, R"({"musicVolume": 0.25, "later": )" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}");
    const SettingsFile::Loaded loaded = SettingsFile::Load();
    EXPECT_EQ(loaded.settings.musicVolume, 0.25f);
    ASSERT_EQ(gf::Log::Lines().size(), 1u);
    EXPECT_NE(gf::Log::Lines()[0].text.find("nested deeper than"), std::string::npos) << gf::Log::Lines()[0].text;

    ASSERT_TRUE(SettingsFile::Save(loaded.settings, loaded.document));
    EXPECT_LE(fs::file_size(file), SettingsFile::MaxFileBytes);
    EXPECT_EQ(SettingsFile::Load().settings.musicVolume, 0.25f);
    EXPECT_FALSE(fs::exists(dir / "settings.json.unreadable"));
}

// A player who keeps the settings in a synced folder, linked from the data directory.
TEST_F(SettingsFileTest, ALinkedFileIsSavedThroughTheLink) {
    TempDir synced;
    WriteFile(synced / "settings.json", R"({"musicVolume": 0.25})");
    fs::create_symlink(synced / "settings.json", file);
    GameSettings changed = SettingsFile::Load().settings;
    changed.shake = false;
    ASSERT_TRUE(SettingsFile::Save(changed, nlohmann::json::object()));
    EXPECT_TRUE(fs::is_symlink(file));
    const nlohmann::json onDisk = nlohmann::json::parse(ReadFile(synced / "settings.json"));
    EXPECT_EQ(onDisk["shake"], false);
}

// The game can be killed or lose power at any moment, a save of its settings included.
TEST_F(SettingsFileTest, AKillDuringASaveNeverLeavesABrokenFile) {
    GameSettings first;
    first.musicVolume = 0;  // its volumes add up to one, as every save's below
    ASSERT_TRUE(SettingsFile::Save(first, nlohmann::json::object()));
    std::mt19937 random(11);
    int killedMidSave = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves back to back, each different and each volume the other's mirror, until killed.
            GameSettings s;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (int i = 1; std::chrono::steady_clock::now() < giveUp; ++i) {
                s.musicVolume = float(i % 1000) / 1000.0f;
                s.effectsVolume = 1.0f - s.musicVolume;
                s.shake = i % 2 == 0;
                SettingsFile::Save(s, nlohmann::json::object());
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        // Whatever an interrupted save leaves beside the file is its temporary.
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path() != file) ++killedMidSave;

        // Parsed by hand: the loader would set a broken file aside.
        const nlohmann::json onDisk = nlohmann::json::parse(ReadFile(file), nullptr, false);
        ASSERT_TRUE(onDisk.is_object()) << "round " << round;
        EXPECT_NEAR(onDisk["musicVolume"].get<double>() + onDisk["effectsVolume"].get<double>(), 1.0, 1e-9)
            << "round " << round;
    }
    // Most kills land inside a save, since saving is all the child does.
    EXPECT_GT(killedMidSave, 0);

    // The leftovers of an interrupted save do not block the next one.
    GameSettings last;
    last.musicVolume = 0.125f;
    ASSERT_TRUE(SettingsFile::Save(last, nlohmann::json::object()));
    EXPECT_EQ(SettingsFile::Load().settings.musicVolume, 0.125f);
}

}  // namespace
