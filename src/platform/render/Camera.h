#pragma once

#include "platform/core/Math.h"

namespace gf {

/// The main camera: orthographic over the fixed field (origin lower left, y up), shown whole and
/// centred on a screen of any size, at the largest scale that fits. Screen pixels are y up from
/// the lower-left corner. A screen of another aspect shows margins beyond two of the field's
/// edges: the backdrop, the world and the interface are drawn into them, but the field and its
/// rules do not grow. The
/// user interface is laid out on the same field, so canvas units equal world units.
class Camera {
public:
    static constexpr float kFieldWidth = 1950.0f;
    static constexpr float kFieldHeight = 1080.0f;

    /// The main camera of the running engine.
    static Camera& Main();

    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    Vec2 ScreenSize() const { return screen_; }
    /// Where the field lies on the screen, in pixels: the largest rectangle of the field's
    /// aspect, centred, with margins on the other sides.
    Rect Viewport() const;
    /// The whole screen in world (and canvas) units: the field and the margins beyond it, which
    /// are equal on opposite sides. A margin under half a pixel counts as none, so a screen of
    /// the field's own aspect shows exactly the field.
    Rect VisibleRect() const;

    /// World point to screen pixels (z kept).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Screen pixels to world point (z kept).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Screen pixels to viewport coordinates: 0 to 1 across the field's rectangle.
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    /// Draws the world shifted by `shift` field units (a shake). The interface and every
    /// conversion above ignore it, so a touch means the same place throughout a shake.
    void SetWorldShift(Vec2 shift) { worldShift_ = shift; }
    Vec2 WorldShift() const { return worldShift_; }

private:
    Vec2 screen_{kFieldWidth, kFieldHeight};
    Vec2 worldShift_{};
};

}  // namespace gf
