#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace gf {

/// A convex polygon collision shape on its object. It follows the object's position, rotation
/// and scale; it reports contacts while the component is enabled on an active object.
class Collider : public Component {
public:
    Collider() = default;
    /// A shape from given points (local units, any order; the convex hull is used).
    explicit Collider(std::vector<Vec2> points, bool isTrigger = false);
    ~Collider() override;

    /// The outline of a sprite's opaque pixels (traced once per picture).
    explicit Collider(const Sprite& sprite, bool isTrigger = false);

    void SetPoints(std::vector<Vec2> points);
    const std::vector<Vec2>& Points() const { return points_; }
    /// A trigger reports OnTriggerEntered to both sides instead of OnContact.
    bool isTrigger = false;

    // Used by the physics world.
    struct BodyState {
        void* body = nullptr;
        Vec3 builtScale{};
        Vec3 lastPosition{};
        float lastRotation = 0;
        bool shapeDirty = true;
        bool placed = false;
    };
    BodyState& Body() { return body_; }

private:
    std::vector<Vec2> points_;
    BodyState body_;
};

}  // namespace gf
