#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SpawnTemplate.h"

namespace gf {
struct Contact;
}

/// An asteroid: picks its kind, size, speed and spin, drifts left while turning, answers the
/// player's bullets by its kind, explodes with points and loot, and is gone after 6 seconds.
/// Tag "Asteroid", layer 10 ("Asteroid"); its shape is traced from its sprite after sizing.
class AsteroidScript : public gf::Component {
public:
    /// Kinds, the values of `asteroidType`, by how a player's bullet answers them (q is
    /// `quartOfScale`; a shot that leaves half the starting width breaks it). Kinds 4 to 7 are gray,
    /// the others brown; a kind past these is brown but takes shots as kGray does.
    static constexpr int kOneShot = 0;           ///< breaks at the first shot, for no points
    static constexpr int kFourShots = 1;         ///< each shot takes q / 2 off
    static constexpr int kTwoShots = 2;          ///< each shot takes q off
    static constexpr int kFourShotsDark = 3;     ///< as kFourShots, a darker rock
    static constexpr int kGray = 4;              ///< shrugs shots off: only the size test
    static constexpr int kGrayInert = 5;         ///< a shot does nothing at all, not even the size test
    static constexpr int kGrayLight = 6;         ///< as kGray
    static constexpr int kGrayDark = 7;          ///< as kGray
    static constexpr int kEmeraldFourShots = 8;  ///< as kFourShots; leaves an emerald, never a power-up
    static constexpr int kEmeraldTwoShots = 9;   ///< as kTwoShots; leaves an emerald, never a power-up

    /// The power-up roll on exploding: GetResponseInPerc draws, tried in this order, each for its code.
    struct Chance {
        int min, max;
    };
    static constexpr Chance kExtraLifeChance{35, 50};  ///< 16 %
    static constexpr Chance kShieldChance{20, 28};     ///< then 9 % of the rest
    static constexpr Chance kBoostChance{64, 68};      ///< then 5 % of the rest

    /// Points for destroying this asteroid, before the level bonus.
    int pointsToAdd = 0;
    /// Drift speed before the difficulty factor, units per second.
    float speed = 0;
    /// Spin, degrees per second.
    float rotationValue = 0;
    /// Factor applied once to the template's scale.
    float size = 1;
    /// One sprite per kind; the kind indexes this list.
    std::vector<gf::SpritePtr> asteroidTypes;
    /// The power-up template.
    gf::SpawnTemplate dropObj;
    /// The kind, an index into `asteroidTypes`.
    int asteroidType = 0;
    float startScale = 0;
    /// A quarter of `startScale`: the shrinking step.
    float quartOfScale = 0;
    gf::SpawnTemplate emerald;
    gf::SpawnTemplate brownHitEffect;
    gf::SpawnTemplate grayHitEffect;
    /// Whichever of the two effects this asteroid's kind uses.
    gf::SpawnTemplate particleEffect;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContact(const gf::Contact& other) override;

    /// Destroys the asteroid whatever its kind and size, with its points and loot.
    void DestroyMe();

private:
    void ScaleQuart(float molt);
    gf::Sequence HitEffect();
    gf::Sequence WaitEffectAndDestroy();
};
