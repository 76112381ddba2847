#include "hazards/Enemy.h"

#include <gtest/gtest.h>

#include "hazards/EnemyAI.h"
#include "hazards/HazardFixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "ship/Controls.h"

namespace {

class EnemyTest : public HazardFixture {
protected:
    /// An enemy at its station with its shape and steering on; the steering is switched off
    /// again so that it holds still.
    Enemy& Stationed(float y = 540) {
        Enemy& e = EnemyShip(y);
        Step(60);
        EXPECT_TRUE(e.thisColl->Enabled());
        e.AI->SetEnabled(false);
        return e;
    }
    int VisibleSprites(const Enemy& e) {
        int n = 0;
        for (gf::SpriteRenderer* s : e.object().GetComponentsInChildren<gf::SpriteRenderer>()) n += s->Enabled();
        return n;
    }
};

TEST_F(EnemyTest, EntersToItsStationWithoutShapeOrSteering) {
    Enemy& e = EnemyShip(700);
    const float hp = e.HP;
    // An asteroid on the entry path: the ship flies through it untouched.
    Asteroid(AsteroidScript::kGray, {1800, 700, 0});
    for (int frame = 0; frame < 58; ++frame) {
        ASSERT_FALSE(e.thisColl->Enabled());
        ASSERT_FALSE(e.AI->Enabled());
        Step();
    }
    Step(2);
    EXPECT_TRUE(e.thisColl->Enabled());
    EXPECT_TRUE(e.AI->Enabled());
    EXPECT_EQ(e.object().Position().x, 1500);
    EXPECT_EQ(e.HP, hp);
    EXPECT_FALSE(e.destroyed);
    EXPECT_EQ(e.hitSound->PlayCount(), 0);
}

TEST_F(EnemyTest, DestroyedWhileEnteringStaysAWreck) {
    Enemy& e = EnemyShip();
    Step(20);
    const int points = manager().gamePoints;
    e.InstaDestroy();
    EXPECT_TRUE(e.destroyed);
    EXPECT_EQ(manager().gamePoints - points, e.pointsToAdd);
    Step(60);
    EXPECT_FALSE(e.thisColl->Enabled());
    EXPECT_FALSE(e.AI->Enabled());
    e.InstaDestroy();  // a wreck is neither scored nor destroyed again
    EXPECT_EQ(manager().gamePoints - points, e.pointsToAdd);
    EXPECT_EQ(e.explosionSound->PlayCount(), 1);
}

TEST_F(EnemyTest, FatalImpactGivesNoPoints) {
    Enemy& e = Stationed();
    e.HP = e.impactDmg;
    manager().enemySpawned = true;
    const int points = manager().gamePoints;
    e.OnContact(ContactWith(Body(layers::kAsteroid)));
    EXPECT_TRUE(e.destroyed);
    EXPECT_EQ(manager().gamePoints, points);
    EXPECT_FALSE(manager().enemySpawned);
    EXPECT_FALSE(e.thisColl->Enabled());
    EXPECT_FALSE(e.AI->Enabled());
    EXPECT_EQ(VisibleSprites(e), 0);
    EXPECT_TRUE(e.explosion->IsPlaying());
    EXPECT_EQ(e.hitSound->PlayCount(), 1);
    EXPECT_EQ(e.explosionSound->PlayCount(), 1);
}

// The bullet's side of the contact comes first, so the bullet that uses up the hit points
// destroys the ship at once and scores.
TEST_F(EnemyTest, FatalBulletScoresAtOnce) {
    Enemy& e = Stationed();
    e.HP = 1;
    const int points = manager().gamePoints;
    Get<Controls>().weapons[0].Spawn(e.object().Position() - gf::Vec3{200, 0, 0});
    Step(15);
    EXPECT_TRUE(e.destroyed);
    EXPECT_EQ(manager().gamePoints - points, e.pointsToAdd);
}

// Both guns' bullets can strike in one step: the first one's contact turns the shape off, so
// the ship is destroyed and scored once.
TEST_F(EnemyTest, TwoFatalBulletsInOneStepDestroyItOnce) {
    Enemy& e = Stationed();
    e.HP = 1;
    const int points = manager().gamePoints;
    const gf::Vec3 at = e.object().Position();
    Get<Controls>().weapons[0].Spawn(at - gf::Vec3{200, 15, 0});
    Get<Controls>().weapons[0].Spawn(at - gf::Vec3{200, -15, 0});
    Step(15);
    EXPECT_TRUE(e.destroyed);
    EXPECT_EQ(manager().gamePoints - points, e.pointsToAdd);
    EXPECT_EQ(e.explosionSound->PlayCount(), 1);
}

TEST_F(EnemyTest, SurvivedHitsShowABurstThatDriftsAndGoes) {
    Enemy& e = Stationed();
    const float hp = e.HP;
    e.OnContact(ContactWith(Body(layers::kPlayer)));  // the ship's own body costs nothing
    EXPECT_EQ(e.HP, hp);
    e.OnContact(ContactWith(Body(layers::kAsteroid)));
    EXPECT_EQ(e.HP, hp - e.impactDmg);
    EXPECT_EQ(e.hitSound->PlayCount(), 2);
    EXPECT_EQ(CountNamed("Enemy Hit Effect"), 2);
    gf::SceneObject* burst = nullptr;
    for (const auto& o : scene().Objects())
        if (o->Name() == "Enemy Hit Effect") burst = o.get();
    EXPECT_EQ(burst->Rotation(), 180);
    const float x = burst->Position().x;
    Step(89);
    EXPECT_NEAR(x - burst->Position().x, 1000, 15);
    Step(2);
    EXPECT_EQ(CountNamed("Enemy Hit Effect"), 0);
    EXPECT_FALSE(e.destroyed);
}

TEST_F(EnemyTest, NoHitPointsLeftFallsAtTheNextContactOfAnyKind) {
    Enemy& e = Stationed();
    e.HP = 0;
    const int points = manager().gamePoints;
    e.OnContact(ContactWith(Body(layers::kPlayer)));
    EXPECT_TRUE(e.destroyed);
    EXPECT_EQ(manager().gamePoints, points);
}

TEST_F(EnemyTest, WreckKeepsItsTagForThreeSecondsAndHoldsBackTheNextRelease) {
    Enemy& e = Stationed();
    generator().genera = true;  // the manager asks again only while spawning is on
    manager().enemySpawned = true;
    const gf::ObjectHandle wreck = e.object().Handle();
    e.InstaDestroy();
    const float x = e.object().Position().x;
    Step(60);
    EXPECT_NEAR(x - e.object().Position().x, 800, 0.5);
    Step(118);
    EXPECT_TRUE(wreck.IsValid());
    EXPECT_EQ(scene().CountWithTag("Enemy"), 1u);
    EXPECT_FALSE(manager().enemySpawned);
    Step(3);
    EXPECT_FALSE(wreck.IsValid());
    EXPECT_TRUE(manager().enemySpawned);  // asked for the next one once the wreck was gone
}

TEST_F(EnemyTest, SilentWhileSoundIsOff) {
    Enemy& e = Stationed();
    manager().soundOn = false;
    e.OnContact(ContactWith(Body(layers::kAsteroid)));
    e.InstaDestroy();
    EXPECT_EQ(e.hitSound->PlayCount(), 0);
    EXPECT_EQ(e.explosionSound->PlayCount(), 0);
}

// A shot asteroid changes its shape; an enemy it is passing through has already paid for
// that contact and does not pay again.
TEST_F(EnemyTest, ShrinkingAsteroidDoesNotStrikeAgain) {
    Enemy& e = Stationed();
    const float full = e.HP;
    AsteroidScript& a = Asteroid(AsteroidScript::kTwoShots, e.object().Position());
    Step(2);
    const float hp = e.HP;
    ASSERT_EQ(hp, full - e.impactDmg);
    a.OnContact(ContactWith(Body(layers::kPlayerBullet)));
    Step(3);
    EXPECT_EQ(e.HP, hp);
}

}  // namespace
