#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The parallax star field behind everything else: three layers drifting left at their own
/// speeds, drawn below every other sprite.
void BuildBackground(gf::Scene& scene, SceneRefs& refs);
