#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The spawner to the right of the playfield with its templates: asteroids with their bursts,
/// the emerald and power-up pickups, the enemy ship with its steering, bullets and effects.
void BuildHazards(gf::Scene& scene, SceneRefs& refs);
