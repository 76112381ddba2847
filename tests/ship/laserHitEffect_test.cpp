/*
 * Checks that a spawned effect starts its particles at once and destroys itself after its duration
 * in scaled game time, by stepping a headless engine frame by frame and asking the effect's handle
 * whether it still exists.
 */
#include "ship/laserHitEffect.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/time/Time.h"
#include "support/EngineFixture.h"

namespace {

class LaserHitEffectTest : public EngineFixture {
protected:
    void SetUp() override {
        Load([](gf::Scene&) {});
    }
    gf::ObjectHandle SpawnEffect(float duration) {
        gf::SpawnTemplate effect("Effect", [duration](gf::SceneObject& root) {
            root.AddComponent<gf::ParticleSystem>();
            root.AddComponent<laserHitEffect>().duration = duration;
        });
        gf::SceneObject& copy = effect.Spawn({500, 500, 0});
        particles = copy.GetComponent<gf::ParticleSystem>();
        return copy.Handle();
    }
    // Points into the spawned copy, so read it only while the effect's handle is valid.
    gf::ParticleSystem* particles = nullptr;
};

TEST_F(LaserHitEffectTest, PlaysAtOnceAndRemovesItselfAfterItsDuration) {
    const gf::ObjectHandle effect = SpawnEffect(0.5f);
    EXPECT_TRUE(particles->IsPlaying());
    // At 1/60 s a frame, 0.5 s is 30 frames: the effect must outlast 29 and be gone after one
    // more.
    Step(29);
    EXPECT_TRUE(effect.IsValid());
    Step();
    EXPECT_FALSE(effect.IsValid());
}

TEST_F(LaserHitEffectTest, ItsLifetimeIsGameTime) {
    gf::Time::SetScale(0);
    Step();
    const gf::ObjectHandle effect = SpawnEffect(0.5f);
    // Two seconds of real time, four times the duration, must use up none of it, so the full 30
    // frames still remain afterwards.
    Step(120);
    EXPECT_TRUE(effect.IsValid()) << "it stands still while time does";
    gf::Time::SetScale(1);
    Step(29);
    EXPECT_TRUE(effect.IsValid());
    Step();
    EXPECT_FALSE(effect.IsValid()) << "gone once its half second of game time has run";
}

}  // namespace
