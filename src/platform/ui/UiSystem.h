#pragma once

// Engine-internal: owned by the frame loop; game code asks platform/ui/Ui.h.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/ObjectHandle.h"

namespace gf {

class Component;
class Widget;

/// The engine's side of the interface: hit-tests touches against the widgets, turns presses
/// and releases into clicks, toggles, slider drags and pointer events.
class UiSystem {
public:
    /// Runs in the input phase, before the physics and the components.
    void ProcessTouches(const std::vector<Touch>& touches);
    /// The topmost raycast target under a canvas point, or nullptr.
    Widget* HitTest(Vec2 canvas) const;
    bool IsOver(int fingerId) const;
    void Register(std::string name, Component& control);
    Component* Find(const std::string& name) const;
    std::vector<std::string> ControlNames() const;
    /// Names a control that exists only at times; kept across scene loads.
    void DeclareLate(std::string name) { late_.insert(std::move(name)); }
    bool IsLate(const std::string& name) const { return late_.contains(name); }
    /// Forgets the scene's controls (not the late names).
    void Clear();
    void SetTextScale(float scale) { textScale_ = scale > 0 ? scale : 1.0f; }
    float TextScale() const { return textScale_; }

private:
    struct Named {
        ObjectHandle object;
        Component* control;
    };
    std::map<std::string, Named> controls_;
    std::set<std::string> late_;
    std::map<int, ObjectHandle> pressed_;  // finger -> object whose control it pressed
    std::map<int, bool> over_;
    float textScale_ = 1.0f;
};

}  // namespace gf
