/*
 * Holds and releases the laser's button frame by frame and checks the two beams, the meter and
 * what happens to the bodies the beams rest on. A press starts a burst: rays from both emitters
 * set the ends of the lines, the meter climbs, and a body that is hit starts a timed check which
 * destroys it if the button is still down and the last ray result still names it. A full meter or
 * a release locks the laser until the meter has drained to 0. Expected times are counted in whole
 * frames of a sixtieth of a second, so the number of steps matters in nearly every test.
 */
#include "ship/LaserBtnScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/PlayerRecords.h"
#include "game/SaveSystem.h"
#include "hazards/EnemyAI.h"
#include "hazards/EnemyBullet.h"
#include "hazards/HazardFixture.h"
#include "platform/app/EngineCalls.h"
#include "platform/audio/SoundSource.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "ship/Player.h"

using gf::Vec3;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A run with the laser owned, no hazards but the test's own, and a ship nothing can hit.
class LaserTest : public HazardFixture {
protected:
    // The profile has to be on disk before the base set-up, which starts the game that reads it.
    // Clearing the log drops lines written by the save, so that LogCount starts from nothing.
    void SetUp() override {
        PlayerData profile;
        profile.laser = 1;
        ASSERT_TRUE(SaveSystem::SavePlayer(profile));
        gf::Log::Clear();
        HazardFixture::SetUp();
        for (int layer = 0; layer < gf::kLayerCount; ++layer) gf::Physics::SetLayersCollide(layers::kPlayer, layer, false);
    }

    LaserBtnScript& Laser() { return Get<LaserBtnScript>(); }
    gf::PointerEvents& Button() { return *gf::Ui::FindControl("LaserBtnScript")->object().GetComponent<gf::PointerEvents>(); }
    /// Presses or releases the button before the next frame, as a finger or a script does.
    void Press() { Button().FireDown(); }
    void Release() { Button().FireUp(); }

    Vec3 TopEmitter() { return Laser().topLaserObj->Position(); }
    Vec3 DownEmitter() { return Laser().downLaserObj->Position(); }
    // Compares the ends of the top beam and not whether its object is active, because the objects
    // stay active while a held button waits for the meter to drain.
    bool Firing() { return Laser().topLaser->end != Laser().topLaser->start; }
    bool Collapsed(const gf::LineRenderer& beam) {
        return beam.start == beam.object().Position() && beam.end == beam.object().Position();
    }

    /// An asteroid across both beams, `ahead` units right of the emitters, still.
    AsteroidScript& AsteroidAhead(float ahead, int kind = 2) {
        // The height is midway between the emitters, so that one body can reach into both beams.
        const Vec3 at{TopEmitter().x + ahead, (TopEmitter().y + DownEmitter().y) / 2, 0};
        return Asteroid(kind, at);
    }
    /// An enemy ship on station across the beams, its steering off so it holds still.
    Enemy& EnemyAhead() {
        Enemy& e = EnemyShip((TopEmitter().y + DownEmitter().y) / 2);
        e.AI->SetEnabled(false);
        StepSeconds(1.1);  // the entry move, during which nothing can hit it
        return e;
    }
    // The bullet's template is borrowed from an enemy ship's first weapon. It is copied before the
    // shooter is destroyed, since the list it comes from belongs to that ship.
    EnemyBullet& EnemyBulletOnTopBeam(float x) {
        Enemy& shooter = EnemyShip(100);
        const gf::SpawnTemplate weapon = shooter.AI->weapons[0];
        gf::Destroy(shooter.object());
        return *weapon.Spawn({x, TopEmitter().y, 0}, -90).GetComponent<EnemyBullet>();
    }
    /// Its explosion has begun: the shape goes off at once.
    static bool Exploding(const AsteroidScript& rock) { return !rock.object().GetComponent<gf::Collider>()->Enabled(); }
    int LogCount(const std::string& line) {
        const auto& lines = gf::Log::Lines();
        return int(std::count_if(lines.begin(), lines.end(), [&](const gf::Log::Line& l) { return l.text == line; }));
    }
    /// Real seconds of the destruction wait, in whole frames, plus one frame for the check to start.
    int WaitFrames() { return int(Laser().timeForDestroyLaser * 60 + 0.5f) + 1; }
};

