#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Anchor.h"

namespace gf {

/// Base of the user-interface elements: a rectangle of `size` canvas units centred on its
/// object's position, scaled with the object, and kept to the screen's edges by its anchor. The
/// canvas is the 1950 x 1080 field, and beyond it the margins of a screen of another aspect.
class Widget : public Component {
public:
    Widget() = default;
    explicit Widget(Vec2 s) : size(s) {}

    /// Where it stands on the main camera's screen, in canvas units: drawn there and touched
    /// there alike.
    Rect CanvasRect() const;

    Vec2 size{100, 100};
    /// The screen's edges it keeps to beyond the field; an element over the field (the default)
    /// stays with the field.
    Anchor anchor{};
    /// Whether touches over it count as over the interface (and stop at it).
    bool raycastTarget = true;
};

}  // namespace gf
