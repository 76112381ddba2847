/*
 * Checks how long a bullet lives, how it flies and what it does to the body it meets, in a scene
 * that holds nothing but what the test adds. Each test fires one bullet with fixed speed and
 * damage, steps whole frames of 1/60 s, and judges the outcome by the bullet's handle, its
 * position, or the copies of a marked hit effect. A changed time scale needs a step of its own
 * before the shot.
 */
#include "ship/Bullet.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/CollisionLayers.h"
#include "hazards/Enemy.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

namespace {

// Marks where a hit effect was copied.
struct HitMark : gf::Component {};

// Corners run counter-clockwise from the lower left; `half` is half a side, so Box(5) is 10 units
// across.
std::vector<gf::Vec2> Box(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

class BulletTest : public EngineFixture {
protected:
    void SetUp() override {
        Load([](gf::Scene&) {});
    }
    // Also keeps the handle, because the returned reference is of no use once the bullet's object
    // is destroyed.
    Bullet& Fire(gf::Vec3 at, float rotation = 0) {
        gf::SceneObject& o = scene().CreateObject("Bullet");
        o.SetLayer(layers::kPlayerBullet);
        o.SetPosition(at);
        o.SetRotation(rotation);
        o.AddComponent<gf::Collider>(Box(5));
        auto& b = o.AddComponent<Bullet>();
        b.speed = 600;
        b.damage = 2;
        b.hitEffect = gf::SpawnTemplate("Hit", [](gf::SceneObject& root) { root.AddComponent<HitMark>(); });
        handle = o.Handle();
        return b;
    }
    gf::SceneObject& Body(int layer, gf::Vec3 at) {
        gf::SceneObject& o = scene().CreateObject("Body");
        o.SetLayer(layer);
        o.SetPosition(at);
        o.AddComponent<gf::Collider>(Box(30));
        return o;
    }
    // The pointers are borrowed from the scene's own list, so read them before stepping again.
    std::vector<gf::SceneObject*> Marks() {
        std::vector<gf::SceneObject*> out;
        for (const auto& o : scene().Objects())
            if (o->GetComponent<HitMark>()) out.push_back(o.get());
        return out;
    }
    bool Alive() { return handle.IsValid(); }

    gf::ObjectHandle handle;
};

TEST_F(BulletTest, LivesOnePointFiftyFiveSecondsOfGameTime) {
    Fire({100, 500, 0});
    Step();  // its first frame: the lifetime counts from here
    Step(92);  // 1.5333 s
    EXPECT_TRUE(Alive());
    Step();  // 1.55 s
    EXPECT_FALSE(Alive());
    EXPECT_TRUE(Marks().empty());  // nothing struck, no effect
}

TEST_F(BulletTest, FliesRightInGameTimeWhateverItsRotation) {
    Fire({100, 500, 0}, 45);
    Step(30);
    EXPECT_NEAR(handle.Get()->Position().x, 100 + 600 * 0.5f, 0.01f);
    // Compared exactly: a flight along the 45 degree heading would change y at once.
    EXPECT_EQ(handle.Get()->Position().y, 500);
}

TEST_F(BulletTest, SlowMotionStretchesItsLifeAndSlowsItsFlight) {
    gf::Time::SetScale(0.5f);
    Step();  // the scale counts from the next frame's game time
    Fire({100, 500, 0});
    Step();
    Step(185);  // 1.5417 s of game time after its first frame
    EXPECT_TRUE(Alive());
    // The bullet also moves in its first frame, so 186 half-speed frames count here: 600 * 1.55 =
    // 930 units. Its life counts only the 185 after it.
    EXPECT_NEAR(handle.Get()->Position().x, 100 + 600 * 186 * 0.5f / 60, 0.05f);
    Step();
    EXPECT_FALSE(Alive());
}

TEST_F(BulletTest, NothingMovesOrExpiresAtTimeScaleZero) {
    gf::Time::SetScale(0);
    Step();
    Fire({100, 500, 0});
    Step(200);
    ASSERT_TRUE(Alive());
    EXPECT_EQ(handle.Get()->Position().x, 100);
}

TEST_F(BulletTest, AnyOtherBodyTakesTheBulletAndLeavesAHitEffect) {
    // The body's box reaches from x 370 to 430, so the bullet starts inside it and touches in the
    // first step.
    Body(layers::kAsteroid, {400, 500, 0});
    Fire({395, 500, 0});
    Step();
    EXPECT_FALSE(Alive());
    const auto marks = Marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->Rotation(), 0.0f);
}

TEST_F(BulletTest, AnEnemyShipLosesDamage) {
    gf::SceneObject& ship = Body(layers::kEnemy, {400, 500, 0});
    // The hit points sit on a part of the ship, out of the way of its own steps.
    gf::SceneObject& hull = scene().CreateObject("Hull", &ship);
    auto& enemy = hull.AddComponent<Enemy>();
    enemy.HP = 5;
    // Inactive, the enemy runs no frames of its own, yet the bullet must find it below the struck
    // ship: 5 less a damage of 2 leaves 3.
    hull.SetActive(false);
    Fire({395, 500, 0});
    Step();
    EXPECT_FLOAT_EQ(enemy.HP, 3);
    EXPECT_FALSE(Alive());
    EXPECT_EQ(Marks().size(), 1u);
}

TEST_F(BulletTest, TwoBodiesInOneStepTakeOneBullet) {
    gf::SceneObject& ship = Body(layers::kEnemy, {400, 500, 0});
    gf::SceneObject& hull = scene().CreateObject("Hull", &ship);
    hull.AddComponent<Enemy>().HP = 5;
    hull.SetActive(false);
    // Same place as the ship, so both contacts fall in one step; acting on both would leave two
    // marks.
    Body(layers::kAsteroid, {400, 500, 0});
    Fire({395, 500, 0});
    Step();
    EXPECT_FALSE(Alive());
    EXPECT_EQ(Marks().size(), 1u);  // one contact acted, whichever came first
}

}  // namespace
