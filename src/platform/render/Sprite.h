#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace gf {

/// A picture to draw in the world or the UI. One world unit is one pixel at scale 1.
struct Sprite {
    std::string name;
    std::shared_ptr<const Image> image;
    /// The point of the picture that sits at its object's position, 0..1 from the lower left.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1.0f;

    Vec2 SizeUnits() const {
        return image ? Vec2{float(image->width) / pixelsPerUnit, float(image->height) / pixelsPerUnit} : Vec2{};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Makes a sprite over a picture, pivot at its centre.
inline SpritePtr MakeSprite(std::string name, std::shared_ptr<const Image> image) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->image = std::move(image);
    return s;
}

}  // namespace gf
