#include "scene/components/BeamPulse.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {
// At the tween's low end (x scale 0.125) the beam keeps about this much of its width and opacity.
constexpr float kNarrowest = 0.55f;
constexpr float kDimmest = 0.7f;
}  // namespace

void BeamPulse::OnFrame() {
    const float s = object().LocalScale().x;
    const float w = kNarrowest + (1 - kNarrowest) * s;
    const float a = kDimmest + (1 - kDimmest) * s;
    auto& line = *object().GetComponent<gf::LineRenderer>();
    line.width = width * w;
    line.color.a = alpha * a;
    glow->start = line.start;
    glow->end = line.end;
    glow->width = glowWidth * w;
    glow->color.a = glowAlpha * a;
}
