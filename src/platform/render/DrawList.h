#pragma once

// Engine-internal: what the frame loop hands a backend to draw.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/render/StampSheet.h"

namespace gf {

/// One frame as it is to be drawn, read from the scene once: plain values in field units (the
/// 1950 x 1080 field, which is also the interface's canvas, and the margins beyond it on a screen
/// of another aspect; y up), with no reference to a scene object or a component, so a backend
/// draws it knowing nothing of either and two frames can be compared. Pictures are shared, never
/// copied. Rebuilt in place each frame: once its vectors have grown to a frame's size, rebuilding
/// it allocates nothing.
struct DrawList {
    using Picture = std::shared_ptr<const Image>;

    /// A picture in the world at its object's transform.
    struct Sprite {
        Picture image{};
        Vec2 position{};  ///< where the pivot stands
        Vec2 size{};  ///< the drawn size, the object's scale folded in
        Vec2 pivot{0.5f, 0.5f};  ///< 0..1 from the picture's lower left; the centre of rotation
        float rotation = 0;  ///< degrees counter-clockwise
        bool flipX = false, flipY = false;
        Color color{};  ///< tint and alpha
        bool operator==(const Sprite&) const = default;
    };
    /// A straight band between two points; its picture, if any, runs along it.
    struct Line {
        Picture image{};
        Vec2 start{}, end{};
        float width = 0;
        Color color{};
        bool operator==(const Line&) const = default;
    };
    /// One particle of a burst: a square centred on its point.
    struct Particle {
        Vec2 centre{};
        float size = 0;
        Color color{};
        bool operator==(const Particle&) const = default;
    };
    /// A burst: `count` entries of `particles` from `first`, sharing one picture (none: plain squares).
    struct Particles {
        Picture image{};
        uint32_t first = 0, count = 0;
        bool operator==(const Particles&) const = default;
    };

    /// A sheet's stamps, each at the origin plus its own place, at one pixel a field unit, cut
    /// at the top and bottom of the sheet's layer; mirrored top to bottom within the layer.
    struct Stamps {
        StampSheetPtr sheet{};
        Vec2 origin{};
        bool flipY = false;
        bool operator==(const Stamps&) const = default;
    };

    enum class Fill : uint8_t { None, Horizontal, Vertical, Radial };
    /// An interface picture over a canvas rectangle, or a plain rectangle without one. Below a
    /// full `amount`, the fill shows part of it: from the left, from the bottom, or clockwise
    /// from twelve o'clock.
    struct Panel {
        Picture image{};
        Rect rect{};
        Color color{};  ///< the control's look and the group alpha folded in
        Fill fill = Fill::None;
        float amount = 1;  ///< 0..1; always 1 without a fill
        bool operator==(const Panel&) const = default;
    };
    /// A slider: the lit part of its track from the left end up to its value, then its handle.
    struct Slider {
        Picture fillImage{};
        Rect track{};
        float value = 0;  ///< 0..1 along the track
        Picture handleImage{};
        Rect handle{};
        Color color{};  ///< the control's look and the group alpha
        bool operator==(const Slider&) const = default;
    };
    enum class Align : uint8_t { Left, Center, Right };
    /// Text aligned in a canvas rectangle; its characters are `length` of `chars` from `first`.
    struct Text {
        uint32_t first = 0, length = 0;
        float size = 0;  ///< font size, the object's vertical scale and the text scale folded in
        /// The size at the interface's own text scale: a larger text is drawn only as large as its
        /// rect holds, and never smaller than this would be drawn.
        float ownSize = 0;
        Rect rect{};
        Align align = Align::Center;
        bool bold = false;
        Color color{};  ///< the text's own colour; its alpha has the look and group alpha folded in
        Color tint{};  ///< the control's look over the drawn text (red, green and blue)
        bool shrinkToFit = false;  ///< one line in its rect, at a smaller size if it must, rather than wrapped
        bool operator==(const Text&) const = default;
    };

    using Item = std::variant<Sprite, Line, Particles, Stamps, Panel, Slider, Text>;

    /// Under the world, over the whole screen: the backdrop's sprites, laid side by side to reach
    /// every edge; by sorting order, creation order among equals.
    std::vector<Item> backdrop;
    /// The world: by sorting order, creation order among equals.
    std::vector<Item> world;
    /// The interface, over the world and over the whole screen: creation order, so later
    /// elements lie on top.
    std::vector<Item> ui;
    std::vector<Particle> particles;
    std::string chars;

    std::string_view TextOf(const Text& t) const { return std::string_view(chars).substr(t.first, t.length); }
    /// Empties the list, keeping its storage for the next frame.
    void Clear() {
        backdrop.clear();
        world.clear();
        ui.clear();
        particles.clear();
        chars.clear();
    }
    bool operator==(const DrawList&) const = default;
};

}  // namespace gf
