#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace gf {

/// Plays a clip. Silent while its object is switched off: Play does nothing then, and
/// switching the object off stops it.
class SoundSource : public Component {
public:
    SoundSource();
    explicit SoundSource(std::shared_ptr<const AudioClip> c, bool loopIt = false, float vol = 1.0f);

    ~SoundSource() override { Stop(); }

    void OnCreate() override;
    void OnActiveChanged(bool activeAndEnabled) override;

    void Play();
    void Stop();
    bool IsPlaying() const;
    /// How often Play has really started the clip (for tests and the state dump).
    int PlayCount() const { return playCount_; }
    /// The player's volume for this kind of sound (0..1), over the designer's `volume`; a
    /// sound that is playing changes at once.
    void SetVolumeScale(float scale);
    float VolumeScale() const { return volumeScale_; }

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool playOnCreate = false;

private:
    float EffectiveVolume() const { return volume * volumeScale_; }

    uint32_t voice_;
    int playCount_ = 0;
    float volumeScale_ = 1.0f;
};

}  // namespace gf
