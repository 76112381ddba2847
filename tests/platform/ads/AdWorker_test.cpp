#include "platform/ads/AdWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <vector>

// Threads: the worker ends its jobs on a thread of its own.

namespace {

TEST(AdWorker, WorkRunsOnTheFrameWhoseClockReachesItsTimeAndIsDoneWhenTheFrameGoesOn) {
    gf::AdWorker worker;
    std::atomic<bool> ran = false;
    worker.RunAfter(1.0, [&] { ran = true; });
    worker.AdvanceTo(59.0 / 60.0);
    EXPECT_FALSE(ran);
    // Sixty sums of a 1/60 s frame fall a hair short of 1: the clock's slack still counts it.
    double clock = 0;
    for (int i = 0; i < 60; ++i) clock += 1.0 / 60.0;
    worker.AdvanceTo(clock);
    EXPECT_TRUE(ran);
}

TEST(AdWorker, RunsWorkByItsTimeThenInTheOrderGiven) {
    gf::AdWorker worker;
    std::vector<std::string> order;  // written by the worker only, read after the frame's wait
    worker.RunAfter(0.5, [&] { order.push_back("b"); });
    worker.RunAfter(0.2, [&] { order.push_back("a"); });
    worker.RunAfter(0.5, [&] { order.push_back("c"); });
    worker.AdvanceTo(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(AdWorker, TimesCountFromTheClockOfTheFrameThatGaveTheWork) {
    gf::AdWorker worker;
    worker.AdvanceTo(10);
    EXPECT_EQ(worker.Now(), 10);
    std::atomic<bool> ran = false;
    worker.RunAfter(1.5, [&] { ran = true; });
    worker.AdvanceTo(11.4);
    EXPECT_FALSE(ran);
    worker.AdvanceTo(11.5);
    EXPECT_TRUE(ran);
}

TEST(AdWorker, WorkDueAtOnceRunsWithoutWaitingForAFrame) {
    gf::AdWorker worker;
    std::promise<void> done;
    worker.RunAfter(0, [&] { done.set_value(); });
    // A generous bound, only so that a broken worker fails instead of hanging.
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

TEST(AdWorker, GoesWithoutRunningWorkThatIsNotDue) {
    std::atomic<bool> ran = false;
    {
        gf::AdWorker worker;
        worker.RunAfter(5, [&] { ran = true; });
        worker.AdvanceTo(1);
    }
    EXPECT_FALSE(ran);
}

}  // namespace
