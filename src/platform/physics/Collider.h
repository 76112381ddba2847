#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Outline.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace gf {

/// How a collider is made; the defaults give an empty solid shape.
struct ColliderDef {
    /// The shape in local units, any order (the convex hull is used); CachedOutline gives a sprite's.
    std::vector<Vec2> points{};
    /// A trigger reports OnTriggerEntered to both sides instead of OnContact.
    bool isTrigger = false;
};

/// A convex polygon collision shape on its object. It follows the object's position, rotation
/// and scale; it reports contacts while the component is enabled on an active object.
class Collider : public Component {
public:
    Collider() = default;
    explicit Collider(ColliderDef def);
    /// A solid shape from given points (local units, any order; the convex hull is used).
    explicit Collider(std::vector<Vec2> points) : Collider(ColliderDef{.points = std::move(points)}) {}
    ~Collider() override;

    /// A solid shape: the outline of a sprite's opaque pixels (traced once per picture).
    explicit Collider(const Sprite& sprite);

    void SetPoints(std::vector<Vec2> points);
    const std::vector<Vec2>& Points() const { return points_; }
    /// A trigger reports OnTriggerEntered to both sides instead of OnContact.
    bool isTrigger = false;

    // Used by the physics world.
    struct BodyState {
        void* body = nullptr;
        /// The shape as built, unturned, in Box2D's metres: the physics world turns its corners
        /// itself, so the C library's trigonometry never decides a contact.
        std::array<Vec2, kMaxPolygonVertices> corners{}, normals{};
        Vec2 centroid{};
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
