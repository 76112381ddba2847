#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The ship's shield, boost and laser: their buttons with charge counts and cool-down fills,
/// the shield bar, the laser's emitters, beams, hit markers and use meter. After the ship.
void BuildShipPowers(gf::Scene& scene, SceneRefs& refs);
