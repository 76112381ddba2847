#pragma once

// Engine-internal: part of the stand-in ad network; game code uses platform/ads/AdNetwork.h.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

namespace gf {

/// The stand-in ad network's own thread. Work is due at a time on the frame loop's real clock,
/// not the wall clock: the frame loop publishes its clock at the start of each frame and waits
/// until everything due by then has run, so a headless run (and a replayed window run) sees
/// every load and show end on the same frame, however the threads are scheduled.
///
/// Work runs in order of due time, then in the order it was given. Work that is due at once
/// runs while the frame goes on; its events, queued for the frame loop, still arrive at the
/// start of the next frame. Where there are no threads (gf::Worker), the frame loop runs the
/// work itself when it publishes its clock: the same work in the same order by the same frame.
class AdWorker {
public:
    AdWorker() = default;
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;
    /// Drops work not yet due and waits for the thread.
    ~AdWorker();

    /// Frame loop: the clock as published at the start of this frame.
    double Now() const;
    /// Frame loop: runs `work` on the worker thread once the clock has reached Now() + `seconds`.
    /// `work` must touch only what is safe from another thread.
    void RunAfter(double seconds, std::function<void()> work);
    /// Frame loop, at the start of a frame: publishes the frame's real clock and returns once
    /// every piece of work due by then has run.
    void AdvanceTo(double now);

private:
    struct Job {
        double due;
        uint64_t order;
        std::function<void()> work;
    };
    void Loop();
    /// A job is due (under the lock).
    bool HasDue() const;
    /// Runs the earliest job due, outside the lock.
    void RunNext(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the worker: new work, a later clock or the end
    std::condition_variable idle_;  // the frame loop: a job has run
    std::vector<Job> jobs_;         // unordered; few at a time
    double now_ = 0;
    uint64_t nextOrder_ = 0;
    bool running_ = false;  // a job is running outside the lock
    bool stopping_ = false;
    std::future<void> loop_;  // started with the first job
};

}  // namespace gf
