/*
 * Enters a collider made from a shape into the physics world's list and takes it out on
 * destruction.
 */
#include "platform/physics/Collider.h"

#include <utility>

#include "platform/app/EngineParts.h"
#include "platform/physics/Outline.h"
#include "platform/physics/PhysicsWorld.h"

namespace gf {

Collider::Collider(ColliderDef def) : isTrigger(def.isTrigger), points_(std::move(def.points)) {
    EngineParts::Current().physics->Register(*this);
}

Collider::Collider(const Sprite& sprite) : Collider(CachedOutline(sprite)) {}

Collider::~Collider() {
    // With no current engine there is no world to leave.
    if (EngineParts* e = EngineParts::TryCurrent()) e->physics->Unregister(*this);
}

void Collider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // The next sync that finds the collider active rebuilds its Box2D shape.
    body_.shapeDirty = true;
}

}  // namespace gf
