#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Strings.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"
#include "scene/UiLayout.h"
#include "scene/UiStyle.h"

namespace gf {
class Scene;
class SceneObject;
}  // namespace gf

/// Builders for the scene's interface, each made from a definition with named fields, so a
/// view reads as a level editor's data. Positions are canvas units of the 1950 x 1080 field
/// (centre of the element, y up), whatever the parent; an element's anchor moves it from there
/// with the screen's edges on a screen of another aspect, and the parts a builder makes for it
/// (a caption, an icon, a checkmark) keep the same anchor. The defaults are the widgets' own.
namespace ui {

/// An empty container object.
struct GroupDef {
    /// The object's name in the scene.
    std::string name{};
    /// The object it hangs under; none for a root of the scene.
    gf::SceneObject* parent = nullptr;
    /// Its centre on the canvas.
    gf::Vec2 pos = layout::kCentre;
};

/// A picture, or a plain rectangle of `color` when it has no sprite.
struct ImageDef {
    /// The object's name in the scene.
    std::string name{};
    /// The object it hangs under; none for a root of the scene.
    gf::SceneObject* parent = nullptr;
    /// Its centre on the canvas.
    gf::Vec2 pos = layout::kCentre;
    /// The screen's edges it keeps to beyond the field; by default it stays with the field.
    gf::Anchor anchor{};
    /// Its size in canvas units.
    gf::Vec2 size{100, 100};
    /// The picture; none draws a plain rectangle.
    gf::SpritePtr sprite{};
    /// Tint of the picture; white draws it as it is.
    gf::Color color{};
    /// Whether touches over it stop at it. Off for decoration over a control or the field.
    bool raycastTarget = true;
    /// How a fill amount below 1 crops the picture.
    gf::UiImage::Fill fillMethod = gf::UiImage::Fill::None;
    /// 0..1: the shown part of the picture along the fill method.
    float fillAmount = 1.0f;
};

/// What a label says: a text of the strings table with the numbers put into it, read in the
/// current language and again whenever the player picks another; or a plain text that is the
/// same in every language (a number, a symbol, nothing yet).
struct Words {
    Words() = default;
    Words(std::string plain) : plain(std::move(plain)) {}
    Words(const char* plain) : plain(plain) {}
    Words(TextId id, std::vector<std::string> args = {}) : id(id), args(std::move(args)) {}

    bool Empty() const { return !id && plain.empty(); }
    /// The text as it reads now.
    std::string Text() const { return id ? Strings::Format(*id, args) : plain; }

