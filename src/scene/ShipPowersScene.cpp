#include "scene/ShipPowersScene.h"

#include <string>

#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Ui.h"
#include "scene/BeamPulse.h"
#include "scene/LaserOwnedShow.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"
#include "ship/Controls.h"
#include "ship/LaserBtnScript.h"
#include "ship/Player.h"

using gf::Color;
using gf::Vec2;
using gf::Vec3;

namespace {

// Designer values.
constexpr float kTimeForDestroyLaser = 0.6f;  // real seconds on one target
constexpr float kMaxTimeLaser = 4;            // bursts of up to three game seconds, two to drain

// The action buttons fan out around the fire button (1800, 150) in the bottom-right corner,
// within a right thumb's sweep and clear of each other.
constexpr Vec2 kLaserPos{1590, 125};
constexpr Vec2 kLaserSize{150, 150};
constexpr Vec2 kBoostPos{1640, 340};
constexpr Vec2 kShieldPos{1830, 380};
constexpr Vec2 kPowerSize{130, 130};
constexpr Vec2 kPowerIconSize{80, 80};
constexpr Vec2 kLaserIconSize{96, 96};
constexpr Vec2 kBadgeOffset{46, 46};
constexpr Vec2 kBadgeSize{52, 52};
constexpr float kBadgeFont = 30;
// The laser's meter: a bar between the laser and boost buttons.
constexpr Vec2 kMeterPos{1590, 222};
constexpr Vec2 kMeterSize{140, 18};
// The shield bar under the row of lives.
constexpr float kShieldBarY = 952;
constexpr Vec2 kShieldIconPos{70, kShieldBarY};
constexpr Vec2 kShieldIconSize{48, 48};
constexpr Vec2 kShieldBarPos{270, kShieldBarY};
constexpr Vec2 kShieldBarSize{320, 22};

// The emitters, ahead of the cockpit, one above and one below the hull's line.
constexpr Vec3 kTopEmitter{66, 12, 0};
constexpr Vec3 kDownEmitter{66, -12, 0};
constexpr float kBeamWidth = 24;
constexpr float kGlowWidth = 72;
constexpr float kGlowAlpha = 0.4f;
constexpr Vec2 kMarkerSize{64, 64};
constexpr int kGlowOrder = 18;
constexpr int kBeamOrder = 19;    // under the ship, so a beam leaves from inside the hull
constexpr int kMarkerOrder = 22;  // over the targets

constexpr Color kShieldCyan = Color::Hex(0x2FD8FF);
constexpr Color kBeamTint = Color::Hex(0xE8FCFF);
constexpr Color kGlowTint = Color::Hex(0x2FD8FF, kGlowAlpha);
constexpr Color kBadgeText = Color::Hex(0xF4F8FF);

struct PowerButton {
    gf::Button* button;
    gf::UiImage* coolDown;
    gf::TextLabel* count;
};

// A round action button with its icon, a radial cool-down fill (hidden until it is locked)
// and a badge with the charges left, drawn in that order.
PowerButton MakePowerButton(gf::Scene& scene, const std::string& name, Vec2 pos, const GameArt::ImagePtr& icon) {
    const GameArt& art = GameArt::Get();
    gf::Button& button = ui::Button(scene, name + " Button", nullptr, pos, kPowerSize, gf::MakeSprite("buttonRound", art.buttonRound));
    gf::SceneObject* b = &button.object();
    ui::Image(scene, name + " Icon", b, pos, kPowerIconSize, gf::MakeSprite(name + "Icon", icon)).raycastTarget = false;
    gf::UiImage& coolDown =
        ui::Image(scene, name + " Cant Use", b, pos, kPowerSize, gf::MakeSprite("cooldownOverlay", art.cooldownOverlay));
    coolDown.raycastTarget = false;
    coolDown.fillMethod = gf::UiImage::Fill::Radial;
    coolDown.object().SetActive(false);
    const Vec2 badge = pos + kBadgeOffset;
    ui::Image(scene, name + " Badge", b, badge, kBadgeSize, gf::MakeSprite("buttonRound", art.buttonRound)).raycastTarget = false;
    gf::TextLabel& count = ui::Label(scene, name + " Count", b, badge, kBadgeSize, "0", kBadgeFont,
                                     gf::TextLabel::Align::Center, kBadgeText);
    count.bold = true;
    return {&button, &coolDown, &count};
}

void BuildShieldAndBoost(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    Controls& controls = *refs.playerControls;
    Player& player = *refs.player;

    const PowerButton shield = MakePowerButton(scene, "Shield", kShieldPos, art.iconShield);
    const PowerButton boost = MakePowerButton(scene, "Boost", kBoostPos, art.iconBoost);
    controls.useShieldBtn = shield.button;
    controls.useBoostBtn = boost.button;
    controls.txtShieldQuantity = shield.count;
    controls.txtBoostQuantity = boost.count;
    player.cantUseShield = shield.coolDown;
    player.cantUseBoost = boost.coolDown;

    gf::SceneObject& container = ui::Group(scene, "Shield Bar", nullptr, kShieldBarPos);
    ui::Image(scene, "Shield Bar Icon", &container, kShieldIconPos, kShieldIconSize, gf::MakeSprite("shieldIcon", art.iconShield),
              kShieldCyan)
        .raycastTarget = false;
    ui::Image(scene, "Shield Bar Frame", &container, kShieldBarPos, kShieldBarSize, gf::MakeSprite("progressFrame", art.progressFrame))
        .raycastTarget = false;
    gf::UiImage& bar = ui::Image(scene, "Shield Bar Fill", &container, kShieldBarPos, kShieldBarSize,
                                 gf::MakeSprite("meterFill", art.meterFill), kShieldCyan);
    bar.raycastTarget = false;
    bar.fillMethod = gf::UiImage::Fill::Horizontal;
    player.shieldBar = &bar;
    container.SetActive(false);

    gf::Ui::RegisterControl("Controls.useShieldBtn", *shield.button);
    gf::Ui::RegisterControl("Controls.useBoostBtn", *boost.button);
}

gf::LineRenderer& Line(gf::SceneObject& o, float width, Color color, const gf::SpritePtr& sprite, int order) {
    auto& line = o.AddComponent<gf::LineRenderer>();
    line.width = width;
    line.color = color;
    line.sprite = sprite;
    line.sortingOrder = order;
    return line;
}

gf::LineRenderer& Beam(gf::Scene& scene, const std::string& name, gf::SceneObject& emitter, const gf::SpritePtr& sprite) {
    // On the emitter, so a collapsed beam sits where the next one will start.
    gf::SceneObject& o = scene.CreateObject(name, &emitter);
    gf::LineRenderer& beam = Line(o, kBeamWidth, kBeamTint, sprite, kBeamOrder);
    auto& pulse = o.AddComponent<BeamPulse>();
    pulse.width = kBeamWidth;
    pulse.glowWidth = kGlowWidth;
    pulse.glowAlpha = kGlowAlpha;
    pulse.glow = &Line(scene.CreateObject(name + " Glow", &o), kGlowWidth, kGlowTint, sprite, kGlowOrder);
    o.SetActive(false);
    return beam;
}

gf::SceneObject& Marker(gf::Scene& scene, const char* name, const gf::SpritePtr& sprite) {
    gf::SceneObject& o = scene.CreateObject(name);
    o.AddComponent<gf::SpriteRenderer>(sprite, kMarkerOrder);
    o.SetLocalScale({kMarkerSize.x / float(sprite->image->width), kMarkerSize.y / float(sprite->image->height), 1});
    return o;
}

void BuildLaser(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& ship = refs.player->object();

    gf::SceneObject& topEmitter = scene.CreateObject("Laser Top Emitter", &ship);
    topEmitter.SetLocalPosition(kTopEmitter);
    gf::SceneObject& downEmitter = scene.CreateObject("Laser Down Emitter", &ship);
    downEmitter.SetLocalPosition(kDownEmitter);
    const gf::SpritePtr beam = gf::MakeSprite("laserBeam", art.laserBeam);
    const gf::SpritePtr flare = gf::MakeSprite("laserHit", art.laserHit);

    gf::UiImage& face = ui::Image(scene, "Laser Button", nullptr, kLaserPos, kLaserSize, gf::MakeSprite("buttonRound", art.buttonRound));
    gf::SceneObject* b = &face.object();
    auto& pointer = b->AddComponent<gf::PointerEvents>();
    ui::Image(scene, "Laser Icon", b, kLaserPos, kLaserIconSize, gf::MakeSprite("iconLaser", art.iconLaser)).raycastTarget = false;
    gf::UiImage& used = ui::Image(scene, "Laser Charge", b, kLaserPos, kLaserSize, gf::MakeSprite("cooldownOverlay", art.cooldownOverlay));
    used.raycastTarget = false;
    used.fillMethod = gf::UiImage::Fill::Radial;
    ui::Image(scene, "Laser Meter Frame", b, kMeterPos, kMeterSize + Vec2{8, 8}, gf::MakeSprite("progressFrame", art.progressFrame))
        .raycastTarget = false;
    gf::UiImage& meter = ui::Image(scene, "Laser Meter", b, kMeterPos, kMeterSize, gf::MakeSprite("meterFill", art.meterFill));
    meter.raycastTarget = false;
    meter.fillMethod = gf::UiImage::Fill::Horizontal;

    auto& laser = b->AddComponent<LaserBtnScript>();
    laser.layer_masks = gf::Physics::GetMask({"Asteroid", "Enemy", "EnemyBullet"});
    laser.topLaserObj = &topEmitter;
    laser.topLaser = &Beam(scene, "Laser Top Beam", topEmitter, beam);
    laser.topLaserHit = &Marker(scene, "Laser Top Hit", flare);
    laser.downLaserObj = &downEmitter;
    laser.downLaser = &Beam(scene, "Laser Down Beam", downEmitter, beam);
    laser.downLaserHit = &Marker(scene, "Laser Down Hit", flare);
    laser.timeForDestroyLaser = kTimeForDestroyLaser;
    laser.maxTimeLaser = kMaxTimeLaser;
    laser.chargeIndicator = &used;
    laser.chargeIndicatorTop = &meter;

    refs.laserObjs = {b, &used.object(), &meter.object()};
    b->SetActive(false);
    gf::Ui::RegisterControl("LaserBtnScript", pointer);

    // Until the shop takes the list over.
    scene.CreateObject("Laser Owned Show").AddComponent<LaserOwnedShow>().laserObjs = refs.laserObjs;
}

}  // namespace

void BuildShipPowers(gf::Scene& scene, SceneRefs& refs) {
    BuildShieldAndBoost(scene, refs);
    BuildLaser(scene, refs);
}
