#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The rewarded ads' part of the scene: the ad manager's template and the notice that no ad is
/// ready, handed to the manager. Built after the menus and the game-over view, so the notice
/// lies over both.
void BuildAdsScene(gf::Scene& scene, SceneRefs& refs);
