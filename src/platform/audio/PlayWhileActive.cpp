/*
 * Starts the object's SoundSource on creation and on activation, unless it is already playing, so
 * a running sound isn't restarted. Without a source nothing happens.
 */
#include "platform/audio/PlayWhileActive.h"

#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"

namespace gf {

namespace {

void PlayOnce(const SceneObject& object) {
    if (auto* source = object.GetComponent<SoundSource>(); source && !source->IsPlaying()) source->Play();
}

}  // namespace

void PlayWhileActive::OnCreate() { PlayOnce(object()); }

void PlayWhileActive::OnActiveChanged(bool activeAndEnabled) {
    if (activeAndEnabled) PlayOnce(object());
}

}  // namespace gf
