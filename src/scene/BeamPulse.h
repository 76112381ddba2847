#pragma once

#include "platform/scene/Component.h"

/// The laser beam's flicker: its object's x scale, which the laser sets ping-ponging, narrows
/// and dims the beam line on the same object.
class BeamPulse : public gf::Component {
public:
    /// Width and opacity at x scale 1.
    float width = 18;
    float alpha = 1;

    void OnFrame() override;
};
