#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace gf {

class SceneObject;

/// A stored scene object to copy into the scene: a builder that fills a fresh object (its
/// components, designer values and children). Each copy gets its own components.
class SpawnTemplate {
public:
    using Builder = std::function<void(SceneObject& root)>;

    SpawnTemplate() = default;
    SpawnTemplate(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    /// Builds a copy in the current scene at a world position and rotation; its creation steps
    /// run before this returns.
    SceneObject& Spawn(Vec3 position, float rotationDegrees = 0) const;
    explicit operator bool() const { return bool(builder_); }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    Builder builder_;
};

}  // namespace gf
