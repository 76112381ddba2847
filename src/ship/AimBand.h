#pragma once

#include "platform/scene/Component.h"

namespace gf {
class LineRenderer;
class SceneObject;
}  // namespace gf
class Controls;

/// The slingshot's pull made visible: while a finger aims in slingshot mode, a band runs from the
/// ship to the target indicator's picture.
class AimBand : public gf::Component {
public:
    Controls* controls = nullptr;
    /// The band, on this component's object.
    gf::LineRenderer* band = nullptr;
    /// Where the band ends: the indicator's picture, as drawn.
    gf::SceneObject* aimPoint = nullptr;

    void OnFrame() override;
};
