/*
 * Drives one voice of the backend's audio device per component, under an id taken at construction.
 * Play sends the clip at the source's volume times its bus volume. Switching the object off stops
 * the voice; switching it on starts nothing here.
 */
#include "platform/audio/SoundSource.h"

#include "platform/app/Backend.h"
#include "platform/app/EngineParts.h"
#include "platform/scene/Scene.h"

namespace gf {

static uint32_t NextVoice() {
    static uint32_t next = 1;
    return next++;
}

SoundSource::SoundSource() : voice_(NextVoice()) {}

SoundSource::SoundSource(std::shared_ptr<const AudioClip> c, bool loopIt, float vol)
    : clip(std::move(c)), loop(loopIt), volume(vol), voice_(NextVoice()) {}

void SoundSource::OnCreate() {
    if (playOnCreate) Play();
}

void SoundSource::OnActiveChanged(bool activeAndEnabled) {
    if (!activeAndEnabled) Stop();
}

void SoundSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    ++playCount_;
    EngineParts::Current().backend->Audio().Play(voice_, *clip, loop, EffectiveVolume());
}

void SoundSource::SetBusVolume(SoundBus bus, float volume) {
    EngineParts& engine = EngineParts::Current();
    // Clamps to 0..1: 1.5 is stored as 1. A source at volume 0.5 on a bus set to 0.4 then plays at
    // 0.2.
    engine.busVolumes.at(size_t(bus)) = !(volume > 0) ? 0 : (volume < 1 ? volume : 1);  // NaN is silence
    for (const auto& o : engine.scene->Objects())
        for (const auto& c : o->Components())
            if (auto* s = dynamic_cast<SoundSource*>(c.get()); s && s->bus == bus && s->IsPlaying())
                engine.backend->Audio().SetVolume(s->voice_, s->EffectiveVolume());
}

float SoundSource::BusVolume(SoundBus bus) {
    const EngineParts* e = EngineParts::TryCurrent();
    return e ? e->busVolumes.at(size_t(bus)) : 1.0f;
}

void SoundSource::Stop() {
    // The destructor also comes here, possibly after the engine is gone, so a missing engine is
    // ignored rather than fatal as in Play.
    if (EngineParts* e = EngineParts::TryCurrent()) e->backend->Audio().Stop(voice_);
}

bool SoundSource::IsPlaying() const { return EngineParts::Current().backend->Audio().IsPlaying(voice_); }

}  // namespace gf
