#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The player's ship with its guns, shield picture, explosion and sounds, the bullet and its
/// hit effect, the target indicator and the fire button.
void BuildShip(gf::Scene& scene, SceneRefs& refs);
