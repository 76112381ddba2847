#pragma once

// Engine-internal: owned by the frame loop; the engine's own threads post to it.

#include <functional>
#include <mutex>
#include <vector>

namespace gf {

/// Hands work from other threads to the frame loop. Anything posted runs on the frame loop at
/// the start of the next frame, in the order posted; this is the one place where the engine's
/// single-threaded world meets another thread.
class FrameQueue {
public:
    /// Any thread.
    void Post(std::function<void()> task);
    /// Frame loop: runs what was posted before the call. Work posted while it runs (by another
    /// thread or by a task itself) waits for the next frame.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace gf