TEST_F(LaserTest, OwnedLaserShowsItsButtonAndIndicatorsFromTheFirstFrame) {
    EXPECT_TRUE(Laser().object().ActiveInHierarchy());
    EXPECT_TRUE(Laser().chargeIndicator->object().ActiveInHierarchy());
    EXPECT_TRUE(Laser().chargeIndicatorTop->object().ActiveInHierarchy());
    EXPECT_TRUE(Laser().canUse);
    EXPECT_FALSE(Laser().topLaser->object().ActiveSelf()) << "the beams wait for the button";
}

TEST_F(LaserTest, AMissEndsThreeThousandUnitsAheadWithItsMarkerTenShort) {
    Press();
    Step();
    const gf::LineRenderer& top = *Laser().topLaser;
    EXPECT_TRUE(top.object().ActiveSelf());
    EXPECT_TRUE(Laser().downLaser->object().ActiveSelf());
    EXPECT_FALSE(Laser().hitTop);
    EXPECT_EQ(top.start, TopEmitter());
    EXPECT_EQ(top.end, (TopEmitter() + Vec3{3000, 0, 0}));
    EXPECT_EQ(Laser().downLaser->end, (DownEmitter() + Vec3{3000, 0, 0}));
    EXPECT_EQ(Laser().topLaserHit->Position(), (top.end - Vec3{10, 0, 0}));
    EXPECT_EQ(Laser().downLaserHit->Position(), (Laser().downLaser->end - Vec3{10, 0, 0}));
    // The press puts the meter at 1, and the first firing frame adds its own sixtieth of a second.
    EXPECT_FLOAT_EQ(Laser().timeRecharge, 1 + kFrame) << "a burst starts at 1";
    EXPECT_EQ(Laser().chargeIndicatorTop->color, (gf::Color{0, 1, 0, 1}));
    EXPECT_EQ(Laser().chargeIndicator->fillAmount, 0) << "the fill shows the meter before this frame";
    Step();
    // The fill runs one frame behind, so the second frame shows the value the meter had after the
    // first.
    EXPECT_FLOAT_EQ(Laser().chargeIndicatorTop->fillAmount, (1 + kFrame) / Laser().maxTimeLaser);
}

TEST_F(LaserTest, ABeamEndsAtTheFirstBodyAndItsMarkerStandsTenShort) {
    AsteroidScript& rock = AsteroidAhead(600);
    Press();
    Step();
    ASSERT_TRUE(Laser().hitTop);
    EXPECT_EQ(Laser().hitTop.object.Get(), &rock.object());
    const Vec3 end = Laser().topLaser->end;
    // The line takes x and y from the hit point, while its z stays 0.
    EXPECT_EQ(end, (Vec3{Laser().hitTop.point.x, Laser().hitTop.point.y, 0}));
    EXPECT_GT(end.x, TopEmitter().x + 100);
    // The ray stops at the near edge of the rock, so the end lies short of the rock's centre.
    EXPECT_LT(end.x, rock.object().Position().x);
    EXPECT_EQ(Laser().topLaserHit->Position(), (end - Vec3{10, 0, 0}));
    EXPECT_TRUE(Laser().topLaserCheckActive);
    EXPECT_TRUE(Laser().downLaserCheckActive);
}

