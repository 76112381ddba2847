#pragma once

#include "game/Strings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace gf {
class GroupAlpha;
class SceneObject;
class TextLabel;
class UiImage;
}  // namespace gf
class Controls;
class PlayerSettings;

/// The first runs' lesson: short hints over the field, one on the slow-motion steering, then one
/// on the fire button. Each fades out once the player has done what it says and never shows again
/// (the settings file keeps that); until then it shows on every run, while the run is played.
class FirstRunLesson : public gf::Component {
public:
    PlayerSettings* settings = nullptr;
    /// The ship's steering and fire button, which the hints watch.
    Controls* controls = nullptr;
    /// Each hint's object with its fade.
    gf::GroupAlpha* steeringHint = nullptr;
    gf::GroupAlpha* fireHint = nullptr;
    /// Part of the fire hint: a glow kept on the fire button wherever the layout puts it, so the
    /// hint marks that button and no other (the laser's stands beside it once bought).
    gf::UiImage* fireRing = nullptr;
    /// The fire hint's headline. Its arrow runs along the button row to the fire button, so it
    /// reads `fireHeadlineText` while that row is clear and `fireHeadlineBesideLaser` (no arrow:
    /// the glow points alone) while the laser's button, `laserButton`, stands between; for the
    /// left hand the row runs the other way, `fireHeadlineLeftHanded`.
    gf::TextLabel* fireHeadline = nullptr;
    TextId fireHeadlineText = TextId::FireHint;
    TextId fireHeadlineBesideLaser = TextId::FireHintBesideLaser;
    TextId fireHeadlineLeftHanded = TextId::FireHintLeftHanded;
    gf::SceneObject* laserButton = nullptr;
    /// Real seconds a hint takes to appear or to fade.
    float fadeSeconds = 0.4f;

    /// The hints, for the state dump (platform/scene/Fields.h).
    template <class Visitor>
    void Fields(Visitor& v) const {
        v("steeringHint", steeringHint);
        v("fireHint", fireHint);
        v("fireRing", fireRing, gf::view::AsObject{});
        v("fireHeadline", fireHeadline);
    }

    void OnCreate() override;
    void OnFrame() override;

private:
    /// Brings the hint's alpha a frame's step towards shown or gone; a gone hint that is done
    /// with is switched off.
    static void Fade(gf::GroupAlpha& hint, bool shown, bool done, float step);

    bool aiming_ = false;  ///< a finger was tracked on the previous frame
    bool fired_ = false;   ///< a shot has left since the last frame
};
