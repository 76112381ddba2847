#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace gf {
class TextLabel;
class UiImage;
}  // namespace gf

/// A symbol beside a shop price, so whether the emeralds owned cover it reads without its colour:
/// a tick while they do, a padlock while they do not, nothing while the label holds no price (an
/// item at its cap). It reads the price as the label shows it, so the shop's rules stay its own.
class PriceMark : public gf::Component {
public:
    const gf::TextLabel* price = nullptr;
    gf::UiImage* mark = nullptr;
    gf::SpritePtr affordable;
    gf::SpritePtr unaffordable;

    /// Whether the emeralds owned cover the price the label shows; false when it shows none.
    bool Affordable() const;
    /// Whether the label shows a price at all.
    bool HasPrice() const;

    void OnFrame() override;
};
