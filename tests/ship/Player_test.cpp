#include <gtest/gtest.h>

#include "platform/audio/SoundSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "ship/ShipFixture.h"

using gf::TouchPhase;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PlayerTest : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        StartRun();
    }
    /// Strikes, then waits out the hit's second of invulnerability.
    void StrikeAndRecover() {
        StrikeShip();
        StepSeconds(1.1);
    }
};

TEST_F(PlayerTest, ARunStartsWithStartLifePlusThree) {
    EXPECT_EQ(Manager().startLife, 0);
    EXPECT_EQ(Ship().lifes, 3);
    EXPECT_FALSE(Ship().gameOver);
    EXPECT_FALSE(Ship().shield);
}

TEST_F(PlayerTest, AHitCostsALifeAndProtectsForOneRealSecond) {
    StrikeShip();
    EXPECT_EQ(Ship().lifes, 2);
    EXPECT_TRUE(Ship().shield);
    EXPECT_TRUE(Ship().shieldObj->ActiveSelf());
    EXPECT_EQ(Ship().hitSound->PlayCount(), 1);

    StrikeShip();  // well within the second
    EXPECT_EQ(Ship().lifes, 2);

    StepSeconds(1);
    EXPECT_FALSE(Ship().shield);
    EXPECT_FALSE(Ship().shieldObj->ActiveSelf());
    StrikeShip();
    EXPECT_EQ(Ship().lifes, 1);
}

TEST_F(PlayerTest, InvulnerabilityCountsRealTimeInSlowMotion) {
    StrikeShip();
    Touch(0, TouchPhase::Began, 1200, 700);  // slow motion from here on
    Step();
    for (int i = 0; i < 60; ++i) {
        Touch(0, TouchPhase::Stationary, 1200, 700);
        Step();
    }
    ASSERT_LT(gf::Time::Scale(), 1.0f);
    EXPECT_FALSE(Ship().shield);
    // The blink runs in game time and is still going.
    EXPECT_LT(Ship().object().GetComponent<gf::SpriteRenderer>()->material->color.a, 1.0f);
}

