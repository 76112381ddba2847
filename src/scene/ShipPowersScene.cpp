/*
 * Builds the shield, boost and laser controls and wires them to the ship. BuildShieldAndBoost
 * makes two like buttons through MakePowerButton, then splits their pieces between Controls and
 * Player, and adds the shield bar. BuildLaser hangs two emitters with beams on the ship, leaves
 * two hit markers loose in the scene, and puts LaserBtnScript on the laser's button, where it
 * receives all of these. Both need refs.player and refs.inRunControls, and the first also
 * refs.playerControls, so the ship has to be built before. In return they add their movable parts
 * to refs.handedParts for the left-handed layout, which must be built later.
 */
#include "scene/ShipPowersScene.h"

#include <string>

#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PointerEvents.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"
#include "scene/components/BeamPulse.h"
#include "scene/components/LaserStateMark.h"
#include "ship/Controls.h"
#include "ship/LaserBtnScript.h"
#include "ship/Player.h"

using gf::Color;
using gf::Vec2;
using gf::Vec3;
namespace hud = ui::layout::hud;
namespace style = ui::style;
namespace font = ui::font;

namespace {

// Designer values.
constexpr float kTimeForDestroyLaser = 0.6f;  // real seconds on one target
constexpr float kMaxTimeLaser = 4;            // bursts of up to three game seconds, two to drain
// Slots choose a place through hud::ActionButtonPos. The fire button in ShipScene.cpp uses slot 0,
// so these must differ from it and from one another, or two buttons would lie on the same spot.
constexpr int kLaserSlot = 1;
constexpr int kBoostSlot = 2;
constexpr int kShieldSlot = 3;

// The emitters, ahead of the cockpit, one above and one below the hull's line.
constexpr Vec3 kTopEmitter{66, 12, 0};
// The emitters are 12 units either side of the hull's line, 24 apart. That equals kBeamWidth, so
// two beams running straight ahead lie edge to edge.
constexpr Vec3 kDownEmitter{66, -12, 0};
constexpr float kBeamWidth = 24;
// Three times the beam's width, so the glow reaches (72 - 24) / 2 = 24 units beyond the beam on
// either side.
constexpr float kGlowWidth = 72;
// Used both in the glow's tint and by BeamPulse, so the line starts with the same alpha that the
// pulse is given.
constexpr float kGlowAlpha = 0.4f;
constexpr Color kBeamTint = Color::Hex(0xE8FCFF);
constexpr Color kGlowTint = Color::Hex(0x2FD8FF, kGlowAlpha);
constexpr Vec2 kMarkerSize{64, 64};
// The ship is drawn at order 20 and its shield at 21 in ShipScene.cpp. The glow at 18, the beam at
// 19 and the markers at 22 keep their places only in relation to those numbers.
constexpr int kGlowOrder = 18;
constexpr int kBeamOrder = 19;    // under the ship, so a beam leaves from inside the hull
constexpr int kMarkerOrder = 22;  // over the targets

// Carries the pieces of a finished button from MakePowerButton to its caller. The pointers refer
// to components living in the scene, so the struct owns nothing and can be dropped once they are
// handed on.
struct PowerButton {
    gf::Button* button;
    gf::UiImage* coolDown;
    gf::TextLabel* count;
};

// A round action button with its icon, a radial cool-down fill (hidden until it is locked)
// and a badge with the charges left, drawn in that order.
PowerButton MakePowerButton(gf::Scene& scene, gf::SceneObject* parent, const std::string& name, int slot,
                            const GameArt::ImagePtr& icon) {
    const GameArt& art = GameArt::Get();
    const Vec2 pos = hud::ActionButtonPos(slot);
    gf::Button& button = ui::Button(scene, {.name = name + " Button", .parent = parent, .pos = pos,
                                            .anchor = hud::kActionAnchor, .size = hud::kActionButtonSize,
                                            .background = gf::MakeSprite("buttonRound", art.buttonRound)});
    gf::SceneObject* b = &button.object();
    // The child repeats the button's own position and anchor, because pos is not an offset from
    // the parent. It takes no touches, so a tap on the icon still reaches the button.
    ui::Image(scene, {.name = name + " Icon", .parent = b, .pos = pos, .anchor = hud::kActionAnchor,
                      .size = ui::layout::kButtonIcon, .sprite = gf::MakeSprite("icon" + name, icon),
                      .raycastTarget = false});
    // Covers the whole button, and is made after the icon so that it darkens the icon too.
    gf::UiImage& coolDown = ui::Image(scene, {.name = name + " Cant Use", .parent = b, .pos = pos,
                                              .anchor = hud::kActionAnchor, .size = hud::kActionButtonSize,
                                              .sprite = gf::MakeSprite("cooldownOverlay", art.cooldownOverlay),
                                              .raycastTarget = false, .fillMethod = gf::UiImage::Fill::Radial});
    coolDown.object().SetActive(false);
    // The badge's picture and its number share this position, and the number is made second so
    // that it lies on top.
    const Vec2 badge = pos + hud::kChargeBadgeOffset;
    ui::Image(scene, {.name = name + " Badge", .parent = b, .pos = badge, .anchor = hud::kActionAnchor,
                      .size = hud::kChargeBadgeSize, .sprite = gf::MakeSprite("buttonRound", art.buttonRound),
                      .raycastTarget = false});
    gf::TextLabel& count = ui::Label(scene, {.name = name + " Count", .parent = b, .pos = badge,
                                             .anchor = hud::kActionAnchor, .size = hud::kChargeBadgeSize, .text = "0",
                                             .fontSize = font::kSmallCaption, .color = style::kText, .bold = true,
                                             .shrinkToFit = true});
    return {&button, &coolDown, &count};
}

// Dereferences refs.playerControls and refs.player, both of which BuildShip sets.
void BuildShieldAndBoost(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    Controls& controls = *refs.playerControls;
    Player& player = *refs.player;

    // The name is also the stem of the object and sprite names: "Shield" gives "Shield Button",
    // "Shield Count" and the sprite "iconShield".
    const PowerButton shield = MakePowerButton(scene, refs.inRunControls, "Shield", kShieldSlot, art.iconShield);
    const PowerButton boost = MakePowerButton(scene, refs.inRunControls, "Boost", kBoostSlot, art.iconBoost);
    controls.useShieldBtn = shield.button;
    controls.useBoostBtn = boost.button;
    controls.txtShieldQuantity = shield.count;
    controls.txtBoostQuantity = boost.count;
    // The buttons and counts go to Controls, while the cool-down fills go to Player.
    player.cantUseShield = shield.coolDown;
    player.cantUseBoost = boost.coolDown;
    refs.handedParts.push_back(&shield.button->object());
    refs.handedParts.push_back(&boost.button->object());

    // Groups the icon, frame and fill, so that switching this one object hides or shows the whole
    // bar.
    gf::SceneObject& container =
        ui::Group(scene, {.name = "Shield Bar", .parent = refs.inRunControls, .pos = hud::kShieldBarPos});
    ui::Image(scene, {.name = "Shield Bar Icon", .parent = &container, .pos = hud::kShieldIconPos,
                      .anchor = hud::kLivesAnchor, .size = hud::kShieldIconSize,
                      .sprite = gf::MakeSprite("iconShield", art.iconShield),
                      .color = style::kShield, .raycastTarget = false});
    ui::Image(scene, {.name = "Shield Bar Frame", .parent = &container, .pos = hud::kShieldBarPos,
                      .anchor = hud::kLivesAnchor, .size = hud::kShieldBarSize,
                      .sprite = gf::MakeSprite("progressFrame", art.progressFrame),
                      .raycastTarget = false});
    // Has the frame's position and size and is made after it, so the fill is drawn inside the
    // frame's outline. Player gets the fill itself, not the container around it.
    player.shieldBar = &ui::Image(scene, {.name = "Shield Bar Fill", .parent = &container, .pos = hud::kShieldBarPos,
                                          .anchor = hud::kLivesAnchor, .size = hud::kShieldBarSize,
                                          .sprite = gf::MakeSprite("meterFill", art.meterFill),
                                          .color = style::kShield, .raycastTarget = false,
                                          .fillMethod = gf::UiImage::Fill::Horizontal});
    // The bar starts hidden, with the whole group switched off rather than its fill emptied.
    container.SetActive(false);
    refs.handedParts.push_back(&container);
}

// Adds a line to an existing object, for the beam and its glow alike, so that the two differ in
// width, colour and order but share the sprite.
gf::LineRenderer& Line(gf::SceneObject& o, float width, Color color, const gf::SpritePtr& sprite, int order) {
    auto& line = o.AddComponent<gf::LineRenderer>();
    line.width = width;
    line.color = color;
    line.sprite = sprite;
    line.sortingOrder = order;
    return line;
}

// Makes one beam in two layers: a bright narrow line on its own object and a wide faint one on a
// child of it. The returned line is the narrow one; the glow is reached through BeamPulse.
gf::LineRenderer& Beam(gf::Scene& scene, const std::string& name, gf::SceneObject& emitter, const gf::SpritePtr& sprite) {
    // On the emitter, so a collapsed beam sits where the next one will start.
    gf::SceneObject& o = scene.CreateObject(name, &emitter);
    gf::LineRenderer& beam = Line(o, kBeamWidth, kBeamTint, sprite, kBeamOrder);
    auto& pulse = o.AddComponent<BeamPulse>();
    // The pulse is given the same widths the two lines start with, so a change to the constants
    // reaches both.
    pulse.width = kBeamWidth;
    pulse.glowWidth = kGlowWidth;
    pulse.glowAlpha = kGlowAlpha;
    // The glow is a child of the beam's object, so switching the beam off takes the glow with it.
    pulse.glow = &Line(scene.CreateObject(name + " Glow", &o), kGlowWidth, kGlowTint, sprite, kGlowOrder);
    o.SetActive(false);
    return beam;
}

// Makes a hit picture without a parent, so it stays where it is put in the world and does not
// travel with the ship as the beams do.
gf::SceneObject& Marker(gf::Scene& scene, const char* name, const gf::SpritePtr& sprite) {
    gf::SceneObject& o = scene.CreateObject(name);
    // Parked from the start: the laser parks them itself only once its button runs, which a
    // profile without the laser never sees.
    o.SetPosition(LaserBtnScript::kParking);
    o.AddComponent<gf::SpriteRenderer>(sprite, kMarkerOrder);
    // Scales the picture to 64 by 64 units whatever the image's resolution: an image 128 pixels
    // wide gets 64 / 128 = 0.5. The image must not have a width or height of zero.
    o.SetLocalScale({kMarkerSize.x / float(sprite->image->width), kMarkerSize.y / float(sprite->image->height), 1});
    return o;
}

void BuildLaser(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& ship = refs.player->object();

    // Both emitters are children of the ship with local offsets, so the beams' starting points
    // follow it as it moves.
    gf::SceneObject& topEmitter = scene.CreateObject("Laser Top Emitter", &ship);
    topEmitter.SetLocalPosition(kTopEmitter);
    gf::SceneObject& downEmitter = scene.CreateObject("Laser Down Emitter", &ship);
    downEmitter.SetLocalPosition(kDownEmitter);
    // One beam sprite serves both beams and their glows, and one flare serves both markers.
    const gf::SpritePtr beam = gf::MakeSprite("laserBeam", art.laserBeam);
    const gf::SpritePtr flare = gf::MakeSprite("laserHit", art.laserHit);

    // The button is its face: the picture takes the touches, its pointer events drive the laser.
    const Vec2 pos = hud::ActionButtonPos(kLaserSlot);
    gf::SceneObject* b = &ui::Image(scene, {.name = "Laser Button", .parent = refs.inRunControls, .pos = pos,
                                            .anchor = hud::kActionAnchor, .size = hud::kActionButtonSize,
                                            .sprite = gf::MakeSprite("buttonRound", art.buttonRound)})
                              .object();
    b->AddComponent<gf::PointerEvents>();
    ui::Image(scene, {.name = "Laser Icon", .parent = b, .pos = pos, .anchor = hud::kActionAnchor,
                      .size = ui::layout::kButtonIcon, .sprite = gf::MakeSprite("iconLaser", art.iconLaser),
                      .raycastTarget = false});
    // Unlike the cool-down fills of the other two buttons, this one stays active and starts with a
    // fill of 0, which shows nothing.
    gf::UiImage& used = ui::Image(scene, {.name = "Laser Charge", .parent = b, .pos = pos, .anchor = hud::kActionAnchor,
                                          .size = hud::kActionButtonSize,
                                          .sprite = gf::MakeSprite("cooldownOverlay", art.cooldownOverlay),
                                          .raycastTarget = false, .fillMethod = gf::UiImage::Fill::Radial,
                                          .fillAmount = 0});
    // The frame is 8 units larger than the meter in both directions and has the same centre, which
    // leaves a rim of 4 units on every side.
    ui::Image(scene, {.name = "Laser Meter Frame", .parent = b, .pos = hud::kLaserMeterPos,
                      .anchor = hud::kActionAnchor, .size = hud::kLaserMeterSize + Vec2{8, 8},
                      .sprite = gf::MakeSprite("progressFrame", art.progressFrame), .raycastTarget = false});
    gf::UiImage& meter = ui::Image(scene, {.name = "Laser Meter", .parent = b, .pos = hud::kLaserMeterPos,
                                           .anchor = hud::kActionAnchor, .size = hud::kLaserMeterSize,
                                           .sprite = gf::MakeSprite("meterFill", art.meterFill),
                                           .raycastTarget = false, .fillMethod = gf::UiImage::Fill::Horizontal,
                                           .fillAmount = 0});

    // Made once and used twice, as the mark's first picture and as the resting picture of
    // LaserStateMark, so the mark already shows the laser at rest before it first fires.
    const gf::SpritePtr resting = gf::MakeSprite("iconPause", art.iconPause);
    gf::UiImage& mark = ui::Image(scene, {.name = "Laser State Mark", .parent = b, .pos = hud::kLaserMarkPos,
                                          .anchor = hud::kActionAnchor, .size = hud::kLaserMarkSize, .sprite = resting,
                                          .raycastTarget = false});

    // The script sits on the button's own object, next to the pointer events, while the emitters,
    // beams and markers it works with live elsewhere in the scene and are passed in as pointers.
    auto& laser = b->AddComponent<LaserBtnScript>();
    // The mask names only what the laser may hit. The ship and its bullets are on layers of their
    // own, so a ray starting at the hull is not stopped by them.
    laser.layer_masks = gf::Physics::GetMask({"Asteroid", "Enemy", "EnemyBullet"});
    laser.topLaserObj = &topEmitter;
    // The emitter is passed as the beam's parent as well as stored above, so each beam must be
    // paired with its own emitter.
    laser.topLaser = &Beam(scene, "Laser Top Beam", topEmitter, beam);
    laser.topLaserHit = &Marker(scene, "Laser Top Hit", flare);
    laser.downLaserObj = &downEmitter;
    laser.downLaser = &Beam(scene, "Laser Down Beam", downEmitter, beam);
    laser.downLaserHit = &Marker(scene, "Laser Down Hit", flare);
    laser.timeForDestroyLaser = kTimeForDestroyLaser;
    laser.maxTimeLaser = kMaxTimeLaser;
    // The same charge has two displays, the radial overlay on the button and the horizontal meter
    // beside it, and both start empty.
    laser.chargeIndicator = &used;
    laser.chargeIndicatorTop = &meter;
    // The meter's state as a shape too, a play mark while it fires and a pause mark at rest:
    // after the laser, so it shows the tint of the same frame.
    auto& stateMark = b->AddComponent<LaserStateMark>();
    stateMark.laser = &laser;
    stateMark.mark = &mark;
    stateMark.firing = gf::MakeSprite("iconPlay", art.iconPlay);
    stateMark.resting = resting;

    refs.laser = &laser;
    // The overlay and the meter are children of the button, so they vanish with it. The icon,
    // frame and state mark are not listed, but follow the button as its children too.
    refs.laserObjs = {b, &used.object(), &meter.object()};
    refs.handedParts.push_back(b);
    // The shop shows them while the laser is owned.
    b->SetActive(false);
}

}  // namespace

// Call it after BuildShip, which sets the player and its controls, and before BuildSettingsScene,
// which takes over the handed parts collected here.
void BuildShipPowers(gf::Scene& scene, SceneRefs& refs) {
    BuildShieldAndBoost(scene, refs);
    BuildLaser(scene, refs);
}
