#pragma once

#include <vector>

namespace gf {
class Button;
class ParticleSystem;
class SceneObject;
class SoundSource;
class TextLabel;
}  // namespace gf
class Controls;
class GameManager;
class Generator;
class LaserBtnScript;
class Player;
class PlayerRecords;
class PlayerSettings;
namespace gf {
class Button;
}  // namespace gf

/// References the scene's builders hand each other, as a level editor's inspector would:
/// each part's builder fills what it makes and reads what it needs from the others.
struct SceneRefs {
    GameManager* gameManager = nullptr;  // ManagerScene
    Player* player = nullptr;            // ShipScene
    Controls* playerControls = nullptr;  // ShipScene
    Generator* generator = nullptr;      // HazardScene
    /// Effect sources the sound switch silences, each on an object that holds nothing else (every part adds its own).
    std::vector<gf::SoundSource*> soundEffects;
    /// Parent of the run's controls (the HUD, the ship's buttons): hidden while the main menu is up.
    gf::SceneObject* inRunControls = nullptr;  // GameScene
    LaserBtnScript* laser = nullptr;           // ShipPowersScene
    /// The laser button and its indicators (ShipPowersScene) and the shop's owned label, shown only
    /// while the laser is owned; handed to the shop.
    std::vector<gf::SceneObject*> laserObjs;
    /// The game's own settings beside the profile; the menus and the pause view give it their controls.
    PlayerSettings* playerSettings = nullptr;  // ManagerScene
    /// The best runs and milestones beside the profile.
    PlayerRecords* playerRecords = nullptr;  // ManagerScene
    /// The main menu's button that opens the records.
    gf::Button* recordsButton = nullptr;  // MenuScene
    /// The bright core of the ship's explosion, played by the hit feedback.
    gf::ParticleSystem* shipBlast = nullptr;  // ShipScene
    /// What changes sides in the left-handed layout: the action buttons with their meters, the
    /// HUD's corners, the fire hint (every part adds its own).
    std::vector<gf::SceneObject*> handedParts;
    /// The fire hint's line that points at the fire button.
    /// The gears that open the settings panel.
    gf::Button* settingsButton = nullptr;       // MenuScene
    gf::Button* settingsButtonPause = nullptr;  // PauseScene
};
