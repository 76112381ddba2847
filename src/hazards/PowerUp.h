#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace gf {
struct Contact;
}

/// A power-up pickup: drifts left, collected by the ship (layer 8), gone 6 s after `PowerUP`.
class PowerUp : public gf::Component {
public:
    /// The power-up code: GameManager::kExtraLifeCode, kShieldCode or kBoostCode.
    int powerType = 0;
    /// Drift speed, units per second; not raised by the difficulty.
    float speed = 0;
    /// One sprite per code.
    std::vector<gf::SpritePtr> image;

    /// Gives a fresh copy its code, sprite and lifetime.
    void PowerUP(int type);
    void OnFrame() override;
    void OnTriggerEntered(const gf::Contact& other) override;
};
