#include "platform/ads/AdWorker.h"

#include <algorithm>

#include "platform/core/Worker.h"
#include "platform/time/Time.h"

namespace gf {

AdWorker::~AdWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (loop_.valid()) loop_.wait();
}

double AdWorker::Now() const {
    const std::lock_guard lock(mutex_);
    return now_;
}

void AdWorker::RunAfter(double seconds, std::function<void()> work) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({now_ + std::max(0.0, seconds), nextOrder_++, std::move(work)});
        if (Worker::Threaded() && !loop_.valid()) loop_ = Worker::Run([this] { Loop(); });
    }
    wake_.notify_all();
}

void AdWorker::AdvanceTo(double now) {
    std::unique_lock lock(mutex_);
    now_ = std::max(now_, now);
    if (!Worker::Threaded()) {
        // No thread to hand the work to: the frame loop runs what is due itself, in the same order.
        while (HasDue()) RunNext(lock);
        return;
    }
    if (!HasDue() && !running_) return;
    wake_.notify_all();
    idle_.wait(lock, [this] { return !HasDue() && !running_; });
}

bool AdWorker::HasDue() const {
    // The same slack as timed waits: a 1.5 s load ends on the frame a 1.5 s wait would.
    return std::any_of(jobs_.begin(), jobs_.end(), [this](const Job& j) { return j.due <= now_ + Time::kClockSlack; });
}

void AdWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || HasDue(); });
        if (stopping_) return;
        RunNext(lock);
        idle_.notify_all();
    }
}

void AdWorker::RunNext(std::unique_lock<std::mutex>& lock) {
    auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Something is due, so the earliest job is.
    std::function<void()> work = std::move(next->work);
    jobs_.erase(next);
    running_ = true;
    lock.unlock();
    work();
    work = nullptr;  // whatever it held goes where it ran, before the frame loop goes on
    lock.lock();
    running_ = false;
}

}  // namespace gf
