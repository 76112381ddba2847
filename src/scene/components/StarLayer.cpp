#include "scene/components/StarLayer.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

void StarLayer::OnFrame() {
    gf::Vec3 p = object().LocalPosition();
    p.x -= speed * gf::Time::GameDelta();
    // The layer starts centred on the field; the backdrop repeats it every period on either
    // side, so a wrap by whole periods changes nothing that shows.
    const float left = width * 0.5f - width;
    if (p.x < left) p.x += width * std::ceil((left - p.x) / width);
    object().SetLocalPosition(p);
}
