#pragma once

#include <cstdint>

namespace gf {

class Scene;
class SceneObject;

/// A weak, generation-checked reference to a scene object. Reads as missing once the object
/// has been removed (or its scene reloaded); never dangles.
class ObjectHandle {
public:
    ObjectHandle() = default;

    /// The object, or nullptr when it is gone.
    SceneObject* Get() const;
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const ObjectHandle&) const = default;

private:
    friend class Scene;
    ObjectHandle(Scene* scene, uint32_t index, uint32_t generation)
        : scene_(scene), index_(index), generation_(generation) {}

    Scene* scene_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace gf
