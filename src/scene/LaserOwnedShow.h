#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace gf {
class SceneObject;
}

/// Until the shop is in the game: shows the laser's objects when the loaded profile owns the
/// laser, as the shop's view will once it takes over its `laserObjs`. Remove with that change.
class LaserOwnedShow : public gf::Component {
public:
    std::vector<gf::SceneObject*> laserObjs;

    /// After the manager's first frame, which loads the profile.
    void OnFirstFrame() override;
};
