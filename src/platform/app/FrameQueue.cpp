#include "platform/app/FrameQueue.h"

namespace gf {

void FrameQueue::Post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void FrameQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(tasks_);
    }
    // Outside the lock: a task may post again, or another thread may post meanwhile.
    for (auto& task : due) task();
}

}  // namespace gf
