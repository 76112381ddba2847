#include "hazards/EnemyAI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "hazards/EnemyBullet.h"
#include "hazards/HazardFixture.h"
#include "platform/app/EngineCalls.h"
#include "platform/physics/Collider.h"
#include "platform/random/Random.h"

namespace {

class EnemyAITest : public HazardFixture {
protected:
    /// An enemy entering at height `y` that steers towards a stand-in for the player at
    /// `playerY`; its steering starts when the entry move ends.
    EnemyAI& Enter(float y, float playerY) {
        Enemy& e = EnemyShip(y);
        gf::SceneObject& target = Body(0);
        target.SetPosition({300, playerY, 0});
        e.AI->player = target.Handle();
        return *e.AI;
    }
    /// A small still body on the asteroid layer where ray `i` of `ai` will look from the station,
    /// `ahead` units to the right of the ray's marker (the ray itself starts 100 units ahead).
    gf::SceneObject& Block(EnemyAI& ai, size_t i, float ahead = 300) {
        const gf::Vec3 offset = ai.rays[i]->Position() - ai.object().Position();
        gf::SceneObject& rock = Body(layers::kAsteroid);
        rock.SetPosition({1500 + offset.x + ahead, ai.object().Position().y + offset.y, 0});
        rock.AddComponent<gf::Collider>(std::vector<gf::Vec2>{{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
        return rock;
    }
    /// Runs frames until the first steering step has ended; the ship's height then.
    float FirstStep(EnemyAI& ai) {
        for (int i = 0; i < 120 && !ai.inMovement; ++i) Step();
        EXPECT_TRUE(ai.inMovement);
        for (int i = 0; i < 20 && ai.inMovement; ++i) Step();
        EXPECT_FALSE(ai.inMovement);
        return ai.object().Position().y;
    }
    std::vector<EnemyBullet*> Bullets() { return AllActive<EnemyBullet>(); }
};

struct StepRow {
    std::vector<size_t> rays;
    int moveMolt;
};

class EnemyAIStepTest : public EnemyAITest, public testing::WithParamInterface<StepRow> {};

TEST_P(EnemyAIStepTest, RaysThatHitChooseTheStep) {
    const StepRow row = GetParam();
    EnemyAI& ai = Enter(400, 1000);
    for (size_t i : row.rays) Block(ai, i);
    EXPECT_EQ(FirstStep(ai), 400 + float(std::abs(row.moveMolt) * 30));
    for (size_t i = 0; i < 4; ++i) {
        const bool blocked = std::find(row.rays.begin(), row.rays.end(), i) != row.rays.end();
        EXPECT_EQ(bool(ai.hits[i]), blocked) << "ray " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnemyAIStepTest,
    testing::Values(StepRow{{}, 2}, StepRow{{0}, -4}, StepRow{{1}, -7}, StepRow{{2}, 9}, StepRow{{3}, 5},
                    StepRow{{0, 1}, -11}, StepRow{{0, 2}, 5}, StepRow{{0, 3}, 1}, StepRow{{1, 2}, 2},
                    StepRow{{1, 3}, -2}, StepRow{{2, 3}, 14}, StepRow{{0, 1, 2}, -2}, StepRow{{0, 1, 3}, -6},
                    StepRow{{0, 2, 3}, 10}, StepRow{{1, 2, 3}, 7}, StepRow{{0, 1, 2, 3}, 11}),
    [](const testing::TestParamInfo<StepRow>& info) {
        std::string name = info.param.rays.empty() ? "NoneBlocked" : "Blocked";
        for (size_t ray : info.param.rays) name += std::to_string(ray);
        return name;
    });

// A rock over a ray's start mark is sighted like one further ahead, and picks the same step.
class EnemyAIStartMarkTest : public EnemyAITest, public testing::WithParamInterface<StepRow> {};

TEST_P(EnemyAIStartMarkTest, ARockOnARaysStartIsSightedAtDistanceZero) {
    const StepRow row = GetParam();
    EnemyAI& ai = Enter(400, 1000);
    const size_t ray = row.rays.front();
    gf::SceneObject& rock = Block(ai, ray, 100);
    EXPECT_EQ(FirstStep(ai), 400 + float(std::abs(row.moveMolt) * 30));
    ASSERT_TRUE(ai.hits[ray]);
    EXPECT_EQ(ai.hits[ray].object.Get(), &rock);
    EXPECT_EQ(ai.hits[ray].distance, 0);
}

INSTANTIATE_TEST_SUITE_P(Rays, EnemyAIStartMarkTest,
                         testing::Values(StepRow{{0}, -4}, StepRow{{1}, -7}, StepRow{{2}, 9}, StepRow{{3}, 5}),
                         [](const testing::TestParamInfo<StepRow>& info) {
                             return "Ray" + std::to_string(info.param.rays.front());
                         });

struct HeightRow {
    const char* name;
    float enemyY, playerY, after;
};

class EnemyAIHeightTest : public EnemyAITest, public testing::WithParamInterface<HeightRow> {};

TEST_P(EnemyAIHeightTest, StepsTowardsThePlayerWithinTheField) {
    const HeightRow row = GetParam();
    EnemyAI& ai = Enter(row.enemyY, row.playerY);
    EXPECT_EQ(FirstStep(ai), row.after);
    EXPECT_EQ(ai.object().Position().z, 0);
}

INSTANTIATE_TEST_SUITE_P(Clamps, EnemyAIHeightTest,
                         testing::Values(HeightRow{"DownTowardsALowerPlayer", 600, 100, 540},
                                         HeightRow{"EqualHeightsTakeTheScansSign", 500, 500, 560},
                                         HeightRow{"HeldBelowTheTopEdge", 1000, 1080, 1029},
                                         HeightRow{"StaysBelowTheTopEdge", 1029, 1080, 1029},
                                         HeightRow{"HeldAboveTheBottomEdge", 80, 0, 51}),
                         [](const testing::TestParamInfo<HeightRow>& info) { return std::string(info.param.name); });

TEST_F(EnemyAITest, FiresVolleysFromBothGunsAtItsRate) {
    EnemyAI& ai = Enter(540, 540);
    std::vector<double> volleys;
    size_t seen = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step();
        std::vector<EnemyBullet*> bullets = Bullets();
        if (bullets.size() > seen) {
            volleys.push_back(double(frame) / 60.0);
            ASSERT_EQ(bullets.size() - seen, 2u) << "one bullet per gun";
        }
        seen = bullets.size();
        // Lifetimes end some bullets; count only what is new.
        seen = std::min(seen, bullets.size());
    }
    ASSERT_GE(volleys.size(), 4u);
    for (size_t i = 1; i < volleys.size(); ++i) {
        const double pause = volleys[i] - volleys[i - 1];
        EXPECT_GE(pause, ai.fireRate + 0.5 - 1.0 / 60);
        EXPECT_LE(pause, ai.fireRate + 1.0 + 1.0 / 60);
    }
}

TEST_F(EnemyAITest, BulletsLeaveAheadOfTheGuns) {
    EnemyAI& ai = Enter(540, 540);
    for (int i = 0; i < 120 && Bullets().empty(); ++i) Step();
    // Steering off, the fire loop runs on: the next volley leaves a ship that holds still.
    ai.SetEnabled(false);
    for (EnemyBullet* b : Bullets()) gf::Destroy(b->object());
    Step();
    for (int i = 0; i < 180 && Bullets().empty(); ++i) Step();
    std::vector<EnemyBullet*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    for (size_t g = 0; g < 2; ++g) {
        const gf::Vec3 muzzle = ai.guns[g]->Position();
        const gf::Vec3 at = bullets[g]->object().Position();
        EXPECT_EQ(at.y, muzzle.y);
        EXPECT_GE(muzzle.x - at.x, 100);
        EXPECT_LE(muzzle.x - at.x, 150);
        EXPECT_EQ(bullets[g]->object().Rotation(), ai.guns[g]->Rotation());
    }
}

// One offset for each gun, gun 0 first, then the pause: the order of the game's draws.
TEST_F(EnemyAITest, VolleyDrawsEachGunsOffsetThenThePause) {
    EnemyAI& ai = Enter(540, 540);
    for (int i = 0; i < 120 && Bullets().empty(); ++i) Step();
    ai.SetEnabled(false);  // held still; the steering draws nothing anyway
    for (EnemyBullet* b : Bullets()) gf::Destroy(b->object());
    Step();
    gf::Rng replay = gf::Random::Generator();
    int frames = 0;
    for (; frames < 180 && Bullets().empty(); ++frames) {
        replay = gf::Random::Generator();
        Step();
    }
    const std::vector<EnemyBullet*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    for (size_t g = 0; g < 2; ++g)
        EXPECT_EQ(bullets[g]->object().Position().x, ai.guns[g]->Position().x + replay.Range(-150.0f, -100.0f));
    const float pause = ai.fireRate + replay.Range(0.5f, 1.0f);
    const gf::ObjectHandle first[2] = {bullets[0]->object().Handle(), bullets[1]->object().Handle()};
    auto fresh = [&] {
        for (EnemyBullet* b : Bullets())
            if (b->object().Handle() != first[0] && b->object().Handle() != first[1]) return true;
        return false;
    };
    for (frames = 0; frames < 240 && !fresh(); ++frames) Step();
    EXPECT_NEAR(frames / 60.0, pause, 1.0 / 60 + 1e-6);
}

TEST_F(EnemyAITest, AWreckNeitherFiresNorSteers) {
    EnemyAI& ai = Enter(400, 1000);
    for (int i = 0; i < 120 && Bullets().empty(); ++i) Step();
    ASSERT_FALSE(Bullets().empty());
    ai.thisEnemy->InstaDestroy();
    Step(30);  // the last step's tween and the first bullets run out
    for (EnemyBullet* b : Bullets()) gf::Destroy(b->object());
    Step();
    const float y = ai.object().Position().y;
    Step(140);  // the fire loop's waits pass more than once; the wreck is removed at 3 s
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(ai.object().Position().y, y);
}

}  // namespace
