#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/Camera.h"

namespace gf {

/// Which edges of the screen an interface element keeps to on a screen that shows more than the
/// field (a phone wider than the field's aspect, a tablet taller). Along each axis the element
/// stays with the field, moves with one edge of the screen by the margin beyond the field on that
/// side, or stretches to both edges. Where the screen has the field's aspect there is no margin
/// and nothing moves.
struct Anchor {
    enum class X : uint8_t { Centre, Left, Right, Stretch };
    enum class Y : uint8_t { Centre, Bottom, Top, Stretch };

    X x = X::Centre;
    Y y = Y::Centre;

    static const Anchor kTopLeft, kTop, kTopRight, kLeft, kRight, kBottomLeft, kBottom, kBottomRight, kStretch;

    /// A rectangle laid out on the field's canvas, placed for a screen that shows `visible` of
    /// the canvas (Camera::VisibleRect).
    constexpr Rect Apply(Rect laidOut, Rect visible) const {
        const float left = -visible.x, right = visible.x + visible.w - Camera::kFieldWidth;
        const float bottom = -visible.y, top = visible.y + visible.h - Camera::kFieldHeight;
        Rect r = laidOut;
        if (x == X::Left || x == X::Stretch) r.x -= left;
        if (x == X::Right) r.x += right;
        if (x == X::Stretch) r.w += left + right;
        if (y == Y::Bottom || y == Y::Stretch) r.y -= bottom;
        if (y == Y::Top) r.y += top;
        if (y == Y::Stretch) r.h += bottom + top;
        return r;
    }

    bool operator==(const Anchor&) const = default;
};

inline constexpr Anchor Anchor::kTopLeft{X::Left, Y::Top};
inline constexpr Anchor Anchor::kTop{X::Centre, Y::Top};
inline constexpr Anchor Anchor::kTopRight{X::Right, Y::Top};
inline constexpr Anchor Anchor::kLeft{X::Left, Y::Centre};
inline constexpr Anchor Anchor::kRight{X::Right, Y::Centre};
inline constexpr Anchor Anchor::kBottomLeft{X::Left, Y::Bottom};
inline constexpr Anchor Anchor::kBottom{X::Centre, Y::Bottom};
inline constexpr Anchor Anchor::kBottomRight{X::Right, Y::Bottom};
/// Edge to edge both ways: a veil over the whole screen.
inline constexpr Anchor Anchor::kStretch{X::Stretch, Y::Stretch};

}  // namespace gf
