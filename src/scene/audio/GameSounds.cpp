/*
 * Builds one set of clips on first use and hands out pointers into it. The pointers from List()
 * lead to the members themselves, so they are good only while the object lives and stays in place.
 */
#include "scene/audio/GameSounds.h"

#include "scene/audio/MusicLoop.h"
#include "scene/audio/SoundEffects.h"

const GameSounds& GameSounds::Get() {
    static const GameSounds sounds;
    return sounds;
}

GameSounds::GameSounds()
    : gunShot(synth::GunShot()),
      asteroidExplosions{synth::AsteroidExplosion(0), synth::AsteroidExplosion(1), synth::AsteroidExplosion(2)},
      shipHit(synth::ShipHit()),
      shipExplosion(synth::ShipExplosion()),
      enemyShot(synth::EnemyShot()),
      enemyHit(synth::EnemyHit()),
      enemyExplosion(synth::EnemyExplosion()),
      pickupChime(synth::PickupChime()),
      emeraldChime(synth::EmeraldChime()),
      laserHum(synth::LaserHum()),
      buttonClick(synth::ButtonClick()),
      music(synth::MusicLoop()) {}

std::vector<const gf::AudioClip*> GameSounds::List() const {
    return {&gunShot,   &asteroidExplosions[0], &asteroidExplosions[1], &asteroidExplosions[2], &shipHit,
            &shipExplosion, &enemyShot, &enemyHit, &enemyExplosion, &pickupChime, &emeraldChime, &laserHum,
            &buttonClick, &music};
}

void GameSounds::SynthesizeEffects() const {
    // The music is told apart by its address, which works because List() gives the members' own
    // addresses and not those of copies.
    for (const gf::AudioClip* clip : List())
        if (clip != &music) clip->Samples();
}