    std::optional<TextId> id;
    std::vector<std::string> args;
    std::string plain;
};

/// A line of text. Text never takes touches.
struct LabelDef {
    /// The object's name in the scene.
    std::string name{};
    /// The object it hangs under; none for a root of the scene.
    gf::SceneObject* parent = nullptr;
    /// The centre of its box on the canvas.
    gf::Vec2 pos = layout::kCentre;
    /// The screen's edges it keeps to beyond the field; by default it stays with the field.
    gf::Anchor anchor{};
    /// Its box in canvas units; `align` places the text inside it.
    gf::Vec2 size{100, 100};
    /// What it says at first; the game's components rewrite most labels.
    Words text{};
    /// Height of the font in canvas units.
    float fontSize = 48;
    gf::TextLabel::Align align = gf::TextLabel::Align::Center;
    /// White by default.
    gf::Color color{};
    bool bold = false;
    /// Shrinks the font rather than wrap a text too wide for the box: for counts, prices and
    /// records, which grow with the profile.
    bool shrinkToFit = false;
};

/// A button: its background picture takes the touches.
struct ButtonDef {
    /// The object's name in the scene; a caption's object is named after it.
    std::string name{};
    /// The object it hangs under; none for a root of the scene.
    gf::SceneObject* parent = nullptr;
    /// Its centre on the canvas.
    gf::Vec2 pos = layout::kCentre;
    /// The screen's edges it keeps to beyond the field; by default it stays with the field.
    gf::Anchor anchor{};
    /// Its size in canvas units, the background's and the touch area's.
    gf::Vec2 size{100, 100};
    /// The picture it wears.
    gf::SpritePtr background{};
    /// Tint of the background; white draws it as it is.
    gf::Color color{};
    /// Text across the whole button, in white, as a child label; none when empty.
    Words caption{};
    /// Height of the caption's font in canvas units.
    float captionSize = font::kButton;
    /// Shrinks the caption rather than wrap it: for words whose length the language decides.
    bool captionShrinkToFit = false;
    /// A button that is not interactable is drawn dimmed and ignores clicks.
    bool interactable = true;
};

/// An on/off switch: its background takes the touches, a checkmark over it shows while on.
struct ToggleDef {
    /// The object's name in the scene; the checkmark's object is named after it.
    std::string name{};
    /// The object it hangs under; none for a root of the scene.
    gf::SceneObject* parent = nullptr;
    /// Its centre on the canvas.
    gf::Vec2 pos = layout::kCentre;
    /// The screen's edges it keeps to beyond the field; by default it stays with the field.
    gf::Anchor anchor{};
    /// Its size in canvas units, the background's, the checkmark's and the touch area's.
    gf::Vec2 size{100, 100};
    /// The picture of the switch while off.
    gf::SpritePtr background{};
    /// The picture laid over the background while on.
    gf::SpritePtr checkmark{};
    /// The value it starts with; its listeners hear nothing of it.
    bool isOn = true;
};

/// A horizontal slider over a track picture, wearing the game's lit fill and handle.
struct SliderDef {
    /// The object's name in the scene; the fill's and handle's sprites are named after it.
    std::string name{};
    /// The object it hangs under; none for a root of the scene.
    gf::SceneObject* parent = nullptr;
    /// Its centre on the canvas.
    gf::Vec2 pos = layout::kCentre;
    /// The screen's edges it keeps to beyond the field; by default it stays with the field.
    gf::Anchor anchor{};
    /// Its size in canvas units, the track's and the touch area's.
    gf::Vec2 size{100, 100};
    /// The picture of the whole track.
    gf::SpritePtr track{};
    float minValue = 0;
    float maxValue = 1;
    /// The value it starts with.
    float value = 0;
};

/// A square button carrying an icon, which takes no touches of its own.
struct IconButtonDef {
    /// The object's name in the scene; the icon's object is named after it.
    std::string name{};
    /// The object it hangs under; none for a root of the scene.
    gf::SceneObject* parent = nullptr;
    /// Its centre on the canvas.
    gf::Vec2 pos = layout::kCentre;
    /// The screen's edges it keeps to beyond the field; by default it stays with the field.
    gf::Anchor anchor{};
    /// Its size in canvas units, the face's and the touch area's.
    gf::Vec2 size = layout::kSquareButton;
    /// The icon, centred on the face.
    gf::SpritePtr icon{};
    gf::Vec2 iconSize = layout::kButtonIcon;
};

gf::SceneObject& Group(gf::Scene& scene, GroupDef def);
gf::UiImage& Image(gf::Scene& scene, ImageDef def);
gf::TextLabel& Label(gf::Scene& scene, LabelDef def);
gf::Button& Button(gf::Scene& scene, ButtonDef def);
gf::Toggle& Toggle(gf::Scene& scene, ToggleDef def);
gf::Slider& Slider(gf::Scene& scene, SliderDef def);
gf::Button& IconButton(gf::Scene& scene, IconButtonDef def);
/// The crossed-out slash over a sound button's icon (music, sound), shown while muted; as large
/// as the icon beneath.
gf::UiImage& MuteSlash(gf::Scene& scene, std::string name, gf::Button& button, gf::Vec2 iconSize = layout::kButtonIcon);

}  // namespace ui
