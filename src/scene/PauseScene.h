#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The pause view: a veil over the whole field that takes every touch, and a panel with resume,
/// back to the main menu and the settings (music, sound, steering mode and speed, the
/// immortality test switch), handed to the manager. Switched off until the manager pauses.
void BuildPauseScene(gf::Scene& scene, SceneRefs& refs);
