#pragma once

#include <string>

namespace gf {

class Component;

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
    /// Draws every label's text `scale` times its own size (1 by default), each only as large as
    /// its box holds and never smaller than at 1; kept across scene loads.
    static void SetTextScale(float scale);
    static float TextScale();
};

}  // namespace gf
