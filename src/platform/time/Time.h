#pragma once

#include <cstdint>
#include <optional>

namespace gf {

/// Where real time comes from. The headless backend steps it exactly; SDL reads the OS clock.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since an arbitrary origin, never decreasing.
    virtual double Now() = 0;
};

/// The frame clocks, sampled once at the start of each frame. The time scale is shared by all.
class Time {
public:
    /// The most real time one frame's game time is made of, so a stall does not teleport the
    /// world; and the most a frame counts in real time when the player was away from the app
    /// meanwhile, so time spent away does not count. An ordinary long frame counts its real
    /// time whole.
    static constexpr double kMaxRealDelta = 0.1;
    /// Slack for every "has this much time passed" test (waits, delayed removals, tweens): a
    /// wait of 0.1f s must end after exactly six frames of 1/60 s, although the float 0.1f is a
    /// hair above the summed clock, and sixty float deltas of 1/60 s fall a hair short of 1.
    static constexpr double kClockSlack = 1e-5;

    static float Scale();
    /// Takes effect from the next frame's game time; this frame's deltas stay as sampled.
    static void SetScale(float scale);
    /// This frame's game time: real frame time, at most kMaxRealDelta, times the time scale.
    static float GameDelta();
    /// This frame's real (unscaled) frame time, whole but for time spent away from the app.
    static float RealDelta();
    /// Game clock: the sum of game deltas so far.
    static double GameNow();
    /// Real clock: the sum of real deltas so far.
    static double RealNow();
    /// The current frame's number, counting from 0 for the first frame (and 0 before it).
    static uint64_t Frame();

    // Engine side.
    explicit Time(double firstDelta) : firstDelta_(firstDelta) {}
    /// `replayed`, when given, is the frame's real time in place of the clock's (a replay's).
    /// `away`: the player was away from the app at some time since the last frame began (left,
    /// stayed away or came back in it), so this frame's real time counts at most kMaxRealDelta.
    void BeginFrame(double clockNow, std::optional<double> replayed = std::nullopt, bool away = false);
    /// Whether the first frame has begun (`frame` is 0 before it as well as during it).
    bool FrameBegun() const { return started_; }

    float scale = 1.0f;
    float gameDelta = 0;
    float realDelta = 0;
    double gameNow = 0;
    double realNow = 0;
    /// This frame's real time unrounded, as summed into realNow: what a recording keeps.
    double realStep = 0;
    uint64_t frame = 0;

private:
    double firstDelta_;
    double lastClock_ = 0;
    bool started_ = false;
};

}  // namespace gf
