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

TEST_F(TimeTest, AStallIsCappedInRealAndGameTime) {
    Frame(0);
    Time::SetScale(3);
    const double realBefore = Time::RealNow();
    Frame(5.0);  // the process was suspended for five seconds
    EXPECT_FLOAT_EQ(Time::RealDelta(), float(Time::kMaxRealDelta));
    EXPECT_FLOAT_EQ(Time::GameDelta(), float(3 * Time::kMaxRealDelta));
    EXPECT_NEAR(Time::RealNow() - realBefore, Time::kMaxRealDelta, 1e-12);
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
        const double want = std::min(recorded[f], Time::kMaxRealDelta);
        sum += want;
        EXPECT_EQ(engine.time().realStep, want) << "frame " << f;
        EXPECT_EQ(Time::RealDelta(), float(want)) << "frame " << f;
        EXPECT_EQ(Time::GameDelta(), float(want * 0.5)) << "frame " << f;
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

// The player switched away and the phone stopped the game for half a minute: on return, every
// real-time wait (the hit invulnerability, the quit window, a fade) goes on where it stood.
TEST_F(TimeTest, TheTimeSpentAwayIsNoHugeFrameForARealTimeWait) {
    bool done = false;
    engine.LoadScene([&](gf::Scene& s) {
        Probe& p = s.CreateObject("Waiter").AddComponent<Probe>();
        p.onCreate = [&p, &done] { p.Start(WaitReal(1.0f, done)); };
    });
    Frame(0);
    Frame(30.0);
    EXPECT_FALSE(done);
    for (int i = 0; i < 50; ++i) Frame(1.0 / 60);
    EXPECT_FALSE(done) << "0.1 s counted for the absence, then 50 frames: short of a second";
    for (int i = 0; i < 5; ++i) Frame(1.0 / 60);
    EXPECT_TRUE(done);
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
