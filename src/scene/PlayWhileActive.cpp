/*
 * Starts the object's sound source on creation and on each switch-on.
 */
#include "scene/PlayWhileActive.h"

#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"

namespace {

// Does nothing without a source or while it is playing, so creation and activation together do not
// restart it.
void PlayOnce(const gf::SceneObject& object) {
    if (auto* source = object.GetComponent<gf::SoundSource>(); source && !source->IsPlaying()) source->Play();
}

}  // namespace

void PlayWhileActive::OnCreate() { PlayOnce(object()); }

void PlayWhileActive::OnActiveChanged(bool activeAndEnabled) {
    if (activeAndEnabled) PlayOnce(object());
}
