#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Widget.h"

namespace gf {

class SceneObject;

/// An on/off switch. Its change listeners fire only when the value really changes.
class Toggle : public Widget {
public:
    Toggle() = default;
    explicit Toggle(Vec2 sz, bool on = true) : Widget(sz), isOn_(on) {}

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void AddListener(std::function<void(bool)> onChanged) { listeners_.push_back(std::move(onChanged)); }

    bool interactable = true;
    /// Shown while the toggle is on.
    SceneObject* checkmark = nullptr;

private:
    void ShowCheckmark();
    bool isOn_ = true;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace gf
