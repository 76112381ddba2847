#pragma once

namespace gf {
class Scene;
}
struct SceneRefs;

/// The main menu (level, experience, records, emeralds, the reward amount, start, reward,
/// upgrades, records, help, music and sound with their volumes, steering, shake and vibration controls)
/// and the help view, handed to the manager and the player's settings.
/// Built after the playfield's interface so the menu lies on top of it.
void BuildMenuScene(gf::Scene& scene, SceneRefs& refs);
/// The "press again to quit" notice after one back press on the menus; built last, over every view.
void BuildQuitNotice(gf::Scene& scene);
