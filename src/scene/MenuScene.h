#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The main menu (level, experience, records, emeralds, the reward amount, start, reward,
/// upgrades, help, music, sound and steering controls) and the help view, handed to the manager.
/// Built after the playfield's interface so the menu lies on top of it.
void BuildMenuScene(gf::Scene& scene, SceneRefs& refs);