TEST_F(LaserTest, HeldThroughAFullMeterItCutsOutDrainsAndReturnsByItself) {
    const float max = Laser().maxTimeLaser;
    Press();
    int firing = 0;
    // The step sits in the loop's header so that each frame is judged after it has run; the frame
    // that ends the burst is not counted. A maximum of 4 would give (4 - 1) x 60 = 180 firing
    // frames.
    for (Step(); Firing(); Step()) ++firing;
    // From 1 plus a frame, one frame's game time a frame, while below the maximum.
    EXPECT_NEAR(firing, (max - 1) * 60, 1);
    // The meter has reached the maximum and may then have lost one frame of draining, which is two
    // frames' worth of filling.
    EXPECT_GE(Laser().timeRecharge, max - 2 * kFrame);
    EXPECT_FALSE(Laser().canUse);
    EXPECT_TRUE(Laser().pressed);
    EXPECT_TRUE(Collapsed(*Laser().topLaser));
    EXPECT_TRUE(Collapsed(*Laser().downLaser));
    // With no beam to mark, the hit marker is parked far outside the field.
    EXPECT_EQ(Laser().topLaserHit->Position(), (Vec3{100000, 100000, 0}));
    EXPECT_EQ(Laser().chargeIndicatorTop->color, (gf::Color{1, 0, 0, 1}));

    const float full = Laser().timeRecharge;
    Step(30);
    // Thirty frames are half a second, and draining at 2 a second takes off exactly 1.
    EXPECT_NEAR(Laser().timeRecharge, full - 1, 1e-4) << "twice the game-time rate";
    // Starts at 30 to include the frames already stepped since the cut-out.
    int draining = 30;
    for (Step(); !Firing(); Step()) ++draining;
    EXPECT_NEAR(draining, full / 2 * 60 + 2, 2) << "back at 0, and firing again the frame after";
    EXPECT_TRUE(Laser().canUse);
}

TEST_F(LaserTest, ReleasedForOneFrameItStaysLockedUntilDrained) {
    Press();
    Step(60);
    Release();
    Step();
    EXPECT_FALSE(Laser().canUse) << "the first idle frame already locks";
    EXPECT_FALSE(Laser().topLaser->object().ActiveSelf());
    Press();
    Step();
    EXPECT_TRUE(Laser().topLaser->object().ActiveSelf()) << "the beams' objects come on with the press";
    EXPECT_TRUE(Collapsed(*Laser().topLaser)) << "but show nothing while the meter drains";
    int frames = 1;
    for (Step(); !Firing(); Step()) ++frames;
    // After 60 firing frames the meter stands at 1 + 1 = 2. At 2 a second it needs 60 frames to
    // empty, and the 2 added frames allow for the unlock and the first shot, giving 62 within a
    // tolerance of 2.
    EXPECT_NEAR(frames, (1 + 60 * kFrame) / 2 * 60 + 2, 2);
    EXPECT_FLOAT_EQ(Laser().timeRecharge, 1 + kFrame) << "a fresh burst";
}

TEST_F(LaserTest, ABurstPlaysTheSoundOnceAndStopsItOnce) {
    const gf::SoundSource& sound = *manager().laserSound;
    Press();
    Step(10);
    EXPECT_TRUE(manager().soundLaserOn);
    // Ten firing frames but one start: the sound is not started again on each frame.
    EXPECT_EQ(sound.PlayCount(), 1);
    Release();
    Step(10);
    EXPECT_FALSE(manager().soundLaserOn);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(sound.PlayCount(), 1);
}

TEST_F(LaserTest, OutsideARunTheBeamsStayCollapsedAndTheMeterOnlyDrains) {
    Press();
    Step(30);
    manager().GameOver();
    Step();
    // The first step lets the end of the run take effect, so that the next one measures a plain
    // frame of draining with the button still held.
    const float m = Laser().timeRecharge;
    Step();
    EXPECT_TRUE(Laser().topLaser->object().ActiveSelf());
    EXPECT_TRUE(Collapsed(*Laser().topLaser));
    EXPECT_FLOAT_EQ(Laser().timeRecharge, m - 2 * kFrame);
    EXPECT_FALSE(manager().soundLaserOn);
}

