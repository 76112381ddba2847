#include "scene/BeamPulse.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {
// At the tween's low end (x scale 0.125) the beam keeps this much of its width and opacity.
constexpr float kNarrowest = 0.55f;
constexpr float kDimmest = 0.7f;
}  // namespace

void BeamPulse::OnFrame() {
    const float s = object().LocalScale().x;
    auto& line = *object().GetComponent<gf::LineRenderer>();
    line.width = width * (kNarrowest + (1 - kNarrowest) * s);
    line.color.a = alpha * (kDimmest + (1 - kDimmest) * s);
}
