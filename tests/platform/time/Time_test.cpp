#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/Probe.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/ParamName.h"

using gf::Time;

namespace {

/// A backend whose clock the test sets, to show stalls and uneven frames.
class ManualBackend : public gf::HeadlessBackend {
public:
    struct ManualClock : gf::Clock {
        double now = 0;
        double Now() override { return now; }
    };
    gf::Clock& GetClock() override { return clock; }
    ManualClock clock;
};

class TimeTest : public testing::Test {
protected:
    TimeTest() { engine.LoadScene([](gf::Scene&) {}); }
    /// Runs one frame with the clock `seconds` after the previous one.
    void Frame(double seconds) {
        backend.clock.now += seconds;
        engine.RunFrame();
    }

    ManualBackend backend;
    gf::Engine engine{backend, 1};
};

struct ScaleCase {
    float scale;
    double real;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "scale " << c.scale << ", " << c.real << " s"; }
};

class GameDeltaTest : public TimeTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(GameDeltaTest, GameDeltaIsRealDeltaTimesTheScale) {
    const auto [scale, real] = GetParam();
    Frame(0);  // the first frame has a nominal 1/60 s
    Time::SetScale(scale);
    const double gameBefore = Time::GameNow(), realBefore = Time::RealNow();
    Frame(real);
    EXPECT_FLOAT_EQ(Time::RealDelta(), float(real));
    EXPECT_FLOAT_EQ(Time::GameDelta(), float(real * scale));
    EXPECT_NEAR(Time::RealNow() - realBefore, real, 1e-12);
    EXPECT_NEAR(Time::GameNow() - gameBefore, real * scale, 1e-12);
    EXPECT_EQ(Time::Scale(), scale);
}

INSTANTIATE_TEST_SUITE_P(Scales, GameDeltaTest,
                         testing::Values(ScaleCase{0, 1.0 / 60}, ScaleCase{0.375f, 1.0 / 60}, ScaleCase{0.5f, 0.02},
                                         ScaleCase{1, 1.0 / 30}, ScaleCase{3, 1.0 / 60}, ScaleCase{3, 0.1}),
                         [](const testing::TestParamInfo<ScaleCase>& info) {
                             return "Scale" + NumberName(info.param.scale) + "At" + std::to_string(std::lround(1 / info.param.real)) + "Fps";
                         });

// A slow frame (a stall, a call coming in without the app being left) took its real time: every
// real-time wait and fade counts it whole. Game time keeps its cap, so nothing leaps across the
// field.
TEST_F(TimeTest, AStallCountsWholeInRealTimeAndCappedInGameTime) {
    Frame(0);
    Time::SetScale(3);
    const double realBefore = Time::RealNow(), gameBefore = Time::GameNow();
    Frame(5.0);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 5.0f);
    EXPECT_FLOAT_EQ(Time::GameDelta(), float(3 * Time::kMaxRealDelta));
    EXPECT_NEAR(Time::RealNow() - realBefore, 5.0, 1e-12);
    EXPECT_NEAR(Time::GameNow() - gameBefore, 3 * Time::kMaxRealDelta, 1e-12);
    Frame(1.0 / 60);  // the next frame is normal again
    EXPECT_FLOAT_EQ(Time::RealDelta(), float(1.0 / 60));
}

// A replay gives each frame the real time it had when recorded, whatever the clock says.
TEST_F(TimeTest, AFramesReplayedTimeTakesTheClocksPlaceToTheBit) {
    const std::vector<double> recorded = {1.0 / 60, 0.016680921999977727, 0.0165949370002636, 0.25, 0.0};
    engine.SetFrameTimeSource([&](uint64_t frame) -> std::optional<double> {
        if (frame < recorded.size()) return recorded[frame];
        return std::nullopt;
    });
    Time::SetScale(0.5f);
    double sum = 0;
    for (size_t f = 0; f < recorded.size(); ++f) {
        Frame(1.0);  // the clock would say a second each frame
        const double want = recorded[f];
        sum += want;
        EXPECT_EQ(engine.time().realStep, want) << "frame " << f;
        EXPECT_EQ(Time::RealDelta(), float(want)) << "frame " << f;
        EXPECT_EQ(Time::GameDelta(), float(std::min(want, Time::kMaxRealDelta) * 0.5)) << "frame " << f;
        EXPECT_EQ(Time::RealNow(), sum) << "frame " << f;
    }
    Frame(1.0 / 30);  // past the recorded frames the clock counts again
    EXPECT_NEAR(engine.time().realStep, 1.0 / 30, 1e-12);
}

