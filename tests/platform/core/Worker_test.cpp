#include "platform/core/Worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using gf::Worker;

TEST(Worker, GivesTheJobsResultOrWhatItThrew) {
    EXPECT_EQ(Worker::Run([] { return std::string("drawn"); }).get(), "drawn");
    auto failed = Worker::Run([]() -> int { throw std::runtime_error("no device"); });
    EXPECT_THROW(failed.get(), std::runtime_error);
}

// Where there are threads a job runs beside its caller; where there are none it has run, on the
// caller's thread, by the time Run returns, so nothing can wait on a thread that never starts.
TEST(Worker, RunsBesideTheCallerWhereThereAreThreadsAndInPlaceWhereThereAreNone) {
    const std::thread::id caller = std::this_thread::get_id();
    auto job = Worker::Run([] { return std::this_thread::get_id(); });
    if (!Worker::Threaded()) {
        EXPECT_EQ(job.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        EXPECT_EQ(job.get(), caller);
        EXPECT_EQ(Worker::Cores(), 1u);
        return;
    }
    EXPECT_NE(job.get(), caller);
    EXPECT_GE(Worker::Cores(), 1u);
}

}  // namespace
