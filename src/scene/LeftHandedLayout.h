#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace gf {
class SceneObject;
class TextLabel;
}  // namespace gf
class PlayerSettings;

/// Puts the interface's handed parts on the side the player chose, each frame the setting
/// differs from what is shown: for the left hand, every listed part (with all it holds) stands
/// mirrored across the field's middle, keeps to the other edge of a wider screen, and aligns its
/// text the other way; a label that points at a part says so the other way. Drawing and touches
/// read the same rectangles, so the steering's test for touches over the interface follows.
class LeftHandedLayout : public gf::Component {
public:
    /// A label whose words point along the mirrored axis.
    struct Pointer {
        gf::TextLabel* label = nullptr;
        /// Its words for the side it does not show: the left hand's until it is mirrored.
        std::string otherSide;
    };

    PlayerSettings* settings = nullptr;
    /// The parts laid out for the right hand, each mirrored whole.
    std::vector<gf::SceneObject*> parts;
    std::vector<Pointer> pointers;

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
