#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace gf {
class Camera;
class SceneObject;
}  // namespace gf

/// Keeps an interface element over a point of the game world: the followed object plus an
/// offset.
class FollowWorld : public gf::Component {
public:
    gf::SceneObject* lookAt = nullptr;
    /// Offset from lookAt in world units.
    gf::Vec3 offset{};
    /// The main camera, taken when the component is made.
    gf::Camera* cam;

    FollowWorld();
    void OnFrame() override;

    void SetOffset(gf::Vec3 vec) { offset = vec; }
    gf::Vec3 GetOffset() const { return offset; }
    /// Where the element stands on the screen, in pixels.
    gf::Vec3 ScreenPosition() const;
};
