/*
 * Checks the score popups through the game manager: a test makes a gain, by destroying a hazard or
 * calling AddPoints or AddEmerals, then reads the labels that Shown() collects. Expected text,
 * colour and timing come from the components' own fields, so most tuning leaves the tests valid.
 * Shown() holds raw pointers to live labels, so it is called again after stepping whenever the
 * question is what is left.
 */
#include "game/ScorePopups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hazards/Emerald.h"
#include "hazards/HazardFixture.h"
#include "platform/time/Time.h"
#include "platform/ui/TextLabel.h"

namespace {

std::string Plus(long long amount) {
    std::string text(1, '+');
    return text.append(std::to_string(amount));
}

class ScorePopupsTest : public HazardFixture {
protected:
    ScorePopups& Popups() { return *manager().scorePopups; }
    std::vector<const gf::TextLabel*> Shown() {
        std::vector<const gf::TextLabel*> out;
        // Inactive children and those already being destroyed are passed over, so a popup whose
        // time is up does not count even while its object remains.
        for (const gf::SceneObject* o : Popups().object().Children())
            if (o->ActiveInHierarchy() && !o->IsBeingDestroyed()) out.push_back(o->GetComponent<gf::TextLabel>());
        return out;
    }
};

TEST_F(ScorePopupsTest, AnAsteroidDestroyedFloatsItsPointsUpFromWhereItWasThenFades) {
    AsteroidScript& a = Asteroid(AsteroidScript::kOneShot, {1000, 400, 0});
    a.DestroyMe();
    ASSERT_EQ(Shown().size(), 1u);
    const gf::TextLabel& label = *Shown()[0];
    EXPECT_EQ(label.text, Plus(a.pointsToAdd));
    EXPECT_EQ(label.color.r, Popups().pointsColor.r);
    EXPECT_EQ(label.object().Position().x, 1000);
    StepSeconds(Popups().lifetime * 0.5f);
    EXPECT_GT(label.object().Position().y, 400 + Popups().rise * 0.5f) << "most of the rise comes first";
    EXPECT_LT(label.color.a, 1.0f);
    // With the half already stepped this makes the lifetime plus 0.1 s, a margin for rounding to
    // whole frames.
    StepSeconds(Popups().lifetime * 0.5f + 0.1f);
    EXPECT_TRUE(Shown().empty());
}

// The points shown are the points won, the level's bonus included.
TEST_F(ScorePopupsTest, AtTheTopLevelAnEnemyShowsItsDoubledPoints) {
    manager().level = 100;
    Enemy& enemy = EnemyShip();
    enemy.InstaDestroy();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->text, Plus(2 * enemy.pointsToAdd));
}

TEST_F(ScorePopupsTest, CollectedEmeraldsShowInTheirOwnColourAndNothingShowsForNothingWon) {
    // The popup must show the emeralds gained, not the 1000 passed in, so the count before is
    // needed.
    const int owned = manager().emeralds;
    manager().AddEmerals(1000, {600, 600, 0});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->text, Plus(manager().emeralds - owned));
    EXPECT_EQ(Shown()[0]->color.g, Popups().emeraldsColor.g);
    manager().AddEmerals(1, {600, 600, 0});  // half an emerald at level 1: none
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ScorePopupsTest, APopupStandsStillWhileTheRunIsPausedAndStaysOnTheField) {
    // This is 5 units short of 1950, so with an edgeMargin above 5 the popup has to be moved
    // inwards.
    manager().AddPoints(50, {1945, 1060, 0});  // won in the top-right corner
    ASSERT_EQ(Shown().size(), 1u);
    const gf::SceneObject& popup = Shown()[0]->object();
    EXPECT_LE(popup.Position().x, 1950 - Popups().edgeMargin);
    EXPECT_LE(popup.Position().y + Popups().rise, 1080 - Popups().edgeMargin) << "its rise ends in sight";
    Click("GameManager.pauseBtn");
    Step();
    const gf::Vec3 paused = popup.Position();
    StepSeconds(2);
    EXPECT_EQ(popup.Position(), paused);
    EXPECT_EQ(Shown().size(), 1u);
}

}  // namespace
