#include "hazards/Generator.h"

#include "game/GameManager.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

using gf::Random;
using gf::Sequence;
using gf::Vec3;

void Generator::OnFirstFrame() {
    genera = true;
    defaultTimeSpawnAsteroid = timeSpawnAsteroid;
    Start(SpawnAsteroid(timeSpawnAsteroid));
    GenerateEnemy();
}

void Generator::GenerateEnemy() { Start(SpawnEnemy(Random::Range(2.0f, 10.0f))); }

void Generator::StopGenerateForTime(float time) { Start(StopGenerate(time)); }

Sequence Generator::SpawnAsteroid(float time) {
    co_await gf::WaitGameSeconds{time};
    if (genera) {
        const int r = Random::Range(-600, 600);
        asteroidObj.Spawn(object().Position() + Vec3{0, float(r), 0}, object().Rotation());
    }
    // Each pass fixes its own interval: a change of difficulty counts from the next pass.
    const GameManager& manager = *GameManager::Instance;
    if (manager.timeOfGame > 600)
        timeSpawnAsteroid = 0.05f;
    else
        timeSpawnAsteroid = defaultTimeSpawnAsteroid / (manager.difficultMolt + 1);
    Start(SpawnAsteroid(timeSpawnAsteroid));
}

Sequence Generator::SpawnEnemy(float time) {
    co_await gf::WaitGameSeconds{time};
    // A release that finds the field full or spawning stopped is lost; nothing retries it.
    if (GameManager::Instance->enemyIngame < maxEnemyInGame && genera) {
        const int r = Random::Range(-300, 300);
        gf::SceneObject& enemy = enemyObj.Spawn(object().Position() + Vec3{0, float(r), 0});
        // A quarter turn clockwise: the ship's local up looks along world +x, where its rays scan.
        enemy.SetRotation(-90);
    }
}

Sequence Generator::StopGenerate(float time) {
    genera = false;
    co_await gf::WaitRealSeconds{time};
    genera = true;
}
