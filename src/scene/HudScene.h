#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The in-run screen (run time, points, emeralds, life icons, pause button) and the game-over
/// view, handed to the manager. Built after the ship so it knows how many lives to show.
void BuildHudScene(gf::Scene& scene, SceneRefs& refs);
