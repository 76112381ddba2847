#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Widget.h"

namespace gf {

/// A clickable element. Its look comes from a UiImage on the same object, tinted while
/// pressed or not interactable.
class Button : public Widget {
public:
    Button() = default;
    explicit Button(Vec2 sz) : Widget(sz) {}

    void AddListener(std::function<void()> onClick) { listeners_.push_back(std::move(onClick)); }
    /// A click as the player makes it: nothing happens unless the button is interactable and
    /// enabled on an active object. Returns whether the click was delivered.
    bool Click();

    bool interactable = true;
    Color pressedTint{0.75f, 0.75f, 0.75f, 1};
    Color disabledTint{0.45f, 0.45f, 0.5f, 0.75f};
    /// Set by the interface while a finger holds the button down.
    bool pressed = false;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace gf
