/*
 * Drives a GameManager inside a running scene, frame by frame, and checks its fields, the labels
 * it writes and the profile it saves. After a scene reload Manager() gives the new manager, so a
 * test that looks back at the old one keeps a handle. Several tests set the manager's public
 * fields by hand and step a frame to see what follows. Those on ManagerLaunchFixture put a profile
 * file in place and then call Launch themselves, because the profile is read on the first frame.
 */
#include "game/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/ManagerFixture.h"
#include "game/ProfileStream.h"
#include "game/ScoringRules.h"
#include "hazards/Enemy.h"
#include "hazards/Generator.h"
#include "menus/PauseView.h"
#include "menus/SettingsView.h"
#include "menus/UpgradesView.h"
#include "platform/audio/SoundSource.h"
#include "platform/files/DataFile.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "support/AsNobody.h"
#include "support/FileSizeLimit.h"
#include "support/ParamName.h"

namespace fs = std::filesystem;

namespace {

// Start-up

using GameManagerStartUp = ManagerFixture;

TEST_F(GameManagerStartUp, IsTheSceneObjectNamedGameManagerAndTheInstance) {
    gf::SceneObject* object = engine.scene().Find("GameManager");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<GameManager>(), GameManager::Instance);
}

// The scene's list of objects is in creation order here, so being at its front is what shows that
// the manager came first.
TEST_F(GameManagerStartUp, ItsObjectIsCreatedBeforeEveryOtherSoItsCreationStepRunsFirst) {
    ASSERT_FALSE(engine.scene().Objects().empty());
    EXPECT_EQ(engine.scene().Objects().front()->GetComponent<GameManager>(), GameManager::Instance);
}

TEST_F(GameManagerStartUp, FreezesTheMenuWithNoRunGoingOn) {
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
    EXPECT_FALSE(Manager().inGame);
    EXPECT_FALSE(Manager().inPause);
    EXPECT_EQ(Manager().rewTipe, GameManager::kMenuReward);
    EXPECT_TRUE(Manager().mainView->ActiveInHierarchy());
    EXPECT_FALSE(Manager().gameOverView->ActiveInHierarchy());

    // With the scale at 0, game time must not move at all while two seconds of frames go by; the
    // run clock and the points stay at zero with it.
    const double gameBefore = gf::Time::GameNow();
    StepSeconds(2);
    EXPECT_EQ(gf::Time::GameNow(), gameBefore);
    EXPECT_EQ(Manager().timeOfGame, 0);
    EXPECT_EQ(Manager().gamePoints, 0);
}

TEST_F(GameManagerStartUp, AFreshDataDirectoryGetsAValidDefaultsProfileOnTheFirstFrame) {
    ASSERT_TRUE(fs::exists(ProfilePath()));
    // The byte comparison below uses the game's own writer, so a change in the writer would alter
    // both sides alike. The fixed size is what notices a change in length.
    EXPECT_EQ(fs::file_size(ProfilePath()), 344 + NrbfWriter::LibraryName.size());
    EXPECT_EQ(ReadBytes(ProfilePath()), NrbfWriter::WritePlayerData(PlayerData{}));
    // Asking first whether the file exists means no "not found" error on a first start.
    EXPECT_EQ(LinesContaining("", gf::Log::Level::Error), 0);
}

TEST_F(GameManagerStartUp, ASceneReloadMakesANewManagerThatReadsTheProfileAgain) {
    // The reload destroys this manager. A handle can still be asked whether its object exists,
    // where a reference kept across the reload would dangle.
    const gf::ObjectHandle first = Manager().object().Handle();
    Manager().gamePoints = 55;
    PlayerData saved;
    saved.emeralds = 4321;
    // Written behind the running manager's back: 4321 is in the file but not in memory, so seeing
    // it later proves that the new manager read the file.
    WriteProfile(saved);

    Manager().BackToMainMenu();
    Step();  // the reload happens at the end of this frame
    Step();  // the new manager's first frame
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(Manager().gamePoints, 0);
    EXPECT_EQ(Manager().emeralds, 4321);
    EXPECT_EQ(Manager().emeraldsOwnedTxt->text, "4321");
}

TEST_F(GameManagerStartUp, ClearsInstanceWhenItGoesAway) {
    engine.scene().Clear();
    EXPECT_EQ(GameManager::Instance, nullptr);
}

// The run life cycle

using GameManagerRun = ManagerFixture;

// A run starts with three lives plus the bought ones, 3 + 2 = 5. Starting also saves: startLife
// was set in memory alone, yet the file holds 2 afterwards.
TEST_F(GameManagerRun, StartGameGivesTheBoughtLivesHidesTheMenuAndRuns) {
    Manager().startLife = 2;
    StartSafeRun();
    EXPECT_EQ(Ship().lifes, 5);
    EXPECT_TRUE(Manager().inGame);
    EXPECT_EQ(Manager().rewTipe, GameManager::kRunReward);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    EXPECT_FALSE(Manager().mainView->ActiveInHierarchy());
    ASSERT_TRUE(SavedProfile());
    EXPECT_EQ(SavedProfile()->startLife, 2);
}

// Points come in ticks, ten to a second of game time: two seconds make 20 ticks of 2 points, 40 in
// all. The tolerance of 2 allows for one tick falling on either side of the last frame.
TEST_F(GameManagerRun, PointsTickInGameTimeAndTheClockInRealSecondsOfUnpausedPlay) {
    Manager().pointsAtSec = 25;  // 2 points a tick near the start
    StartSafeRun();
    StepSeconds(2);
    EXPECT_EQ(Manager().timeOfGame, 2);
    EXPECT_NEAR(Manager().gamePoints, 40, 2);

    // The points are read after the click, so that a tick just before the pause is not mistaken
    // for one during it.
    Click("GameManager.pauseBtn");
    const int points = Manager().gamePoints;
    StepSeconds(3);
    EXPECT_EQ(Manager().gamePoints, points);
    EXPECT_EQ(Manager().timeOfGame, 2);
}

TEST_F(GameManagerRun, TheRunClockKeepsRealSecondsOverALongRun) {
    StartSafeRun();
    StepSeconds(300.5);  // half a second clear of a tick: a frame of slack per second would show
    EXPECT_EQ(Manager().timeOfGame, 300);
    EXPECT_EQ(Manager().minsLbl->text, "05");
    EXPECT_EQ(Manager().secLbl->text, "00");
}

