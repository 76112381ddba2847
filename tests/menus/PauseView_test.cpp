/*
 * Exercises the pause view from inside a running game: opening and resuming, leaving for the main
 * menu, and the settings it shares with the manager. Most tests start from a run in which nothing
 * can hit the ship, so a change in points, clock or position comes from the pause logic under
 * test. Controls are pressed by path, and their effect is then read from the manager, the ship's
 * steering, the time scale or the saved profile. Two further fixtures cover a profile loaded at
 * launch and a run with real hazards, where the immortality switch decides the outcome.
 */
#include "menus/PauseView.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ManagerFixture.h"
#include "hazards/AsteroidScript.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "ship/FollowWorld.h"

using gf::TouchPhase;

namespace {

// An open stretch of the field, clear of the in-run buttons and of the pause panel's controls.
constexpr float kOpenX = 1750, kOpenY = 600;

/// A run going on, in which nothing can hit the ship.
class Pause : public ManagerFixture {
protected:
    // The base set-up has to come first, since it provides the manager that the run is started on.
    void SetUp() override {
        ManagerFixture::SetUp();
        StartSafeRun();
    }

    PauseView& View() { return *Manager().pauseView; }
    bool Open() { return View().object().ActiveInHierarchy(); }
    void PauseRun() { Click("GameManager.pauseBtn"); }
    void Resume() { Click("PauseView.resumeBtn"); }
    gf::Vec3 ShipAt() { return Ship().object().Position(); }
};

TEST_F(Pause, ThePauseButtonOpensTheViewAndFreezesTheRun) {
    EXPECT_FALSE(Open());
    PauseRun();
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Manager().inPause);
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
}

// On the menu a second press within half a second quits. These presses come 0.2 seconds apart,
// inside that window, and must still leave the run in progress and paused.
TEST_F(Pause, TheBackKeyOpensItOnceAndFurtherPressesChangeNothing) {
    BackKey();
    Step();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Manager().inPause);
    for (int press = 0; press < 3; ++press) {
        StepSeconds(0.2);
        BackKey();
        Step();
    }
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Manager().inGame);
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
}

TEST_F(Pause, ResumeContinuesTheRunWhereItStood) {
    // Gives the spawner time to release a rock. The assertion below guards front(), which is
    // undefined on an empty vector.
    StepSeconds(2.5);
    std::vector<AsteroidScript*> rocks = AllActive<AsteroidScript>();
    ASSERT_FALSE(rocks.empty());
    const gf::Vec3 rock = rocks.front()->object().Position();
    const int points = Manager().gamePoints;
    const float clock = Manager().timeOfGame;
    const gf::Vec3 ship = ShipAt();

    // The three seconds stepped here pass at time scale 0, so points, clock and rock must match
    // their earlier values exactly, not just nearly.
    PauseRun();
    StepSeconds(3);
    EXPECT_EQ(Manager().gamePoints, points);
    EXPECT_EQ(Manager().timeOfGame, clock);
    EXPECT_EQ(rocks.front()->object().Position(), rock);

    Resume();
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Manager().inPause);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    EXPECT_EQ(ShipAt(), ship);
    EXPECT_TRUE(Manager().inGame);
    StepSeconds(2);
    // The clock adds exactly the two seconds played after resuming. Had the three paused seconds
    // leaked in, it would read clock + 5.
    EXPECT_EQ(Manager().timeOfGame, clock + 2);
    EXPECT_GT(Manager().gamePoints, points);
    EXPECT_LT(rocks.front()->object().Position().x, rock.x);
}

TEST_F(Pause, ResumeSetsTimeScaleOneWhateverItWasBefore) {
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);  // slow motion while the finger is down
    Step();
    ASSERT_LT(gf::Time::Scale(), 1.0f);
    BackKey();
    // Keeps the finger reported as down during the frame in which the pause opens, so slow motion
    // is still being asked for at that moment. Resume must then give 1, not the slowed scale that
    // was in force before.
    Touch(0, TouchPhase::Stationary, kOpenX, kOpenY);
    Step();
    ASSERT_TRUE(Open());
    Resume();
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
}

