#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace gf {

void TweenSystem::Add(Entry e) {
    std::erase_if(entries_, [&](const Entry& old) { return old.object == e.object && old.kind == e.kind; });
    entries_.push_back(e);
}

void TweenSystem::Stop(const SceneObject& object) {
    std::erase_if(entries_, [&](const Entry& e) { return e.object == object.Handle(); });
}

bool TweenSystem::Has(const SceneObject& object) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.object == object.Handle(); });
}

void TweenSystem::Advance(float dt) {
    std::erase_if(entries_, [dt](Entry& e) {
        SceneObject* o = e.object.Get();
        if (!o) return true;
        if (!o->ActiveInHierarchy()) return false;
        e.elapsed += dt;
        bool finished = false;
        // With the clock's slack, so a one-second tween ends on the sixtieth frame.
        if (double(e.elapsed) + Time::kClockSlack >= double(e.duration)) {
            if (e.loop == LoopType::PingPong && e.duration > 0) {
                // Carry the overshoot into the next leg, which runs the other way.
                e.elapsed = std::fmod(std::max(0.0f, e.elapsed - e.duration), e.duration);
                e.forward = !e.forward;
            } else {
                e.elapsed = e.duration;
                finished = true;
            }
        }
        const float t = e.duration > 0 ? e.elapsed / e.duration : 1.0f;
        // The way back plays the way there backwards in time, on the same curve.
        const float f = Evaluate(e.ease, e.forward ? t : 1.0f - t);
        const Vec3 v = e.from + (e.to - e.from) * f;
        if (e.kind == Kind::Move) {
            e.space == Space::World ? o->SetPosition(v) : o->SetLocalPosition(v);
        } else {
            Vec3 s = o->LocalScale();
            if (e.axis[0]) s.x = v.x;
            if (e.axis[1]) s.y = v.y;
            if (e.axis[2]) s.z = v.z;
            o->SetLocalScale(s);
        }
        return finished;
    });
}

}  // namespace gf
