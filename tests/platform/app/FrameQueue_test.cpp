#include "platform/app/FrameQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// Threads: work is posted from threads of their own and drained on the frame loop.

namespace {

TEST(FrameQueue, WorkPostedFromOtherThreadsRunsOnTheDrainingThreadInEachPostersOrder) {
    constexpr int kThreads = 4, kPosts = 500;
    gf::FrameQueue queue;
    const std::thread::id loop = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    bool offLoop = false;

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i)
                queue.Post([&, t, i] {
                    // offLoop and seen have no lock: they rely on the queue running this work on
                    // the draining thread alone.
                    offLoop = offLoop || std::this_thread::get_id() != loop;
                    seen[size_t(t)].push_back(i);
                });
        });
    // Drained while the posters are still at it, as the frame loop would.
    size_t total = 0;
    // Ends once 4 * 500 = 2000 pieces of work have run, so by then each poster has queued its last
    // one.
    while (total < size_t(kThreads * kPosts)) {
        queue.Drain();
        total = 0;
        for (const auto& s : seen) total += s.size();
    }
    for (std::thread& p : posters) p.join();

    EXPECT_FALSE(offLoop);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), size_t(kPosts));
        for (int i = 0; i < kPosts; ++i) EXPECT_EQ(s[size_t(i)], i);
    }
}

TEST(FrameQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    gf::FrameQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        // Were nested work taken by the same drain, runs would already be 2 after the first.
        queue.Post([&] { ++runs; });
    });
    queue.Drain();
    EXPECT_EQ(runs, 1);
    queue.Drain();
    EXPECT_EQ(runs, 2);
}

}  // namespace
