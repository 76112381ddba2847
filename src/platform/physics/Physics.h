#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/scene/ObjectHandle.h"

namespace gf {

class SceneObject;

inline constexpr int kLayerCount = 32;

/// What a component learns of a contact: the other body's object and its collision layer.
struct Contact {
    SceneObject& object;
    int layer;
};

/// The first body a ray met.
struct RayHit {
    bool hit = false;
    Vec2 point{};
    float distance = 0;
    /// Weak: reads as missing once the object is removed.
    ObjectHandle object;
    explicit operator bool() const { return hit; }
};

/// Collision layers, the layer matrix and ray casts.
/// @warning A layer outside 0 to 31 is a mistake in the calling code: it stops a debug build
/// and is ignored in release.
class Physics {
public:
    /// Whether bodies on layers a and b meet (contacts and triggers). Every pair meets until
    /// the scene says otherwise.
    static void SetLayersCollide(int a, int b, bool collide);
    static bool LayersCollide(int a, int b);
    /// In a contact between a body on this layer and one on a layer without the mark, this
    /// body's side is handled first. Otherwise the older object's side comes first.
    static void SetLayerHandledFirst(int layer, bool first);
    static void SetLayerName(int layer, std::string name);
    /// The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    /// Bit mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    /// First collider hit by a 2D ray from `origin` along `direction` within `distance`, among
    /// the layers of `layerMask`. Triggers count; a shape that covers the origin is the first hit,
    /// at the origin with distance 0.
    static RayHit Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask);
};

}  // namespace gf
