#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace gf {

class Component;

/// A timed sequence: a coroutine that runs on a component until it waits, and resumes on a
/// later frame. Made suspended; nothing runs until a component starts it.
///
/// Scheduler rules, to the frame:
/// - Start runs the sequence at once, inside the caller, up to its first wait.
/// - A wait that began on frame N resumes at the earliest in the sequence phase of frame N + 1:
///   NextFrame always then; WaitGameSeconds(t) on the first frame whose game clock has reached
///   the clock at the wait plus t; WaitRealSeconds(t) likewise on the real clock. The clocks are
///   sampled once at the start of each frame, so every sequence of a frame sees the same time.
///   A wait that began before the first frame (as the scene first loads) counts as one begun
///   on the frame before it, like a wait begun as the scene reloads at the end of a frame.
/// - Sequences resume in the order they were started (stable).
/// - A sequence ends when it returns, when it is stopped through its handle, or when its
///   component's object is switched off or removed; it never resumes on a dead object.
class [[nodiscard]] Sequence {
public:
    enum class WaitKind : uint8_t { None, NextFrame, GameTime, RealTime };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        uint64_t resumeFrom = 0;  // the first frame whose sequence phase may resume it

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    explicit operator bool() const { return bool(handle_); }

private:
    friend class Scheduler;
    explicit Sequence(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

/// Refers to a started sequence, or holds one that was made but not started yet.
class SequenceHandle {
public:
    SequenceHandle() = default;
    /// Parks a made sequence without starting it.
    explicit SequenceHandle(Sequence made) : made_(std::move(made)) {}

    /// True while the sequence behind the handle is running (started and not ended).
    bool IsRunning() const;

private:
    friend class Component;
    friend class Scheduler;
    explicit SequenceHandle(uint64_t id) : id_(id) {}
    uint64_t id_ = 0;
    Sequence made_;
};

namespace detail {
void SuspendOn(Sequence::promise_type& p, Sequence::WaitKind kind, double seconds);
}

/// Waits `seconds` of game time: scaled by the time scale, standing still at time scale 0.
struct WaitGameSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::SuspendOn(h.promise(), Sequence::WaitKind::GameTime, seconds); }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::SuspendOn(h.promise(), Sequence::WaitKind::RealTime, seconds); }
    void await_resume() const noexcept {}
};

/// Waits for the sequence phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::SuspendOn(h.promise(), Sequence::WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

}  // namespace gf
