#pragma once

#include "platform/scene/Component.h"

namespace gf {
class SceneObject;
}

/// Keeps another object switched off while its own object is on, and on while it is off: the
/// run's controls stay out of sight and reach while a menu covers the field.
class HideWhileActive : public gf::Component {
public:
    gf::SceneObject* hidden = nullptr;

    void OnCreate() override;
    void OnActiveChanged(bool activeAndEnabled) override;
};
