#include "scene/ShipScene.h"

#include <memory>

#include "game/CollisionLayers.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StayInField.h"
#include "platform/scene/Scene.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"
#include "scene/audio/GameSounds.h"
#include "ship/AimBand.h"
#include "ship/Bullet.h"
#include "ship/Controls.h"
#include "ship/FollowWorld.h"
#include "ship/Player.h"
#include "ship/laserHitEffect.h"

using gf::Color;
using gf::Vec2;
using gf::Vec3;
namespace hud = ui::layout::hud;

namespace {

// Designer values.
constexpr Vec3 kShipStart{320, 540, 0};
constexpr int kMaxLifes = 8;  // every bought starting life fits: 3 + 5
constexpr int kShieldDurate = 10;
constexpr int kBoostDurate = 5;
constexpr float kBulletSpeed = 1400;  // crosses the field well within its 1.55 s life
constexpr float kBulletDamage = 1;
constexpr float kBulletHitDuration = 0.5f;
constexpr float kGunVolume = 0.7f;  // fired often, so it sits under the hits
// Muzzles ahead of the wings, one above and one below the hull.
constexpr Vec3 kGunLeftOffset{62, 26, 0};
constexpr Vec3 kGunRightOffset{62, -26, 0};
constexpr Vec2 kIndicatorSize{70, 70};
constexpr Vec3 kBulletHaloOffset{-16, 0, 0};
constexpr float kAimBandWidth = 10;
constexpr int kFireSlot = 0;  // nearest the thumb, in the screen's corner

constexpr int kShipOrder = 20;
constexpr int kShieldOrder = 21;
constexpr int kBulletOrder = 18;
constexpr int kAimBandOrder = 19;  // under the ship
constexpr int kBlastOrder = 22;     // over the ship's sparks and shield


gf::ParticleSystem::Settings HitSparks() {
    return {.burstCount = 24, .lifetimeMin = 0.3f, .lifetimeMax = 0.8f, .speedMin = 120, .speedMax = 420,
            .sizeStart = 16, .sizeEnd = 3, .colorStart = Color::Hex(0xFFE9A8),
            .colorEnd = Color::Hex(0xFF6A2B, 0)};
}

gf::ParticleSystem::Settings Explosion() {
    return {.burstCount = 90, .lifetimeMin = 0.5f, .lifetimeMax = 1.4f, .speedMin = 60, .speedMax = 520,
            .sizeStart = 30, .sizeEnd = 6, .colorStart = Color::Hex(0xFFD27A),
            .colorEnd = Color::Hex(0xC2361B, 0), .drag = 1.8f};
}

// A white-hot core over the explosion's sparks: few, large and brief, so the blast reads
// from across the room.
gf::ParticleSystem::Settings ExplosionFlash() {
    return {.burstCount = 14, .lifetimeMin = 0.25f, .lifetimeMax = 0.6f, .speedMin = 20, .speedMax = 160,
            .sizeStart = 150, .sizeEnd = 40, .colorStart = Color::Hex(0xFFFFFF), .colorEnd = Color::Hex(0xFFB347, 0),
            .drag = 2.5f};
}

gf::ParticleSystem::Settings BulletHit() {
    // The sparks fly back towards the gun.
    return {.burstCount = 10, .lifetimeMin = 0.15f, .lifetimeMax = 0.4f, .speedMin = 60, .speedMax = 260,
            .direction = 180, .spread = 140, .sizeStart = 12, .sizeEnd = 2, .colorStart = Color::Hex(0xC8FBFF),
            .colorEnd = Color::Hex(0x2BC7FF, 0)};
}

gf::SpawnTemplate BulletTemplate(const GameArt& art) {
    auto spark = gf::MakeSprite("spark", art.spark);
    gf::SpawnTemplate hit("Bullet Hit", [spark](gf::SceneObject& root) {
        root.AddComponent<gf::ParticleSystem>(BulletHit(), spark);
        root.AddComponent<laserHitEffect>().duration = kBulletHitDuration;
    });
    auto sprite = gf::MakeSprite("playerBullet", art.playerBullet);
    auto halo = gf::MakeSprite("playerBulletHalo", art.playerBulletHalo);
    return gf::SpawnTemplate("Bullet", [sprite, halo, hit](gf::SceneObject& root) {
        root.SetLayer(layers::kPlayerBullet);
        root.AddComponent<gf::SpriteRenderer>(sprite, kBulletOrder);
        root.AddComponent<gf::Collider>(*sprite);
        // Only the bolt's own picture is its shape: the halo, a little behind it, only shows it.
        gf::SceneObject& glow = root.scene().CreateObject("Bullet Halo", &root);
        glow.SetLocalPosition(kBulletHaloOffset);
        glow.AddComponent<gf::SpriteRenderer>(halo, kBulletOrder - 1);
        auto& bullet = root.AddComponent<Bullet>();
        bullet.speed = kBulletSpeed;
        bullet.hitEffect = hit;
        bullet.damage = kBulletDamage;
    });
}

}  // namespace

