#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"

namespace gf {

/// A picture (or a plain tinted rectangle when it has no sprite) in the interface.
class UiImage : public Widget {
public:
    /// How a fill amount below 1 crops the picture.
    enum class Fill { None, Horizontal, Vertical, Radial };

    UiImage() = default;
    UiImage(SpritePtr s, Vec2 sz, Color c = {}) : Widget(sz), sprite(std::move(s)), color(c) {}

    SpritePtr sprite;
    Color color{};
    Fill fillMethod = Fill::None;
    /// 0..1: the shown part of the picture along the fill method.
    float fillAmount = 1.0f;
};

}  // namespace gf