TEST_F(GameManagerRun, SlowMotionSlowsThePointsButNotTheClock) {
    StartSafeRun();
    StepSeconds(1);
    const float clock = Manager().timeOfGame;
    const int points = Manager().gamePoints;
    // At half scale the four seconds stepped below are only two of game time, yet the run clock,
    // which follows real seconds, still gains four.
    gf::Time::SetScale(0.5f);
    StepSeconds(4);
    EXPECT_EQ(Manager().timeOfGame, clock + 4);
    // Twenty ticks of two points in two seconds of game time.
    EXPECT_NEAR(Manager().gamePoints - points, 40, 2);
}

// GameOver does the bookkeeping and nothing else: it ends the run, converts points to experience,
// updates the records and saves. Freezing time and showing the game-over view are left to the
// caller, which is why other tests here do both by hand after calling it.
TEST_F(GameManagerRun, GameOverBooksTheRunAndSavesItButLeavesTimeAndViewsAlone) {
    Manager().experienceMolti = 0.25;
    StartSafeRun();
    Manager().gamePoints = 12345;
    Manager().level = 10;
    Manager().experience = 0;
    Manager().timeOfGame = 77;

    Manager().GameOver();
    EXPECT_FALSE(Manager().inGame);
    // 0.25 x 10 x 12345 is 30862.5, and the half is dropped.
    EXPECT_EQ(Manager().experience, 30862);  // 0.25 x 10 x 12345, below the 102400 for level 11
    EXPECT_EQ(Manager().pointRecord, 12345);
    EXPECT_EQ(Manager().timeRecord, 77);
    EXPECT_EQ(Manager().gamePoints, 12345);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    EXPECT_FALSE(Manager().gameOverView->ActiveInHierarchy());
    ASSERT_TRUE(SavedProfile());
    EXPECT_EQ(SavedProfile()->experience, 30862);
    EXPECT_EQ(SavedProfile()->pointRecord, 12345);
    EXPECT_EQ(SavedProfile()->timeRecord, 77);

    // The points chain ends at its next tick.
    const int points = Manager().gamePoints;
    StepSeconds(1);
    EXPECT_EQ(Manager().gamePoints, points);
    EXPECT_EQ(Manager().timeOfGame, 77);
}

struct RecordCase {
    const char* name;
    int pointRecord;
    int gamePoints;
    int expectedPointRecord;
    float timeRecord;
    float timeOfGame;
    float expectedTimeRecord;
};

// ManagerFixture is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base.
class GameManagerRecords : public ManagerFixture, public testing::WithParamInterface<RecordCase> {};

// Points and time are judged apart: in PointsOnly, 500 points replace the record of 100 while 10
// seconds leave the 50 alone. The label is checked as well, because GameOver has to refresh the
// menu's record text.
TEST_P(GameManagerRecords, AreReplacedOnlyWhenStrictlyBeaten) {
    const RecordCase& c = GetParam();
    Manager().pointRecord = c.pointRecord;
    Manager().gamePoints = c.gamePoints;
    Manager().timeRecord = c.timeRecord;
    Manager().timeOfGame = c.timeOfGame;
    // No run was started: GameOver books whatever the fields hold, which lets each case choose its
    // numbers freely.
    Manager().GameOver();
    EXPECT_EQ(Manager().pointRecord, c.expectedPointRecord);
    EXPECT_EQ(Manager().timeRecord, c.expectedTimeRecord);
    EXPECT_EQ(Manager().pointsRecordTxt->text, std::to_string(c.expectedPointRecord));
}

