#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SpawnTemplate.h"

namespace gf {
struct Contact;
}

/// An enemy ship's bullet: flies along world -x, faster with the difficulty, ends at its first
/// contact or after 3 seconds. Tag "EnemyBullet".
class EnemyBullet : public gf::Component {
public:
    /// Flight speed before the difficulty factor, units per second.
    float speed = 0;
    /// Copied where the bullet hits; removes itself.
    gf::SpawnTemplate hitEffect;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContact(const gf::Contact& other) override;
};