TEST_F(TimeTest, AClockThatStepsBackGivesAnEmptyFrame) {
    Frame(1.0);
    Frame(-0.5);
    EXPECT_EQ(Time::RealDelta(), 0.0f);
    EXPECT_EQ(Time::GameDelta(), 0.0f);
}

TEST_F(TimeTest, TheFirstFrameHasANominalDeltaWhateverTheClock) {
    backend.clock.now = 1234.5;  // a clock with an arbitrary origin
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Time::RealDelta(), float(1.0 / 60));
    EXPECT_EQ(Time::Frame(), 0u);
    Frame(1.0 / 60);
    EXPECT_EQ(Time::Frame(), 1u);
}

TEST_F(TimeTest, ANewScaleTakesEffectFromTheNextFrame) {
    Frame(0);
    Frame(0.02);
    Time::SetScale(0);
    EXPECT_FLOAT_EQ(Time::GameDelta(), 0.02f) << "this frame's delta stays as it was sampled";
    const double before = Time::GameNow();
    for (int i = 0; i < 10; ++i) Frame(0.02);
    EXPECT_EQ(Time::GameNow(), before);
    EXPECT_EQ(Time::GameDelta(), 0.0f);
    EXPECT_GT(Time::RealDelta(), 0.0f);
}

gf::Sequence WaitReal(float seconds, bool& done) {
    co_await gf::WaitRealSeconds{seconds};
    done = true;
}

// The player switched away and the phone held the game for half a minute, in the frame that
// saw the leave (or in the ones after it, until the return): on return, every real-time wait (the
// hit invulnerability, the quit window, a fade) goes on where it stood.
struct AwayCase {
    const char* name;
    std::vector<int> leaveReturn;  // the frames (after the first) that leave and come back
    int heldFrame;                 // the frame whose start sees the half minute
};

void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class TimeAwayTest : public TimeTest, public testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAwayTest, TheTimeSpentAwayIsNoHugeFrameForARealTimeWait) {
    const AwayCase& c = GetParam();
    bool done = false;
    engine.LoadScene([&](gf::Scene& s) {
        Probe& p = s.CreateObject("Waiter").AddComponent<Probe>();
        p.onCreate = [&p, &done] { p.Start(WaitReal(1.0f, done)); };
    });
    engine.SetInputSource([&](uint64_t frame, gf::InputFrame& in) {
        in.appLeft = int(frame) == c.leaveReturn.front();
        in.appReturned = int(frame) == c.leaveReturn.back();
    });
    Frame(0);
    for (int f = 1; f < c.heldFrame; ++f) Frame(0);
    Frame(30.0);
    EXPECT_FALSE(done);
    for (int i = 0; i < 50; ++i) Frame(1.0 / 60);
    EXPECT_FALSE(done) << "0.1 s counted for the absence, then 50 frames: short of a second";
    for (int i = 0; i < 5; ++i) Frame(1.0 / 60);
    EXPECT_TRUE(done);
}

INSTANTIATE_TEST_SUITE_P(Absences, TimeAwayTest,
                         testing::Values(AwayCase{"HeldInTheFrameThatLeaves", {1, 3}, 2},
                                         AwayCase{"HeldWhileAway", {1, 5}, 4},
                                         AwayCase{"HeldInTheFrameThatComesBack", {1, 3}, 4},
                                         AwayCase{"LeftAndBackInOneFrame", {1, 1}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A recording keeps each frame's real time as the window counted it, the absence's cap included,
// so a replay that caps again counts the same.
TEST_F(TimeTest, AReplayedAbsenceIsCappedAsTheWindowCappedIt) {
    engine.SetInputSource([](uint64_t frame, gf::InputFrame& in) { in.appLeft = frame == 1; });
    engine.SetFrameTimeSource([](uint64_t frame) -> std::optional<double> { return frame == 2 ? 30.0 : 0.5; });
    Frame(0);
    Frame(0);
    EXPECT_EQ(engine.time().realStep, 0.5) << "a slow frame before the leave counts whole";
    Frame(0);
    EXPECT_EQ(engine.time().realStep, Time::kMaxRealDelta);
}

TEST_F(TimeTest, ANegativeScaleIsZero) {
    Time::SetScale(-1);
    EXPECT_EQ(Time::Scale(), 0.0f);
}

TEST(HeadlessTime, SixtyFramesAreExactlyOneSecondOfRealTime) {
    gf::HeadlessBackend backend;
    gf::Engine engine(backend, 1);
    engine.LoadScene([](gf::Scene&) {});
    std::vector<float> deltas;
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
        deltas.push_back(Time::RealDelta());
    }
    EXPECT_NEAR(Time::RealNow(), 1.0, 1e-12);
    for (float d : deltas) EXPECT_FLOAT_EQ(d, float(1.0 / 60));
}

}  // namespace
