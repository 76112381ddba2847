#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SpawnTemplate.h"
#include "platform/sequence/Sequence.h"

namespace gf {
class Collider;
class ParticleSystem;
class SceneObject;
class SoundSource;
class SpriteRenderer;
class UiImage;
}  // namespace gf

class Controls;

/// The ship's lives: each contact costs one unless protected or harmless, a hit leaves the
/// ship untouchable for a second, the last one blows it up and ends the run.
class Player : public gf::Component {
public:
    int32_t lifes = 0;
    /// True from the ship's destruction until a revival; the wreck drifts left meanwhile.
    bool gameOver = false;
    /// Most lives the ship can hold; the lives display cuts `lifes` down to it.
    int32_t maxLifes = 5;
    /// While true, contacts do nothing.
    bool shield = false;
    /// Base shield and boost durations, whole seconds.
    int32_t shieldDurate = 10;
    int32_t boostDurate = 5;
    /// The shield's picture around the ship.
    gf::SceneObject* shieldObj = nullptr;
    gf::Collider* coll = nullptr;
    Controls* controller = nullptr;
    /// Every sprite renderer of the ship and its children.
    std::vector<gf::SpriteRenderer*> allSprites;
    /// The running shield.
    gf::SequenceHandle shieldRoutine;
    /// The running hit invulnerability.
    gf::SequenceHandle invulnerRoutine;
    /// The shield button's and the boost button's cool-downs.
    gf::SequenceHandle blockShieldforTime;
    gf::SequenceHandle blockBoostforTime;
    /// The shield's time left; its parent is the container shown and hidden with it.
    gf::UiImage* shieldBar = nullptr;
    /// Cool-down fills, each a direct child of its button.
    gf::UiImage* cantUseShield = nullptr;
    gf::UiImage* cantUseBoost = nullptr;
    /// This run's shield duration, fixed when the run starts.
    float effectiveShieldDurate = 0;
    /// Sparks copied at each hit.
    gf::SpawnTemplate hitEffect;
    gf::ParticleSystem* explosion = nullptr;
    gf::SoundSource* hitSound = nullptr;
    gf::SoundSource* explosionSound = nullptr;

    /// The lives, the shield and the boost with their buttons, for the state dump; the sprites,
    /// the effects and the sounds are left out (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("lifes", lifes);
        v("gameOver", gameOver);
        v("maxLifes", maxLifes);
        v("shield", shield);
        v("shieldDurate", shieldDurate);
        v("boostDurate", boostDurate);
        v("shieldObj", shieldObj);
        v("coll", coll, gf::view::Enabled{});
        v("controller", controller, gf::view::Enabled{});
        v("shieldRoutine", shieldRoutine);
        v("invulnerRoutine", invulnerRoutine);
        v("blockShieldforTime", blockShieldforTime);
        v("blockBoostforTime", blockBoostforTime);
        v("shieldBar", shieldBar, gf::view::FillShownByParent{});
        v("cantUseShield", cantUseShield);
        v("cantUseBoost", cantUseBoost);
        v("effectiveShieldDurate", effectiveShieldDurate);
    }

    void OnCreate() override;
    void OnFrame() override;
    void OnContact(const gf::Contact& other) override;

    /// At the start of a run, after the manager has set `lifes`.
    void StartGame();
    /// Adds lives; the lives display then cuts them down to maxLifes.
    void AddLifes(int32_t add);
    /// Shows or hides every sprite of the ship.
    void SetSprites(bool value);

    /// A fresh shield of this run's full length, also over a running one; locks the shield
    /// button for twice that. Ends a running hit invulnerability.
    void GetShield();
    /// Three times the pace for a few real seconds, untouchable and unsteerable, with the
    /// spawner stopped as long; locks the boost button.
    void GetBoost();

    /// Waits `time` seconds of game time, then shows the game-over view and stops time.
    gf::Sequence WaitAndStopTime(float time);
    /// The blink after a hit, in game time: the ship's own sprite fades out, then every
    /// sprite fades back in on its material.
    gf::Sequence FadeOut();
    gf::Sequence FadeIn();
    /// Ends the hit invulnerability after `time` seconds of real time.
    gf::Sequence WaitAndLeaveShield(int32_t time);
    /// The shield: lasts `effectiveShieldDurate` run-clock seconds, its bar emptying with them.
    gf::Sequence WaitAndLeaveShield();
    /// The cool-downs of the shield and the boost buttons, on the run clock.
    gf::Sequence BlockShieldBtn();
    gf::Sequence BlockBoostBtn();
    /// The boost's end after its length in real time.
    gf::Sequence WaitAndStopBoost();

private:
    void HitEffect();
    void HitInvulner();
    void GetShieldForTime(int32_t time);
    /// Locks the button that is `overlay`'s parent for `length` run-clock seconds.
    gf::Sequence BlockButton(gf::UiImage* overlay, float length);
};
