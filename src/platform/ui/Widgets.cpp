/*
 * Works out where a widget stands on the screen and how buttons, toggles and sliders change state
 * and notify. The notifying setters store the new value first and then call a copy of the listener
 * list, so a listener can read the new state and add others without disturbing the loop.
 */
#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"

namespace gf {

Rect Widget::CanvasRect() const {
    const Vec3 p = object().Position();
    const Vec3 s = object().LossyScale();
    // A mirrored object has a negative scale but keeps a positive size: width 100 at scale -1.5
    // gives 150.
    const float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    return anchor.Apply({p.x - w * 0.5f, p.y - h * 0.5f, w, h}, Camera::Main().VisibleRect());
}

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // A listener may add listeners or reload the scene; run the ones there at the click.
    const auto listeners = listeners_;
    for (const auto& f : listeners) f();
    return true;
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowCheckmark();
    const auto listeners = listeners_;
    for (const auto& f : listeners) f(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (checkmark) checkmark->SetActive(isOn_);
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compared after rounding and clamping: with whole numbers, setting 3.2 on a value of 3
    // notifies nobody.
    if (value_ == before) return;
    const auto listeners = listeners_;
    for (const auto& f : listeners) f(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    if (wholeNumbers) v = std::round(v);
    // The ends are ordered first because std::clamp needs its low bound not above its high one.
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::ValueAt(float canvasX) const {
    const Rect r = CanvasRect();
    // For a track starting at x 100, 400 wide, with a range of 0 to 10, canvas x 200 gives t =
    // 0.25 and the value 2.5.
    const float t = r.w > 0 ? std::clamp((canvasX - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
    return minValue + (maxValue - minValue) * t;
}

float Slider::Normalized() const { return maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

}  // namespace gf
