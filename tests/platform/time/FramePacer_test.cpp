#include "platform/time/FramePacer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kPeriod = 1.0 / 60;

struct PaceCase {
    const char* name;
    std::vector<double> clocks;  // the clock after each frame
    std::vector<double> waits;   // the sleep before the next
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class FramePacerTest : public testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerTest, SleepsUntilTheNextFrameIsDue) {
    const PaceCase& c = GetParam();
    gf::FramePacer pacer;
    for (size_t i = 0; i < c.clocks.size(); ++i) EXPECT_NEAR(pacer.WaitFrom(c.clocks[i], 60), c.waits[i], 1e-12) << "frame " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Beats, FramePacerTest,
    testing::Values(
        // Frames that take no time sleep whole periods.
        PaceCase{"Steady", {10.004, 10.004 + kPeriod, 10.004 + 2 * kPeriod}, {kPeriod, kPeriod, kPeriod}},
        PaceCase{"ABusyFrameSleepsLess", {10, 10 + kPeriod + 0.01}, {kPeriod, kPeriod - 0.01}},
        // Half a second late: the beat starts again instead of a run of frames without a sleep.
        PaceCase{"AStallIsNotRacedAfter", {10, 10.5, 10.5 + kPeriod}, {kPeriod, kPeriod, kPeriod}},
        // The clock stepped back ten seconds: a frame's sleep, not ten seconds'.
        PaceCase{"AClockSteppingBackSleepsAFrameAtMost", {10, 0, kPeriod}, {kPeriod, kPeriod, kPeriod}},
        PaceCase{"AClockSteppingBackALittleSleepsAFrameAtMost", {10, 10 - 0.004}, {kPeriod, kPeriod}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacer, NoWaitIsLongerThanAFrameWhateverTheClockDoes) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> step(-2.0, 2.0);
    for (int fps : {30, 60, 0}) {
        gf::FramePacer pacer;
        const double period = 1.0 / double(fps > 0 ? fps : 60);
        double now = 100;
        for (int i = 0; i < 10000; ++i) {
            now += i % 7 == 0 ? step(rng) : period * 0.3;
            const double wait = pacer.WaitFrom(now, fps);
            ASSERT_GE(wait, 0.0);
            ASSERT_LE(wait, period) << "at " << now;
        }
    }
}

}  // namespace
