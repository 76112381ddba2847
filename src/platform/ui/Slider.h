#pragma once

#include <functional>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"

namespace gf {

class SceneObject;

/// A horizontal slider between minValue and maxValue. Its change listeners fire only when the
/// value really changes.
class Slider : public Widget {
public:
    Slider() = default;
    Slider(Vec2 sz, float min, float max, float v) : Widget(sz), minValue(min), maxValue(max), value_(v) {}

    float Value() const { return value_; }
    /// Clamps to the range; notifies when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void AddListener(std::function<void(float)> onChanged) { listeners_.push_back(std::move(onChanged)); }
    /// The value at a canvas x over the slider's track.
    float ValueAt(float canvasX) const;
    /// 0..1 position of the value on the track.
    float Normalized() const;

    float minValue = 0, maxValue = 1;
    /// A slider that is not interactable takes no touches and shows as switched off (dimmed,
    /// unlit, its handle at the start), whatever its value.
    bool interactable = true;
    /// Keeps the value to whole numbers, a slider of steps.
    bool wholeNumbers = false;
    /// Drawn over the track from its left end to the handle (optional).
    SpritePtr fillSprite;
    /// Drawn at the value's place on the track (optional).
    SpritePtr handleSprite;
    Vec2 handleSize{56, 56};

private:
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace gf
