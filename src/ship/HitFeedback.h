#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gf {
class ParticleSystem;
class UiImage;
}  // namespace gf
class Player;
class PlayerSettings;

/// What the player feels of a hit: the screen's edges flash red, the field shakes a little and
/// the device gives a short buzz (the last two each have their switch in the settings). The hit
/// that destroys the ship adds a bright blast and a white flash, with a longer shake and buzz.
/// With reduced motion on, neither the field shakes nor the screen flashes, nor does the blast
/// light up; the ship's own sparks and explosion, the sounds and the buzz stay. It watches the ship's lives rather than being told, so the hit
/// rules stay as they are.
class HitFeedback : public gf::Component {
public:
    Player* player = nullptr;
    PlayerSettings* settings = nullptr;
    /// The red edges over the whole screen, shown while they fade.
    gf::UiImage* edgeFlash = nullptr;
    /// The white flash over the whole screen when the ship is destroyed.
    gf::UiImage* blastFlash = nullptr;
    /// The bright core of the ship's explosion, beside the ship's own.
    gf::ParticleSystem* blast = nullptr;

    // Designer values, real seconds and field units.
    float flashSeconds = 0.35f;
    float shakeSeconds = 0.3f;
    float shakeDistance = 12;
    float buzzStrength = 0.6f;
    float buzzSeconds = 0.12f;
    float blastFlashSeconds = 0.5f;
    /// How much longer and stronger everything is when the ship is destroyed.
    float destroyedFactor = 2;

    /// The flashes, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("edgeFlash", edgeFlash, gf::view::Shown{});
        v("blastFlash", blastFlash, gf::view::Shown{});
    }

    ~HitFeedback() override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void Feel(float factor);
    static void Fade(gf::UiImage& image, float& left, float seconds);

    int32_t lastLifes_ = 0;
    bool wasDestroyed_ = false;
    float flashLeft_ = 0;       ///< real seconds of the edge flash to go
    float blastFlashLeft_ = 0;  ///< real seconds of the white flash to go
    float shakeLeft_ = 0;       ///< real seconds of the shake to go
    float shakeLength_ = 0;
    float shakeDistanceNow_ = 0;
    double shakeClock_ = 0;
};
