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

void SoundSource::SetVolumeScale(float scale) {
    volumeScale_ = !(scale > 0) ? 0 : (scale < 1 ? scale : 1);  // NaN is silence
    if (Engine* e = Engine::TryCurrent()) e->audio().SetVolume(voice_, EffectiveVolume());
}

void SoundSource::Stop() {
    if (Engine* e = Engine::TryCurrent()) e->audio().Stop(voice_);
}

bool SoundSource::IsPlaying() const { return Engine::Current().audio().IsPlaying(voice_); }

}  // namespace gf
