/*
 * Checks when and where the spawner releases asteroids and enemies. Tests start a run through the
 * menu's start action, then step frames and watch the tagged objects appear, at 60 frames to the
 * second. The run clock is overwritten to pick a difficulty, and the random generator is copied to
 * predict a draw. The later tests cover holding the releases back and the limit on enemies in the
 * field.
 */
#include "hazards/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hazards/HazardFixture.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"
#include "ship/Player.h"

namespace {

// The spawner as the scene starts it: its stream waits on the main menu until a run starts.
class GeneratorTest : public GameFixture {
protected:
    Generator& generator() { return Get<Generator>(); }
    GameManager& manager() { return *GameManager::Instance; }
    size_t Asteroids() { return engine.scene().CountWithTag("Asteroid"); }
    void StartRun() {
        Step();
        Click("GameManager.startGame");
    }
    /// Frames from now until the asteroid count next grows, with the run clock held at
    /// `timeOfGame` when it is given.
    int FramesToNextAsteroid(float timeOfGame = -1) {
        const size_t before = Asteroids();
        for (int frame = 1; frame <= 600; ++frame) {
            if (timeOfGame >= 0) manager().timeOfGame = timeOfGame;
            Step();
            if (Asteroids() > before) return frame;
        }
        return -1;
    }
};

TEST_F(GeneratorTest, NothingComesOnTheMainMenu) {
    Step(600);
    EXPECT_EQ(Asteroids(), 0u);
    EXPECT_EQ(engine.scene().CountWithTag("Enemy"), 0u);
    EXPECT_TRUE(generator().GetGenera());
    EXPECT_EQ(generator().defaultTimeSpawnAsteroid, generator().timeSpawnAsteroid);
}

TEST_F(GeneratorTest, FirstAsteroidOneEditorIntervalIntoTheRun) {
    StartRun();
    // Adding 0.5 before the cut rounds to the nearest frame, so a product just under a whole
    // number does not lose one.
    const int interval = int(generator().defaultTimeSpawnAsteroid * 60 + 0.5f);
    EXPECT_EQ(FramesToNextAsteroid(), interval);
}

TEST_F(GeneratorTest, IntervalShrinksWithTheDifficulty) {
    StartRun();
    FramesToNextAsteroid();
    // The wait already under way keeps its old length; the new difficulty only shows in the one
    // after it. At 300 s the divisor is 1 + 0.5, so a 1.2 s interval would become 0.8 s, or 48
    // frames.
    const int first = FramesToNextAsteroid(300);  // difficulty 0.5 from now on
    EXPECT_EQ(first, int(generator().defaultTimeSpawnAsteroid * 60 + 0.5f));  // fixed before the change
    EXPECT_FLOAT_EQ(generator().timeSpawnAsteroid, generator().defaultTimeSpawnAsteroid / 1.5f);
    EXPECT_EQ(FramesToNextAsteroid(300), int(generator().defaultTimeSpawnAsteroid / 1.5f * 60 + 0.5f));
}

TEST_F(GeneratorTest, TwentyASecondPastTheTenthMinute) {
    StartRun();
    FramesToNextAsteroid();
    manager().timeOfGame = 601;
    // Waits out the interval that was set before the clock jumped, so that the count below covers
    // only the short one.
    FramesToNextAsteroid();
    EXPECT_EQ(generator().timeSpawnAsteroid, 0.05f);
    const size_t before = Asteroids();
    Step(60);
    // 0.05 s is 3 frames, so 60 frames give 20 releases, one more or less depending on where the
    // count starts.
    EXPECT_NEAR(double(Asteroids() - before), 20, 1);
}

TEST_F(GeneratorTest, AsteroidsEnterAcrossTheSpawnersBand) {
    StartRun();
    manager().timeOfGame = 601;
    for (int i = 0; i < 60 * 4; ++i) {
        manager().player->lifes = 5;  // the run must last
        Step();
    }
    const gf::Vec3 at = generator().object().Position();
    float low = 1e9f, high = -1e9f;
    for (AsteroidScript* a : AllActive<AsteroidScript>()) {
        // Back to where each one entered: it moves only along x.
        const float y = a->object().Position().y;
        low = std::min(low, y - at.y);
        high = std::max(high, y - at.y);
        EXPECT_LT(a->object().Position().x, at.x + 0.01f);
    }
    EXPECT_GE(low, -600);
    // The height is a whole-number draw from -600 up to but not including 600, hence 599 at the
    // top.
    EXPECT_LE(high, 599);
    EXPECT_LT(low, -450);  // about 80 asteroids cover the whole band
    EXPECT_GT(high, 450);
}

TEST_F(GeneratorTest, AsteroidHeightIsTheSpawnersOneDraw) {
    StartRun();
    const int interval = int(generator().defaultTimeSpawnAsteroid * 60 + 0.5f);
    Step(interval - 1);
    ASSERT_EQ(Asteroids(), 0u);
    // Copied right before the release frame, so its first draw repeats the spawner's. Another draw
    // made earlier in that frame would break the match.
    gf::Rng replay = gf::Random::Generator();
    Step();
    const std::vector<AsteroidScript*> asteroids = AllActive<AsteroidScript>();
    ASSERT_EQ(asteroids.size(), 1u);
    const gf::SceneObject& spawner = generator().object();
    const gf::Vec3 expected = spawner.Position() + gf::Vec3{0, float(replay.Range(-600, 600)), 0};
    EXPECT_EQ(asteroids[0]->object().Position(), expected);
    EXPECT_EQ(asteroids[0]->object().Rotation(), spawner.Rotation());
}

TEST_F(GeneratorTest, StopHoldsTheReleasesForRealSeconds) {
    StartRun();
    FramesToNextAsteroid();
    generator().StopGenerateForTime(3);
    EXPECT_FALSE(generator().GetGenera());
    gf::Time::SetScale(0);  // the stop counts real time: a pause does not stretch it
    Step(60);
    gf::Time::SetScale(1);
    const size_t before = Asteroids();
    // The 60 paused frames count too: 60 + 118 = 178 is just inside the 180 frames of the stop,
    // and 3 more end it.
    Step(60 * 2 - 2);
    EXPECT_FALSE(generator().genera);
    EXPECT_EQ(Asteroids(), before);
    Step(3);
    EXPECT_TRUE(generator().genera);
    EXPECT_GT(FramesToNextAsteroid(), 0);  // the stream ran on throughout
}

TEST_F(GeneratorTest, OverlappingStopsEndWithTheFirst) {
    StartRun();
    generator().StopGenerateForTime(1);
    generator().StopGenerateForTime(3);
    // The one-second stop ends at about frame 60 and turns releases back on, although the longer
    // stop has two seconds left.
    Step(62);
    EXPECT_TRUE(generator().GetGenera());
}

TEST_F(GeneratorTest, EnemyReleasedAfterTwoToTenSecondsTurnedToScan) {
    StartRun();
    generator().maxEnemyInGame = 5;
    manager().enemySpawned = true;  // the manager asks no more than the two releases of the start
    std::vector<int> releases;
    const float bandCentre = generator().object().Position().y;
    for (int frame = 1; frame <= 60 * 11; ++frame) {
        // Taken before the step, so that a ship is recorded only in the frame it first appears.
        const std::vector<gf::SceneObject*> before = engine.scene().FindAllWithTag("Enemy");
        manager().player->lifes = 5;
        Step();
        for (gf::SceneObject* ship : engine.scene().FindAllWithTag("Enemy")) {
            if (std::find(before.begin(), before.end(), ship) != before.end()) continue;
            releases.push_back(frame);
            EXPECT_FLOAT_EQ(ship->Rotation(), -90);
            EXPECT_GE(ship->Position().y - bandCentre, -300);
            EXPECT_LE(ship->Position().y - bandCentre, 299);
        }
    }
    ASSERT_EQ(releases.size(), 2u);
    for (int frame : releases) {
        // Waits of 2 to 10 seconds are frames 120 to 600, with one frame of slack at the end; the
        // 11-second loop covers them all.
        EXPECT_GE(frame, 2 * 60);
        EXPECT_LE(frame, 10 * 60 + 1);
    }
}

TEST_F(GeneratorTest, ReleaseSkippedWhenTheFieldIsFullAndNotRetried) {
    StartRun();
    // A limit of 0 makes the field count as full with no enemy in it.
    generator().maxEnemyInGame = 0;
    manager().enemySpawned = true;
    Step(60 * 11);
    EXPECT_EQ(engine.scene().CountWithTag("Enemy"), 0u);
    // Both starting releases have come due by now. Room made afterwards brings no ship, so a
    // skipped release is dropped, not postponed.
    generator().maxEnemyInGame = 1;
    Step(60 * 11);
    EXPECT_EQ(engine.scene().CountWithTag("Enemy"), 0u);
}

}  // namespace
