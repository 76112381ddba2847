#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace gf {
class UiImage;
}  // namespace gf
class LaserBtnScript;

/// A symbol beside the laser's meter that tells its firing and resting states apart by shape, as
/// the meter's tint does by colour: it follows the tint the laser gives its meter each frame.
class LaserStateMark : public gf::Component {
public:
    const LaserBtnScript* laser = nullptr;
    gf::UiImage* mark = nullptr;
    gf::SpritePtr firing;
    gf::SpritePtr resting;

    void OnFrame() override;
};
