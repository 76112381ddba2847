/*
 * Tests a power-up's picture, collection, lifetime and drift in a running game scene. Drop spawns
 * each one from a template held by an asteroid and gives it its code at once, so the tests start
 * from a power-up that is already set up. Contacts are handed over directly, while lifetime and
 * drift are left to Step.
 */
#include "hazards/PowerUp.h"

#include <gtest/gtest.h>

#include "hazards/HazardFixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "ship/Player.h"

namespace {

class PowerUpTest : public HazardFixture {
protected:
    PowerUp& Drop(int code, gf::Vec3 at = {1200, 900, 0}) {
        // The template comes with the asteroid.
        if (!source_) source_ = &Asteroid(AsteroidScript::kOneShot, {1900, 100, 0});
        PowerUp& p = *source_->dropObj.Spawn(at).GetComponent<PowerUp>();
        p.PowerUP(code);
        return p;
    }

private:
    AsteroidScript* source_ = nullptr;
};

TEST_F(PowerUpTest, TakesTheCodesPicture) {
    for (int code = GameManager::kExtraLifeCode; code <= GameManager::kBoostCode; ++code) {
        PowerUp& p = Drop(code);
        EXPECT_EQ(p.powerType, code);
        // The code doubles as the index into image, so the pictures must stay in the order of the
        // codes.
        EXPECT_EQ(p.object().GetComponent<gf::SpriteRenderer>()->sprite, p.image[size_t(code)]);
    }
}

TEST_F(PowerUpTest, ExtraLifeOnlyForTheShipWithThePickupSound) {
    Player& player = Get<Player>();
    PowerUp& p = Drop(GameManager::kExtraLifeCode);
    const int lifes = player.lifes;
    const int chimes = manager().dropSound->PlayCount();
    for (int layer : {layers::kPlayerBullet, layers::kAsteroid, layers::kHarmless, layers::kEnemy,
                      layers::kEnemyBullet})
        p.OnTriggerEntered(ContactWith(Body(layer)));
    EXPECT_FALSE(p.object().IsBeingDestroyed());
    EXPECT_EQ(player.lifes, lifes);
    p.OnTriggerEntered(ContactWith(Body(layers::kPlayer)));
    p.OnTriggerEntered(ContactWith(Body(layers::kPlayer)));  // the same step: collected once
    EXPECT_TRUE(p.object().IsBeingDestroyed());
    EXPECT_EQ(player.lifes, lifes + 1);
    EXPECT_EQ(manager().dropSound->PlayCount(), chimes + 1);
}

TEST_F(PowerUpTest, GoneSixSecondsAfterItsCodeEvenWithAPauseBetween) {
    PowerUp& p = Drop(GameManager::kShieldCode);
    const gf::ObjectHandle handle = p.object().Handle();
    Step(180);
    gf::Time::SetScale(0);
    Step(600);
    gf::Time::SetScale(1);
    // 180 + 178 = 358 running frames leave it alive and 3 more make 361, just past 6 seconds; the
    // 600 stopped frames do not count.
    Step(178);
    EXPECT_TRUE(handle.IsValid());
    Step(3);
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(PowerUpTest, DriftsWithoutSpinningWhateverTheDifficulty) {
    manager().timeOfGame = 600;
    Step();
    PowerUp& p = Drop(GameManager::kBoostCode);
    Step();
    const gf::Vec3 at = p.object().Position();
    Step(30);
    EXPECT_NEAR(at.x - p.object().Position().x, p.speed * 0.5f, 0.05f);
    EXPECT_EQ(p.object().Position().y, at.y);
    EXPECT_EQ(p.object().Rotation(), 0);
}

}  // namespace
