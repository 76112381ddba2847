#include "scene/HazardScene.h"

#include <memory>
#include <string>
#include <vector>

#include "game/CollisionLayers.h"
#include "hazards/AsteroidScript.h"
#include "hazards/Emerald.h"
#include "hazards/Enemy.h"
#include "hazards/EnemyAI.h"
#include "hazards/EnemyBullet.h"
#include "hazards/Generator.h"
#include "hazards/PowerUp.h"
#include "platform/app/EngineCalls.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scene/SceneRefs.h"
#include "scene/art/GameArt.h"
#include "scene/audio/GameSounds.h"
#include "ship/laserHitEffect.h"

using gf::Color;
using gf::SceneObject;
using gf::SpawnTemplate;
using gf::SpritePtr;
using gf::Vec2;
using gf::Vec3;

namespace {

// Designer values. A beginner meets an asteroid every 1.5 s at 800 to 1200 units a second and
// a volley every 2.5 to 3 s; by the tenth minute asteroids come twice as often, they and the
// enemy fire fly three times as fast, and past it twenty asteroids come a second. Played by a
// bot that re-plans its height every second or so, runs outlast the first two minutes with at
// most one hit; one that re-plans twice a second still falls between the fifth and ninth.
constexpr Vec3 kGeneratorPosition{2150, 540, 0};  // right of the field, at mid-height
constexpr float kTimeSpawnAsteroid = 1.5f;
constexpr int kMaxEnemyInGame = 1;
constexpr float kAsteroidScale = 0.7f;  // 128-pixel art, 180 to 206 units once sized
constexpr int kAsteroidPoints = 50;
constexpr int kEmeraldValue = 1000;  // about 530 at level 1: a shield charge every 23 gems
constexpr float kEmeraldSpeed = 600;  // fast enough to reach a ship near the left edge in its 3 s
constexpr float kEmeraldRotation = 120;
constexpr float kPowerUpSpeed = 300;
constexpr int kEnemyPoints = 250;
constexpr float kEnemyHP = 6;         // six bullets, or three asteroids
constexpr float kEnemyImpactDmg = 2;
constexpr float kEnemyFireRate = 2.0f;  // a volley every 2.5 to 3 s
constexpr float kEnemyBulletSpeed = 500;
constexpr float kEnemyBulletHitDuration = 0.5f;
constexpr Vec3 kEnemyBulletHaloOffset{12, 0, 0};  // in the plasma's own frame, behind its head
constexpr float kEffectLifetime = 1.5f;

// Where the enemy's parts sit, as world offsets from its centre with the ship in its flying
// pose (nose to the left). The rays look right, where the asteroids come from.
constexpr Vec3 kRayOffsets[] = {{0, 75, 0}, {0, 25, 0}, {0, -25, 0}, {0, -75, 0}};
constexpr Vec3 kGunOffsets[] = {{-70, 22, 0}, {-70, -22, 0}};

constexpr int kAsteroidOrder = 10;
constexpr int kPickupOrder = 14;
constexpr int kEnemyOrder = 15;
constexpr int kBurstOrder = 16;
constexpr int kEnemyBulletOrder = 17;

// Enemy ships and their bullets fly turned a quarter turn clockwise (their local up looks along
// world +x); their pictures and shapes are drawn nose-left, so they turn back by a quarter.
constexpr float kUpright = 90;
Vec3 LocalOfFlyingOffset(Vec3 world) { return {-world.y, world.x, world.z}; }
std::vector<Vec2> UprightOutline(const gf::Sprite& sprite) {
    std::vector<Vec2> points = gf::CachedOutline(sprite);
    for (Vec2& p : points) p = {-p.y, p.x};
    return points;
}

gf::ParticleSystem::Settings Dust(Color color) {
    return {.burstCount = 22, .lifetimeMin = 0.4f, .lifetimeMax = 1.1f, .speedMin = 60, .speedMax = 360,
            .sizeStart = 30, .sizeEnd = 8, .colorStart = color, .colorEnd = {color.r, color.g, color.b, 0}};
}

gf::ParticleSystem::Settings EnemySparks() {
    // The copy is turned half about, so the sparks fly back along the field.
    return {.burstCount = 16, .lifetimeMin = 0.2f, .lifetimeMax = 0.6f, .speedMin = 120, .speedMax = 420,
            .spread = 120, .sizeStart = 14, .sizeEnd = 3, .colorStart = Color::Hex(0xFFF1B8),
            .colorEnd = Color::Hex(0xFF5A1F, 0)};
}

gf::ParticleSystem::Settings EnemyExplosion() {
    return {.burstCount = 70, .lifetimeMin = 0.5f, .lifetimeMax = 1.3f, .speedMin = 60, .speedMax = 480,
            .sizeStart = 28, .sizeEnd = 5, .colorStart = Color::Hex(0xFFC46B),
            .colorEnd = Color::Hex(0xB0241A, 0), .drag = 1.8f};
}

gf::ParticleSystem::Settings PlasmaSplash() {
    return {.burstCount = 10, .lifetimeMin = 0.15f, .lifetimeMax = 0.4f, .speedMin = 60, .speedMax = 240,
            .sizeStart = 12, .sizeEnd = 2, .colorStart = Color::Hex(0xFFD08A),
            .colorEnd = Color::Hex(0xFF4A1A, 0)};
}

// A burst that its maker moves and removes; its own lifetime removes it too, should its maker
// go first.
SpawnTemplate Burst(std::string name, gf::ParticleSystem::Settings settings, SpritePtr sprite) {
    return SpawnTemplate(std::move(name), [settings, sprite](SceneObject& root) {
        root.AddComponent<gf::ParticleSystem>(settings, sprite).sortingOrder = kBurstOrder;
        gf::Destroy(root, kEffectLifetime);
    });
}

SpawnTemplate EmeraldTemplate(const GameArt& art) {
    SpritePtr sprite = gf::MakeSprite("emerald", art.emerald);
    return SpawnTemplate("Emerald", [sprite](SceneObject& root) {
        root.SetLayer(layers::kHarmless);
        root.AddComponent<gf::SpriteRenderer>(sprite, kPickupOrder);
        root.AddComponent<gf::Collider>(gf::ColliderDef{.points = gf::CachedOutline(*sprite), .isTrigger = true});
        auto& emerald = root.AddComponent<Emerald>();
        emerald.value = kEmeraldValue;
        emerald.speed = kEmeraldSpeed;
        emerald.rotationValue = kEmeraldRotation;
    });
}

SpawnTemplate PowerUpTemplate(const GameArt& art) {
    std::vector<SpritePtr> images;
    for (size_t code = 0; code < art.powerUps.size(); ++code)
        images.push_back(gf::MakeSprite("powerUps[" + std::to_string(code) + "]", art.powerUps[code]));
    return SpawnTemplate("PowerUp", [images](SceneObject& root) {
        root.SetLayer(layers::kHarmless);
        root.AddComponent<gf::SpriteRenderer>(images[0], kPickupOrder);
        root.AddComponent<gf::Collider>(gf::ColliderDef{.points = gf::CachedOutline(*images[0]), .isTrigger = true});
        auto& powerUp = root.AddComponent<PowerUp>();
        powerUp.speed = kPowerUpSpeed;
        powerUp.image = images;
    });
}

SpawnTemplate AsteroidTemplate(const GameArt& art) {
    std::vector<SpritePtr> kinds;
    for (size_t kind = 0; kind < art.asteroids.size(); ++kind)
        kinds.push_back(gf::MakeSprite("asteroids[" + std::to_string(kind) + "]", art.asteroids[kind]));
    SpritePtr smoke = gf::MakeSprite("smoke", art.smoke);
    SpawnTemplate brown = Burst("Brown Hit Effect", Dust(Color::Hex(0xB07A4A)), smoke);
    SpawnTemplate gray = Burst("Gray Hit Effect", Dust(Color::Hex(0xAEB3BC)), smoke);
    SpawnTemplate drop = PowerUpTemplate(art);
    SpawnTemplate emerald = EmeraldTemplate(art);
    return SpawnTemplate("Asteroid", [=](SceneObject& root) {
        root.SetTag("Asteroid");
        root.SetLayer(layers::kAsteroid);
        root.SetLocalScale({kAsteroidScale, kAsteroidScale, kAsteroidScale});
        // The kind's picture and the shape traced from it come on the first frame.
        root.AddComponent<gf::SpriteRenderer>(nullptr, kAsteroidOrder);
        auto& asteroid = root.AddComponent<AsteroidScript>();
        asteroid.pointsToAdd = kAsteroidPoints;
        asteroid.asteroidTypes = kinds;
        asteroid.dropObj = drop;
        asteroid.emerald = emerald;
        asteroid.brownHitEffect = brown;
        asteroid.grayHitEffect = gray;
    });
}

SpawnTemplate EnemyBulletTemplate(const GameArt& art) {
    SpritePtr sprite = gf::MakeSprite("enemyBullet", art.enemyBullet);
    SpritePtr halo = gf::MakeSprite("enemyBulletHalo", art.enemyBulletHalo);
    SpritePtr spark = gf::MakeSprite("spark", art.spark);
    SpawnTemplate hit("Enemy Bullet Hit", [spark](SceneObject& root) {
        root.AddComponent<gf::ParticleSystem>(PlasmaSplash(), spark).sortingOrder = kBurstOrder;
        root.AddComponent<laserHitEffect>().duration = kEnemyBulletHitDuration;
    });
    return SpawnTemplate("Enemy Bullet", [sprite, halo, hit](SceneObject& root) {
        root.SetTag("EnemyBullet");
        root.SetLayer(layers::kEnemyBullet);
        root.AddComponent<gf::Collider>(UprightOutline(*sprite));
        SceneObject& look = root.scene().CreateObject("Plasma", &root);
        look.SetLocalRotation(kUpright);
        look.AddComponent<gf::SpriteRenderer>(sprite, kEnemyBulletOrder);
        // The halo shows the shot to dodge on a small screen; only the plasma is its shape. Its
        // bright end leads, as the plasma's does.
        SceneObject& glow = root.scene().CreateObject("Plasma Halo", &look);
        glow.SetLocalPosition(kEnemyBulletHaloOffset);
        glow.AddComponent<gf::SpriteRenderer>(halo, kEnemyBulletOrder - 1).flipX = true;
        auto& bullet = root.AddComponent<EnemyBullet>();
        bullet.speed = kEnemyBulletSpeed;
        bullet.hitEffect = hit;
    });
}

SpawnTemplate EnemyTemplate(const GameArt& art, const GameSounds& sounds) {
    SpritePtr hull = gf::MakeSprite("enemyShip", art.enemyShip);
    SpritePtr spark = gf::MakeSprite("spark", art.spark);
    SpawnTemplate hitEffect = Burst("Enemy Hit Effect", EnemySparks(), spark);
    SpawnTemplate bullet = EnemyBulletTemplate(art);
    auto hitClip = GameSounds::Share(sounds.enemyHit);
    auto explosionClip = GameSounds::Share(sounds.enemyExplosion);
    auto fireClip = GameSounds::Share(sounds.enemyShot);
    return SpawnTemplate("Enemy", [=](SceneObject& root) {
        gf::Scene& scene = root.scene();
        root.SetTag("Enemy");
        root.SetLayer(layers::kEnemy);
        SceneObject& look = scene.CreateObject("Hull", &root);
        look.SetLocalRotation(kUpright);
        look.AddComponent<gf::SpriteRenderer>(hull, kEnemyOrder);
        // Off until the entry move is over.
        auto& coll = root.AddComponent<gf::Collider>(UprightOutline(*hull));
        coll.SetEnabled(false);
        auto& explosion = root.AddComponent<gf::ParticleSystem>(EnemyExplosion(), spark);
        auto sound = [&](const char* name, std::shared_ptr<const gf::AudioClip> clip) -> gf::SoundSource& {
            return scene.CreateObject(name, &root).AddComponent<gf::SoundSource>(std::move(clip));
        };
        gf::SoundSource& hitSound = sound("Hit Sound", hitClip);
        gf::SoundSource& explosionSound = sound("Explosion Sound", explosionClip);
        gf::SoundSource& fireSound = sound("Fire Sound", fireClip);

        // Added before the steering, whose first frame waits for the end of the entry move.
        auto& enemy = root.AddComponent<Enemy>();
        auto& ai = root.AddComponent<EnemyAI>();
        ai.SetEnabled(false);
        enemy.pointsToAdd = kEnemyPoints;
        enemy.impactDmg = kEnemyImpactDmg;
        enemy.HP = kEnemyHP;
        enemy.thisColl = &coll;
        enemy.hitEffect = hitEffect;
        enemy.explosion = &explosion;
        enemy.AI = &ai;
        enemy.hitSound = &hitSound;
        enemy.explosionSound = &explosionSound;

        for (Vec3 offset : kRayOffsets) {
            SceneObject& marker = scene.CreateObject("Ray", &root);
            marker.SetLocalPosition(LocalOfFlyingOffset(offset));
            ai.rays.push_back(&marker);
        }
        for (Vec3 offset : kGunOffsets) {
            SceneObject& gun = scene.CreateObject("Gun", &root);
            gun.SetLocalPosition(LocalOfFlyingOffset(offset));
            ai.guns.push_back(&gun);
        }
        ai.weapons.push_back(bullet);
        ai.fireRate = kEnemyFireRate;
        ai.fireSound = &fireSound;
    });
}

}  // namespace

void BuildHazards(gf::Scene& scene, SceneRefs& refs) {
    const GameArt& art = GameArt::Get();
    const GameSounds& sounds = GameSounds::Get();

    SceneObject& spawner = scene.CreateObject("Generator");
    spawner.SetTag("Generator");
    spawner.SetPosition(kGeneratorPosition);
    auto& generator = spawner.AddComponent<Generator>();
    generator.maxEnemyInGame = kMaxEnemyInGame;
    generator.timeSpawnAsteroid = kTimeSpawnAsteroid;
    generator.asteroidObj = AsteroidTemplate(art);
    generator.enemyObj = EnemyTemplate(art, sounds);

    refs.generator = &generator;
}
