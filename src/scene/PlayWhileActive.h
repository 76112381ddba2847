#pragma once

#include "platform/scene/Component.h"

/// Plays the sound source of its object whenever the object is switched on (and when it is
/// created), so switching the object off and on again mutes and resumes it.
class PlayWhileActive : public gf::Component {
public:
    void OnCreate() override;
    void OnActiveChanged(bool activeAndEnabled) override;
};
