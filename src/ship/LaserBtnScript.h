#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gf {
class LineRenderer;
class SceneObject;
class UiImage;
}  // namespace gf

/// The laser, on its button: while held during a run two beams reach right from the ship's
/// emitters to the first body in their way, and a body one beam stays on for
/// `timeForDestroyLaser` real seconds is destroyed. Firing fills a meter; a full meter or any
/// release cuts the beams, and the laser stays locked until the meter has drained to zero.
/// The button's object needs a gf::PointerEvents, whose down and up it listens to.
class LaserBtnScript : public gf::Component {
public:
    /// Where idle hit markers wait, far off the field.
    static constexpr gf::Vec3 kParking{100000, 100000, 0};
    /// The meter's tint while the laser fires, and while it does not.
    static constexpr gf::Color kFiringTint{0, 1, 0, 1};
    static constexpr gf::Color kIdleTint{1, 0, 0, 1};

    /// Layers both beams' rays test.
    uint32_t layer_masks = 0;
    /// Emitter of the top beam: the beam starts at its position.
    gf::SceneObject* topLaserObj = nullptr;
    /// Draws the top beam; its object is switched on and off with the button.
    gf::LineRenderer* topLaser = nullptr;
    /// A TopLaserHit check is running.
    bool topLaserCheckActive = false;
    /// Marker at the top beam's end.
    gf::SceneObject* topLaserHit = nullptr;
    /// The top beam's latest ray; left as it was while the laser is idle.
    gf::RayHit hitTop;
    gf::SceneObject* downLaserObj = nullptr;
    gf::LineRenderer* downLaser = nullptr;
    bool downLaserCheckActive = false;
    gf::SceneObject* downLaserHit = nullptr;
    gf::RayHit hitDown;
    /// The button is held.
    bool pressed = false;
    /// Real seconds a beam must stay on one object to destroy it.
    float timeForDestroyLaser = 1;
    /// Meter value, in game seconds, at which firing stops; a burst lasts at most one less.
    float maxTimeLaser = 4;
    /// The use meter.
    float timeRecharge = 0;
    gf::UiImage* chargeIndicator = nullptr;
    /// Green while firing, red otherwise.
    gf::UiImage* chargeIndicatorTop = nullptr;
    /// False while the meter drains.
    bool canUse = false;

    /// Every field above, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("layer_masks", layer_masks);
        v("topLaserObj", topLaserObj);
        v("topLaser", topLaser);
        v("topLaserCheckActive", topLaserCheckActive);
        v("topLaserHit", topLaserHit);
        v("hitTop", hitTop);
        v("downLaserObj", downLaserObj);
        v("downLaser", downLaser);
        v("downLaserCheckActive", downLaserCheckActive);
        v("downLaserHit", downLaserHit);
        v("hitDown", hitDown);
        v("pressed", pressed);
        v("timeForDestroyLaser", timeForDestroyLaser);
        v("maxTimeLaser", maxTimeLaser);
        v("timeRecharge", timeRecharge);
        v("chargeIndicator", chargeIndicator);
        v("chargeIndicatorTop", chargeIndicatorTop, gf::view::TintedFill{});
        v("canUse", canUse);
    }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The button went down: the beams' objects on.
    void OnPointerDown();
    /// The button came up: the beams' objects off.
    void OnPointerUp();

private:
    /// One firing frame.
    void Laser();
    gf::Sequence TopLaserHit();
    gf::Sequence DownLaserHit();
    /// Destroys what `hit` names now if it still names it after the wait and the button is held.
    gf::Sequence LaserHit(const gf::RayHit& hit, bool& checkActive);
};
