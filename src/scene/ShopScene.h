#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The upgrade shop over the main menu: eight item cards with their pips and prices, the
/// selection frame, the buy and back buttons, handed to the manager. Built after the main
/// menu, so it lies on top of it, and switched off until the upgrades button opens it.
void BuildShopScene(gf::Scene& scene, SceneRefs& refs);
