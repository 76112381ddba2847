#pragma once

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace gf {

/// A straight line between two world points, drawn while enabled on an active object.
class LineRenderer : public Component {
public:
    Vec3 start{};
    Vec3 end{};
    float width = 8.0f;
    Color color{};
    /// Optional texture stretched along the line (its height spans the width).
    SpritePtr sprite;
    int sortingOrder = 0;
};

}  // namespace gf
