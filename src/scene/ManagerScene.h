#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The "GameManager" object with its designer values and the sounds it plays, and the
/// frame-rate object. Built first: the manager's creation step must run before any other.
void BuildManagerScene(gf::Scene& scene, SceneRefs& refs);

/// Hands the manager what the other parts built: the ship, its steering, the spawner, the
/// ship's return position and their sound effects. Runs after every other builder.
void LinkManagerScene(gf::Scene& scene, SceneRefs& refs);
