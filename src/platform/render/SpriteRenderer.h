#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace gf {

/// A colour (with alpha) that several renderers can share, so they fade together.
struct Material {
    Color color{};
};
using MaterialPtr = std::shared_ptr<Material>;

/// Draws a sprite at its object's transform in the world. Hidden while disabled.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr s, int order = 0) : sprite(std::move(s)), sortingOrder(order) {}

    SpritePtr sprite;
    /// Each renderer starts with its own material; assign another renderer's to share it.
    MaterialPtr material = std::make_shared<Material>();
    /// Higher draws later (on top); equal orders draw in creation order.
    int sortingOrder = 0;
    bool flipX = false;
    /// Part of the backdrop: drawn under the world and repeated side by side over the whole
    /// screen, margins beyond the field included.
    /// The rows above and below its own are mirrored, so its picture need only repeat without a
    /// seam from side to side. It is never turned.
    bool backdrop = false;
};

}  // namespace gf
