#pragma once

#include "platform/render/StampSheet.h"
#include "platform/scene/Component.h"

namespace gf {

/// Draws a stamp sheet in the world, its origin at `offset` from its object's position (the
/// object's scale and rotation do not apply). Hidden while disabled.
class StampRenderer : public Component {
public:
    StampRenderer() = default;
    StampRenderer(StampSheetPtr s, Vec2 origin, int order = 0) : sheet(std::move(s)), offset(origin), sortingOrder(order) {}

    StampSheetPtr sheet;
    Vec2 offset{};
    /// Higher draws later (on top); equal orders draw in creation order.
    int sortingOrder = 0;
    /// Part of the backdrop, as a sprite can be: the sheet's layer repeated side by side over the
    /// whole screen, the rows above and below its own mirrored.
    bool backdrop = false;
};

}  // namespace gf
