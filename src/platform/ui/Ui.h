#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/ObjectHandle.h"

namespace gf {

class Component;
class Widget;

/// The interface layer's questions and the names by which scripts reach its controls.
class Ui {
public:
    /// Whether the finger's pointer is over an interface element (a raycast target) this
    /// frame. False for a finger that is not down.
    static bool IsPointerOverElement(int fingerId);
    /// Names a control (button, toggle, slider, pointer events) for input scripts, e.g.
    /// "GameManager.startGame". The scene registers them as it builds.
    static void RegisterControl(std::string name, Component& control);
    /// The control of that name, or nullptr when unknown or gone.
    static Component* FindControl(const std::string& name);
    /// Whether the name belongs to a control the engine makes only at times (the ad card's
    /// close button), which scripts may name before it exists.
    static bool IsLateControl(const std::string& name);
};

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

private:
    struct Named {
        ObjectHandle object;
        Component* control;
    };
    std::map<std::string, Named> controls_;
    std::set<std::string> late_;
    std::map<int, ObjectHandle> pressed_;  // finger -> object whose control it pressed
    std::map<int, bool> over_;
};

}  // namespace gf
