/*
 * Ties a collider's life to the physics world: the constructors here register it and the
 * destructor unregisters it.
 */
#include "platform/physics/Collider.h"

#include <utility>

#include "platform/app/Engine.h"
#include "platform/physics/Outline.h"

namespace gf {

Collider::Collider(ColliderDef def) : isTrigger(def.isTrigger), points_(std::move(def.points)) {
    Engine::Current().physics().Register(*this);
}

Collider::Collider(const Sprite& sprite) : Collider(CachedOutline(sprite)) {}

Collider::~Collider() {
    // With no current engine left there is no world to unregister from.
    if (Engine* e = Engine::TryCurrent()) e->physics().Unregister(*this);
}

void Collider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    // Marks the shape as changed for the physics world.
    body_.shapeDirty = true;
}

}  // namespace gf
