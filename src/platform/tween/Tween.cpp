/*
 * Shapes linear progress into easing curves, and turns move and scale requests into entries for
 * the shared tween system, which applies them as it advances. The starting value is read when the
 * request is made.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/app/EngineParts.h"
#include "platform/core/FloatMath.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenSystem.h"

namespace gf {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The exponential curve only reaches 1 - 2^-10, about 0.999, at t = 1, so the end is returned
    // exactly here.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::EaseOutExpo: return 1.0f - Pow(2.0f, -10.0f * t);
        case Ease::EaseInOutQuart: {
            const float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * u * u * u * u;
            // The second half mirrors the first and meets it at 0.5; t = 0.75 gives v = -0.5 and a
            // result of 0.96875.
            const float v = u - 2.0f;
            return -0.5f * (v * v * v * v - 2.0f);
        }
    }
    return t;
}

void Tween::MoveTo(SceneObject& object, const MoveToArgs& a) {
    TweenSystem::Entry e{object.Handle(), TweenSystem::Kind::Move,
                         a.space == Space::World ? object.Position() : object.LocalPosition(),
                         a.position, {true, true, true}, a.time, 0, a.ease, a.loop, a.space};
    EngineParts::Current().tweens->Add(e);
}

void Tween::ScaleTo(SceneObject& object, const ScaleToArgs& a) {
    const Vec3 from = object.LocalScale();
    // An empty axis targets its present scale, and its false flag below keeps the tween from
    // writing that axis at all.
    const Vec3 to{a.x.value_or(from.x), a.y.value_or(from.y), a.z.value_or(from.z)};
    TweenSystem::Entry e{object.Handle(), TweenSystem::Kind::Scale, from, to,
                         {a.x.has_value(), a.y.has_value(), a.z.has_value()}, a.time, 0, a.ease, a.loop, Space::Local};
    EngineParts::Current().tweens->Add(e);
}

void Tween::StopAll(const SceneObject& object) { EngineParts::Current().tweens->Stop(object); }
bool Tween::IsTweening(const SceneObject& object) { return EngineParts::Current().tweens->Has(object); }

}  // namespace gf
