#include "game/PlayerRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/PlayerData.h"
#include "game/SaveSystem.h"
#include "menus/MilestoneNotice.h"
#include "menus/PauseView.h"
#include "menus/QuitNotice.h"
#include "menus/RecordsView.h"
#include "menus/RunResults.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "ship/ShipFixture.h"
#include "support/FileText.h"

namespace fs = std::filesystem;

namespace {

using Milestone = RunRecords::Milestone;

class PlayerRecordsTest : public ShipFixture {
protected:
    GameManager& Gm() { return *GameManager::Instance; }
    PlayerRecords& Records() { return *PlayerRecords::Instance; }
    const RecordBook& Book() { return Records().Book(); }
    RunResults& Results() { return *Gm().runResults; }
    MilestoneNotice& Notice() { return Get<MilestoneNotice>(); }
    fs::path RecordsPath() { return dataDir / "records.json"; }

    /// Ends the run on its last life with these totals, and waits for the game-over view.
    void LoseTheRun(int points, float seconds) {
        Gm().gamePoints = points;
        Gm().timeOfGame = seconds;
        Ship().lifes = 1;
        Ship().shield = false;
        StrikeShip();
        StepSeconds(1.6);
        ASSERT_TRUE(Gm().gameOverView->ActiveInHierarchy());
    }
    /// The game-over view's way back: the scene is built afresh and reads its files again.
    void BackToTheMenu() {
        Click("GameManager.restartGameBtn");
        Step(2);
    }
    void PlayARun(int points, float seconds = 30) {
        StartRun();
        LoseTheRun(points, seconds);
        BackToTheMenu();
    }
    std::vector<std::int32_t> TablePoints() {
        std::vector<std::int32_t> out;
        for (const RunRecords::Run& run : Book().runs) out.push_back(run.points);
        return out;
    }
    std::optional<std::string> EntryShown() {
        const gf::TextLabel* entry = Results().entryTxt;
        if (!entry->object().ActiveInHierarchy()) return std::nullopt;
        return entry->text;
    }
    nlohmann::json OnDisk() { return nlohmann::json::parse(ReadFile(RecordsPath())); }
    void SetImmortal(bool on) {
        Click("GameManager.pauseBtn");
        Step();
        SetToggle("PauseView.immortalTestTog", on);
        Click("PauseView.resumeBtn");
        Step();
    }
};

TEST_F(PlayerRecordsTest, ARunEntersTheTableDatedAndIsMarkedOnItsResults) {
    StartRun();
    LoseTheRun(500, 42);
    EXPECT_EQ(EntryShown(), "#1 IN YOUR BEST RUNS");
    ASSERT_EQ(Book().runs.size(), 1u);
    EXPECT_EQ(Book().runs[0], (RunRecords::Run{.points = 500, .seconds = 42, .date = gf::Calendar::kHeadlessDay}));
    const nlohmann::json file = OnDisk();
    EXPECT_EQ(file["runs"][0]["points"], 500);
    EXPECT_EQ(file["runs"][0]["date"], "2000-01-01");
}

// Twelve runs, each booked and then read back by the fresh scene of the next one.
TEST_F(PlayerRecordsTest, TheTableKeepsTheTenBestInOrderAcrossRuns) {
    const std::vector<int> runs{300, 1200, 50, 700, 700, 900, 20, 1100, 400, 800, 10, 600};
    std::vector<std::optional<std::string>> marks;
    for (int points : runs) {
        StartRun();
        LoseTheRun(points, float(points % 97));
        marks.push_back(EntryShown());
        BackToTheMenu();
    }
    EXPECT_EQ(TablePoints(), (std::vector<std::int32_t>{1200, 1100, 900, 800, 700, 700, 600, 400, 300, 50}));
    EXPECT_EQ(marks[4], "#3 IN YOUR BEST RUNS") << "after the first 700, which stays ahead of it";
    EXPECT_EQ(marks[10], std::nullopt) << "10 points ranked below a full table";
    EXPECT_EQ(marks[11], "#7 IN YOUR BEST RUNS");
    EXPECT_EQ(OnDisk()["runs"].size(), 10u);

    // The view shows the table as it stands, best first.
    Click("RecordsView.openBtn");
    Step();
    const RecordsView& view = Get<RecordsView>();
    EXPECT_TRUE(view.panel->ActiveInHierarchy());
    EXPECT_EQ(view.runPoints[0]->text, "1200");
    EXPECT_EQ(view.runPoints[9]->text, "50");
    EXPECT_EQ(view.runDates[0]->text, "1 Jan 2000");
}

// A test switch is no way into the records: the run says so and stays out, whatever it scored.
TEST_F(PlayerRecordsTest, ARunPlayedWithTheImmortalitySwitchOnIsMarkedAndKeptOut) {
    StartRun();
    SetImmortal(true);
    SetImmortal(false);  // off again before the end: the run was still played immortal
    LoseTheRun(5000, 90);
    EXPECT_EQ(EntryShown(), "TEST RUN: IMMORTAL, NOT KEPT IN THE RECORDS");
    EXPECT_TRUE(Book().runs.empty());
    EXPECT_FALSE(Book().Has(Milestone::FirstRun));
    EXPECT_EQ(Gm().pointRecord, 5000) << "the profile's own records follow the rules as ever";
    BackToTheMenu();
    EXPECT_TRUE(Book().runs.empty());
    PlayARun(80);
    EXPECT_EQ(TablePoints(), (std::vector<std::int32_t>{80})) << "the next run, played fair, enters";
}

// An extra life continues the run, which is booked whole again: one entry, with the whole total.
TEST_F(PlayerRecordsTest, ARunContinuedByAnExtraLifeKeepsOneEntryWithItsWholeTotal) {
    PlayARun(600);
    StartRun();
    LoseTheRun(400, 20);
    EXPECT_EQ(EntryShown(), "#2 IN YOUR BEST RUNS");
    Gm().ExtraLife();
    Step();
    LoseTheRun(900, 50);
    EXPECT_EQ(EntryShown(), "#1 IN YOUR BEST RUNS");
    EXPECT_EQ(TablePoints(), (std::vector<std::int32_t>{900, 600}));
    BackToTheMenu();
    EXPECT_EQ(TablePoints(), (std::vector<std::int32_t>{900, 600}));
}

TEST_F(PlayerRecordsTest, AMilestoneIsEarnedOnceNotAgainNorAfterAReload) {
    StartRun();
    PlayerRecords::Note(PlayerRecords::RunEvent::EnemyDestroyed);
    Step();
    ASSERT_TRUE(Book().Has(Milestone::FirstKill));
    EXPECT_EQ(Book().milestones[std::size_t(Milestone::FirstKill)].on, gf::Calendar::kHeadlessDay);
    EXPECT_EQ(Notice().Waiting(), 1u);
    EXPECT_EQ(Notice().nameTxt->text, "FIRST KILL");
    EXPECT_TRUE(Notice().notice->object().ActiveInHierarchy());
    EXPECT_TRUE(OnDisk()["milestones"].contains("firstKill"));

    StepSeconds(3.1);  // the notice has faded
    EXPECT_EQ(Notice().Waiting(), 0u);
    EXPECT_FALSE(Notice().notice->object().ActiveInHierarchy());
    PlayerRecords::Note(PlayerRecords::RunEvent::EnemyDestroyed);
    Step();
    EXPECT_EQ(Notice().Waiting(), 0u) << "a second kill earns nothing more";

    LoseTheRun(100, 10);
    BackToTheMenu();
    Step(5);
    EXPECT_TRUE(Book().Has(Milestone::FirstKill));
    EXPECT_TRUE(Book().Has(Milestone::FirstRun));
    EXPECT_EQ(Notice().Waiting(), 1u) << "the first run's notice, not over when the player left, goes on over the menu";
    StepSeconds(3.1);
    EXPECT_EQ(Notice().Waiting(), 0u) << "read back from the file, not earned again";
}

// A milestone earned as the player leaves a run through the pause view is still shown: the
// reload to the menu carries the notices not yet over.
TEST_F(PlayerRecordsTest, ANoticeEarnedOnTheWayBackToTheMenuIsShownThere) {
    StartRun();
    Click("GameManager.pauseBtn");
    Click("PauseView.backToMainMenuBtn");
    Step(2);
    ASSERT_TRUE(Book().Has(Milestone::FirstRun));
    ASSERT_TRUE(Gm().mainView->ActiveInHierarchy());
    EXPECT_EQ(Notice().Waiting(), 1u);
    EXPECT_TRUE(Notice().notice->object().ActiveInHierarchy());
    EXPECT_EQ(Notice().nameTxt->text, "LIFT-OFF");
}

// Milestones reward play and nothing else: the economy of the rules stays as it is.
TEST_F(PlayerRecordsTest, EarningMilestonesGrantsNoEmeraldsPointsOrExperience) {
    StartRun();
    Click("GameManager.pauseBtn");  // frozen: no steady points tick meanwhile
    Step();
    Gm().gamePoints = RunRecords::kHighScorerPoints;
    Gm().timeOfGame = RunRecords::kFullThrottleSeconds;
    const int emeralds = Gm().emeralds, experience = Gm().experience, level = Gm().level;
    Step();
    for (Milestone m : {Milestone::HighScorer, Milestone::Survivor, Milestone::FullThrottle, Milestone::CleanMinute})
        EXPECT_TRUE(Book().Has(m)) << RunRecords::Key(m);
    EXPECT_EQ(Gm().gamePoints, RunRecords::kHighScorerPoints);
    EXPECT_EQ(Gm().emeralds, emeralds);
    EXPECT_EQ(Gm().experience, experience);
    EXPECT_EQ(Gm().level, level);
    EXPECT_FALSE(Notice().notice->object().ActiveInHierarchy()) << "the notices wait while the pause view is up";
    EXPECT_EQ(Notice().Waiting(), 4u);
}

// A hit is a life lost; the clean minute counts from the run's start or its last one.
TEST_F(PlayerRecordsTest, TheCleanMinuteCountsFromTheLastLifeLost) {
    StartRun();
    Gm().timeOfGame = 59;
    Step();
    StrikeShip();  // three lives: two left
    ASSERT_EQ(Ship().lifes, 2);
    Gm().timeOfGame = 118;
    Step();
    EXPECT_FALSE(Book().Has(Milestone::CleanMinute));
    Gm().timeOfGame = 119;
    Step();
    EXPECT_TRUE(Book().Has(Milestone::CleanMinute));
}

TEST_F(PlayerRecordsTest, TheBackKeyClosesTheRecordsWithoutArmingTheQuit) {
    Click("RecordsView.openBtn");
    Step();
    const RecordsView& view = Get<RecordsView>();
    ASSERT_TRUE(view.panel->ActiveInHierarchy());
    BackKey();
    Step();
    EXPECT_FALSE(view.panel->ActiveInHierarchy());
    EXPECT_FALSE(Get<QuitNotice>().notice->ActiveInHierarchy());
    StepSeconds(0.2);
    BackKey();
    Step();
    EXPECT_FALSE(engine.QuitRequested()) << "the press that closed the view was not the first of two";
    EXPECT_TRUE(Get<QuitNotice>().notice->ActiveInHierarchy());
}

class PlayerRecordsFiles : public ShipFixture {
protected:
    void SetUp() override {}
    /// The scene on the files the test has written.
    void Launch() { ShipFixture::SetUp(); }
};

// The records are a file of their own: one that is broken is set aside, and the profile beside it
// is neither touched nor read any differently.
TEST_F(PlayerRecordsFiles, ABrokenRecordsFileIsSetAsideAndTheProfileLeftAsItIs) {
    PlayerData profile;
    profile.level = 12;
    profile.emeralds = 777;
    profile.pointRecord = 4321;
    ASSERT_TRUE(SaveSystem::SavePlayer(profile));
    const std::string profileBytes = ReadFile(dataDir / "player.dat");
    WriteFile(dataDir / "records.json", "{\"runs\": [");
    Launch();
    EXPECT_EQ(ReadFile(dataDir / "records.json.unreadable"), "{\"runs\": [");
    EXPECT_EQ(ReadFile(dataDir / "player.dat"), profileBytes);
    EXPECT_FALSE(fs::exists(dataDir / "player.dat.unreadable"));
    EXPECT_EQ(GameManager::Instance->level, 12);
    EXPECT_EQ(GameManager::Instance->emeralds, 777);
    EXPECT_TRUE(PlayerRecords::Instance->Writable());
    EXPECT_TRUE(PlayerRecords::Instance->Book().Has(Milestone::Veteran)) << "level 12 is earned afresh";
    EXPECT_TRUE(fs::exists(dataDir / "records.json")) << "and a fresh file written";
}

// A player who reached the top before the milestones were there has them from the first frame.
TEST_F(PlayerRecordsFiles, AProfileThatGotThereFirstHasItsMilestonesOnceFromTheStart) {
    PlayerData profile;
    profile.level = 25;
    profile.startLife = 5;
    profile.slowTimeLvl = profile.shieldLvl = profile.boostLvl = profile.movementLvl = 9;
    profile.laser = 1;
    ASSERT_TRUE(SaveSystem::SavePlayer(profile));
    Launch();
    const RecordBook& book = PlayerRecords::Instance->Book();
    for (Milestone m : {Milestone::Veteran, Milestone::Elite, Milestone::FullyLoaded})
        EXPECT_TRUE(book.Has(m)) << RunRecords::Key(m);
    EXPECT_FALSE(book.Has(Milestone::FirstRun));
    EXPECT_EQ(Get<MilestoneNotice>().Waiting(), 3u);
    GameManager::Instance->BackToMainMenu();
    Step(2);
    EXPECT_EQ(Get<MilestoneNotice>().Waiting(), 3u) << "the same three, carried over the reload, not earned again";
}

}  // namespace
