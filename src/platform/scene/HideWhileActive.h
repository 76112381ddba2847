#pragma once

#include "platform/scene/Component.h"

namespace gf {

class SceneObject;

/// Keeps another object switched off while its own object is on, and on while it is off: what
/// a covering view hides stays out of sight and reach while the view is up.
class HideWhileActive : public Component {
public:
    SceneObject* hidden = nullptr;

    void OnCreate() override;
    void OnActiveChanged(bool activeAndEnabled) override;
};

}  // namespace gf