// The gesture begins, moves by (-300, -200) and ends entirely while paused. Each phase gets its
// own step so that the steering has a frame in which it could react to it.
TEST_F(Pause, ATouchOnThePausedFieldSteersNothing) {
    const gf::Vec3 ship = ShipAt();
    PauseRun();
    Touch(0, TouchPhase::Began, kOpenX, kOpenY);
    Step();
    Touch(0, TouchPhase::Moved, kOpenX - 300, kOpenY - 200);
    Step();
    EXPECT_EQ(gf::Time::Scale(), 0.0f);  // no slow motion behind the pause
    EXPECT_EQ(Steering().inputofMove, 99);
    EXPECT_FALSE(Steering().indicator->object().ActiveSelf());
    // Lifting the finger must not bring time back either: the scale stays 0 until Resume sets it.
    Touch(0, TouchPhase::Ended, kOpenX - 300, kOpenY - 200);
    Step();
    EXPECT_EQ(gf::Time::Scale(), 0.0f);

    Resume();
    StepSeconds(1);
    EXPECT_EQ(ShipAt(), ship);  // and no glide once the run goes on
}

// The order of checks matters: the profile is read right after the click, before any frame has
// run, which shows that the run is booked before the scene goes away. The later checks then see a
// manager that has loaded its record from that file.
TEST_F(Pause, BackToTheMainMenuBooksTheRunThenReloadsTheScene) {
    Manager().experienceMolti = 0.25;
    Manager().gamePoints = 4000;
    Manager().timeOfGame = 95;
    const int experience = Manager().experience;
    PauseRun();
    Click("PauseView.backToMainMenuBtn");

    ASSERT_TRUE(SavedProfile());
    EXPECT_EQ(SavedProfile()->pointRecord, 4000);
    EXPECT_EQ(SavedProfile()->timeRecord, 95.0f);
    // 0.25 experience per point at level 1, then the level-up rules.
    EXPECT_EQ(SavedProfile()->level, 1);
    // 4000 points at 0.25 give 1000 experience. Level 2 takes 1024, so the level stays at 1 and
    // nothing is deducted for a level-up.
    EXPECT_EQ(SavedProfile()->experience, experience + 1000);

    Step(2);  // the reload happens at the end of the frame, the new manager's first frame after it
    EXPECT_EQ(Manager().gamePoints, 0);  // a new manager
    EXPECT_TRUE(Manager().mainView->ActiveInHierarchy());
    EXPECT_FALSE(Manager().inGame);
    EXPECT_FALSE(Manager().inPause);
    EXPECT_FALSE(Open());
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
    EXPECT_EQ(Manager().pointRecord, 4000);
    EXPECT_EQ(Manager().pointsRecordTxt->text, "4000");
}

// The pause view is open, so its slashes can be checked as visible in the hierarchy. The other
// view may be hidden during a run, so its slashes are checked by their own active flag, which
// holds whether or not a parent is shown.
TEST_F(Pause, TheMusicAndSoundSwitchesShowTheirSlashesOnBothViews) {
    PauseRun();
    Click("PauseView.changeMusic");
    EXPECT_FALSE(Manager().musicOn);
    EXPECT_FALSE(Manager().musicBG->object().ActiveInHierarchy());
    EXPECT_TRUE(Manager().mutedMusicImgPause->object().ActiveInHierarchy());
    EXPECT_TRUE(Manager().mutedMusicImg->object().ActiveSelf());
    EXPECT_FALSE(SavedProfile()->musicOn);

    Click("PauseView.changeSound");
    EXPECT_FALSE(Manager().soundOn);
    EXPECT_TRUE(Manager().mutedSoundImgPause->object().ActiveInHierarchy());
    EXPECT_TRUE(Manager().mutedSoundImg->object().ActiveSelf());
    EXPECT_FALSE(SavedProfile()->soundOn);

    // A second press on the same switch has to undo the first on both views, and bring the music
    // object back.
    Click("PauseView.changeMusic");
    EXPECT_TRUE(Manager().musicBG->object().ActiveInHierarchy());
    EXPECT_FALSE(Manager().mutedMusicImgPause->object().ActiveSelf());
    EXPECT_FALSE(Manager().mutedMusicImg->object().ActiveSelf());
}

