#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SpawnTemplate.h"

/// Releases the hazards of a run: an endless asteroid stream at a difficulty-dependent
/// interval, and one enemy ship per request. Sits to the right of the playfield, tag "Generator".
class Generator : public gf::Component {
public:
    /// Spawning is on; false while a stop is running.
    bool genera = false;
    /// An enemy release is skipped when the manager already counts this many enemy ships.
    int maxEnemyInGame = 1;
    /// Seconds of game time between asteroids; the editor value is the first interval.
    float timeSpawnAsteroid = 1.0f;
    /// The editor value of `timeSpawnAsteroid`, the base of every recomputed interval.
    float defaultTimeSpawnAsteroid = 0;
    gf::SpawnTemplate asteroidObj;
    gf::SpawnTemplate enemyObj;

    void OnFirstFrame() override;

    /// Schedules one enemy release after a random delay of 2 to 10 seconds of game time.
    void GenerateEnemy();
    /// Switches spawning off for `time` seconds of real time.
    void StopGenerateForTime(float time);
    bool GetGenera() const { return genera; }

private:
    gf::Sequence SpawnAsteroid(float time);
    gf::Sequence SpawnEnemy(float time);
    gf::Sequence StopGenerate(float time);
};