TEST_F(PlayerTest, HitSparksTrailLeftEvenlyAndGoAfterOneAndAHalfSeconds) {
    const gf::Vec3 ship = ShipPosition();
    StrikeShip();  // the sparks come in the first of its two frames
    gf::SceneObject* sparks = engine.scene().Find("Hit Sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->Rotation(), 0.0f);
    EXPECT_TRUE(sparks->GetComponent<gf::ParticleSystem>()->IsPlaying());
    const gf::ObjectHandle handle = sparks->Handle();
    Step(43);  // 0.75 s: half the way at an even pace, where an eased glide would be nearly done
    EXPECT_NEAR(sparks->Position().x, ship.x - 500, 1000.0f / 1.5f * kFrame + 0.01f);
    EXPECT_FLOAT_EQ(sparks->Position().y, ship.y);
    Step(44);  // 1.45 s
    EXPECT_TRUE(handle.IsValid());
    Step(4);  // 1.5167 s
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(PlayerTest, LayerElevenNeverCostsALife) {
    StrikeShip(layers::kHarmless);
    EXPECT_EQ(Ship().lifes, 3);
    EXPECT_FALSE(Ship().shield);
    EXPECT_EQ(Ship().hitSound->PlayCount(), 0);
    StrikeShip();  // now shielded by the hit
    StrikeShip(layers::kHarmless);
    EXPECT_EQ(Ship().lifes, 2);
}

TEST_F(PlayerTest, TheThirdHitEndsTheRun) {
    StrikeAndRecover();
    StrikeAndRecover();
    ASSERT_EQ(Ship().lifes, 1);
    ASSERT_TRUE(Manager().inGame);
    StrikeShip();
    EXPECT_EQ(Ship().lifes, 0);
    EXPECT_TRUE(Ship().gameOver);
    EXPECT_FALSE(Manager().inGame);
    EXPECT_FALSE(Ship().coll->Enabled());
    EXPECT_FALSE(Ship().controller->Enabled());
    for (gf::SpriteRenderer* r : Ship().allSprites) EXPECT_FALSE(r->Enabled());
    EXPECT_EQ(Ship().explosionSound->PlayCount(), 1);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
}

TEST_F(PlayerTest, DestructionLeavesSlowMotion) {
    StrikeAndRecover();
    StrikeAndRecover();
    Touch(0, TouchPhase::Began, 1200, 700);
    Step();
    ASSERT_LT(gf::Time::Scale(), 1.0f);
    StrikeShip();
    ASSERT_TRUE(Ship().gameOver);
    EXPECT_EQ(gf::Time::Scale(), 1.0f);
}

TEST_F(PlayerTest, TwoContactsInOneStepEndTheRunOnce) {
    StrikeAndRecover();
    StrikeAndRecover();
    gf::Scene& scene = engine.scene();
    for (int i = 0; i < 2; ++i) {
        gf::SceneObject& rock = scene.CreateObject("Test Rock");
        rock.SetLayer(kStrikeLayer);
        rock.SetPosition(ShipPosition());
        rock.AddComponent<gf::Collider>(std::vector<gf::Vec2>{{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    }
    Step();
    EXPECT_EQ(Ship().lifes, 0);
    EXPECT_EQ(Ship().explosionSound->PlayCount(), 1);
}

TEST_F(PlayerTest, TheWreckDriftsThenTheGameOverViewStopsTime) {
    StrikeAndRecover();
    StrikeAndRecover();
    StrikeShip();  // strikes on the first of its two frames
    ASSERT_TRUE(Ship().gameOver);
    // Two frames of drift have passed; the view comes 1.5 s of game time after the hit.
    const float xAtHit = ShipPosition().x + 2 * 800 * kFrame;
    Step(88);
    EXPECT_FALSE(Manager().gameOverView->ActiveSelf());
    EXPECT_TRUE(Ship().object().ActiveSelf());
    Step();
    EXPECT_TRUE(Manager().gameOverView->ActiveSelf());
    EXPECT_FALSE(Ship().object().ActiveSelf());
    EXPECT_EQ(gf::Time::Scale(), 0.0f);
    // 800 units a second for 1.5 s, to within the frame the hit came in.
    EXPECT_NEAR(xAtHit - ShipPosition().x, 1200, 800 * kFrame + 0.01f);

    const double game = gf::Time::GameNow();
    StepSeconds(1);
    EXPECT_EQ(gf::Time::GameNow(), game);
}

TEST_F(PlayerTest, TheBlinkFadesOutThenEveryPartBackInOnOneMaterial) {
    gf::SpriteRenderer& own = *Ship().object().GetComponent<gf::SpriteRenderer>();
    StrikeShip();
    EXPECT_LT(own.material->color.a, 1.0f);
    StepSeconds(0.5);
    // Faded out: the parts now share the ship's material.
    for (gf::SpriteRenderer* r : Ship().allSprites) EXPECT_EQ(r->material, own.material);
    StepSeconds(0.6);
    EXPECT_GE(own.material->color.a, 1.0f);
}

TEST_F(PlayerTest, AddedLifesAreCappedAtMaxLifes) {
    Ship().AddLifes(1);
    EXPECT_EQ(Ship().lifes, 4);
    Ship().AddLifes(100);
    EXPECT_EQ(Ship().lifes, Ship().maxLifes);
}

TEST_F(PlayerTest, SetSpritesShowsAndHidesEveryPart) {
    Ship().SetSprites(false);
    for (gf::SpriteRenderer* r : Ship().allSprites) EXPECT_FALSE(r->Enabled());
    Ship().SetSprites(true);
    for (gf::SpriteRenderer* r : Ship().allSprites) EXPECT_TRUE(r->Enabled());
    EXPECT_GE(Ship().allSprites.size(), 2u);  // the hull and the shield's picture
}

}  // namespace
