#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace gf {
class Scene;
class SceneObject;
}  // namespace gf

/// Small builders for the scene's interface. Positions are canvas units of the 1950 x 1080
/// field (centre of the element, y up), whatever the parent.
namespace ui {

/// An empty container object at a position.
gf::SceneObject& Group(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos = {975, 540});
/// A picture, or a plain rectangle of `color` when `sprite` is null.
gf::UiImage& Image(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                   gf::SpritePtr sprite, gf::Color color = {});
gf::TextLabel& Label(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                     std::string text, float fontSize, gf::TextLabel::Align align = gf::TextLabel::Align::Center,
                     gf::Color color = {});
/// A button with a background picture; `caption` (if any) becomes a child label.
gf::Button& Button(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                   gf::SpritePtr background, std::string caption = {}, float fontSize = 44, gf::Color color = {});
/// A switch: background and a checkmark child shown while on.
gf::Toggle& Toggle(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                   gf::SpritePtr background, gf::SpritePtr checkmark, bool on);
/// A horizontal slider with a track picture, the game's lit fill and its handle.
gf::Slider& Slider(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                   gf::SpritePtr track, float min, float max, float value);

}  // namespace ui
