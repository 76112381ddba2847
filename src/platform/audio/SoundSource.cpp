/*
 * Turns a component's sound settings into calls on the engine's audio device, under a voice id of
 * its own. Play sends the source's volume times its bus volume: 0.5 on a bus at 0.4 gives 0.2.
 * SetBusVolume stores the bus value in the engine first, because the product it then resends to
 * the playing sources is read back from there.
 */
#include "platform/audio/SoundSource.h"

#include "platform/app/Engine.h"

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
    Engine::Current().audio().Play(voice_, *clip, loop, EffectiveVolume());
}

void SoundSource::SetBusVolume(SoundBus bus, float volume) {
    Engine& engine = Engine::Current();
    // Cut to 0..1: -0.5 gives 0 and 1.7 gives 1.
    engine.SetBusVolume(int(bus), !(volume > 0) ? 0 : (volume < 1 ? volume : 1));  // NaN is silence
    for (const auto& o : engine.scene().Objects())
        for (const auto& c : o->Components())
            if (auto* s = dynamic_cast<SoundSource*>(c.get()); s && s->bus == bus && s->IsPlaying())
                engine.audio().SetVolume(s->voice_, s->EffectiveVolume());
}

float SoundSource::BusVolume(SoundBus bus) {
    const Engine* e = Engine::TryCurrent();
    return e ? e->BusVolume(int(bus)) : 1.0f;
}

void SoundSource::Stop() {
    // The destructor comes through here too, possibly when no engine is current.
    if (Engine* e = Engine::TryCurrent()) e->audio().Stop(voice_);
}

bool SoundSource::IsPlaying() const { return Engine::Current().audio().IsPlaying(voice_); }

}  // namespace gf
