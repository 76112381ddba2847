#pragma once

// Engine-internal: the window's beat of frames.

namespace gf {

/// Paces a frame loop at a rate: how long to sleep after a frame until the next one is due.
/// Frames are due one period apart; a loop late by more than a period (a stall) starts the beat
/// again rather than racing to catch up, and so does a clock that steps back, which never turns
/// into a long sleep: no wait is longer than one period.
class FramePacer {
public:
    /// Seconds to sleep from `now` (the clock after a frame) until the next frame at `fps`
    /// (60 when not above 0), from 0 to one period.
    double WaitFrom(double now, int fps);

private:
    double next_ = 0;  // when the frame just run was due
    bool started_ = false;
};

}  // namespace gf