TEST_F(LaserTest, AnAsteroidHeldLongEnoughIsDestroyedOnceThoughBothBeamsHoldIt) {
    AsteroidScript& rock = AsteroidAhead(700, 5);  // a gray kind that bullets never break
    // The handle can be asked whether the object still exists; the reference `rock` must not be
    // used once the object is gone.
    const gf::ObjectHandle handle = rock.object().Handle();
    const int before = manager().gamePoints;
    Press();
    Step(WaitFrames() - 1);
    EXPECT_FALSE(Exploding(rock)) << "not before the wait is over";
    Step();
    EXPECT_TRUE(Exploding(rock)) << "exploding";
    EXPECT_EQ(manager().gamePoints - before, rock.pointsToAdd) << "scored once, not once per beam";
    EXPECT_FALSE(Laser().topLaserCheckActive);
    EXPECT_FALSE(Laser().downLaserCheckActive);
    // The explosion may use either of the two sounds, so their counts are added.
    EXPECT_EQ(manager().asteroidExpSound[0]->PlayCount() + manager().asteroidExpSound[1]->PlayCount(), 1);
    // The explosion hides the shape at once, but the object itself lives on for a while before it
    // is removed.
    StepSeconds(1.6);
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(LaserTest, AnEnemyShipHeldLongEnoughGoesThroughInstaDestroy) {
    Enemy& enemy = EnemyAhead();
    const int before = manager().gamePoints;
    Press();
    Step();
    // The wait below means something only if the beam really rests on this ship, so a miss stops
    // the test here.
    ASSERT_EQ(Laser().hitTop.object.Get(), &enemy.object());
    Step(WaitFrames());
    EXPECT_TRUE(enemy.destroyed);
    EXPECT_EQ(manager().gamePoints - before, enemy.pointsToAdd);
}

// The laser's milestone: a ship it destroys counts as the laser's and as a kill; a wreck, nothing.
TEST_F(LaserTest, AnEnemyShipTheLaserDestroysCountsForTheLasersMilestone) {
    Enemy& enemy = EnemyAhead();
    Press();
    Step(WaitFrames() + 1);
    ASSERT_TRUE(enemy.destroyed);
    // The tally is tested before it is dereferenced in the next lines.
    ASSERT_TRUE(PlayerRecords::Instance->Tally());
    EXPECT_EQ(PlayerRecords::Instance->Tally()->laserKills, 1);
    EXPECT_EQ(PlayerRecords::Instance->Tally()->enemiesDestroyed, 1);
    EXPECT_TRUE(PlayerRecords::Instance->Book().Has(RunRecords::Milestone::LaserKill));
}

TEST_F(LaserTest, AnEnemyBulletHeldLongEnoughIsRemovedWithItsLogLine) {
    // It flies along the beam, so the beam stays on it all the way.
    EnemyBullet& bullet = EnemyBulletOnTopBeam(1400);
    const gf::ObjectHandle handle = bullet.object().Handle();
    Press();
    Step();
    ASSERT_EQ(Laser().hitTop.object.Get(), &bullet.object());
    Step(WaitFrames());
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(LogCount("EnemyBullet"), 1);
}

TEST_F(LaserTest, ATargetTheBeamHasLeftWhenTheWaitEndsSurvives) {
    AsteroidScript& rock = AsteroidAhead(700);
    Press();
    Step(5);
    rock.object().SetPosition(rock.object().Position() + Vec3{0, 400, 0});  // off the beams
    // The first wait runs out with the rock away from the beams. Its flag must drop even so, or no
    // later check could start.
    Step(WaitFrames());
    EXPECT_FALSE(Exploding(rock));
    EXPECT_FALSE(Laser().topLaserCheckActive);
    // Back under the beams, a new check starts and this one ends the rock.
    rock.object().SetPosition(rock.object().Position() - Vec3{0, 400, 0});
    Step(WaitFrames() + 1);
    EXPECT_TRUE(Exploding(rock));
}

TEST_F(LaserTest, ATargetSurvivesWhenTheButtonIsUpAsTheWaitEnds) {
    AsteroidScript& rock = AsteroidAhead(700);
    Press();
    // The release comes just before the wait ends, and the three steps after it carry the test
    // past that end with the button up.
    Step(WaitFrames() - 2);
    Release();
    Step(3);
    EXPECT_FALSE(Exploding(rock));
    EXPECT_FALSE(Laser().topLaserCheckActive);
}

TEST_F(LaserTest, ATargetUnderTheBeamWhenTheMeterRanFullIsStillDestroyedIfHeld) {
    Press();
    while (Laser().timeRecharge < Laser().maxTimeLaser - 5 * kFrame) Step();
    // Placed about five frames before the meter is full, so the check starts while firing but its
    // wait ends long after the beams have gone out.
    AsteroidScript& rock = AsteroidAhead(700);  // its own first frame is one firing frame
    Step();
    ASSERT_TRUE(Laser().topLaserCheckActive);
    // The limit of ten frames keeps the loop finite; the assertion after it catches a beam that is
    // still firing.
    for (int i = 0; i < 10 && Firing(); ++i) Step();
    ASSERT_FALSE(Firing());
    EXPECT_FALSE(Exploding(rock));
    Step(WaitFrames());
    EXPECT_TRUE(Exploding(rock)) << "the last ray result still names it";
}

TEST_F(LaserTest, ABodyBetweenAnEmitterAndTheRaysStartIsPassed) {
    // Centred 40 units ahead: it spans the emitters' point and ends short of the rays' start.
    gf::SceneObject& near = Body(layers::kAsteroid);
    near.SetTag("Asteroid");
    // With a half-width of 45 the body reaches from 5 units behind the emitter to 85 ahead of it.
    // The drop of 12 still leaves the top beam's height inside its 40 units above centre.
    near.SetPosition(TopEmitter() + Vec3{40, -12, 0});
    near.AddComponent<gf::Collider>(std::vector<gf::Vec2>{{-45, -40}, {45, -40}, {45, 40}, {-45, 40}});
    Press();
    Step(WaitFrames() + 2);
    EXPECT_FALSE(Laser().hitTop);
    EXPECT_FALSE(Laser().hitDown);
    EXPECT_FALSE(Laser().topLaserCheckActive);
}

TEST_F(LaserTest, AnAsteroidOverTheRaysStartIsHitThereAndDestroyed) {
    AsteroidScript& rock = AsteroidAhead(100);  // the rays start inside it
    Press();
    Step();
    ASSERT_TRUE(Laser().hitTop);
    EXPECT_EQ(Laser().hitTop.object.Get(), &rock.object());
    // A ray that starts inside a shape reports distance 0, so the beam ends right at the ray's
    // start, 100 units ahead of the emitter.
    EXPECT_EQ(Laser().hitTop.distance, 0);
    EXPECT_EQ(Laser().topLaser->end, (TopEmitter() + Vec3{100, 0, 0}));
    Step(WaitFrames());
    EXPECT_TRUE(Exploding(rock));
}

using LaserNotOwnedTest = GameFixture;

// Uses the plain game fixture, so no profile with the laser is saved first. The component can
// still be fetched while its object is hidden.
TEST_F(LaserNotOwnedTest, AFreshProfileHidesTheButtonAndItsIndicators) {
    Step();
    const LaserBtnScript& laser = Get<LaserBtnScript>();
    EXPECT_FALSE(laser.object().ActiveInHierarchy());
    EXPECT_FALSE(laser.chargeIndicator->object().ActiveInHierarchy());
    EXPECT_FALSE(laser.chargeIndicatorTop->object().ActiveInHierarchy());
}

}  // namespace
