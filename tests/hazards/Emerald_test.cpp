/*
 * Tests how an emerald comes out of a destroyed asteroid, is collected by the ship, drifts and
 * expires, all in a running game scene. Drop supplies the emerald; a test then either hands
 * contacts straight to OnTriggerEntered or runs frames with Step so that movement, physics and
 * lifetime act by themselves. Collection is measured as the change in the manager's emerald count
 * from a reading taken just beforehand.
 */
#include "hazards/Emerald.h"

#include <gtest/gtest.h>

#include <string>

#include "hazards/HazardFixture.h"
#include "platform/time/Time.h"
#include "ship/Player.h"

namespace {

class EmeraldTest : public HazardFixture {
protected:
    Emerald& Drop(gf::Vec3 at = {1200, 900, 0}) {
        // DestroyMe has to release the emerald within the call, since no frame runs before the
        // list is read; back() needs at least one active emerald.
        AsteroidScript& a = Asteroid(AsteroidScript::kEmeraldFourShots, at);
        a.DestroyMe();
        return *AllActive<Emerald>().back();
    }
};

struct LayerCase {
    const char* name;
    int layer;
};

class EmeraldLayerTest : public EmeraldTest, public testing::WithParamInterface<LayerCase> {};

TEST_P(EmeraldLayerTest, OnlyTheShipCollects) {
    const int layer = GetParam().layer;
    Emerald& emerald = Drop();
    const int owned = manager().emeralds;
    emerald.OnTriggerEntered(ContactWith(Body(layer)));
    const bool collected = layer == layers::kPlayer;
    // No frame has run since the contact, so this checks the mark for destruction, not the removal
    // itself.
    EXPECT_EQ(emerald.object().IsBeingDestroyed(), collected);
    // Level 1: (1 / 15 + 1) x value x 0.5, truncated.
    EXPECT_EQ(manager().emeralds - owned, collected ? int((1.0f / 15.0f + 1.0f) * float(emerald.value) * 0.5f) : 0);
}

INSTANTIATE_TEST_SUITE_P(Layers, EmeraldLayerTest,
                         testing::Values(LayerCase{"Player", layers::kPlayer},
                                         LayerCase{"PlayerBullet", layers::kPlayerBullet},
                                         LayerCase{"Asteroid", layers::kAsteroid}, LayerCase{"Harmless", layers::kHarmless},
                                         LayerCase{"Enemy", layers::kEnemy}, LayerCase{"EnemyBullet", layers::kEnemyBullet}),
                         [](const testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

TEST_F(EmeraldTest, CollectedOnceWhenEnteredTwiceInOneStep) {
    Emerald& emerald = Drop();
    const int owned = manager().emeralds;
    gf::SceneObject& ship = Body(layers::kPlayer);
    emerald.OnTriggerEntered(ContactWith(ship));
    emerald.OnTriggerEntered(ContactWith(ship));
    // With a value of 20, one collection adds int(10.67) = 10; paying for both contacts would add
    // 20.
    EXPECT_EQ(manager().emeralds - owned, int((1.0f / 15.0f + 1.0f) * float(emerald.value) * 0.5f));
}

TEST_F(EmeraldTest, TheShipFliesThroughAndCollectsWithoutAHit) {
    Player& player = Get<Player>();
    const gf::Vec3 shipAt = player.object().Position();
    Emerald& emerald = Drop({1200, 900, 0});
    // The emerald is gone after the steps, so a handle is kept to ask about it without touching
    // the dead object.
    const gf::ObjectHandle handle = emerald.object().Handle();
    emerald.object().SetPosition(shipAt + gf::Vec3{40, 0, 0});
    const int owned = manager().emeralds;
    const int lifes = player.lifes;
    Step(2);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_GT(manager().emeralds, owned);
    EXPECT_EQ(player.lifes, lifes);
}

TEST_F(EmeraldTest, LifetimeStandsStillWhileTimeIsStopped) {
    Emerald& emerald = Drop();
    const gf::ObjectHandle handle = emerald.object().Handle();
    Step(60);  // the emerald's first frame came with the first of these
    gf::Time::SetScale(0);
    const gf::Vec3 at = emerald.object().Position();
    Step(600);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(emerald.object().Position(), at);
    gf::Time::SetScale(1);
    // 60 + 118 = 178 running frames leave it alive and 3 more make 181, which brackets a life of
    // 180 frames, or 3 seconds at 60 a second.
    Step(118);
    EXPECT_TRUE(handle.IsValid());
    Step(3);
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(EmeraldTest, DriftsAndSpinsAtItsOwnPaceWhateverTheDifficulty) {
    manager().timeOfGame = 600;
    Step();
    Emerald& emerald = Drop();
    Step();  // its first frame
    const gf::Vec3 at = emerald.object().Position();
    const float turned = emerald.object().LocalRotation();
    Step(30);
    // 30 frames are half a second, hence the factor 0.5; x falls as the emerald drifts left.
    EXPECT_NEAR(at.x - emerald.object().Position().x, emerald.speed * 0.5f, 0.05f);
    EXPECT_EQ(emerald.object().Position().y, at.y);
    EXPECT_NEAR(emerald.object().LocalRotation() - turned, emerald.rotationValue * 0.5f, 0.01f);
}

}  // namespace
