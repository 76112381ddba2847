/*
 * Keeps a running due time, advanced by whole periods, so small differences in frame length do not
 * accumulate.
 */
#include "platform/time/FramePacer.h"

#include <algorithm>

namespace gf {

double FramePacer::WaitFrom(double now, int fps) {
    const double period = 1.0 / double(fps > 0 ? fps : 60);
    if (!started_ || now - next_ > period || next_ - now > period) next_ = now;
    started_ = true;
    next_ += period;
    return std::clamp(next_ - now, 0.0, period);
}

}  // namespace gf
