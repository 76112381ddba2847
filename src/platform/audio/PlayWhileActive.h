#pragma once

#include "platform/scene/Component.h"

namespace gf {

/// Plays the sound source of its object whenever the object is switched on (and when it is
/// created), so switching the object off and on again mutes and resumes it.
class PlayWhileActive : public Component {
public:
    void OnCreate() override;
    void OnActiveChanged(bool activeAndEnabled) override;
};

}  // namespace gf
