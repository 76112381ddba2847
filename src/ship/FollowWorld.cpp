#include "ship/FollowWorld.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

// Not on the first frame: the indicator is off until a finger goes down, and a touch may begin
// and end in the frame that switches it on, before its first frame has come.
FollowWorld::FollowWorld() : cam(&gf::Camera::Main()) {}

void FollowWorld::OnFrame() {
    // The interface is laid out on the field itself, so a world point's place on the canvas is
    // the point; the camera maps both onto the screen alike, margins included.
    const gf::Vec3 target = lookAt->Position() + offset;
    object().SetPosition({target.x, target.y, 0});
}

gf::Vec3 FollowWorld::ScreenPosition() const {
    // Where it stands once it has followed this frame, whether its own step ran yet or not.
    const gf::Vec3 target = lookAt->Position() + offset;
    return cam->WorldToScreenPoint({target.x, target.y, 0});
}
