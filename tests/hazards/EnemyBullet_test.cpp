/*
 * Checks an enemy bullet's flight, lifetime and contacts. Bullets are spawned straight from the
 * template an enemy carries, so no enemy has to aim or fire. The flight, lifetime and ship tests
 * step the engine, while the contact test calls the handler itself to deliver two contacts within
 * one frame.
 */
#include "hazards/EnemyBullet.h"

#include <gtest/gtest.h>

#include "hazards/EnemyAI.h"
#include "hazards/HazardFixture.h"
#include "platform/app/EngineCalls.h"
#include "ship/Player.h"

namespace {

class EnemyBulletTest : public HazardFixture {
protected:
    // The first call borrows the template from a short-lived enemy and keeps it, so later calls in
    // the same test need no enemy. The template must be copied out before that enemy is destroyed.
    EnemyBullet& Fire(gf::Vec3 at) {
        if (!weapon_) {
            Enemy& e = EnemyShip(900);
            weapon_ = e.AI->weapons[0];
            gf::Destroy(e.object());
        }
        return *weapon_.Spawn(at, -90).GetComponent<EnemyBullet>();
    }

private:
    gf::SpawnTemplate weapon_;
};

TEST_F(EnemyBulletTest, FliesLeftFasterWithTheDifficulty) {
    // The run clock held at 0 s, then at 600 s: difficulty 0, then 1.
    auto stepAt = [&](float timeOfGame, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Set again before every frame, because the running game would otherwise move the
            // clock and the difficulty with it.
            manager().timeOfGame = timeOfGame;
            Step();
        }
    };
    EnemyBullet& slow = Fire({1800, 1000, 0});
    stepAt(0, 2);
    const float start = slow.object().Position().x;
    stepAt(0, 30);
    EXPECT_NEAR(start - slow.object().Position().x, slow.speed * 0.5f, 0.05f);
    EnemyBullet& fast = Fire({1800, 900, 0});
    stepAt(600, 2);
    const float from = fast.object().Position().x;
    stepAt(600, 30);
    // Half a second covers 1.5 x speed here against 0.5 x speed at difficulty 0, three times the
    // pace.
    EXPECT_NEAR(from - fast.object().Position().x, fast.speed * 1.5f, 0.1f);
    EXPECT_EQ(fast.object().Position().y, 900);
}

TEST_F(EnemyBulletTest, RemovedAfterThreeSeconds) {
    EnemyBullet& b = Fire({1900, 1050, 0});
    const gf::ObjectHandle handle = b.object().Handle();
    // Standing still, the bullet meets nothing and leaves no field, so only its lifetime can end
    // it, between frames 180 and 182.
    b.speed = 0;
    Step(180);
    EXPECT_TRUE(handle.IsValid());
    Step(2);
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(EnemyBulletTest, EndsAtItsFirstContactWithOneEffect) {
    EnemyBullet& b = Fire({1500, 800, 0});
    b.OnContact(ContactWith(Body(layers::kAsteroid)));
    // The bullet is already ending, so this contact must not add a second effect.
    b.OnContact(ContactWith(Body(layers::kPlayer)));
    EXPECT_TRUE(b.object().IsBeingDestroyed());
    EXPECT_EQ(CountNamed("Enemy Bullet Hit"), 1);
    Step(40);  // the effect removes itself
    EXPECT_EQ(CountNamed("Enemy Bullet Hit"), 0);
}

TEST_F(EnemyBulletTest, StrikesTheShip) {
    Player& player = Get<Player>();
    const int lifes = player.lifes;
    // Starts 120 units to the right of the ship and flies left into it.
    EnemyBullet& b = Fire(player.object().Position() + gf::Vec3{120, 0, 0});
    const gf::ObjectHandle handle = b.object().Handle();
    Step(20);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(player.lifes, lifes - 1);
}

}  // namespace
