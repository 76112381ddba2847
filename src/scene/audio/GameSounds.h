#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

/// Every sound of the game, synthesized by code (there are no sound files): mono 16-bit at 44100 Hz,
/// peaks well below full scale. A clip's samples are made when a device first plays it (or when
/// SynthesizeEffects() runs), so a run without sound never makes them.
struct GameSounds {
    /// The sounds, kept for the program's life.
    static const GameSounds& Get();

    /// Names every sound with its length; Get() keeps one such set.
    GameSounds();

    /// Makes the samples of every clip but the music that has none yet, so that no first play
    /// waits for them (the music, most of the work, is made on its first play, after the first frame).
    void SynthesizeEffects() const;

    gf::AudioClip gunShot;                           ///< 0.12 s
    std::array<gf::AudioClip, 3> asteroidExplosions;  ///< 0.6 s each, variants for the explosion list
    gf::AudioClip shipHit;                           ///< 0.35 s
    gf::AudioClip shipExplosion;                     ///< 1.2 s
    gf::AudioClip enemyShot;                         ///< 0.15 s
    gf::AudioClip enemyHit;                          ///< 0.2 s
    gf::AudioClip enemyExplosion;                    ///< 0.9 s
    gf::AudioClip pickupChime;                       ///< 0.45 s, a power-up collected
    gf::AudioClip emeraldChime;                      ///< 0.4 s
    gf::AudioClip laserHum;                          ///< 1 s, loops seamlessly
    gf::AudioClip buttonClick;                       ///< 0.05 s
    gf::AudioClip music;                             ///< 20 s, loops seamlessly

    /// Every clip, for tools and checks.
    std::vector<const gf::AudioClip*> List() const;

    /// A clip of Get() as a sound source takes it: shared without owning, since the clips live
    /// as long as the program.
    static std::shared_ptr<const gf::AudioClip> Share(const gf::AudioClip& clip) {
        return std::shared_ptr<const gf::AudioClip>(std::shared_ptr<const gf::AudioClip>(), &clip);
    }
};
