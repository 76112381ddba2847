#pragma once

// Engine-internal: what a backend supplies for sound; game code plays through
// platform/audio/SoundSource.h.

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace gf {

/// What a backend must do for sound. Voices are the engine's sound sources, by id.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts (or restarts) the clip on the voice. Only a device that makes sound reads the clip's
    /// samples; one whose samples are not made yet is made on another thread and starts once it
    /// is ready, so no frame waits for a synthesis.
    virtual void Play(uint32_t voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(uint32_t voice) = 0;
    /// Whether the voice is heard now (not while its clip is still being made).
    virtual bool IsPlaying(uint32_t voice) const = 0;
    /// Changes the volume (0..1) of a voice that is playing; the next Play brings its own.
    virtual void SetVolume(uint32_t voice, float volume) = 0;
    /// Holds every voice where it stands, or lets them go on. A voice started while paused
    /// waits too.
    virtual void SetPaused(bool paused) = 0;
    virtual bool Paused() const = 0;
    /// Whether anything is heard at all: without it, nothing needs synthesizing.
    virtual bool MakesSound() const = 0;
    /// Once a frame, before the frame's steps: starts the making of clips played since the last
    /// frame, and the voices whose clips are ready.
    virtual void Update() = 0;
};

/// No sound: for headless runs and machines without an audio device. It never asks a clip for
/// its samples, so nothing is synthesized for it.
class SilentAudio : public AudioDevice {
public:
    void Play(uint32_t, const AudioClip&, bool, float) override {}
    void Stop(uint32_t) override {}
    bool IsPlaying(uint32_t) const override { return false; }
    void SetVolume(uint32_t, float) override {}
    void SetPaused(bool paused) override { paused_ = paused; }
    bool Paused() const override { return paused_; }
    bool MakesSound() const override { return false; }
    void Update() override {}

private:
    bool paused_ = false;
};

}  // namespace gf
