#pragma once

#include "platform/scene/Component.h"

namespace gf {
struct Contact;
}

/// The currency pickup: drifts left spinning, collected by the ship (layer 8), gone after 3 s.
class Emerald : public gf::Component {
public:
    /// Emeralds handed to the manager, before its level bonus.
    int value = 0;
    /// Drift speed, units per second; not raised by the difficulty.
    float speed = 0;
    /// Spin, degrees per second.
    float rotationValue = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEntered(const gf::Contact& other) override;
};
