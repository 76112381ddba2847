#pragma once

#include "platform/scene/Component.h"

namespace gf {
class SceneObject;
}  // namespace gf

/// "Press again to quit": shown on the bare main menu and after a run for the half second after
/// one back-key press, while a second press quits the game. It follows the manager's own count of
/// presses, and stays away while a view is open over the menu (the key would close that instead).
class QuitNotice : public gf::Component {
public:
    /// The notice itself, a child of this component's object.
    gf::SceneObject* notice = nullptr;

    void OnCreate() override;
    void OnFrame() override;
};
