#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace gf {

/// Keeps its object's picture wholly on the field: each frame it stands where its parent stands,
/// pulled inside the field's edges by `halfSize`. The parent keeps its own place, so whatever
/// reads the parent's position reads it unchanged.
class StayInField : public Component {
public:
    Vec2 halfSize{};

    void OnFrame() override;
};

}  // namespace gf
