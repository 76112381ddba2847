#pragma once

#include "platform/scene/Component.h"

/// A short-lived particle effect that plays on creation and removes itself.
class laserHitEffect : public gf::Component {
public:
    /// Lifetime in seconds of game time.
    float duration = 1;

    void OnCreate() override;
};
