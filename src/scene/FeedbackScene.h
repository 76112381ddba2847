#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// What the run shows beyond its rules, over the HUD and under the views: the hit feedback
/// (red edges, white blast flash), the floating "+N" and the first-run lesson's hints, all with
/// the run's controls, so the menus hide them.
void BuildFeedbackScene(gf::Scene& scene, SceneRefs& refs);
