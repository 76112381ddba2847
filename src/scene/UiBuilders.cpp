#include "scene/UiBuilders.h"

#include "platform/scene/Scene.h"
#include "scene/art/GameArt.h"

namespace ui {

gf::SceneObject& Group(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos) {
    gf::SceneObject& o = scene.CreateObject(std::move(name), parent);
    o.SetPosition({pos.x, pos.y, 0});
    return o;
}

gf::UiImage& Image(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                   gf::SpritePtr sprite, gf::Color color) {
    return Group(scene, std::move(name), parent, pos).AddComponent<gf::UiImage>(std::move(sprite), size, color);
}

gf::TextLabel& Label(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                     std::string text, float fontSize, gf::TextLabel::Align align, gf::Color color) {
    auto& label = Group(scene, std::move(name), parent, pos).AddComponent<gf::TextLabel>(std::move(text), fontSize, size, align);
    label.color = color;
    return label;
}

gf::Button& Button(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                   gf::SpritePtr background, std::string caption, float fontSize, gf::Color color) {
    gf::UiImage& image = Image(scene, name, parent, pos, size, std::move(background), color);
    auto& button = image.object().AddComponent<gf::Button>(size);
    // The image is the raycast target; the button only handles.
    button.raycastTarget = false;
    if (!caption.empty()) Label(scene, name + " Label", &image.object(), pos, size, std::move(caption), fontSize);
    return button;
}

gf::Toggle& Toggle(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                   gf::SpritePtr background, gf::SpritePtr checkmark, bool on) {
    gf::UiImage& image = Image(scene, name, parent, pos, size, std::move(background));
    auto& toggle = image.object().AddComponent<gf::Toggle>(size, on);
    toggle.raycastTarget = false;
    gf::UiImage& mark = Image(scene, name + " Checkmark", &image.object(), pos, size, std::move(checkmark));
    mark.raycastTarget = false;
    toggle.checkmark = &mark.object();
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

gf::Slider& Slider(gf::Scene& scene, std::string name, gf::SceneObject* parent, gf::Vec2 pos, gf::Vec2 size,
                   gf::SpritePtr track, float min, float max, float value) {
    gf::UiImage& image = Image(scene, name, parent, pos, size, std::move(track));
    auto& slider = image.object().AddComponent<gf::Slider>(size, min, max, value);
    slider.raycastTarget = false;
    // Every slider of the game wears the same lit track and handle.
    slider.fillSprite = gf::MakeSprite(name + " Fill", GameArt::Get().sliderFill);
    slider.handleSprite = gf::MakeSprite(name + " Handle", GameArt::Get().sliderHandle);
    return slider;
}

}  // namespace ui
