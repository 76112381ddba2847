/*
 * Clamps the parent's position to the field every frame: with halfSize.x 20, a parent at x 5 puts
 * the object at 20.
 */
#include "platform/render/StayInField.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace gf {

void StayInField::OnFrame() {
    const Vec3 p = object().Parent()->Position();
    // std::clamp needs halfSize to be at most half the field on each axis.
    object().SetPosition({std::clamp(p.x, halfSize.x, Camera::kFieldWidth - halfSize.x),
                          std::clamp(p.y, halfSize.y, Camera::kFieldHeight - halfSize.y), p.z});
}

}  // namespace gf