void BuildShip(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();

    // Made before the ship, so it has followed the ship by the time the steering reads it; it
    // takes no touches, so the finger under it still steers. Its picture stays on the field
    // while the target itself may lie beyond an edge, where a glide is pulled back in.
    gf::SceneObject& indicatorObj = ui::Group(scene, {.name = "Target Indicator", .pos = {kShipStart.x, kShipStart.y}});
    auto& indicator = indicatorObj.AddComponent<FollowWorld>();
    gf::UiImage& indicatorImage = ui::Image(scene, {.name = "Target Indicator Picture", .parent = &indicatorObj,
                                                    .pos = {kShipStart.x, kShipStart.y}, .size = kIndicatorSize,
                                                    .sprite = gf::MakeSprite("targetIndicator", art.targetIndicator),
                                                    .raycastTarget = false});
    indicatorImage.object().AddComponent<gf::StayInField>().halfSize = kIndicatorSize * 0.5f;
    indicatorObj.SetActive(false);

    gf::SceneObject& ship = scene.CreateObject("Player");
    ship.SetTag("Player");
    ship.SetLayer(layers::kPlayer);
    ship.SetPosition(kShipStart);
    auto shipSprite = gf::MakeSprite("playerShip", art.playerShip);
    ship.AddComponent<gf::SpriteRenderer>(shipSprite, kShipOrder);
    ship.AddComponent<gf::Collider>(*shipSprite);
    indicator.lookAt = &ship;

    gf::SceneObject& gunLeft = scene.CreateObject("Gun Left", &ship);
    gunLeft.SetLocalPosition(kGunLeftOffset);
    gf::SceneObject& gunRight = scene.CreateObject("Gun Right", &ship);
    gunRight.SetLocalPosition(kGunRightOffset);

    gf::SceneObject& shieldObj = scene.CreateObject("Shield", &ship);
    shieldObj.AddComponent<gf::SpriteRenderer>(gf::MakeSprite("shieldBubble", art.shieldBubble), kShieldOrder);
    shieldObj.SetActive(false);

    gf::SceneObject& explosionObj = scene.CreateObject("Explosion", &ship);
    auto& explosion = explosionObj.AddComponent<gf::ParticleSystem>(Explosion(), gf::MakeSprite("spark", art.spark));
    gf::SceneObject& blastObj = scene.CreateObject("Explosion Flash", &ship);
    auto& blast = blastObj.AddComponent<gf::ParticleSystem>(ExplosionFlash(), gf::MakeSprite("spark", art.spark));
    blast.sortingOrder = kBlastOrder;
    refs.shipBlast = &blast;

    // Each sound on its own object, so the sound switch can silence it without touching the ship.
    const GameSounds& sounds = GameSounds::Get();
    auto sound = [&](const char* name, const gf::AudioClip& clip) -> gf::SoundSource& {
        auto& source =
            scene.CreateObject(name, &ship).AddComponent<gf::SoundSource>(GameSounds::Share(clip));
        refs.soundEffects.push_back(&source);
        return source;
    };
    gf::SoundSource& hitSound = sound("Hit Sound", sounds.shipHit);
    gf::SoundSource& explosionSound = sound("Explosion Sound", sounds.shipExplosion);
    gf::SoundSource& gunSound = sound("Gun Sound", sounds.gunShot);
    gunSound.volume = kGunVolume;

    const gf::Vec2 firePos = hud::ActionButtonPos(kFireSlot);
    gf::Button& fireBtn = ui::Button(scene, {.name = "Fire Button", .parent = refs.inRunControls, .pos = firePos,
                                             .anchor = hud::kActionAnchor, .size = hud::kActionButtonSize,
                                             .background = gf::MakeSprite("buttonRound", art.buttonRound)});
    ui::Image(scene, {.name = "Fire Icon", .parent = &fireBtn.object(), .pos = firePos, .anchor = hud::kActionAnchor,
                      .size = ui::layout::kButtonIcon, .sprite = gf::MakeSprite("iconFire", art.iconFire),
                      .raycastTarget = false});
    gf::UiImage& fireCantUse = ui::Image(scene, {.name = "Fire Cant Use", .parent = &fireBtn.object(), .pos = firePos,
                                                 .anchor = hud::kActionAnchor, .size = hud::kActionButtonSize,
                                                 .sprite = gf::MakeSprite("cooldownOverlay", art.cooldownOverlay),
                                                 .raycastTarget = false});

    auto& controls = ship.AddComponent<Controls>();
    controls.indicator = &indicator;
    controls.gunLeft = &gunLeft;
    controls.gunRight = &gunRight;
    controls.weapons.push_back(BulletTemplate(art));
    controls.laserSound = {&gunSound};
    controls.openFireBtn = &fireBtn;
    controls.openFireCantUse = &fireCantUse;
    refs.handedParts.push_back(&fireBtn.object());

    auto& player = ship.AddComponent<Player>();
    player.maxLifes = kMaxLifes;
    player.shieldDurate = kShieldDurate;
    player.boostDurate = kBoostDurate;
    player.shieldObj = &shieldObj;
    player.hitEffect = gf::SpawnTemplate("Hit Sparks", [spark = gf::MakeSprite("spark", art.spark)](gf::SceneObject& root) {
        root.AddComponent<gf::ParticleSystem>(HitSparks(), spark);
    });
    player.explosion = &explosion;
    player.hitSound = &hitSound;
    player.explosionSound = &explosionSound;

    refs.player = &player;
    refs.playerControls = &controls;

    // After the ship, so the band meets the ship where its steering left it this frame.
    gf::SceneObject& bandObj = scene.CreateObject("Aim Band", refs.inRunControls);
    auto& band = bandObj.AddComponent<gf::LineRenderer>();
    band.width = kAimBandWidth;
    band.color = ui::style::kAimBand;
    band.sortingOrder = kAimBandOrder;
    band.SetEnabled(false);
    auto& aimBand = bandObj.AddComponent<AimBand>();
    aimBand.controls = &controls;
    aimBand.band = &band;
    aimBand.aimPoint = &indicatorImage.object();
}
