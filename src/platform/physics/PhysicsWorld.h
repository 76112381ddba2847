#pragma once

// Engine-internal: owned by the frame loop; game code uses platform/physics/Physics.h and
// platform/physics/Collider.h.

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"

namespace gf {

class Collider;

/// The engine's side of physics: owns the Box2D world, keeps the colliders' bodies in step
/// with their objects and hands begin-contacts to the components after each step.
/// Box2D stays behind this class; nothing above the platform sees it.
class PhysicsWorld {
public:
    /// World units per Box2D metre.
    static constexpr float kUnitsPerMetre = 100.0f;

    PhysicsWorld();
    ~PhysicsWorld();

    void Register(Collider& c);
    void Unregister(Collider& c);

    /// Writes transforms into Box2D, steps it by `dt` and dispatches the begin-contacts.
    void Step(float dt);
    /// Brings bodies in line with their objects without stepping (for ray casts).
    void Sync();
    RayHit Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);

    std::bitset<kLayerCount> matrix[kLayerCount];
    /// Layers whose side of a contact is handled before the other side's.
    std::bitset<kLayerCount> handledFirst;
    std::array<std::string, kLayerCount> names;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gf
