#include "menus/RunResults.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/ScoringRules.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "ship/ShipFixture.h"

namespace {

class RunResultsTest : public ShipFixture {
protected:
    RunResults& Results() { return *Manager().runResults; }
    static bool Shown(const gf::SceneObject* o) { return o->ActiveSelf(); }
    /// Ends the run as the last life does, and waits for the game-over view.
    void LoseTheRun() {
        Ship().lifes = 1;
        StrikeShip();
        StepSeconds(1.6);
        ASSERT_TRUE(Manager().gameOverView->ActiveInHierarchy());
    }
};

TEST_F(RunResultsTest, ARecordRunShowsItsPointsTimeRecordsExperienceAndLevelUp) {
    Manager().pointRecord = 100;
    Manager().timeRecord = 10;
    Manager().experience = 1000;  // 24 short of level 2
    StartRun();
    Manager().gamePoints = 4000;
    Manager().timeOfGame = 125;
    LoseTheRun();
    EXPECT_EQ(Results().pointsTxt->text, std::to_string(Manager().gamePoints));
    EXPECT_EQ(Results().timeTxt->text, "02:05");
    EXPECT_TRUE(Shown(Results().pointsRecordMark));
    EXPECT_TRUE(Shown(Results().timeRecordMark));
    // 0.25 experience per point at level 1.
    EXPECT_EQ(Results().experienceTxt->text, "+" + std::to_string(Manager().gamePoints / 4));
    EXPECT_TRUE(Shown(&Results().levelUpTxt->object()));
    EXPECT_EQ(Manager().level, 2);
    EXPECT_NE(Results().levelUpTxt->text.find("2"), std::string::npos);
}

TEST_F(RunResultsTest, ARunBelowTheRecordsShowsNoMarkAndNoLevelUp) {
    Manager().pointRecord = 1000000;
    Manager().timeRecord = 3600;
    StartRun();
    Manager().gamePoints = 80;
    LoseTheRun();
    EXPECT_FALSE(Shown(Results().pointsRecordMark));
    EXPECT_FALSE(Shown(Results().timeRecordMark));
    EXPECT_FALSE(Shown(&Results().levelUpTxt->object()));
    EXPECT_EQ(Results().experienceTxt->text, "+20");
}

// An extra life continues the run and books it whole a second time: the account covers the run
// from its start, against the records it started with.
TEST_F(RunResultsTest, AfterAnExtraLifeTheAccountCoversTheWholeRun) {
    Manager().pointRecord = 100;
    StartRun();
    Manager().gamePoints = 400;
    LoseTheRun();
    Manager().ExtraLife();
    Step();
    Ship().shield = false;  // the revival's shield would turn the next strike away
    Manager().gamePoints = 400;  // nothing more won: the record stays at the first booking's
    LoseTheRun();
    EXPECT_TRUE(Shown(Results().pointsRecordMark)) << "still beaten since the run began";
    EXPECT_EQ(Results().experienceTxt->text, "+200") << "both bookings of 400 points";
}

TEST(RunResultsExperience, TheTotalGrowsByEachLevelsPrice) {
    for (int level = 1; level < ScoringRules::MaxLevel; ++level)
        ASSERT_EQ(RunResults::TotalExperience(level + 1, 0) - RunResults::TotalExperience(level, 0),
                  ScoringRules::ExperienceForLevelUp(level))
            << "level " << level;
    EXPECT_EQ(RunResults::TotalExperience(100, 0), 336230400) << "the climb from level 1 to 100";
}

// A foreign profile may hold any level; no level is ever left past the top one.
TEST(RunResultsExperience, ALevelPastTheTopCountsAsTheTop) {
    EXPECT_EQ(RunResults::TotalExperience(INT_MAX, 5), RunResults::TotalExperience(101, 5));
    EXPECT_EQ(RunResults::TotalExperience(INT_MAX, 5) - RunResults::TotalExperience(INT_MAX, 2), 3);
    EXPECT_EQ(RunResults::TotalExperience(INT_MIN, 7), 7);
}

}  // namespace
