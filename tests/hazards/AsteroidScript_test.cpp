/*
 * Tests how asteroids take hits, pay out, move and disappear. Most tests hand contacts straight to
 * OnContact, which leaves bullet flight and collision out of the result; the last two fire real
 * bullets through the physics. An asteroid draws its speed, kind, spin and size in its first
 * frame, so a test that spawns one from the template must step once before it sets any of these.
 * Times are counted in frames, 60 to the second.
 */
#include "hazards/AsteroidScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hazards/Emerald.h"
#include "hazards/HazardFixture.h"
#include "hazards/PowerUp.h"
#include "platform/app/EngineCalls.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "ship/Controls.h"

namespace {

// A broken asteroid's object lives on for a while, so its switched-off collider, not its absence,
// is the sign that it broke.
bool Exploding(const AsteroidScript& a) { return !a.object().GetComponent<gf::Collider>()->Enabled(); }

class AsteroidTest : public HazardFixture {
protected:
    /// Shoots with a stand-in bullet until the asteroid explodes; the shot that broke it, or
    /// 0 when `maxShots` did not.
    int ShootUntilBroken(AsteroidScript& a, int maxShots) {
        // One bullet body serves for all the shots, since OnContact is called directly and nothing
        // has to fly or collide.
        gf::SceneObject& bullet = Body(layers::kPlayerBullet);
        for (int shot = 1; shot <= maxShots; ++shot) {
            a.OnContact(ContactWith(bullet));
            if (Exploding(a)) return shot;
        }
        return 0;
    }
    // Each asteroid uses one of the two effects according to its kind; adding both counts lets the
    // callers ignore which.
    int BurstCount() { return CountNamed("Brown Hit Effect") + CountNamed("Gray Hit Effect"); }
};

struct KindRow {
    int kind;
    int shotsToBreak;  // 0: never
    // Whether breaking it by shots pays points. The one-shot kind breaks without paying here,
    // though DestroyMe pays for it.
    bool scores;
    bool shrinks;
};

class AsteroidKindTest : public AsteroidTest, public testing::WithParamInterface<KindRow> {};

TEST_P(AsteroidKindTest, AnswersShotsByKind) {
    const KindRow row = GetParam();
    AsteroidScript& a = Asteroid(row.kind);
    const int points = manager().gamePoints;
    // Six shots are two more than the toughest breakable kind needs, so a result of 0 means that
    // shots do not break it.
    const int broken = ShootUntilBroken(a, 6);
    EXPECT_EQ(broken, row.shotsToBreak);
    EXPECT_EQ(manager().gamePoints - points, row.scores ? a.pointsToAdd : 0);
    if (row.shrinks) {
        // Half the starting width of 1.5 is where it breaks. A two-shot kind loses a quarter,
        // 0.375, per shot: 1.5, 1.125, 0.75. A four-shot kind loses half as much, 0.1875, and
        // reaches 0.75 on the fourth.
        EXPECT_LE(a.object().LocalScale().x, 0.75f);
        EXPECT_EQ(a.object().LocalScale().z, 1.5f);  // only x and y shrink
    } else {
        EXPECT_EQ(a.object().LocalScale(), (gf::Vec3{1.5f, 1.5f, 1.5f}));
    }
    // A burst at every shrinking shot, plus the explosion's own effect copy.
    const int shrinkingShots = row.shrinks ? row.shotsToBreak : 0;
    // A two-shot kind leaves 2 + 1 = 3 effects, the one-shot kind 0 + 1 = 1, and a gray one none.
    EXPECT_EQ(BurstCount(), shrinkingShots + (broken ? 1 : 0));
    const bool carriesEmerald =
        row.kind == AsteroidScript::kEmeraldFourShots || row.kind == AsteroidScript::kEmeraldTwoShots;
    EXPECT_EQ(CountOf<Emerald>(), broken && carriesEmerald ? 1 : 0);
    // Emerald carriers drop no power-up. For the other kinds a drop is down to chance, so nothing
    // is checked.
    if (carriesEmerald) {
        EXPECT_EQ(CountOf<PowerUp>(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AsteroidKindTest,
                         testing::Values(KindRow{AsteroidScript::kOneShot, 1, false, false},
                                         KindRow{AsteroidScript::kFourShots, 4, true, true},
                                         KindRow{AsteroidScript::kTwoShots, 2, true, true},
                                         KindRow{AsteroidScript::kFourShotsDark, 4, true, true},
                                         KindRow{AsteroidScript::kGray, 0, false, false},
                                         KindRow{AsteroidScript::kGrayInert, 0, false, false},
                                         KindRow{AsteroidScript::kGrayLight, 0, false, false},
                                         KindRow{AsteroidScript::kGrayDark, 0, false, false},
                                         KindRow{AsteroidScript::kEmeraldFourShots, 4, true, true},
                                         KindRow{AsteroidScript::kEmeraldTwoShots, 2, true, true},
                                         KindRow{10, 0, false, false}),  // past the named kinds
                         [](const testing::TestParamInfo<KindRow>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(AsteroidTest, KindFiveSkipsTheSizeTestOnlyForBullets) {
    // Both at half width already: the size test alone would break them.
    AsteroidScript& four = Asteroid(AsteroidScript::kGray, {900, 300, 0});
    AsteroidScript& five = Asteroid(AsteroidScript::kGrayInert, {900, 800, 0});
    // Sets the width to half of 1.5 directly, because shots do not shrink these kinds.
    for (AsteroidScript* a : {&four, &five}) a->object().SetLocalScale({0.75f, 0.75f, 1.5f});
    gf::SceneObject& bullet = Body(layers::kPlayerBullet);
    four.OnContact(ContactWith(bullet));
    five.OnContact(ContactWith(bullet));
    EXPECT_TRUE(Exploding(four));
    EXPECT_FALSE(Exploding(five));
    // A contact from another layer does reach the size test, so the same asteroid that ignored the
    // bullet now breaks.
    five.OnContact(ContactWith(Body(layers::kPlayer)));
    EXPECT_TRUE(Exploding(five));
}

TEST_F(AsteroidTest, OnlyBulletsShrinkOrBreakIt) {
    AsteroidScript& a = Asteroid(AsteroidScript::kTwoShots);
    // The asteroid is at full width, so these contacts must neither shrink it nor find it small
    // enough to break.
    for (int layer : {layers::kPlayer, layers::kAsteroid, layers::kHarmless, layers::kEnemy, layers::kEnemyBullet})
        a.OnContact(ContactWith(Body(layer)));
    EXPECT_EQ(a.object().LocalScale().x, 1.5f);
    EXPECT_FALSE(Exploding(a));
    EXPECT_EQ(BurstCount(), 0);
}

class AsteroidDestroyMeTest : public AsteroidTest, public testing::WithParamInterface<int> {};

TEST_P(AsteroidDestroyMeTest, GivesPointsAndLootWhateverTheKind) {
    const int kind = GetParam();
    AsteroidScript& a = Asteroid(kind);
    // The handle can be asked whether the object still exists; the reference must not be used once
    // it is removed.
    const gf::ObjectHandle handle = a.object().Handle();
    const int points = manager().gamePoints;
    a.DestroyMe();
    EXPECT_EQ(manager().gamePoints - points, a.pointsToAdd);
    const bool carriesEmerald = kind == AsteroidScript::kEmeraldFourShots || kind == AsteroidScript::kEmeraldTwoShots;
    EXPECT_EQ(CountOf<Emerald>(), carriesEmerald ? 1 : 0);
    if (carriesEmerald) {
        EXPECT_EQ(CountOf<PowerUp>(), 0);
    }
    // Gone from sight and from contacts at once, removed 1.5 s later.
    EXPECT_TRUE(Exploding(a));
    EXPECT_FALSE(a.object().GetComponent<gf::SpriteRenderer>()->Enabled());
    // 1.5 s is 90 frames: the object is still there after 89 and gone after 91, which leaves a
    // frame of slack on either side.
    Step(89);
    EXPECT_TRUE(handle.IsValid());
    Step(2);
    EXPECT_FALSE(handle.IsValid());
}

INSTANTIATE_TEST_SUITE_P(Kinds, AsteroidDestroyMeTest,
                         testing::Range(AsteroidScript::kOneShot, AsteroidScript::kEmeraldTwoShots + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); });

TEST_F(AsteroidTest, PowerUpRollMatchesItsChances) {
    // Indexed by powerType, so the three codes must be 0, 1 and 2.
    int codes[3] = {0, 0, 0};
    constexpr int kRounds = 8, kPerRound = 500;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<AsteroidScript*> batch;
        for (int i = 0; i < kPerRound; ++i)
            batch.push_back(
                generator().asteroidObj.Spawn({1000, float(i % 50) * 20, 0}).GetComponent<AsteroidScript>());
        // Lets each asteroid draw its own kind first; a kind set before this frame would be
        // overwritten.
        Step();
        for (AsteroidScript* a : batch) {
            a->asteroidType = AsteroidScript::kOneShot;
            a->DestroyMe();
        }
        // Counted and destroyed within the round, so that no power-up is counted again in the next
        // one.
        for (PowerUp* p : AllActive<PowerUp>()) {
            ++codes[p->powerType];
            gf::Destroy(p->object());
        }
        // Longer than the 90 frames a destroyed asteroid stays.
        Step(100);  // the explosions end before the next batch
    }
    const double n = kRounds * kPerRound;
    // Four standard deviations around 16 %, 7.56 % and 3.822 %.
    EXPECT_NEAR(codes[GameManager::kExtraLifeCode] / n, 0.16, 0.021);
    EXPECT_NEAR(codes[GameManager::kShieldCode] / n, 0.0756, 0.015);
    EXPECT_NEAR(codes[GameManager::kBoostCode] / n, 0.03822, 0.011);
}

TEST_F(AsteroidTest, SinglePrecisionShrinkingSometimesNeedsOneMoreShot) {
    // Natural sizes from the template: the last subtraction may leave the width a hair above half.
    constexpr int kCount = 400;
    std::vector<AsteroidScript*> all;
    for (int i = 0; i < kCount; ++i)
        all.push_back(generator().asteroidObj.Spawn({1000, float(i % 40) * 25, 0}).GetComponent<AsteroidScript>());
    Step();
    // Index 0 counts the two-shot kind, index 1 the four-shot kind that shrinks in half steps.
    int extraShot[2] = {0, 0};
    for (int i = 0; i < kCount; ++i) {
        AsteroidScript& a = *all[size_t(i)];
        const bool halfSteps = i % 2 == 0;
        a.asteroidType = halfSteps ? AsteroidScript::kFourShots : AsteroidScript::kTwoShots;
        const int shots = ShootUntilBroken(a, 8);
        const int expected = halfSteps ? 4 : 2;
        // Rounding may cost one shot more but never two, as a further step takes the width well
        // below half.
        ASSERT_TRUE(shots == expected || shots == expected + 1) << shots;
        if (shots > expected) ++extraShot[halfSteps ? 1 : 0];
    }
    const double share = double(extraShot[0] + extraShot[1]) / kCount;
    EXPECT_GT(extraShot[0], 0);
    EXPECT_GT(extraShot[1], 0);
    // Between 60 and 200 of the 400 asteroids. The bounds are wide because the sizes are random.
    EXPECT_GT(share, 0.15);
    EXPECT_LT(share, 0.5);
}

TEST_F(AsteroidTest, EffectCopiesGoEvenWhenTheirAsteroidGoesFirst) {
    AsteroidScript& a = Asteroid(AsteroidScript::kTwoShots);
    const gf::ObjectHandle handle = a.object().Handle();
    Step(5 * 60);  // one second of life left
    a.OnContact(ContactWith(Body(layers::kPlayerBullet)));
    a.OnContact(ContactWith(Body(layers::kPlayerBullet)));
    // One burst for each of the two shrinking shots and one for the explosion.
    EXPECT_EQ(BurstCount(), 3);
    // Brings the asteroid to frame 362, past its 6 s at 360 but before the explosion's own
    // removal, due near 390. The effects are only 62 frames old and must stay.
    Step(62);
    EXPECT_FALSE(handle.IsValid());  // the 6 s removal came first
    EXPECT_EQ(BurstCount(), 3);
    // The effects are now 92 frames old and must be gone, although the asteroid is no longer there
    // to remove them.
    Step(30);
    EXPECT_EQ(BurstCount(), 0);
}

TEST_F(AsteroidTest, RemovedAfterSixSecondsWithNothingGiven) {
    AsteroidScript& a = Asteroid(AsteroidScript::kEmeraldTwoShots);
    const gf::ObjectHandle handle = a.object().Handle();
    const int emeralds = manager().emeralds;
    // Frame 358 of 360; the two steps that follow reach the 6 s.
    Step(6 * 60 - 2);
    EXPECT_TRUE(handle.IsValid());
    Step(2);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(CountOf<Emerald>(), 0);
    EXPECT_EQ(manager().emeralds, emeralds);
}

TEST_F(AsteroidTest, DriftsThreeTimesAsFastAtFullDifficulty) {
    AsteroidScript& a = Asteroid(AsteroidScript::kGray, {1900, 1000, 0});  // above the ship's path
    manager().timeOfGame = 600;
    // Does two things: the difficulty follows timeOfGame up to 1, and the asteroid's first frame
    // passes, so the speed and spin set below are not drawn over.
    Step();
    ASSERT_EQ(manager().difficultMolt, 1.0f);
    a.speed = 1000;
    a.rotationValue = 90;
    const gf::Vec3 start = a.object().Position();
    Step(60);
    // One second at speed 1000, tripled by the full difficulty.
    EXPECT_NEAR(start.x - a.object().Position().x, 3000, 0.5);
    EXPECT_EQ(a.object().Position().y, start.y);
    EXPECT_NEAR(a.object().LocalRotation(), 90, 0.01);  // the spin keeps its own pace
}

TEST_F(AsteroidTest, FirstFrameDrawsWithinTheRanges) {
    for (int i = 0; i < 50; ++i) generator().asteroidObj.Spawn({1000, float(i) * 20, 0});
    Step();
    for (AsteroidScript* a : AllActive<AsteroidScript>()) {
        EXPECT_GE(a->speed, 800);
        EXPECT_LE(a->speed, 1200);
        EXPECT_GE(a->rotationValue, 70);
        EXPECT_LE(a->rotationValue, 250);
        EXPECT_GE(a->size, 2.0f);
        EXPECT_LE(a->size, 2.3f);
        ASSERT_GE(a->asteroidType, 0);
        ASSERT_LT(a->asteroidType, int(a->asteroidTypes.size()));
        EXPECT_EQ(a->object().GetComponent<gf::SpriteRenderer>()->sprite, a->asteroidTypes[size_t(a->asteroidType)]);
        EXPECT_EQ(a->startScale, a->object().LocalScale().x);
        // Written as division and then multiplication to round as the field does; the comparison
        // is exact, and a plain factor of 0.25 could differ in the last bit.
        EXPECT_EQ(a->quartOfScale, a->startScale / 100 * 25);
        // Relies on the gray kinds being numbered in one unbroken run.
        const bool gray = a->asteroidType >= AsteroidScript::kGray && a->asteroidType <= AsteroidScript::kGrayDark;
        EXPECT_EQ(a->particleEffect.Name(), gray ? "Gray Hit Effect" : "Brown Hit Effect");
        EXPECT_FALSE(a->object().GetComponent<gf::Collider>()->Points().empty());
    }
}

// Replays use the game's own sequence: the kind, size, speed and spin must come from the draws
// in their order, or the same seed gives another run.
TEST_F(AsteroidTest, FirstFrameDrawsSpeedKindSpinThenSize) {
    gf::SceneObject& o = generator().asteroidObj.Spawn({1000, 540, 0});
    const gf::Vec3 templateScale = o.LocalScale();
    // A copy of the generator, taken after the spawn and before the first frame: it repeats the
    // draws the asteroid is about to make without advancing the game's own sequence.
    gf::Rng replay = gf::Random::Generator();
    Step();  // the asteroid's first frame; nothing else draws in it
    const AsteroidScript& a = *o.GetComponent<AsteroidScript>();
    // Added to 800 after the draw, as drawing from 800 to 1200 directly could round to another
    // float.
    const float speed = 800 + replay.Range(0.0f, 400.0f);
    const int kind = replay.Range(0, int(a.asteroidTypes.size()));
    const float spin = replay.Range(70.0f, 250.0f);
    const float size = replay.Range(2.0f, 2.3f);
    EXPECT_EQ(a.speed, speed);
    EXPECT_EQ(a.asteroidType, kind);
    EXPECT_EQ(a.rotationValue, spin);
    EXPECT_EQ(a.size, size);
    EXPECT_EQ(o.LocalScale(), templateScale * size);
    // Both generators must stand at the same point, so a draw added to the first frame fails here
    // even if it changes no value above.
    EXPECT_EQ(gf::Random::Generator().Next(), replay.Next()) << "no further draws";
}

// Through the physics: the ship's own bullets, the contact dispatch and a shape that shrinks.
TEST_F(AsteroidTest, RealBulletsBreakAKindTwoAsteroid) {
    AsteroidScript& a = Asteroid(AsteroidScript::kTwoShots, {900, 540, 0});
    const gf::SpawnTemplate& bullet = Get<Controls>().weapons[0];
    const int points = manager().gamePoints;
    bullet.Spawn({700, 540, 0});
    Step(20);
    // One quarter step off the start: 1.5 - 0.375.
    EXPECT_EQ(a.object().LocalScale().x, 1.125f);
    EXPECT_FALSE(Exploding(a));
    EXPECT_EQ(manager().gamePoints, points);
    bullet.Spawn({700, 540, 0});
    Step(20);
    EXPECT_TRUE(Exploding(a));
    EXPECT_EQ(manager().gamePoints - points, a.pointsToAdd);
}

TEST_F(AsteroidTest, TwoBulletsInOneStepBreakItOnce) {
    AsteroidScript& a = Asteroid(AsteroidScript::kEmeraldTwoShots, {900, 540, 0});
    a.object().SetLocalScale({0.8f, 0.8f, 1.5f});  // the next shot breaks it
    const gf::SpawnTemplate& bullet = Get<Controls>().weapons[0];
    // The bullets start 10 units below and above the asteroid's centre line, so both hit in the
    // same step.
    bullet.Spawn({890, 530, 0});
    bullet.Spawn({890, 550, 0});
    Step();
    EXPECT_TRUE(Exploding(a));
    // The second hit finds the asteroid already broken and must not drop another emerald.
    EXPECT_EQ(CountOf<Emerald>(), 1);
}

}  // namespace
