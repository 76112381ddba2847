/*
 * Spends shield and boost charges through their buttons, the power-up dispatcher and the revival,
 * then checks how long the effects last and when the buttons unlock. A test first calls StartWith,
 * because the charges and levels must be in place before the run begins. Shields and button locks
 * are measured on the run clock, which the tests advance to whole ticks with StepToClock, while a
 * boost is measured in real time and triples the game's speed. Pausing therefore holds a shield
 * but lets a boost run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hazards/Enemy.h"
#include "hazards/Generator.h"
#include "platform/audio/SoundSource.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "ship/ShipFixture.h"

using gf::TouchPhase;

namespace {

/// A run with the charges and upgrade levels a test gives before it starts.
class ShieldAndBoostTest : public ShipFixture {
protected:
    // Unlike a fixture that starts its run here, this one leaves the start to StartWith. The log
    // is cleared so that later line counts hold the test's own lines.
    void SetUp() override {
        ShipFixture::SetUp();
        gf::Log::Clear();
    }
    /// Starts the run with these charges and levels (the run fixes the shield's length).
    void StartWith(int shields, int boosts, int shieldLvl = 1, int boostLvl = 1) {
        Manager().shieldsAmmount = shields;
        Manager().boostAmmount = boosts;
        Manager().shieldLvl = shieldLvl;
        Manager().boostLvl = boostLvl;
        StartRun();
    }

    Generator& generator() { return Get<Generator>(); }
    gf::Button& ShieldButton() { return *Steering().useShieldBtn; }
    gf::Button& BoostButton() { return *Steering().useBoostBtn; }
    float Clock() { return Manager().timeOfGame; }
    /// Runs frames until the run clock shows `t`, and one more: the clock's chain may resume after
    /// the shield's and the cool-downs' sequences on the frame of its tick.
    void StepToClock(float t) {
        // The bound is 36000 frames, ten minutes at 60 a second, so a stopped clock ends in a
        // failure and not in an endless loop.
        for (int i = 0; i < 60 * 600 && Clock() < t; ++i) Step();
        // The exact comparison works because the clock moves in whole ticks; `t` must be a reading
        // of Clock() plus a whole number. A failure here leaves this helper, but the calling test
        // goes on.
        ASSERT_EQ(Clock(), t);
        Step();
    }
    // Matches the prefix alone, so shields of any length are counted. Each start of a shield
    // writes two such lines.
    int ShieldLogLines() {
        const auto& lines = gf::Log::Lines();
        return int(std::count_if(lines.begin(), lines.end(), [](const gf::Log::Line& l) { return l.text.starts_with("Shield Time: "); }));
    }
    // The bar's parent is what gets shown and hidden, so the bar is judged by it and not by its
    // own state.
    bool ShieldBarShown() { return Ship().shieldBar->object().Parent()->ActiveInHierarchy(); }
    Enemy& EnemyOnStation(float y) {
        gf::SceneObject& o = generator().enemyObj.Spawn({2150, y, 0});
        o.SetRotation(-90);
        // Gives the new ship one frame to start up before a test uses it.
        Step();
        return *o.GetComponent<Enemy>();
    }
};

TEST_F(ShieldAndBoostTest, TheRunShowsTheChargesOnTheButtons) {
    StartWith(3, 7);
    EXPECT_EQ(Steering().txtShieldQuantity->text, "3");
    EXPECT_EQ(Steering().txtBoostQuantity->text, "7");
}

TEST_F(ShieldAndBoostTest, AShieldAtTenLevelOneLastsTwelveTicksAndLocksTheButtonForTwentyFour) {
    StartWith(1, 0);
    ASSERT_EQ(Ship().shieldDurate, 10);
    ASSERT_TRUE(ShieldButton().Click());
    // The length is the base 10 plus 2 for each level, so level one gives 12; the button stays
    // locked for twice that, 24 ticks.
    EXPECT_EQ(Ship().effectiveShieldDurate, 12);
    ASSERT_EQ(gf::Log::Lines().size(), 2u);
    for (const gf::Log::Line& line : gf::Log::Lines()) EXPECT_EQ(line.text, "Shield Time: 12");
    EXPECT_EQ(Manager().shieldsAmmount, 0);
    EXPECT_EQ(Steering().txtShieldQuantity->text, "0");
    EXPECT_EQ(Manager().dropSound->PlayCount(), 0) << "the button does not go through the pickup";
    EXPECT_TRUE(Ship().shield);
    EXPECT_TRUE(Ship().shieldObj->ActiveSelf());
    EXPECT_TRUE(ShieldBarShown());
    EXPECT_EQ(Ship().shieldBar->fillAmount, 1);
    EXPECT_FALSE(ShieldButton().interactable);
    EXPECT_TRUE(Ship().cantUseShield->object().ActiveSelf());
    EXPECT_EQ(Ship().cantUseShield->fillAmount, 1);
    EXPECT_FALSE(ShieldButton().Click()) << "locked";

    const float start = Clock();
    const double pressed = gf::Time::RealNow();
    StepToClock(start + 1);
    // The bar falls from 1 to 0 in eleven steps, one fewer than the twelve ticks, so the first
    // tick leaves 10/11 and the eleventh leaves 0.
    EXPECT_FLOAT_EQ(Ship().shieldBar->fillAmount, 10.0f / 11) << "a step a run second";
    StepToClock(start + 11);
    EXPECT_TRUE(Ship().shield);
    EXPECT_EQ(Ship().shieldBar->fillAmount, 0) << "empty in the last run second";
    // Steps by hand because StepToClock adds a frame after the tick, which would blur the real
    // time measured below. The limit of 120 frames is two seconds.
    for (int i = 0; i < 120 && Ship().shield; ++i) Step();
    EXPECT_FALSE(Ship().shield);
    EXPECT_EQ(Clock(), start + 12);
    // Twelve ticks of the clock, the first within a second of the press.
    const double shielded = gf::Time::RealNow() - pressed;
    EXPECT_GT(shielded, 11);
    EXPECT_LE(shielded, 12 + 1.0 / 60);
    EXPECT_FALSE(Ship().shieldObj->ActiveSelf());
    EXPECT_FALSE(ShieldBarShown());

    StepToClock(start + 23);
    EXPECT_FALSE(ShieldButton().interactable);
    EXPECT_NEAR(Ship().cantUseShield->fillAmount, 0, 1e-6);
    StepToClock(start + 24);
    EXPECT_TRUE(ShieldButton().interactable);
    EXPECT_FALSE(Ship().cantUseShield->object().ActiveSelf());
    // Click reports whether the button took the press, not whether a shield came of it: it is true
    // here and false while the button is locked.
    EXPECT_TRUE(ShieldButton().Click()) << "no charge left: the click does nothing";
    EXPECT_FALSE(Ship().shield);
    EXPECT_EQ(Manager().shieldsAmmount, 0);
}

TEST_F(ShieldAndBoostTest, AShieldPowerUpDuringAShieldStartsItAgainAtFullLength) {
    StartWith(1, 0, 3);  // E = 10 + 2 x 3
    ASSERT_TRUE(ShieldButton().Click());
    const float first = Clock();
    StepToClock(first + 5);
    Manager().GetBoost(GameManager::kShieldCode);
    EXPECT_EQ(Manager().dropSound->PlayCount(), 1);
    // Two lines from the button's shield and two from its restart.
    EXPECT_EQ(ShieldLogLines(), 4);
    EXPECT_EQ(Ship().shieldBar->fillAmount, 1);
    EXPECT_EQ(Ship().cantUseShield->fillAmount, 1);
    const float again = Clock();
    // The first shield would have ended at first + 16, which is again + 11, so a shield still up
    // at 15 must be the restarted one.
    StepToClock(again + 15);
    EXPECT_TRUE(Ship().shield) << "past the first shield's end";
    StepToClock(again + 16);
    EXPECT_FALSE(Ship().shield);
    StepToClock(again + 31);
    EXPECT_FALSE(ShieldButton().interactable) << "locked for 2 x 16 from the power-up";
    StepToClock(again + 32);
    EXPECT_TRUE(ShieldButton().interactable);
}

TEST_F(ShieldAndBoostTest, AShieldEndsARunningHitInvulnerabilityWithoutBeingCutShort) {
    StartWith(1, 0);
    StrikeShip();
    ASSERT_TRUE(Ship().invulnerRoutine.IsRunning());
    ASSERT_TRUE(ShieldButton().Click());
    // The hit's routine would lower the shield when its one second ran out, so the button's shield
    // has to stop it first. The two seconds below go past that moment.
    EXPECT_FALSE(Ship().invulnerRoutine.IsRunning());
    StepSeconds(2);
    EXPECT_TRUE(Ship().shield);
    EXPECT_TRUE(Ship().shieldObj->ActiveSelf());
    const int lifes = Ship().lifes;
    StrikeShip();
    EXPECT_EQ(Ship().lifes, lifes);
}

TEST_F(ShieldAndBoostTest, TheShieldStandsStillWhileThePauseIsOpen) {
    StartWith(1, 0);
    ASSERT_TRUE(ShieldButton().Click());
    Click("GameManager.pauseBtn");
    // Thirty real seconds are longer than both the 12 ticks of the shield and the 24 of the lock,
    // so either would be over if the clock had moved.
    StepSeconds(30);
    EXPECT_TRUE(Ship().shield);
    EXPECT_FALSE(ShieldButton().interactable);
}

TEST_F(ShieldAndBoostTest, TheRevivalRaisesAFreshShieldAndLocksItsButton) {
    StartWith(0, 0);
    while (!Ship().gameOver) {
        StrikeShip();
        // Waits out the hit's second of invulnerability; without it the next strike would cost
        // nothing.
        StepSeconds(1.1);
    }
    // Lets the wreck's drift finish, after which the game-over view switches the ship's object
    // off.
    StepSeconds(2);
    ASSERT_FALSE(Ship().object().ActiveSelf());
    // Drops earlier lines so that the count below belongs to the revival alone.
    gf::Log::Clear();
    Manager().shieldsAmmount = 4;  // bought meanwhile: the revival shows it
    Manager().ExtraLife();
    EXPECT_TRUE(Ship().shield);
    EXPECT_EQ(ShieldLogLines(), 2);
    EXPECT_FALSE(ShieldButton().interactable);
    EXPECT_TRUE(ShieldBarShown());
    EXPECT_EQ(Steering().txtShieldQuantity->text, "4");
    const float start = Clock();
    StepToClock(start + 12);
    EXPECT_FALSE(Ship().shield);
}

TEST_F(ShieldAndBoostTest, ALevelNineBoostRunsElevenPointNineThreeRealSecondsWithTheSpawnerStopped) {
    StartWith(0, 1, 1, 9);
    ASSERT_EQ(Ship().boostDurate, 5);
    ASSERT_TRUE(BoostButton().Click());
    EXPECT_EQ(Manager().boostAmmount, 0);
    EXPECT_EQ(Steering().txtBoostQuantity->text, "0");
    EXPECT_EQ(Manager().dropSound->PlayCount(), 1) << "through the power-up dispatcher";
    // Game time runs three times as fast during the boost, so its length is counted in frames of
    // real time.
    EXPECT_EQ(gf::Time::Scale(), 3.0f);
    EXPECT_FALSE(generator().genera);
    EXPECT_FALSE(Ship().coll->Enabled());
    EXPECT_FALSE(Ship().controller->Enabled());
    EXPECT_FALSE(BoostButton().interactable);
    const float start = Clock();

    // 11.93 s of real time end on the frame 716 (11.933 s) after the press.
    Step(715);
    EXPECT_EQ(gf::Time::Scale(), 3.0f);
    EXPECT_FALSE(generator().genera);
    Step();
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    EXPECT_TRUE(generator().genera);
    EXPECT_TRUE(Ship().coll->Enabled());
    EXPECT_TRUE(Ship().controller->Enabled());

    StepToClock(start + 49);
    EXPECT_FALSE(BoostButton().interactable);
    StepToClock(start + 50);
    EXPECT_TRUE(BoostButton().interactable);
    EXPECT_FALSE(Ship().cantUseBoost->object().ActiveSelf());
}

TEST_F(ShieldAndBoostTest, TheBoostsEndAsksTheSpawnerForAnEnemy) {
    StartWith(0, 1);
    // Every release asked for so far falls due during the boost's stop and is lost.
    ASSERT_TRUE(BoostButton().Click());
    StepSeconds(6);
    ASSERT_EQ(gf::Time::Scale(), 1.0f);
    // The manager's own request is ruled out here, so the single enemy found below comes from the
    // boost's end.
    ASSERT_TRUE(Manager().enemySpawned) << "so the manager asks for none";
    StepSeconds(10.1);  // the release's longest delay, in game time
    EXPECT_EQ(engine.scene().CountWithTag("Enemy"), 1u);
}

TEST_F(ShieldAndBoostTest, DuringABoostNothingHitsOrSteersTheShipAndEveryEnemyWasDestroyed) {
    StartWith(0, 1);
    Enemy& high = EnemyOnStation(800);
    Enemy& low = EnemyOnStation(300);
    const int before = Manager().gamePoints;
    ASSERT_TRUE(BoostButton().Click());
    // Checked before any step, because the enemies are destroyed within the click itself and their
    // objects may go soon after.
    EXPECT_TRUE(high.destroyed);
    EXPECT_TRUE(low.destroyed);
    EXPECT_EQ(Manager().gamePoints - before, high.pointsToAdd + low.pointsToAdd);

    const int lifes = Ship().lifes;
    StrikeShip();
    EXPECT_EQ(Ship().lifes, lifes);
    const gf::Vec3 at = ShipPosition();
    // A drag like this would normally steer the ship and slow time; with the controller off it
    // must do neither.
    Drag(0, {{1200, 700}, {1300, 800}});
    Settle();
    EXPECT_EQ(ShipPosition(), at);
    EXPECT_EQ(gf::Time::Scale(), 3.0f) << "no slow motion either";
}

TEST_F(ShieldAndBoostTest, ABoostEndingBehindThePauseLeavesTheRunFrozen) {
    StartWith(0, 1);
    ASSERT_TRUE(BoostButton().Click());
    StepSeconds(2);
    Click("GameManager.pauseBtn");
    // The boost is over within six real seconds, as the spawner test above relies on, and 2 + 5
    // take the run past that behind the pause. Its end must not set the time scale back to 1 while
    // the pause is open.
    StepSeconds(5);
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
    EXPECT_TRUE(Manager().inPause);
    EXPECT_TRUE(Ship().coll->Enabled()) << "the rest of the boost's end happens";
    EXPECT_TRUE(Ship().controller->Enabled());
    EXPECT_TRUE(generator().genera);
    const gf::Vec3 at = ShipPosition();
    const int points = Manager().gamePoints;
    // Points and position must both hold still, which shows that the frozen time scale really
    // stops the run.
    StepSeconds(2);
    EXPECT_EQ(Manager().gamePoints, points);
    EXPECT_EQ(ShipPosition(), at);
}

TEST_F(ShieldAndBoostTest, ButtonsWithoutChargesDoNothing) {
    StartWith(0, 0);
    EXPECT_TRUE(ShieldButton().Click());
    EXPECT_TRUE(BoostButton().Click());
    EXPECT_FALSE(Ship().shield);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
    EXPECT_TRUE(ShieldButton().interactable);
    EXPECT_TRUE(BoostButton().interactable);
    EXPECT_EQ(Manager().dropSound->PlayCount(), 0);
    EXPECT_TRUE(gf::Log::Lines().empty());
}

TEST_F(ShieldAndBoostTest, AnUnknownPowerUpCodeOnlySounds) {
    StartWith(0, 0);
    const int lifes = Ship().lifes;
    // None of these codes leads to an effect, yet each plays the pickup sound, hence the count of
    // 3.
    for (int code : {3, -1, 99}) Manager().GetBoost(code);
    EXPECT_EQ(Manager().dropSound->PlayCount(), 3);
    EXPECT_EQ(Ship().lifes, lifes);
    EXPECT_FALSE(Ship().shield);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
}

TEST_F(ShieldAndBoostTest, AnExtraLifeAtTheMostLivesSoundsAndKeepsThem) {
    StartWith(0, 0);
    // The count is set directly to the cap, so the power-up's one added life has no room left.
    Ship().lifes = Ship().maxLifes;
    Manager().GetBoost(GameManager::kExtraLifeCode);
    EXPECT_EQ(Ship().lifes, Ship().maxLifes);
    EXPECT_EQ(Manager().dropSound->PlayCount(), 1);
}

}  // namespace
