#include "scene/ManagerScene.h"

#include <memory>

#include "game/ApplicationSet.h"
#include "game/GameManager.h"
#include "game/PlayerRecords.h"
#include "game/PlayerSettings.h"
#include "platform/audio/PlayWhileActive.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Scene.h"
#include "scene/SceneRefs.h"
#include "scene/audio/GameSounds.h"
#include "ship/Player.h"

namespace {

// Designer values.
constexpr int kPointsAtSec = 25;            // steady points per second of game time at the start
constexpr double kExperienceMolti = 0.25;   // experience per point and level at the end of a run
constexpr float kMusicVolume = 0.45f;       // the music sits under the effects
constexpr float kLaserVolume = 0.6f;

}  // namespace

void BuildManagerScene(gf::Scene& scene, SceneRefs& refs) {
    gf::SceneObject& root = scene.CreateObject("GameManager");
    GameManager& manager = root.AddComponent<GameManager>();
    manager.pointsAtSec = kPointsAtSec;
    manager.experienceMolti = kExperienceMolti;
    refs.gameManager = &manager;

    scene.CreateObject("ApplicationSet").AddComponent<ApplicationSet>();
    // After the manager, so its first frame finds the profile loaded.
    refs.playerSettings = &scene.CreateObject("Player Settings").AddComponent<PlayerSettings>();
    refs.playerRecords = &scene.CreateObject("Player Records").AddComponent<PlayerRecords>();
    manager.playerRecords = refs.playerRecords;

    const GameSounds& sounds = GameSounds::Get();
    // Each source on its own object: muting switches the objects off.
    auto source = [&](const char* name, const gf::AudioClip& clip) -> gf::SoundSource& {
        return scene.CreateObject(name, &root).AddComponent<gf::SoundSource>(GameSounds::Share(clip));
    };

    gf::SoundSource& music = source("Music", sounds.music);
    music.loop = true;
    music.volume = kMusicVolume;
    music.bus = gf::SoundBus::Music;
    // The game never starts the music itself: it plays whenever its object is on.
    music.object().AddComponent<gf::PlayWhileActive>();
    manager.musicBG = &music;

    manager.laserSound = &source("Laser Sound", sounds.laserHum);
    manager.laserSound->loop = true;
    manager.laserSound->volume = kLaserVolume;
    manager.dropSound = &source("Drop Sound", sounds.pickupChime);
    // The last variant of the list never plays; the three clips keep the list as the game has it.
    for (const gf::AudioClip& clip : sounds.asteroidExplosions)
        manager.asteroidExpSound.push_back(&source("Asteroid Explosion", clip));

    manager.allSFX = {manager.laserSound, manager.dropSound};
    manager.allSFX.insert(manager.allSFX.end(), manager.asteroidExpSound.begin(), manager.asteroidExpSound.end());
}

void LinkManagerScene(gf::Scene& scene, SceneRefs& refs) {
    GameManager& manager = *refs.gameManager;
    manager.player = refs.player;
    manager.playerControls = refs.playerControls;
    manager.generator = refs.generator;
    manager.allSFX.insert(manager.allSFX.end(), refs.soundEffects.begin(), refs.soundEffects.end());

    // An extra life puts the ship back where the scene starts it.
    gf::SceneObject& start = scene.CreateObject("Player Start");
    start.SetPosition(refs.player->object().Position());
    manager.defaultPlayerPosition = &start;
}
