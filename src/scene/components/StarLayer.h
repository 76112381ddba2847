#pragma once

#include "platform/scene/Component.h"

/// One layer of the parallax star field: drifts left in game time (so it stands still in the
/// menus, crawls in slow motion and races in a boost) and wraps every `width` units, which
/// is seamless since the layer's picture repeats with that period.
class StarLayer : public gf::Component {
public:
    StarLayer(float speed, float width) : speed(speed), width(width) {}

    void OnFrame() override;

    float speed;
    float width;
};
