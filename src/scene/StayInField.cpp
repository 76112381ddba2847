/*
 * Clamps the parent's position to the field and gives the result to its own object.
 */
#include "scene/StayInField.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

void StayInField::OnFrame() {
    // The object must have a parent, as the pointer is used unchecked.
    const gf::Vec3 p = object().Parent()->Position();
    // With a halfSize of 35, x stays at 35 or more. A halfSize above half the field would cross
    // the limits, which std::clamp does not allow.
    object().SetPosition({std::clamp(p.x, halfSize.x, gf::Camera::kFieldWidth - halfSize.x),
                          std::clamp(p.y, halfSize.y, gf::Camera::kFieldHeight - halfSize.y), p.z});
}