INSTANTIATE_TEST_SUITE_P(GameManager, GameManagerRecords,
                         testing::Values(RecordCase{"EqualIsKept", 100, 100, 100, 50, 50, 50},
                                         RecordCase{"BeatenByOne", 100, 101, 101, 50, 51, 51},
                                         RecordCase{"ShortOfBoth", 100, 99, 100, 50, 49, 50},
                                         RecordCase{"PointsOnly", 100, 500, 500, 50, 10, 50},
                                         RecordCase{"TimeOnly", 100, 10, 100, 50, 125, 125}),
                         [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// Experience is booked at each game over from the run's total so far, not from what was gained
// since the last one. Points made before the extra life therefore enter the second booking too, on
// top of the experience from the first.
TEST_F(GameManagerRun, ExtraLifeContinuesTheRunAndTheNextGameOverConvertsTheWholeTotal) {
    Manager().experienceMolti = 0.25;
    StartSafeRun();
    StepSeconds(3);

    // The ship's last life goes: it books the run, hides itself and shows the game-over view.
    Manager().GameOver();
    // Sets by hand the state a lost ship leaves behind, so that ExtraLife has each part of it to
    // undo: flag, lives, collider, steering, visibility, view and time scale.
    Ship().gameOver = true;
    Ship().lifes = 0;
    Ship().coll->SetEnabled(false);
    Ship().controller->SetEnabled(false);
    Ship().object().SetActive(false);
    Manager().gameOverView->SetActive(true);
    gf::Time::SetScale(0);
    const int points = Manager().gamePoints;
    const float clock = Manager().timeOfGame;
    // Taken after the first booking, as these two are the starting point for the expected value at
    // the end.
    const int experienceAfterFirst = Manager().experience;
    const int level = Manager().level;
    StepSeconds(2);
    EXPECT_EQ(Manager().gamePoints, points);

    Manager().ExtraLife();
    EXPECT_TRUE(Manager().inGame);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    EXPECT_FALSE(Manager().gameOverView->ActiveInHierarchy());
    EXPECT_TRUE(Ship().object().ActiveInHierarchy());
    EXPECT_FALSE(Ship().gameOver);
    EXPECT_EQ(Ship().lifes, 1);
    EXPECT_TRUE(Ship().coll->Enabled());
    EXPECT_TRUE(Ship().controller->Enabled());
    // The ship comes back at the default position and not where it was lost.
    EXPECT_EQ(Ship().object().Position().x, Manager().defaultPlayerPosition->Position().x);
    EXPECT_EQ(Ship().object().Position().y, Manager().defaultPlayerPosition->Position().y);

    StepSeconds(2);
    EXPECT_GT(Manager().gamePoints, points);
    // The clock resumes from its old value: time spent on the game-over view is not counted, the
    // two seconds after it are.
    EXPECT_EQ(Manager().timeOfGame, clock + 2);

    const int total = Manager().gamePoints;
    Manager().GameOver();
    // The total depends on how many ticks fell in, so the expected experience is worked out with
    // ScoringRules from the measured values and not written as a number.
    const int expected = ScoringRules::CheckForLevelUP(
                             level, ScoringRules::AddExperience(experienceAfterFirst, 0.25, level, total))
                             .experience;
    EXPECT_EQ(Manager().experience, expected);
}

TEST_F(GameManagerRun, DestroyAllEnemysDestroysEveryEnemyShip) {
    Generator& spawner = Get<Generator>();
    spawner.enemyObj.Spawn({1500, 400, 0});
    spawner.enemyObj.Spawn({1500, 700, 0});
    Step();
    // Makes sure there are two ships to destroy, as the loop below would have nothing to check on
    // an empty field.
    ASSERT_EQ(engine.scene().CountWithTag("Enemy"), 2u);
    Manager().DestroyAllEnemys();
    for (gf::SceneObject* ship : engine.scene().FindAllWithTag("Enemy"))
        EXPECT_TRUE(ship->GetComponent<Enemy>()->destroyed);
}

// HUD and difficulty, every frame

struct ClockCase {
    float timeOfGame;
    const char* minutes;
    const char* seconds;
};

class GameManagerHudClock : public ManagerFixture, public testing::WithParamInterface<ClockCase> {};

TEST_P(GameManagerHudClock, ShowsMinutesAndSecondsWithAtLeastTwoDigits) {
    Manager().timeOfGame = GetParam().timeOfGame;
    Step();
    EXPECT_EQ(Manager().minsLbl->text, GetParam().minutes);
    EXPECT_EQ(Manager().secLbl->text, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(GameManager, GameManagerHudClock,
                         testing::Values(ClockCase{0, "00", "00"}, ClockCase{59, "00", "59"}, ClockCase{60, "01", "00"},
                                         ClockCase{3725, "62", "05"}, ClockCase{6000, "100", "00"}),
                         [](const testing::TestParamInfo<ClockCase>& info) {
                             // Test names may not hold signs or dots and must differ within the
                             // suite, so the time goes in through NumberName.
                             return "At" + NumberName(info.param.timeOfGame) + "Seconds";
                         });

TEST_F(GameManagerStartUp, TheHudShowsNoTimeAndNoPointsOnTheMenu) {
    EXPECT_EQ(Manager().minsLbl->text, "00");
    EXPECT_EQ(Manager().secLbl->text, "00");
    EXPECT_EQ(Manager().pointsIndicator->text, "0");
    EXPECT_EQ(Manager().difficultMolt, 0.0f);
}

// The points label follows gamePoints on the menu too. The emerald label stays at 0 there,
// although 77 are owned, and takes the number once a run is on.
TEST_F(GameManagerRun, TheHudShowsPointsAlwaysAndEmeraldsOnlyDuringARun) {
    Manager().gamePoints = 1234;
    Manager().emeralds = 77;
    Step();
    EXPECT_EQ(Manager().pointsIndicator->text, "1234");
    EXPECT_EQ(Manager().emeraldsInGameTxt->text, "0");
    StartSafeRun();
    EXPECT_EQ(Manager().emeraldsInGameTxt->text, "77");
}

TEST_F(GameManagerRun, DifficultyIsHalfAtThreeHundredSecondsAndFullAtSixHundred) {
    Manager().timeOfGame = 300;
    Step();
    EXPECT_EQ(Manager().difficultMolt, 0.5f);
    Manager().timeOfGame = 600;
    Step();
    EXPECT_EQ(Manager().difficultMolt, 1.0f);
    // At 700 the factor is 1 because the frame at 600 left it there, not because it is worked out
    // and capped; a jump past 600 from an earlier time keeps the earlier factor.
    Manager().timeOfGame = 700;
    Step();
    EXPECT_EQ(Manager().difficultMolt, 1.0f);
}

TEST_F(GameManagerRun, DifficultyFollowsTheRunClockSecondBySecond) {
    for (int t = 0; t <= 700; ++t) {
        Manager().timeOfGame = float(t);
        Step();
        // The factor is the time divided by 600, so 150 seconds give 0.25. Stepping through each
        // second visits 600 itself, which is why the factor holds at 1 from there on. ASSERT ends
        // the loop at the first mismatch and spares hundreds of repeated failures.
        ASSERT_EQ(Manager().difficultMolt, std::min(float(t) / 600.0f, 1.0f)) << t << " s";
    }
}

// 450 / 600 is 0.75. The next frame is already past 600, where the factor is no longer worked out,
// so it stays at 0.75 and does not rise to 1.
TEST_F(GameManagerRun, AboveSixHundredSecondsTheFactorKeepsItsLastValue) {
    Manager().timeOfGame = 450;
    Step();
    Manager().timeOfGame = 900;
    Step();
    EXPECT_EQ(Manager().difficultMolt, 0.75f);
}

// The enemy request: the scheduler's count shows each new release waiting on the spawner.
class GameManagerEnemyRequest : public ManagerFixture {
protected:
    void SetUp() override {
        // The fixture's own SetUp has to come first: there is no scene to step before it.
        ManagerFixture::SetUp();
        Step(10);  // the menu is frozen: every release asked for so far is still waiting
    }
    // The tests compare this count with one taken earlier and not with a fixed number, so other
    // sequences already waiting do not matter.
    size_t Waiting() const { return const_cast<gf::Engine&>(engine).scheduler().RunningCount(); }
};

// enemySpawned is the guard: while it is set, no further release is asked for, however many frames
// pass. Game time is frozen, so a release cannot finish and lower the count, and one more in the
// count means one more request.
TEST_F(GameManagerEnemyRequest, IsMadeOncePerEmptyStretch) {
    EXPECT_TRUE(Manager().enemySpawned);
    const size_t before = Waiting();
    Step(30);
    EXPECT_EQ(Waiting(), before);

    // An enemy ship's destruction clears the flag: the next frame asks again, once.
    Manager().enemySpawned = false;
    Step();
    EXPECT_TRUE(Manager().enemySpawned);
    EXPECT_EQ(Waiting(), before + 1);
    Step(30);
    EXPECT_EQ(Waiting(), before + 1);
}

// The flag stays false as well as the count: a request held back is not marked as made, so it is
// still due when spawning resumes.
TEST_F(GameManagerEnemyRequest, IsNotMadeWhileSpawningIsStopped) {
    const size_t before = Waiting();
    Get<Generator>().genera = false;
    Manager().enemySpawned = false;
    Step(30);
    EXPECT_FALSE(Manager().enemySpawned);
    EXPECT_EQ(Waiting(), before);
}

// An enemy on the field holds the request back on its own, even with enemySpawned cleared.
// enemyIngame is checked too, to show that the manager has counted the ship.
TEST_F(GameManagerEnemyRequest, IsNotMadeWhileAnEnemyIsOnTheField) {
    Get<Generator>().enemyObj.Spawn({1500, 540, 0});
    Step();
    const size_t before = Waiting();
    Manager().enemySpawned = false;
    Step(30);
    EXPECT_EQ(Manager().enemyIngame, 1);
    EXPECT_FALSE(Manager().enemySpawned);
    EXPECT_EQ(Waiting(), before);
}

// The back key

gf::SceneObject* SettingsPanel(GameManager& m) {
    for (const auto& o : m.object().scene().Objects())
        if (const auto* view = o->GetComponent<SettingsView>()) return view->panel;
    return nullptr;
}

class GameManagerBackKey : public ManagerFixture {
protected:
    /// Two presses `frames` frames apart.
    void PressTwice(int frames) {
        BackKey();
        Step();
        // The Step above is one of the frames, so frames - 1 remain. With 18 the second press
        // comes 18 frames after the first, 0.3 seconds at sixty frames a second.
        Step(frames - 1);
        BackKey();
        Step();
    }
};

TEST_F(GameManagerBackKey, DuringARunPausesOnceAndNeverQuits) {
    StartSafeRun();
    BackKey();
    Step();
    EXPECT_TRUE(Manager().inPause);
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
    // Presses three frames apart would be quick enough to quit from the menu. In a run they
    // neither quit nor lift the pause.
    for (int i = 0; i < 5; ++i) {
        BackKey();
        Step(3);
    }
    EXPECT_TRUE(Manager().inPause);
    EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(GameManagerBackKey, OnTheMenuTwoPressesWithinHalfASecondQuit) {
    PressTwice(18);  // 0.3 s
    EXPECT_TRUE(engine.QuitRequested());
}

// The half second has to be real time: on the menu the game clock stands still, and measured by it
// these two presses would be no time apart.
TEST_F(GameManagerBackKey, OnTheMenuTwoPressesFurtherApartDoNot) {
    PressTwice(36);  // 0.6 s
    EXPECT_FALSE(engine.QuitRequested());
    EXPECT_FALSE(Manager().inPause);
}

// What decides is whether a run is going on, not whether the menu is up: after GameOver inGame is
// false, so the key quits as on the menu.
TEST_F(GameManagerBackKey, AfterTheRunHasEndedTwoQuickPressesQuit) {
    StartSafeRun();
    Manager().GameOver();
    PressTwice(18);
    EXPECT_TRUE(engine.QuitRequested());
}

// Over a view of the main menu the key closes the view, as its own close button does; only on
// the bare menu beneath do presses count toward quitting.
struct OpenView {
    const char* name;
    const char* opener;
    // A function and not a pointer, because the scene and its views do not exist yet when the
    // cases are set up; each test asks its own manager.
    gf::SceneObject* (*view)(GameManager&);
};

class GameManagerBackKeyOverAView : public GameManagerBackKey, public testing::WithParamInterface<OpenView> {};

// Three presses in all: the first is used up by closing the view, the second counts as the first
// of a pair, and the third completes it. The menu must still be active beneath once the view has
// gone.
TEST_P(GameManagerBackKeyOverAView, TheFirstPressClosesTheViewAndOnlyTwoMoreQuit) {
    Click(GetParam().opener);
    Step();
    const gf::SceneObject& view = *GetParam().view(Manager());
    ASSERT_TRUE(view.ActiveInHierarchy());

    BackKey();
    Step();
    EXPECT_FALSE(view.ActiveInHierarchy());
    EXPECT_TRUE(Manager().mainView->ActiveInHierarchy());
    EXPECT_FALSE(engine.QuitRequested());
    // Inside the half second of the press that closed the view: had that one counted, this quits.
    BackKey();
    Step();
    EXPECT_FALSE(engine.QuitRequested());
    BackKey();
    Step();
    EXPECT_TRUE(engine.QuitRequested());
}

// The press that closed a view leaves the menu beneath as fresh: a press made before the view
// opened does not make the next one quit.
TEST_F(GameManagerBackKey, APressFromBeforeAViewOpenedNoLongerCountsOnceTheKeyClosedIt) {
    BackKey();
    Step();
    Click("GameManager.helpButton");
    BackKey();
    Step();
    // Checks that the second press went into closing the view. Were the view still open, the last
    // press would close it and the test would prove nothing about quitting.
    ASSERT_FALSE(Manager().helpViewObj->ActiveInHierarchy());
    BackKey();
    Step();
    EXPECT_FALSE(engine.QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Views, GameManagerBackKeyOverAView,
    testing::Values(OpenView{"Shop", "GameManager.upgradesButton",
                             [](GameManager& m) { return &m.upgradesView->object(); }},
                    OpenView{"Help", "GameManager.helpButton", [](GameManager& m) { return m.helpViewObj; }},
                    OpenView{"Settings", "SettingsView.openBtn", [](GameManager& m) { return SettingsPanel(m); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings open over the pause view too; there, in a run, the key still only pauses.
TEST_F(GameManagerBackKey, InARunTheSettingsOverThePauseViewStayOpen) {
    StartSafeRun();
    Click("GameManager.pauseBtn");
    Click("SettingsView.openBtnPause");
    Step();
    // Without this check the test could pass with the settings shut from the start.
    ASSERT_TRUE(SettingsPanel(Manager())->ActiveInHierarchy());
    BackKey();
    Step();
    EXPECT_TRUE(SettingsPanel(Manager())->ActiveInHierarchy());
    EXPECT_TRUE(Manager().inPause);
    EXPECT_FALSE(engine.QuitRequested());
}

// Play again

class GameManagerPlayAgain : public ManagerFixture {
protected:
    /// A run played and lost, with its game-over view up.
    void LoseARun() {
        StartSafeRun();
        StepSeconds(2);
        Manager().GameOver();
        // GameOver only books the run, so the view and the frozen time that go with a lost run are
        // set here by hand.
        Manager().gameOverView->SetActive(true);
        gf::Time::SetScale(0);
        Step();
    }

    /// What a run that has just begun looks like, profile aside.
    std::map<std::string, double> RunStart() {
        // Flags and numbers all become doubles under a name, so one comparison covers the whole
        // state and a failure prints the entries by name.
        GameManager& m = Manager();
        return {{"inGame", m.inGame},
                {"inPause", m.inPause},
                {"timeScale", gf::Time::Scale()},
                {"rewTipe", m.rewTipe},
                {"gamePoints", m.gamePoints},
                {"timeOfGame", m.timeOfGame},
                {"difficultMolt", m.difficultMolt},
                {"mainView", m.mainView->ActiveInHierarchy()},
                {"gameOverView", m.gameOverView->ActiveInHierarchy()},
                {"rewardAdButton", m.rewardAdButton->object().ActiveInHierarchy()},
                {"lifes", Ship().lifes},
                {"shipActive", Ship().object().ActiveInHierarchy()},
                {"gameOver", Ship().gameOver},
                {"shipX", Ship().object().Position().x},
                {"shipY", Ship().object().Position().y},
                {"steering", Steering().Enabled()}};
    }
};

TEST_F(GameManagerPlayAgain, OneTapStartsAFreshRunOnTheProfileReadAgain) {
    LoseARun();
    const gf::ObjectHandle lost = Manager().object().Handle();
    // Changed on disk since: only a profile read again brings these in.
    PlayerData saved = *SavedProfile();
    // Two bought lives show up as five on the ship, so this checks that the file was read before
    // the run began and not after it.
    saved.startLife = 2;
    saved.emeralds = 4321;
    WriteProfile(saved);

    Click("GameManager.playAgainBtn");
    Step();  // the reload happens at the end of this frame
    Step();  // the new scene's first frame: the profile is read, then the run starts
    EXPECT_FALSE(lost.IsValid());
    EXPECT_TRUE(Manager().inGame);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    EXPECT_FALSE(Manager().mainView->ActiveInHierarchy());
    EXPECT_FALSE(Manager().gameOverView->ActiveInHierarchy());
    EXPECT_EQ(Manager().gamePoints, 0);
    EXPECT_EQ(Manager().timeOfGame, 0);
    EXPECT_EQ(Manager().emeralds, 4321);
    EXPECT_EQ(Ship().lifes, 5);
    // Slightly over a second, so that the clock's first tick has surely come and the second is
    // still far off.
    StepSeconds(1.05);
    EXPECT_EQ(Manager().timeOfGame, 1) << "the run clock runs";
    EXPECT_GT(Manager().gamePoints, 0) << "and so do the points";
}

// Reaches a run both ways, through the menu and straight from the game-over view, and compares the
// two states. A value that only one of the ways resets shows up as a difference.
TEST_F(GameManagerPlayAgain, StartsTheRunTheMainMenusStartWouldHaveStarted) {
    LoseARun();
    Click("GameManager.restartGameBtn");
    Step(2);
    Click("GameManager.startGame");
    Step();
    const std::map<std::string, double> throughTheMenu = RunStart();

    // The same steps as LoseARun, without its StartSafeRun: the run begun from the menu is the one
    // to lose now.
    Manager().GameOver();
    Manager().gameOverView->SetActive(true);
    gf::Time::SetScale(0);
    Step();
    Click("GameManager.playAgainBtn");
    Step(2);
    EXPECT_EQ(RunStart(), throughTheMenu);
}

// The wish to play again must be used up by the reload it was made for. If it stayed, the later
// return to the menu would start a run at once.
TEST_F(GameManagerPlayAgain, IsForOneReloadOnlyTheWayBackLaterLandsOnTheMenu) {
    LoseARun();
    Click("GameManager.playAgainBtn");
    Step(2);
    ASSERT_TRUE(Manager().inGame);
    Manager().GameOver();
    Manager().BackToMainMenu();
    // One frame more than the reload and the first frame of the new scene need, so a run that
    // started late would be noticed too.
    Step(3);
    EXPECT_FALSE(Manager().inGame);
    EXPECT_TRUE(Manager().mainView->ActiveInHierarchy());
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
}

// Leaving the app

using GameManagerLeaving = ManagerFixture;

// Leaving pauses the run, and coming back does not resume it: the pause view stays until the
// player presses resume. The clock is compared after three seconds away to show that none of them
// were counted.
TEST_F(GameManagerLeaving, MidRunThePlayerComesBackToThePauseView) {
    StartSafeRun();
    StepSeconds(1.5);
    const float clock = Manager().timeOfGame;
    LeaveApp();
    Step();
    EXPECT_TRUE(Manager().inPause);
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
    EXPECT_TRUE(Manager().pauseView->object().ActiveInHierarchy());
    StepSeconds(3);
    ReturnToApp();
    Step();
    EXPECT_TRUE(Manager().inPause);
    EXPECT_EQ(Manager().timeOfGame, clock) << "the run clock stood still meanwhile";
    Click("PauseView.resumeBtn");
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
}

// Outside a run there is nothing to pause: the engine holds the sound, the menus stay as they are.
TEST_F(GameManagerLeaving, OnTheMenuAndAfterTheRunOnlyTheSoundWaits) {
    LeaveApp();
    Step();
    EXPECT_FALSE(Manager().inPause);
    EXPECT_TRUE(engine.audio().Paused());
    ReturnToApp();
    Step();
    EXPECT_FALSE(engine.audio().Paused());

    StartSafeRun();
    // After GameOver the time scale is still 1 and no menu has been opened, so it is the ended run
    // alone that keeps the pause view from coming up.
    Manager().GameOver();
    LeaveApp();
    Step();
    EXPECT_FALSE(Manager().inPause);
    EXPECT_FALSE(Manager().pauseView->object().ActiveInHierarchy());
}

// The rules where the manager's own values feed them

TEST_F(GameManagerStartUp, ALevelUpRewritesTheLevelLabel) {
    Manager().experience = 5125;
    Manager().RefreshMainView();
    EXPECT_EQ(Manager().level, 3);
    EXPECT_EQ(Manager().experience, 5);
    EXPECT_EQ(Manager().experienceForLevelUp, 9216);
    EXPECT_EQ(Manager().levelLbl->text, "3");
}

// The threshold is worked out even without a level-up: level 4 gives 1024 x 16 = 16384. The odd
// label text would be overwritten if the check wrote the level each time.
TEST_F(GameManagerStartUp, ALevelCheckWithNothingToDoLeavesTheLabelAlone) {
    Manager().levelLbl->SetText("label as the scene left it");
    Manager().level = 4;
    Manager().experience = 10;
    Manager().CheckForLevelUP();
    EXPECT_EQ(Manager().experienceForLevelUp, 16384);
    EXPECT_EQ(Manager().levelLbl->text, "label as the scene left it");
}

// The level changes what is credited: at level 100, 50 points become 100, and at level 14, 3
// emeralds become 2. Spending is not scaled, so taking 5 from 2 leaves -3.
TEST_F(GameManagerStartUp, PointsAndEmeraldsUseThePlayersLevel) {
    Manager().level = 100;
    Manager().AddPoints(50);
    EXPECT_EQ(Manager().gamePoints, 100);
    Manager().level = 14;
    Manager().AddEmerals(3);
    EXPECT_EQ(Manager().emeralds, 2);
    Manager().UseEmerals(5);
    EXPECT_EQ(Manager().emeralds, -3);  // the shop checks what is owned, not the manager
}

// The first line shows that each draw lies from 0 to 99, the last that none reaches 100. A range
// whose start is above its end, such as 50 to 40, holds no draw at all. As draws are random, each
// is repeated 200 times.
TEST_F(GameManagerStartUp, ThePercentChanceCoversItsRangeOfDraws) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Manager().GetResponseInPerc(0, 99));
        EXPECT_FALSE(Manager().GetResponseInPerc(50, 40));
        EXPECT_FALSE(Manager().GetResponseInPerc(100, 200));
    }
}

// Sounds

TEST_F(GameManagerStartUp, TheLaserSoundStartsAndStopsOnlyOnAChange) {
    gf::SoundSource& laser = *Manager().laserSound;
    Manager().StopLaserSound();
    EXPECT_FALSE(Manager().soundLaserOn);
    // The game may ask for the sound again while the laser is on. soundLaserOn lets the first call
    // through and holds back the other nine, so the sound is not restarted each time; stopping
    // clears it for the next start.
    for (int i = 0; i < 10; ++i) Manager().PlayLaserSound();
    EXPECT_EQ(laser.PlayCount(), 1);
    EXPECT_TRUE(Manager().soundLaserOn);
    Manager().StopLaserSound();
    EXPECT_FALSE(Manager().soundLaserOn);
    Manager().PlayLaserSound();
    EXPECT_EQ(laser.PlayCount(), 2);
}

// The draw leaves out the last entry of the list, so with three sources only the first two are
// heard. The sum of 200 shows that each call plays exactly one sound.
TEST_F(GameManagerStartUp, TheLastAsteroidExplosionOfTheListNeverPlays) {
    const std::vector<gf::SoundSource*>& sources = Manager().asteroidExpSound;
    ASSERT_EQ(sources.size(), 3u);
    for (int i = 0; i < 200; ++i) Manager().PlayAsteroidExplosion();
    EXPECT_GT(sources[0]->PlayCount(), 0);
    EXPECT_GT(sources[1]->PlayCount(), 0);
    EXPECT_EQ(sources[2]->PlayCount(), 0);
    EXPECT_EQ(sources[0]->PlayCount() + sources[1]->PlayCount(), 200);
}

// The profile on the first frame

using GameManagerProfile = ManagerLaunchFixture;

// Follows one profile to the places that use it: the manager's fields, the steering, the toggle
// and the menu's labels. The time record of 125 seconds appears split, as 02 and 05.
TEST_F(GameManagerProfile, ALoadedProfileFillsTheManagerTheShipAndTheMenu) {
    PlayerData saved;
    saved.level = 12;
    saved.experience = 0;
    saved.emeralds = 5000;
    saved.timeRecord = 125;
    saved.pointRecord = 9999;
    saved.boostAmmount = 4;
    saved.shieldsAmmount = 6;
    saved.startLife = 2;
    saved.laser = 1;
    saved.pullMovement = false;
    saved.speedMovement = 3.75f;
    WriteProfile(saved);
    Launch();

    EXPECT_EQ(Manager().level, 12);
    EXPECT_EQ(Manager().emeralds, 5000);
    EXPECT_EQ(Manager().boostAmmount, 4);
    EXPECT_EQ(Manager().shieldsAmmount, 6);
    EXPECT_EQ(Manager().startLife, 2);
    EXPECT_EQ(Manager().laser, 1);
    EXPECT_FALSE(Manager().pullMovement);
    EXPECT_FALSE(Steering().pullMovement);
    EXPECT_FALSE(Manager().pullToggle->IsOn());
    EXPECT_EQ(Steering().movementSpeed, 3.75f);

    EXPECT_EQ(Manager().levelLbl->text, "12");
    EXPECT_EQ(Manager().emeraldsOwnedTxt->text, "5000");
    EXPECT_EQ(Manager().pointsRecordTxt->text, "9999");
    EXPECT_EQ(Manager().minRecordTxt->text, "02");
    EXPECT_EQ(Manager().secRecordTxt->text, "05");
    EXPECT_EQ(Manager().emeraldsForAd, 45000);
    EXPECT_EQ(Manager().emeraldsRewardTxt->text, "45000");
    EXPECT_EQ(Manager().emeraldsRewardGOTxt->text, "+ 45000 emeralds");

    // Applying the steering mode saves: the file still holds the same profile.
    ASSERT_TRUE(SavedProfile());
    // Comparing the written bytes covers each member the file stores, without a list here that
    // would have to grow with PlayerData.
    EXPECT_EQ(NrbfWriter::WritePlayerData(*SavedProfile()), NrbfWriter::WritePlayerData(saved));
}

// Loading must depend on the format and not on the exact bytes the game's writer would produce.
// The record of 3725.5 seconds keeps its half in the field, while the labels show 62 and 05.
TEST_F(GameManagerProfile, AProfileWrittenByAnotherImplementationLoads) {
    WriteBytes(ProfilePath(), profile_stream::ForeignProfileBytes());
    Launch();

    EXPECT_EQ(Manager().level, 37);
    EXPECT_EQ(Manager().experience, 123456);
    EXPECT_EQ(Manager().emeralds, 98765);
    EXPECT_EQ(Manager().timeRecord, 3725.5f);
    EXPECT_EQ(Manager().shieldLvl, 1);  // a 0 in the file is the first level
    EXPECT_EQ(Manager().wtf, -10);
    EXPECT_FALSE(Manager().musicOn);
    EXPECT_FALSE(Manager().musicBG->object().ActiveInHierarchy());
    EXPECT_FALSE(Steering().pullMovement);
    EXPECT_EQ(Steering().movementSpeed, 3.3f);
    EXPECT_EQ(Manager().levelLbl->text, "37");
    EXPECT_EQ(Manager().minRecordTxt->text, "62");
    EXPECT_EQ(Manager().secRecordTxt->text, "05");
    // A file that loads must not be treated as damaged and moved aside.
    EXPECT_FALSE(fs::exists(dataDir / "player.dat.unreadable"));

    // Applying the steering mode rewrote the file with the game's own writer and the mended level.
    PlayerData expected = profile_stream::ForeignProfile();
    // The save at start-up writes what the manager holds, so the file differs from the loaded
    // profile in this one member: its 0 has become 1.
    expected.shieldLvl = 1;
    EXPECT_EQ(ReadBytes(ProfilePath()), NrbfWriter::WritePlayerData(expected));
}

// The same two steps as above, 5125 - 1024 - 4096 = 5, but taken while loading: a profile whose
// experience already covers a level must not wait for the next run.
TEST_F(GameManagerProfile, ALoadedProfileAppliesItsLevelUps) {
    PlayerData saved;
    saved.level = 1;
    saved.experience = 5125;
    WriteProfile(saved);
    Launch();
    EXPECT_EQ(Manager().level, 3);
    EXPECT_EQ(Manager().experience, 5);
    EXPECT_EQ(Manager().levelLbl->text, "3");
}

// Launch alone is enough to write the mended levels back, as applying the steering mode saves.
// From then on the file has no zeros left to mend.
TEST_F(GameManagerProfile, ZeroUpgradeLevelsLoadAsOneAndAreWrittenBackAsOne) {
    PlayerData saved;
    saved.slowTimeLvl = 0;
    saved.shieldLvl = 0;
    saved.boostLvl = 0;
    saved.movementLvl = 0;
    WriteProfile(saved);
    Launch();
    EXPECT_EQ(Manager().slowTimeLvl, 1);
    EXPECT_EQ(Manager().shieldLvl, 1);
    EXPECT_EQ(Manager().boostLvl, 1);
    EXPECT_EQ(Manager().movementLvl, 1);
    ASSERT_TRUE(SavedProfile());
    EXPECT_EQ(SavedProfile()->slowTimeLvl, 1);
    EXPECT_EQ(SavedProfile()->shieldLvl, 1);
    EXPECT_EQ(SavedProfile()->boostLvl, 1);
    EXPECT_EQ(SavedProfile()->movementLvl, 1);
}

// The counterpart to the zeros: mending must leave levels above 1 as they are.
TEST_F(GameManagerProfile, HigherUpgradeLevelsLoadUnchanged) {
    PlayerData saved;
    saved.slowTimeLvl = 3;
    saved.shieldLvl = 5;
    saved.boostLvl = 2;
    saved.movementLvl = 4;
    WriteProfile(saved);
    Launch();
    EXPECT_EQ(Manager().slowTimeLvl, 3);
    EXPECT_EQ(Manager().shieldLvl, 5);
    EXPECT_EQ(Manager().boostLvl, 2);
    EXPECT_EQ(Manager().movementLvl, 4);
}

// The manager has to carry these two members along, or the first save would put defaults over
// them. They pass through two saves here, one at launch and one at the start of the run.
TEST_F(GameManagerProfile, ReservedMembersSurviveALoadAndTheNextSaves) {
    PlayerData saved;
    saved.missili = 7;
    saved.wtf = -123456;
    WriteProfile(saved);
    Launch();
    EXPECT_EQ(Manager().missili, 7);
    EXPECT_EQ(Manager().wtf, -123456);
    StartSafeRun();
    ASSERT_TRUE(SavedProfile());
    EXPECT_EQ(SavedProfile()->missili, 7);
    EXPECT_EQ(SavedProfile()->wtf, -123456);
}

struct UnreadableCase {
    const char* name;
    // A function, so that the bytes are made when the test runs and not while the cases are being
    // registered.
    std::vector<std::uint8_t> (*bytes)();
};

std::vector<std::uint8_t> EmptyFile() { return {}; }
std::vector<std::uint8_t> TruncatedFile() {
    std::vector<std::uint8_t> bytes = NrbfWriter::WritePlayerData(PlayerData{});
    // Half a file begins correctly and breaks off inside, so reading fails only after some of it
    // has been taken in; the defaults must stay all the same.
    bytes.resize(bytes.size() / 2);
    return bytes;
}
std::vector<std::uint8_t> ForeignClassFile() {
    std::vector<std::uint8_t> bytes = NrbfWriter::WritePlayerData(PlayerData{});
    const std::string name = "PlayerData";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    // One letter is replaced by another, so the length and the place of each other byte stay the
    // same. The stream is still well formed, and the class name is the only reason to turn it
    // down.
    at[name.size() - 1] = 'X';  // "PlayerDatX"
    return bytes;
}

class GameManagerUnreadableProfile : public ManagerLaunchFixture,
                                     public testing::WithParamInterface<UnreadableCase> {};

// The damaged file is kept under another name, byte for byte, and the game goes on with defaults.
// The save at the start of the run then creates a new profile and must leave the copy as it was.
TEST_P(GameManagerUnreadableProfile, IsSetAsideAndTheDefaultsStayUntilTheNextSaveWritesThem) {
    const std::vector<std::uint8_t> original = GetParam().bytes();
    WriteBytes(ProfilePath(), original);
    Launch();

    EXPECT_EQ(Manager().level, 1);
    EXPECT_EQ(Manager().experience, 1);
    EXPECT_TRUE(Manager().musicOn);
    EXPECT_TRUE(Manager().pullMovement);
    EXPECT_EQ(Steering().movementSpeed, 2.5f);
    const fs::path aside = dataDir / "player.dat.unreadable";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadBytes(aside), original);
    // The move is reported once, and as information, not as an error.
    EXPECT_EQ(LinesContaining("player.dat.unreadable", gf::Log::Level::Info), 1);

    StartSafeRun();
    ASSERT_TRUE(SavedProfile());
    EXPECT_EQ(SavedProfile()->level, 1);
    EXPECT_EQ(ReadBytes(aside), original);
}

INSTANTIATE_TEST_SUITE_P(GameManager, GameManagerUnreadableProfile,
                         testing::Values(UnreadableCase{"Empty", EmptyFile}, UnreadableCase{"Truncated", TruncatedFile},
                                         UnreadableCase{"ForeignClass", ForeignClassFile}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// A failed save must cost neither the old file nor the running game. That the old bytes survive a
// write that breaks off part-way shows that a save does not write straight over them.
TEST_F(GameManagerProfile, ASaveThatCannotBeWrittenKeepsTheOldProfileAndTheGameGoesOn) {
    PlayerData saved;
    saved.emeralds = 999;
    WriteProfile(saved);
    Launch();
    const std::vector<std::uint8_t> before = ReadBytes(ProfilePath());
    // Cleared so that the count below covers the one failed save from the click and nothing logged
    // at launch.
    gf::Log::Clear();
    // A profile takes more than 344 bytes, so a limit of 100 is reached inside the write. It holds
    // until the end of the test, which makes the save at the start of the run fail too.
    FileSizeLimit full(100);  // as on a full storage, the save's write fails part-way

    Click("GameManager.changeMusic");
    // The switch takes effect in memory even though it could not be saved.
    EXPECT_FALSE(Manager().musicOn);
    EXPECT_EQ(ReadBytes(ProfilePath()), before);
    EXPECT_EQ(LinesContaining("player.dat", gf::Log::Level::Error), 1);

    StartSafeRun();
    StepSeconds(1);
    EXPECT_TRUE(Manager().inGame);
    EXPECT_EQ(ReadBytes(ProfilePath()), before);
}

// No permission, an I/O error: the progress is in the file, the game just cannot have it now.
TEST_F(GameManagerProfile, AProfileThatCannotBeReadIsNeverSavedOverAndComesBackOnceReadable) {
    PlayerData saved;
    saved.level = 30;
    saved.emeralds = 777;
    WriteProfile(saved);
    const std::vector<std::uint8_t> original = ReadBytes(ProfilePath());
    // The directory is open to all, so replacing or renaming the file would be possible there. If
    // the file is unchanged afterwards, it is because the game left it alone and not because it
    // was stopped.
    fs::permissions(dataDir, fs::perms::all);
    fs::permissions(ProfilePath(), fs::perms::none);
    {
        // Permission bits do not hold back a superuser, so the game has to run as someone they
        // apply to. The block ends this before the test restores the permissions.
        AsNobody nobody;
        Launch();
        EXPECT_EQ(Manager().level, 1);
        EXPECT_EQ(Manager().emeralds, 0);
        Click("GameManager.changeMusic");  // each of these saves, or would
        StartSafeRun();
        StepSeconds(2);
    }
    fs::permissions(ProfilePath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(ProfilePath()), original);
    // A file that cannot be opened may be perfectly good, so unlike a damaged one it is not moved
    // aside.
    EXPECT_FALSE(fs::exists(dataDir / "player.dat.unreadable"));
    // One error only, from the failed read: the saves that are held back afterwards do not add
    // their own.
    EXPECT_EQ(LinesContaining("Cannot read save file " + ProfilePath().string(), gf::Log::Level::Error), 1);
    EXPECT_TRUE(gf::DataFile::Troubled());

    // A reload reads the file again. Now that it is readable, level and emeralds come back as they
    // were before the launch.
    Manager().BackToMainMenu();
    Step(2);  // the reload, then the new manager's first frame
    EXPECT_EQ(Manager().level, 30);
    EXPECT_EQ(Manager().emeralds, 777);
}

// A profile may hold any value, and sums of them must stay defined: an extreme value gives the
// most (or the least) there is, never a wrapped one; values within range give what they always did.
struct ExtremeProfile {
    const char* name;
    std::int32_t startLife, shieldLvl;
    // Left empty where the ship's own maximum is expected; that number is read from the ship once
    // it exists.
    std::optional<std::int32_t> lifes;  // none: the most the ship holds
    float shield;
    friend void PrintTo(const ExtremeProfile& p, std::ostream* os) { *os << p.name; }
};

class GameManagerExtremeProfile : public ManagerLaunchFixture, public testing::WithParamInterface<ExtremeProfile> {};

TEST_P(GameManagerExtremeProfile, StartsARunWithLivesAndShieldInRange) {
    PlayerData saved;
    saved.startLife = GetParam().startLife;
    saved.shieldLvl = GetParam().shieldLvl;
    WriteProfile(saved);
    Launch();
    StartSafeRun();
    EXPECT_EQ(Ship().lifes, GetParam().lifes.value_or(Ship().maxLifes));
    EXPECT_EQ(Ship().effectiveShieldDurate, GetParam().shield);
}

// Lives are 3 plus the bought ones. INT_MAX - 3 is the largest count whose sum still fits an int,
// and INT_MAX would pass it; both end at the ship's maximum. INT_MIN + 3 cannot overflow and is
// kept. The shield lasts 12 at level 1 and 16 at level 3, and at the extreme levels it stops at
// the ends of the int range.
INSTANTIATE_TEST_SUITE_P(
    GameManager, GameManagerExtremeProfile,
    testing::Values(ExtremeProfile{"Bought", 2, 3, 5, 16.0f},
                    ExtremeProfile{"MostLives", INT_MAX, 1, std::nullopt, 12.0f},
                    ExtremeProfile{"MostLivesThatStillFit", INT_MAX - 3, 1, std::nullopt, 12.0f},
                    ExtremeProfile{"FewestLives", INT_MIN, 1, INT_MIN + 3, 12.0f},
                    ExtremeProfile{"LongestShield", 0, INT_MAX, 3, float(INT_MAX)},
                    ExtremeProfile{"ShortestShield", 0, INT_MIN, 3, float(INT_MIN)}),
    [](const testing::TestParamInfo<ExtremeProfile>& info) { return info.param.name; });

// INT_MAX - 1 plus 5 stops at INT_MAX, and INT_MIN + 1 minus 5 stops at INT_MIN; wrapping would
// turn a fortune into a debt. The plain case, 100 - 30 = 70, shows that ordinary sums are
// untouched.
TEST_F(GameManagerRun, ExperienceAndEmeraldsStopAtTheEndsOfTheirRange) {
    Manager().experience = INT_MAX - 1;
    Manager().AddExperience(5);
    EXPECT_EQ(Manager().experience, INT_MAX);
    Manager().emeralds = INT_MIN + 1;
    Manager().UseEmerals(5);
    EXPECT_EQ(Manager().emeralds, INT_MIN);
    Manager().emeralds = 100;
    Manager().UseEmerals(30);
    EXPECT_EQ(Manager().emeralds, 70);
}

}  // namespace
