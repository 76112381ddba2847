/*
 * Fits the fixed field into the current screen and converts points between pixels, world units and
 * field fractions. Each conversion starts from Viewport, which is worked out afresh, so a new
 * screen size counts from the next call.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/app/EngineParts.h"

namespace gf {

Camera& Camera::Main() { return *EngineParts::Current().camera; }

Rect Camera::Viewport() const {
    // An empty screen yields the field's own size, keeping the divisions by r.w and r.h below away
    // from zero.
    if (screen_.x <= 0 || screen_.y <= 0) return {0, 0, kFieldWidth, kFieldHeight};
    const float scale = std::min(screen_.x / kFieldWidth, screen_.y / kFieldHeight);
    const float w = kFieldWidth * scale, h = kFieldHeight * scale;
    return {(screen_.x - w) * 0.5f, (screen_.y - h) * 0.5f, w, h};
}

Rect Camera::VisibleRect() const {
    const Rect r = Viewport();
    const float unitsPerPixel = kFieldWidth / r.w;
    // On a 1950 by 1200 screen the scale is 1 and r.y is 60, giving {0, -60, 1950, 1200}.
    const float mx = r.x >= 0.5f ? r.x * unitsPerPixel : 0, my = r.y >= 0.5f ? r.y * unitsPerPixel : 0;
    return {-mx, -my, kFieldWidth + 2 * mx, kFieldHeight + 2 * my};
}

// World and screen convert through one scale factor, which is exactly 1 on a screen of the
// field's size, so positions there pass through unchanged to the bit.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Rect r = Viewport();
    const float k = r.w / kFieldWidth;
    return {r.x + world.x * k, r.y + world.y * k, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect r = Viewport();
    const float k = kFieldWidth / r.w;
    return {(screen.x - r.x) * k, (screen.y - r.y) * k, screen.z};
}

// Nothing is clamped: a point in a margin gives a value below 0 or above 1.
Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect r = Viewport();
    return {(screen.x - r.x) / r.w, (screen.y - r.y) / r.h, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    const Rect r = Viewport();
    return {r.x + v.x * r.w, r.y + v.y * r.h, v.z};
}

}  // namespace gf