TEST_F(Pause, TheSliderSetsTheSpeedAtOnceAndTheFileWithTheNextSave) {
    PauseRun();
    SetSlider("PauseView.movementSlider", 3.5f);
    EXPECT_EQ(Steering().movementSpeed, 3.5f);
    EXPECT_EQ(SavedProfile()->speedMovement, 2.5f);  // the slider does not save by itself
    // Any save writes the current speed along with the rest, so pressing an unrelated switch is
    // enough to carry 3.5 into the file.
    Click("PauseView.changeSound");
    EXPECT_EQ(SavedProfile()->speedMovement, 3.5f);
}

// The speed is set while the view is still closed. Opening it applies the slider's value to the
// steering, so a slider left at its old position would overwrite the 1.5 just set.
TEST_F(Pause, TheSpeedSettingMovesTheSlider) {
    Manager().SetPlayerSpeed(1.5f);
    EXPECT_EQ(View().movementSlider->Value(), 1.5f);
    PauseRun();  // the view's creation applies its slider: the same value
    EXPECT_EQ(Steering().movementSpeed, 1.5f);
}

// Changes one toggle, then the other, to cover both directions. Each change must reach the
// opposite toggle, the steering and the saved profile, whichever view it came from.
TEST_F(Pause, ThePullTogglesOfBothViewsMirrorEachOther) {
    PauseRun();
    SetToggle("PauseView.pullToggle", false);
    EXPECT_FALSE(Manager().pullToggle->IsOn());
    EXPECT_FALSE(Manager().pullMovement);
    EXPECT_FALSE(Steering().pullMovement);
    EXPECT_FALSE(SavedProfile()->pullMovement);

    Manager().pullToggle->SetIsOn(true);
    EXPECT_TRUE(View().pullToggle->IsOn());
    EXPECT_TRUE(Steering().pullMovement);
    EXPECT_TRUE(SavedProfile()->pullMovement);
}

// Immortality works by disabling the ship's collider, and switching it off must enable the
// collider again or the ship would stay untouchable.
TEST_F(Pause, SwitchingImmortalityTakesTheShipsShapeOutOfPlayAndBack) {
    PauseRun();
    SetToggle("PauseView.immortalTestTog", true);
    EXPECT_FALSE(Ship().coll->Enabled());
    SetToggle("PauseView.immortalTestTog", false);
    EXPECT_TRUE(Ship().coll->Enabled());
}

// Leaves the launch to the test, because a profile has to be on disk before the manager loads it.
class PauseOnLaunch : public ManagerLaunchFixture {};

// The pause view is never opened here, yet its toggle and slider must already hold the loaded
// values. Both values differ from the defaults used elsewhere, so an unread profile would show.
TEST_F(PauseOnLaunch, ALoadedSlingshotModeReachesBothToggles) {
    PlayerData slingshot;
    slingshot.pullMovement = false;
    slingshot.speedMovement = 3.25f;
    WriteProfile(slingshot);
    Launch();
    EXPECT_FALSE(Manager().pullToggle->IsOn());
    EXPECT_FALSE(Manager().pauseView->pullToggle->IsOn());
    EXPECT_FALSE(Steering().pullMovement);
    EXPECT_EQ(Manager().pauseView->movementSlider->Value(), 3.25f);
    EXPECT_EQ(Steering().movementSpeed, 3.25f);
}

// An idle ship in a real run, with every hazard: the seed's first hits land within half a minute.
class IdleShip : public ManagerFixture, public testing::WithParamInterface<bool> {};

// The switch is set through the pause view before the hazards have had time to arrive, then 30
// seconds are played without input. The mortal case checks just that lives were lost, since how
// many depends on the hits.
TEST_P(IdleShip, LosesLivesUnlessTheImmortalitySwitchIsOn) {
    const bool immortal = GetParam();
    Click("GameManager.startGame");
    Step();
    const int lifes = Ship().lifes;
    Click("GameManager.pauseBtn");
    SetToggle("PauseView.immortalTestTog", immortal);
    Click("PauseView.resumeBtn");
    StepSeconds(30);
    if (immortal) {
        EXPECT_EQ(Ship().lifes, lifes);
        EXPECT_TRUE(Manager().inGame);
    } else {
        EXPECT_LT(Ship().lifes, lifes);
    }
}

// Runs the test once with false and once with true; the lambda turns the flag into a readable
// suffix for the test name.
INSTANTIATE_TEST_SUITE_P(Switch, IdleShip, testing::Bool(),
                         [](const auto& info) { return info.param ? "Immortal" : "Mortal"; });

}  // namespace
