#include "scene/StarLayer.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

void StarLayer::OnFrame() {
    gf::Vec3 p = object().LocalPosition();
    p.x -= speed * gf::Time::GameDelta();
    // The layer starts centred on the field and is one period wide plus a copy to its right.
    const float left = width * 0.5f - width;
    if (p.x < left) p.x += width * std::ceil((left - p.x) / width);
    object().SetLocalPosition(p);
}
