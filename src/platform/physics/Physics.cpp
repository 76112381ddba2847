/*
 * Gives game code static access to the current engine's physics world: layer settings are
 * range-checked and written straight into its tables, names become numbers and masks, and ray
 * casts are passed on.
 */
#include "platform/physics/Physics.h"

#include <utility>

#include "platform/app/EngineParts.h"
#include "platform/core/Check.h"
#include "platform/physics/PhysicsWorld.h"

namespace gf {

namespace {
bool ValidLayer(int layer) { return GF_CHECK(layer >= 0 && layer < kLayerCount, "PHYSICS: layer %d is out of range", layer); }
}  // namespace

void Physics::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    auto& m = EngineParts::Current().physics->matrix;
    // Both halves are set because the contact filter looks up just one, in whichever order Box2D
    // passes the pair.
    m[a][size_t(b)] = collide;
    m[b][size_t(a)] = collide;
}

bool Physics::LayersCollide(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return EngineParts::Current().physics->matrix[a][size_t(b)];
}

void Physics::SetLayerHandledFirst(int layer, bool first) {
    if (ValidLayer(layer)) EngineParts::Current().physics->handledFirst[size_t(layer)] = first;
}

void Physics::SetLayerName(int layer, std::string name) {
    if (ValidLayer(layer)) EngineParts::Current().physics->names[size_t(layer)] = std::move(name);
}

int Physics::NameToLayer(std::string_view name) {
    const auto& names = EngineParts::Current().physics->names;
    // An empty name matches no layer; a shared name gives the lowest number.
    for (int i = 0; i < kLayerCount; ++i)
        if (!name.empty() && names[size_t(i)] == name) return i;
    return -1;
}

uint32_t Physics::GetMask(std::initializer_list<std::string_view> layerNames) {
    uint32_t mask = 0;
    // Layers 0 and 3 give 1 | 8 = 9; the unsigned 1 lets layer 31 use the top bit.
    for (std::string_view n : layerNames)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

RayHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    // The world syncs its colliders before casting, so moves since the last step count.
    return EngineParts::Current().physics->Raycast(origin, direction, distance, layerMask);
}

}  // namespace gf
