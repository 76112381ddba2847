#pragma once

#include "platform/scene/Component.h"

namespace gf {
class LineRenderer;
}

/// The laser beam's look: its object's x scale, which the laser sets ping-ponging, narrows and
/// dims the beam line on the same object, and a wide faint glow line follows the beam.
class BeamPulse : public gf::Component {
public:
    /// Widths and opacities at x scale 1.
    float width = 22;
    float alpha = 1;
    float glowWidth = 64;
    float glowAlpha = 0.35f;
    gf::LineRenderer* glow = nullptr;

    /// After the laser has placed the beam this frame.
    void OnFrame() override;
};
