/*
 * Turns clock readings into frame deltas and running game and real clocks, held in one shared
 * object that BeginFrame updates and the static accessors read.
 */
#include "platform/time/Time.h"

#include <algorithm>

#include "platform/app/EngineParts.h"

namespace gf {

static Time& T() { return *EngineParts::Current().time; }

float Time::Scale() { return T().scale; }
void Time::SetScale(float s) { T().scale = s < 0 ? 0 : s; }
float Time::GameDelta() { return T().gameDelta; }
float Time::RealDelta() { return T().realDelta; }
double Time::GameNow() { return T().gameNow; }
double Time::RealNow() { return T().realNow; }
uint64_t Time::Frame() { return T().frame; }

void Time::BeginFrame(double clockNow, std::optional<double> replayed, bool away) {
    double delta = firstDelta_;
    // The first frame has no earlier reading to subtract, so it uses the constructor's delta and
    // stays number 0.
    if (started_) {
        delta = std::max(clockNow - lastClock_, 0.0);
        ++frame;
    }
    if (replayed) delta = std::max(*replayed, 0.0);
    if (away) delta = std::min(delta, kMaxRealDelta);
    started_ = true;
    lastClock_ = clockNow;
    realStep = delta;
    realDelta = float(delta);
    // At scale 2, a 0.5 s frame adds 0.2 s here.
    const double game = std::min(delta, kMaxRealDelta) * double(scale);
    gameDelta = float(game);
    realNow += delta;
    gameNow += game;
}

}  // namespace gf
