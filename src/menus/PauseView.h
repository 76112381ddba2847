#pragma once

#include "platform/scene/Component.h"

namespace gf {
class Button;
class Slider;
class Toggle;
}  // namespace gf

/// The panel shown while a run is paused: resume, leave for the main menu, and the settings.
/// It keeps no state of its own: what it changes lives on the game manager and the ship. Only
/// the manager's pause opens it.
class PauseView : public gf::Component {
public:
    gf::Button* resumeBtn = nullptr;
    /// Ends the run, booking it, and reloads the scene.
    gf::Button* backToMainMenuBtn = nullptr;
    /// On: the ship's collision shape is off. A test switch; it is not saved.
    gf::Toggle* immortalTestTog = nullptr;
    /// The ship's movement speed; the manager sets it too.
    gf::Slider* movementSlider = nullptr;
    gf::Button* changeMusic = nullptr;
    gf::Button* changeSound = nullptr;
    /// The movement mode; the manager mirrors the main menu's toggle into it.
    gf::Toggle* pullToggle = nullptr;

    /// Every field above, for the state dump and the scripts (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("resumeBtn", resumeBtn);
        v("backToMainMenuBtn", backToMainMenuBtn);
        v("immortalTestTog", immortalTestTog);
        v("movementSlider", movementSlider);
        v("changeMusic", changeMusic);
        v("changeSound", changeSound);
        v("pullToggle", pullToggle);
    }

    void OnCreate() override;

    /// Hands the slider's value to the ship.
    void ValueChangeCheck();

private:
    void OnResumeButtonClick();
    void ImmortalValueChanged(bool isOn);
};
