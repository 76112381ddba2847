#pragma once

#include <vector>

namespace gf {
class SceneObject;
class SoundSource;
}  // namespace gf
class Controls;
class GameManager;
class Generator;
class LaserBtnScript;
class Player;

/// References the scene's builders hand each other, as a level editor's inspector would:
/// each part's builder fills what it makes and reads what it needs from the others.
struct SceneRefs {
    GameManager* gameManager = nullptr;  // ManagerScene
    Player* player = nullptr;            // ShipScene
    Controls* playerControls = nullptr;  // ShipScene
    Generator* generator = nullptr;      // HazardScene
    /// Effect sources the sound switch silences, each on an object that holds nothing else (every part adds its own).
    std::vector<gf::SoundSource*> soundEffects;
    LaserBtnScript* laser = nullptr;     // ShipPowersScene
    /// The laser button and its indicators, shown only while the laser is owned.
    std::vector<gf::SceneObject*> laserObjs;  // ShipPowersScene
};
