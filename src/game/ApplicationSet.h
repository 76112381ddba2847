#pragma once

#include "platform/scene/Component.h"

/// Fixes the frame rate when its object is created.
class ApplicationSet : public gf::Component {
public:
    static constexpr int TargetFrameRate = 60;

    void OnCreate() override;
};
