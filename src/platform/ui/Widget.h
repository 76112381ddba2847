#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace gf {

/// Base of the user-interface elements: a rectangle of `size` canvas units centred on its
/// object's position, scaled with the object. The canvas is the 1950 x 1080 field.
class Widget : public Component {
public:
    Widget() = default;
    explicit Widget(Vec2 s) : size(s) {}

    Rect CanvasRect() const;

    Vec2 size{100, 100};
    /// Whether touches over it count as over the interface (and stop at it).
    bool raycastTarget = true;
};

}  // namespace gf
