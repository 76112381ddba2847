#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace gf {

/// The two kinds of sound whose volumes the player sets apart.
enum class SoundBus { Effects, Music };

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

    /// The player's volume for every source on `bus` (0..1, 1 at start), over each source's own
    /// `volume`; the sources of the bus that are playing change at once.
    static void SetBusVolume(SoundBus bus, float volume);
    static float BusVolume(SoundBus bus);

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool playOnCreate = false;
    SoundBus bus = SoundBus::Effects;

private:
    float EffectiveVolume() const { return volume * BusVolume(bus); }

    uint32_t voice_;
    int playCount_ = 0;
};

}  // namespace gf
