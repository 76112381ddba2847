/*
 * Checks the easing curves on their own, then the tweens that use them to move and scale scene
 * objects. The fixture builds a parent and a child, and each test starts tweens, steps frames and
 * reads the transform back. Sixty headless frames make one second, so at normal scale a step count
 * divided by 60 is the game time passed. Expected values follow from that and from the curve, with
 * a tolerance in mid-flight and mostly exact equality at the end.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/app/EngineCalls.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenSystem.h"
#include "support/EngineFixture.h"
#include "support/ParamName.h"

using gf::Ease;
using gf::LoopType;
using gf::Tween;
using gf::Vec3;

namespace {

// Evaluate is the curve behind every tween: check it alone first.

std::string EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::EaseOutExpo: return "EaseOutExpo";
        case Ease::EaseInOutQuart: return "EaseInOutQuart";
    }
    // Reached only by an ease without a case above. Two of those in one suite would share a name,
    // and gtest demands unique ones.
    return "Unknown";
}

class EaseTest : public testing::TestWithParam<Ease> {};

TEST_P(EaseTest, StartsAtZeroEndsExactlyAtOneAndNeverGoesBack) {
    const Ease e = GetParam();
    EXPECT_EQ(gf::Evaluate(e, 0), 0.0f);
    EXPECT_EQ(gf::Evaluate(e, 1), 1.0f);
    // Progress outside 0 to 1 is held at the nearer end, so a frame that overshoots the duration
    // can't carry a value past its target.
    EXPECT_EQ(gf::Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(gf::Evaluate(e, 2), 1.0f);
    float last = 0;
    for (int i = 1; i <= 1000; ++i) {
        const float v = gf::Evaluate(e, float(i) / 1000);
        // Equal neighbours are allowed because a curve can be so flat near its end that successive
        // samples round to the same float.
        EXPECT_GE(v, last) << "at " << i / 1000.0;
        EXPECT_LE(v, 1.0f);
        last = v;
    }
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTest, testing::Values(Ease::Linear, Ease::EaseOutExpo, Ease::EaseInOutQuart),
                         [](const testing::TestParamInfo<Ease>& info) { return EaseName(info.param); });

struct CurvePoint {
    Ease ease;
    float t, expected;
};

class EaseCurveTest : public testing::TestWithParam<CurvePoint> {};

TEST_P(EaseCurveTest, MatchesTheCurve) {
    const auto [ease, t, expected] = GetParam();
    EXPECT_NEAR(gf::Evaluate(ease, t), expected, 1e-5);
}

// The quartic points check both halves: 0.25 gives 0.03125 and 0.75 gives its mirror, 0.96875. The
// exponential at 0.1 gives 1 - 2^-1, which is 0.5.
INSTANTIATE_TEST_SUITE_P(Points, EaseCurveTest,
                         testing::Values(CurvePoint{Ease::Linear, 0.3f, 0.3f},
                                         CurvePoint{Ease::EaseOutExpo, 0.5f, 1 - 1.0f / 32},  // 1 - 2^(-10 t)
                                         CurvePoint{Ease::EaseOutExpo, 0.1f, 0.5f},
                                         CurvePoint{Ease::EaseInOutQuart, 0.25f, 0.5f * 0.0625f},  // (2t)^4 / 2
                                         CurvePoint{Ease::EaseInOutQuart, 0.5f, 0.5f},
                                         CurvePoint{Ease::EaseInOutQuart, 0.75f, 1 - 0.5f * 0.0625f}),
                         [](const testing::TestParamInfo<CurvePoint>& info) {
                             // The time is part of the name because each curve but the linear one
                             // appears at several points, and the ease alone would repeat.
                             return EaseName(info.param.ease) + "At" + NumberName(info.param.t);
                         });

class TweenTest : public EngineFixture {
protected:
    TweenTest() {
        // The builder fills both pointers while the scene loads, so the tests can use them before
        // their first step.
        Load([this](gf::Scene& s) {
            obj = &s.CreateObject("Mover");
            child = &s.CreateObject("Child", obj);
        });
    }
    gf::SceneObject* obj = nullptr;
    gf::SceneObject* child = nullptr;
};

TEST_F(TweenTest, AMoveToWithoutTimeOrEaseTakesOneSecondOnTheExponentialCurve) {
    Tween::MoveTo(*obj, {.position = {100, 0, 0}});
    Step(30);
    EXPECT_NEAR(obj->Position().x, 100 * (1 - 1.0f / 32), 0.05f) << "half way in time is 97% of the way";
    // Frame 59 of 60 is still about 0.1 short of 100 on this curve, so the tween must count as
    // running until the last frame puts it on the target.
    Step(29);
    EXPECT_LT(obj->Position().x, 100.0f);
    EXPECT_TRUE(Tween::IsTweening(*obj));
    Step(1);
    EXPECT_EQ(obj->Position(), (Vec3{100, 0, 0})) << "after its duration it stands exactly on the target";
    EXPECT_FALSE(Tween::IsTweening(*obj));
}

TEST_F(TweenTest, RunsInGameTime) {
    Tween::MoveTo(*obj, {.position = {60, 0, 0}, .time = 1, .ease = Ease::Linear});
    gf::Time::SetScale(0);
    Step(100);
    EXPECT_EQ(obj->Position().x, 0.0f);
    // Half speed for 60 frames is half a second of game time, so x reaches 30. Triple speed for 10
    // frames then adds the other half second.
    gf::Time::SetScale(0.5f);
    Step(60);
    EXPECT_NEAR(obj->Position().x, 30, 0.01f);
    gf::Time::SetScale(3);
    Step(10);
    EXPECT_EQ(obj->Position().x, 60.0f);
}

TEST_F(TweenTest, ANewerMoveToTakesOverFromTheCurrentPosition) {
    Tween::MoveTo(*obj, {.position = {600, 0, 0}, .time = 2, .ease = Ease::Linear});
    Step(30);
    const Vec3 handover = obj->Position();
    // The rest builds on this point, so a wrong value stops the test: half a second of a
    // two-second move is a quarter of 600.
    ASSERT_NEAR(handover.x, 150, 0.01f);
    // The new target keeps x where it is, so any movement along x must come from the older tween,
    // which would have reached 225 after the next 15 frames.
    Tween::MoveTo(*obj, {.position = {handover.x, 300, 0}, .time = 0.5f, .ease = Ease::Linear});
    Step(15);
    EXPECT_NEAR(obj->Position().x, handover.x, 1e-3) << "the older tween no longer pulls along x";
    EXPECT_NEAR(obj->Position().y, 150, 0.01f);
    // Long enough to pass the older tween's two seconds too, so a late jump to 600 would show.
    Step(200);
    EXPECT_EQ(obj->Position(), (Vec3{handover.x, 300, 0}));
}

TEST_F(TweenTest, MoveAndScaleRunSideBySideAndANewerScaleTakesOverTheScale) {
    Tween::MoveTo(*obj, {.position = {60, 0, 0}, .ease = Ease::Linear});
    Tween::ScaleTo(*obj, {.x = 3, .time = 1, .ease = Ease::Linear});
    Step(30);
    // The older scale tween would also end at frame 60, with x at 3, so finding 0.5 there proves
    // it was replaced while the move went on.
    Tween::ScaleTo(*obj, {.x = 0.5f, .time = 0.5f, .ease = Ease::Linear});
    Step(30);
    EXPECT_EQ(obj->Position().x, 60.0f);
    EXPECT_EQ(obj->LocalScale().x, 0.5f);
}

TEST_F(TweenTest, AScaleToChangesOnlyItsAxes) {
    obj->SetLocalScale({1, 2, 3});
    Tween::ScaleTo(*obj, {.x = 0.125f, .time = 0.5f});
    Step(10);
    obj->SetLocalScale({obj->LocalScale().x, 5, 3});  // something else sets y meanwhile
    // Runs past the tween's 30 frames. Had it written back the whole scale it started from, y
    // would return to 2.
    Step(30);
    EXPECT_EQ(obj->LocalScale(), (Vec3{0.125f, 5, 3}));
}

TEST_F(TweenTest, PingPongGoesBackAlongTheSameCurveAndNeverEnds) {
    // The laser's flicker: x scale to 0.125 and back, on the default curve.
    Tween::ScaleTo(*obj, {.x = 0.125f, .time = 0.5f, .loop = LoopType::PingPong});
    std::vector<float> x;
    // Entry i holds the scale after i + 1 frames, so entry 29 closes the first half-second leg and
    // entry 59 the second.
    for (int i = 0; i < 60; ++i) {
        Step(1);
        x.push_back(obj->LocalScale().x);
    }
    // The exponential curve is a thousandth short of its end just before it; within that.
    EXPECT_NEAR(x[29], 0.125f, 1e-3) << "at the target after one leg";
    EXPECT_NEAR(x[59], 1.0f, 1e-3) << "back at the start after two";
    // The way back plays the way there backwards: the same value a given time from the turn.
    for (int k = 1; k < 30; ++k) EXPECT_NEAR(x[29 + k], x[29 - k], 1e-3) << k << " frames from the turn";
    // Ten more seconds are ten full round trips, enough to show a loop that ends or drifts out of
    // its range.
    Step(600);
    EXPECT_TRUE(Tween::IsTweening(*obj));
    EXPECT_GE(obj->LocalScale().x, 0.125f - 1e-4);
    EXPECT_LE(obj->LocalScale().x, 1.0f + 1e-4);
}

TEST_F(TweenTest, ALinearPingPongMoveBouncesBetweenItsEnds) {
    Tween::MoveTo(*obj, {.position = {30, 0, 0}, .time = 0.5f, .ease = Ease::Linear, .loop = LoopType::PingPong});
    // 45 frames are one leg of 30 and half of the way back, so x is 15. Frame 60 is back at 0, and
    // frame 75 is half way out again.
    Step(45);
    EXPECT_NEAR(obj->Position().x, 15, 0.01f);
    Step(15);
    EXPECT_NEAR(obj->Position().x, 0, 0.01f);
    Step(15);
    EXPECT_NEAR(obj->Position().x, 15, 0.01f);
}

TEST_F(TweenTest, ALocalMoveMovesTheChildWithinItsParent) {
    obj->SetPosition({1000, 0, 0});
    Tween::MoveTo(*child, {.position = {0, 50, 0}, .time = 0.5f, .space = gf::Space::Local});
    Step(30);
    EXPECT_EQ(child->LocalPosition(), (Vec3{0, 50, 0}));
    // The parent is only shifted, so the world position is its 1000 along x plus the local target.
    EXPECT_EQ(child->Position(), (Vec3{1000, 50, 0}));
}

TEST_F(TweenTest, AWorldMoveOfAChildReachesTheWorldTargetWhateverItsParent) {
    // Shift, uneven scale and rotation together mean the world target has to be converted into the
    // parent's space. Its numbers used as a local position would land elsewhere.
    obj->SetPosition({1000, 0, 0});
    obj->SetLocalScale({2, 2, 1});
    obj->SetLocalRotation(90);
    Tween::MoveTo(*child, {.position = {100, 200, 0}, .time = 0.5f});
    Step(30);
    EXPECT_NEAR(child->Position().x, 100, 1e-3);
    EXPECT_NEAR(child->Position().y, 200, 1e-3);
}

TEST_F(TweenTest, StandsStillWhileSwitchedOffAndEndsWithItsObject) {
    Tween::MoveTo(*obj, {.position = {60, 0, 0}, .ease = Ease::Linear});
    Step(30);
    obj->SetActive(false);
    Step(30);
    // Without the pause the move would have finished by now. It waits at 30 and needs the
    // remaining 30 frames once the object is active again.
    EXPECT_NEAR(obj->Position().x, 30, 0.01f);
    obj->SetActive(true);
    Step(30);
    EXPECT_EQ(obj->Position().x, 60.0f);

    // A ping-pong never finishes by itself and the move is already done, so only the object's
    // removal can bring the count to zero.
    Tween::ScaleTo(*obj, {.x = 2, .loop = LoopType::PingPong});
    gf::Destroy(*obj);
    Step(2);  // removed at the end of one frame, the tween dropped on the next
    EXPECT_EQ(engine.tweens().Count(), 0u);
}

TEST_F(TweenTest, StopAllEndsTheObjectsTweensWhereTheyAre) {
    Tween::MoveTo(*obj, {.position = {60, 0, 0}, .ease = Ease::Linear});
    Tween::ScaleTo(*obj, {.y = 2, .ease = Ease::Linear});
    // Both tweens last the default second, so the stop catches them half way, and the 30 frames
    // after it would otherwise have finished the move.
    Step(30);
    Tween::StopAll(*obj);
    const Vec3 at = obj->Position();
    Step(30);
    EXPECT_EQ(obj->Position(), at);
    EXPECT_FALSE(Tween::IsTweening(*obj));
}

TEST_F(TweenTest, AZeroLengthTweenJumpsToItsTarget) {
    Tween::MoveTo(*obj, {.position = {10, 20, 0}, .time = 0});
    // With no length there is no leg to bounce along, so even a ping-pong ends at its target
    // instead of looping.
    Tween::ScaleTo(*obj, {.x = 4, .time = 0, .loop = LoopType::PingPong});
    Step(1);
    EXPECT_EQ(obj->Position(), (Vec3{10, 20, 0}));
    EXPECT_EQ(obj->LocalScale().x, 4.0f);
    EXPECT_FALSE(Tween::IsTweening(*obj));
}

}  // namespace
