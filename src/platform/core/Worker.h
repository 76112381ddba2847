#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace gf {

/// Work handed off the frame loop: the pictures drawn ahead, the sounds synthesized, the sound
/// device being opened, the stand-in ad network's jobs. Where the build has threads each job runs
/// on a thread of its own; where it has none (the web build's default), it runs at once, in
/// place, and its future is ready when Run returns. Either way nothing waits on a thread that
/// cannot run.
class Worker {
public:
    /// Whether jobs run beside the caller rather than in place.
    static bool Threaded();
    /// How many threads can work at once, the caller's among them: the machine's cores where
    /// there are threads, one where there are none.
    static unsigned Cores();

    /// Runs `job` on a thread of its own, or at once in place; the future gives its result (or
    /// what it threw) either way.
    template <class Job>
    static std::future<std::invoke_result_t<Job>> Run(Job job) {
        if (Threaded()) return std::async(std::launch::async, std::move(job));
        std::packaged_task<std::invoke_result_t<Job>()> task(std::move(job));
        auto done = task.get_future();
        task();
        return done;
    }
};

}  // namespace gf
