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

void Time::BeginFrame(double clockNow, std::optional<double> replayed) {
    double delta = firstDelta_;
    if (started_) {
        delta = std::clamp(clockNow - lastClock_, 0.0, kMaxRealDelta);
        ++frame;
    }
    if (replayed) delta = std::clamp(*replayed, 0.0, kMaxRealDelta);
    started_ = true;
    lastClock_ = clockNow;
    realStep = delta;
    realDelta = float(delta);
    gameDelta = float(delta * double(scale));
    realNow += delta;
    gameNow += delta * double(scale);
}

}  // namespace gf
