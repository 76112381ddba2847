/*
 * Turns definitions with named fields into scene objects carrying interface components. Group
 * makes and places the object, Image and Label build on Group, and the controls build on Image, so
 * a control shares its object with its background picture. That picture takes the touches while
 * the control on the same object handles them. Definitions arrive by value, so their strings and
 * sprites can be moved out, but a name used again for a child has to be copied first.
 */
#include "scene/UiBuilders.h"

#include "game/TranslatedText.h"
#include "platform/scene/Scene.h"
#include "scene/art/GameArt.h"

namespace ui {

gf::SceneObject& Group(gf::Scene& scene, GroupDef def) {
    gf::SceneObject& o = scene.CreateObject(std::move(def.name), def.parent);
    // Sets the position on the canvas rather than an offset from the parent, which is why a child
    // centred on its parent is given the parent's own pos.
    o.SetPosition({def.pos.x, def.pos.y, 0});
    return o;
}

gf::UiImage& Image(gf::Scene& scene, ImageDef def) {
    auto& image = Group(scene, {.name = std::move(def.name), .parent = def.parent, .pos = def.pos})
                      .AddComponent<gf::UiImage>(std::move(def.sprite), def.size, def.color);
    image.anchor = def.anchor;
    image.raycastTarget = def.raycastTarget;
    image.fillMethod = def.fillMethod;
    image.fillAmount = def.fillAmount;
    return image;
}

gf::TextLabel& Label(gf::Scene& scene, LabelDef def) {
    auto& label = Group(scene, {.name = std::move(def.name), .parent = def.parent, .pos = def.pos})
                      .AddComponent<gf::TextLabel>(def.text.Text(), def.fontSize, def.size, def.align);
    // Only words from the strings table get the component that follows the language. The args are
    // moved out here, so this has to come after def.text.Text() has read them above.
    if (def.text.id) label.object().AddComponent<TranslatedText>(*def.text.id, std::move(def.text.args));
    label.anchor = def.anchor;
    label.color = def.color;
    label.bold = def.bold;
    label.shrinkToFit = def.shrinkToFit;
    return label;
}

namespace {
// The part of its button's width a caption that shrinks to fit may take.
constexpr float kShrinkingCaptionWidth = 0.88f;
}  // namespace

gf::Button& Button(gf::Scene& scene, ButtonDef def) {
    // The name is copied, not moved, because the caption's name is made from it below. The image
    // keeps its default raycastTarget of true.
    gf::UiImage& image = Image(scene, {.name = def.name, .parent = def.parent, .pos = def.pos, .anchor = def.anchor,
                                       .size = def.size, .sprite = std::move(def.background), .color = def.color});
    auto& button = image.object().AddComponent<gf::Button>(def.size);
    button.anchor = def.anchor;
    // The image is the raycast target; the button only handles.
    button.raycastTarget = false;
    button.interactable = def.interactable;
    // A caption that shrinks to fit keeps clear of the button's frame: a long translation would
    // otherwise run from edge to edge.
    const gf::Vec2 captionBox =
        def.captionShrinkToFit ? gf::Vec2{def.size.x * kShrinkingCaptionWidth, def.size.y} : def.size;
    // No caption means no label object at all. With shrinking on, a button 440 wide gives its
    // caption a box of 440 * 0.88 = 387.2; the height stays whole.
    if (!def.caption.Empty())
        Label(scene, {.name = def.name + " Label", .parent = &image.object(), .pos = def.pos, .anchor = def.anchor,
                      .size = captionBox, .text = std::move(def.caption), .fontSize = def.captionSize,
                      .shrinkToFit = def.captionShrinkToFit});
    return button;
}

gf::Toggle& Toggle(gf::Scene& scene, ToggleDef def) {
    gf::UiImage& image = Image(scene, {.name = def.name, .parent = def.parent, .pos = def.pos, .anchor = def.anchor,
                                       .size = def.size, .sprite = std::move(def.background)});
    auto& toggle = image.object().AddComponent<gf::Toggle>(def.size, def.isOn);
    toggle.anchor = def.anchor;
    toggle.raycastTarget = false;
    // Takes no touches, so the background under it stays the target whether the mark shows or not.
    gf::UiImage& mark = Image(scene, {.name = def.name + " Checkmark", .parent = &image.object(), .pos = def.pos,
                                      .anchor = def.anchor, .size = def.size, .sprite = std::move(def.checkmark),
                                      .raycastTarget = false});
    toggle.checkmark = &mark.object();
    // The constructor had the value before there was a checkmark, so it is applied again now that
    // the mark is attached, without telling listeners.
    toggle.SetIsOnWithoutNotify(def.isOn);
    return toggle;
}

gf::Slider& Slider(gf::Scene& scene, SliderDef def) {
    gf::UiImage& image = Image(scene, {.name = def.name, .parent = def.parent, .pos = def.pos, .anchor = def.anchor,
                                       .size = def.size, .sprite = std::move(def.track)});
    auto& slider = image.object().AddComponent<gf::Slider>(def.size, def.minValue, def.maxValue, def.value);
    slider.anchor = def.anchor;  // the track is drawn, and read under a finger, where the picture is
    slider.raycastTarget = false;
    // Every slider of the game wears the same lit track and handle.
    slider.fillSprite = gf::MakeSprite(def.name + " Fill", GameArt::Get().sliderFill);
    slider.handleSprite = gf::MakeSprite(def.name + " Handle", GameArt::Get().sliderHandle);
    return slider;
}

gf::Button& IconButton(gf::Scene& scene, IconButtonDef def) {
    gf::Button& button = Button(scene, {.name = def.name, .parent = def.parent, .pos = def.pos, .anchor = def.anchor,
                                        .size = def.size,
                                        .background = gf::MakeSprite("buttonSquare", GameArt::Get().buttonSquare)});
    // Shares the button's centre and anchor, so the two stay together at the screen's edges. The
    // returned button is the icon's parent, and what a caller hangs under it later lies over the
    // icon.
    Image(scene, {.name = def.name + " Icon", .parent = &button.object(), .pos = def.pos, .anchor = def.anchor,
                  .size = def.iconSize, .sprite = std::move(def.icon), .raycastTarget = false});
    return button;
}

gf::UiImage& MuteSlash(gf::Scene& scene, std::string name, gf::Button& button, gf::Vec2 iconSize) {
    // Position and anchor are read from the finished button, so the caller passes only the icon's
    // size; that must match the size the icon was built with.
    return Image(scene, {.name = std::move(name), .parent = &button.object(), .pos = button.object().Position().xy(),
                         .anchor = button.anchor, .size = iconSize,
                         .sprite = gf::MakeSprite("iconMuteSlash", GameArt::Get().iconMuteSlash),
                         .raycastTarget = false});
}

}  // namespace ui
