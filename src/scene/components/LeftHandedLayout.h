#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace gf {
class SceneObject;
}  // namespace gf
class PlayerSettings;

/// Puts the interface's handed parts on the side the player chose, each frame the setting
/// differs from what is shown: for the left hand, every listed part (with all it holds) stands
/// mirrored across the field's middle, keeps to the other edge of a wider screen, and aligns its
/// text the other way (a hint that points at a part picks its own words for the side). Drawing and touches
/// read the same rectangles, so the steering's test for touches over the interface follows.
class LeftHandedLayout : public gf::Component {
public:
    PlayerSettings* settings = nullptr;
    /// The parts laid out for the right hand, each mirrored whole.
    std::vector<gf::SceneObject*> parts;

    /// Whether the parts stand for the left hand now, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("leftHanded", leftHanded_);
    }

    void OnFrame() override;

private:
    void Mirror();

    bool leftHanded_ = false;
};
