#pragma once

namespace gf {
class Scene;
}

/// Builds the game's one scene, as a level editor would hold it: the playfield, the menus,
/// the HUD, their designer values, templates and the layer matrix.
void BuildGameScene(gf::Scene& scene);
