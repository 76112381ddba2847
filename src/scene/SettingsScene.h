#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The settings panel (left-handed layout, text size, reduced motion, a row kept free), opened by
/// the gears of the main menu and the pause view and handed to the player's settings; and the
/// left-handed layout over the run's interface. Built after the menus, so the panel lies over them.
void BuildSettingsScene(gf::Scene& scene, SceneRefs& refs);
