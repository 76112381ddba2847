#pragma once

#include "platform/audio/AudioClip.h"

/// The game's short sounds, each synthesized when its samples are first needed. Each is
/// deterministic: the same samples on every run.
namespace synth {

/// The player's gun: a punchy, falling blip; 0.12 s.
gf::AudioClip GunShot();
/// An asteroid breaking up: a noise burst with a low thump; 0.6 s. Variants 0, 1, 2 differ in pitch
/// and grain so that a salvo of explosions does not sound like one sound repeated.
gf::AudioClip AsteroidExplosion(int variant);
/// The player's ship taking a hit: a metallic clang; 0.35 s.
gf::AudioClip ShipHit();
/// The player's ship blowing up: a long, deep explosion with after-blasts; 1.2 s.
gf::AudioClip ShipExplosion();
/// The enemy's gun: a lower, buzzy zap; 0.15 s.
gf::AudioClip EnemyShot();
/// The enemy ship taking a hit it survives; 0.2 s.
gf::AudioClip EnemyHit();
/// The enemy ship blowing up: a burst with a falling zap; 0.9 s.
gf::AudioClip EnemyExplosion();
/// A power-up collected: a quick rising arpeggio; 0.45 s.
gf::AudioClip PickupChime();
/// An emerald collected: two bright bell notes; 0.4 s.
gf::AudioClip EmeraldChime();
/// The laser: a buzzing hum of exactly 1 s that loops seamlessly.
gf::AudioClip LaserHum();
/// An interface button: a soft tick; 0.05 s.
gf::AudioClip ButtonClick();

}  // namespace synth
