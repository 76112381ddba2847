#include "scene/art/GameArt.h"

#include <utility>

#include "scene/art/AsteroidArt.h"
#include "scene/art/BackgroundArt.h"
#include "scene/art/EffectArt.h"
#include "scene/art/EnemyArt.h"
#include "scene/art/IconArt.h"
#include "scene/art/Palette.h"
#include "scene/art/PickupArt.h"
#include "scene/art/ShipArt.h"
#include "scene/art/UiArt.h"

namespace {

GameArt::ImagePtr Keep(gf::Image image) { return std::make_shared<const gf::Image>(std::move(image)); }

}  // namespace

const GameArt& GameArt::Get() {
    static const GameArt art;
    return art;
}

GameArt::GameArt() {
    using art::Icon;
    playerShip = Keep(art::PlayerShip());
    shieldBubble = Keep(art::ShieldBubble());
    targetIndicator = Keep(art::TargetIndicator());
    muzzleFlash = Keep(art::MuzzleFlash());
    playerBullet = Keep(art::PlayerBullet());
    playerBulletHalo = Keep(art::BulletHalo(art::palette::kCyan));
    laserBeam = Keep(art::LaserBeam());
    laserHit = Keep(art::LaserHit());

    enemyShip = Keep(art::EnemyShip());
    enemyBullet = Keep(art::EnemyBullet());
    enemyBulletHalo = Keep(art::BulletHalo(art::palette::kOrange));

    for (size_t kind = 0; kind < asteroids.size(); ++kind) asteroids[kind] = Keep(art::Asteroid(int(kind)));
    emerald = Keep(art::EmeraldPickup());
    for (size_t code = 0; code < powerUps.size(); ++code) powerUps[code] = Keep(art::PowerUp(int(code)));

    spark = Keep(art::Spark());
    smoke = Keep(art::Smoke());

    buttonWide = Keep(art::ButtonFace(420, 120));
    buttonSquare = Keep(art::ButtonFace(150, 150));
    buttonRound = Keep(art::RoundButtonFace(150));
    cooldownOverlay = Keep(art::CooldownOverlay(150));
    selectionFrame = Keep(art::SelectionFrame());
    panel = Keep(art::Panel());
    screenDim = Keep(art::ScreenDim());
    edgeFlash = Keep(art::EdgeFlash());
    progressFrame = Keep(art::ProgressFrame());
    progressFill = Keep(art::ProgressFill());
    meterFill = Keep(art::MeterFill());
    toggleOff = Keep(art::Toggle(false));
    toggleOn = Keep(art::Toggle(true));
    sliderTrack = Keep(art::SliderTrack());
    sliderFill = Keep(art::SliderFill());
    sliderHandle = Keep(art::SliderHandle());
    levelPipFull = Keep(art::LevelPip(true));
    levelPipEmpty = Keep(art::LevelPip(false));
    lifeFull = Keep(art::LifeIcon(true));
    lifeEmpty = Keep(art::LifeIcon(false));
    emeraldIcon = Keep(art::EmeraldIcon());

    iconPause = Keep(art::MakeIcon(Icon::Pause));
    iconPlay = Keep(art::MakeIcon(Icon::Play));
    iconHelp = Keep(art::MakeIcon(Icon::Help));
    iconClose = Keep(art::MakeIcon(Icon::Close));
    iconUpgrades = Keep(art::MakeIcon(Icon::Upgrades));
    iconReward = Keep(art::MakeIcon(Icon::Reward));
    iconMusic = Keep(art::MakeIcon(Icon::Music));
    iconSound = Keep(art::MakeIcon(Icon::Sound));
    iconMuteSlash = Keep(art::MakeIcon(Icon::MuteSlash));
    iconFire = Keep(art::MakeIcon(Icon::Fire));
    iconShield = Keep(art::MakeIcon(Icon::Shield));
    iconBoost = Keep(art::MakeIcon(Icon::Boost));
    iconLaser = Keep(art::MakeIcon(Icon::Laser));
    iconLife = Keep(art::MakeIcon(Icon::Life));
    iconSlowMotion = Keep(art::MakeIcon(Icon::SlowMotion));
    iconGlide = Keep(art::MakeIcon(Icon::Glide));
    iconStopwatch = Keep(art::MakeIcon(Icon::Stopwatch));

    backgroundFar = Keep(art::BackgroundFar());
    starsMid = std::make_shared<const gf::StampSheet>(art::StarsMid());
    starsNear = std::make_shared<const gf::StampSheet>(art::StarsNear());
}

std::vector<GameArt::Named> GameArt::List() const {
    static constexpr std::string_view kAsteroidNames[] = {"asteroids[0]", "asteroids[1]", "asteroids[2]", "asteroids[3]",
                                                          "asteroids[4]", "asteroids[5]", "asteroids[6]", "asteroids[7]",
                                                          "asteroids[8]", "asteroids[9]"};
    static constexpr std::string_view kPowerUpNames[] = {"powerUps[0]", "powerUps[1]", "powerUps[2]"};
    std::vector<Named> list = {
        {"playerShip", playerShip.get()},         {"shieldBubble", shieldBubble.get()},
        {"targetIndicator", targetIndicator.get()}, {"muzzleFlash", muzzleFlash.get()},
        {"playerBullet", playerBullet.get()},     {"laserBeam", laserBeam.get()},
        {"laserHit", laserHit.get()},             {"enemyShip", enemyShip.get()},
        {"enemyBullet", enemyBullet.get()},       {"emerald", emerald.get()},
        {"spark", spark.get()},                   {"smoke", smoke.get()},
        {"buttonWide", buttonWide.get()},         {"buttonSquare", buttonSquare.get()},
        {"buttonRound", buttonRound.get()},       {"cooldownOverlay", cooldownOverlay.get()},
        {"selectionFrame", selectionFrame.get()}, {"panel", panel.get()},
        {"screenDim", screenDim.get()},           {"progressFrame", progressFrame.get()},
        {"progressFill", progressFill.get()},     {"meterFill", meterFill.get()},
        {"toggleOff", toggleOff.get()},
        {"toggleOn", toggleOn.get()},             {"sliderTrack", sliderTrack.get()},
        {"sliderFill", sliderFill.get()},         {"sliderHandle", sliderHandle.get()},
        {"levelPipFull", levelPipFull.get()},     {"levelPipEmpty", levelPipEmpty.get()},
        {"lifeFull", lifeFull.get()},             {"lifeEmpty", lifeEmpty.get()},
        {"emeraldIcon", emeraldIcon.get()},       {"iconPause", iconPause.get()},
        {"iconPlay", iconPlay.get()},             {"iconHelp", iconHelp.get()},
        {"iconClose", iconClose.get()},           {"iconUpgrades", iconUpgrades.get()},
        {"iconReward", iconReward.get()},         {"iconMusic", iconMusic.get()},
        {"iconSound", iconSound.get()},           {"iconMuteSlash", iconMuteSlash.get()},
        {"iconFire", iconFire.get()},             {"iconShield", iconShield.get()},
        {"iconBoost", iconBoost.get()},           {"iconLaser", iconLaser.get()},
        {"iconLife", iconLife.get()},             {"iconSlowMotion", iconSlowMotion.get()},
        {"iconGlide", iconGlide.get()},           {"iconStopwatch", iconStopwatch.get()},
        {"backgroundFar", backgroundFar.get()},   {"starsMid", starsMid->picture.get()},
        {"starsNear", starsNear->picture.get()},  {"playerBulletHalo", playerBulletHalo.get()},
        {"enemyBulletHalo", enemyBulletHalo.get()}, {"edgeFlash", edgeFlash.get()},
    };
    for (size_t i = 0; i < asteroids.size(); ++i) list.push_back({kAsteroidNames[i], asteroids[i].get()});
    for (size_t i = 0; i < powerUps.size(); ++i) list.push_back({kPowerUpNames[i], powerUps[i].get()});
    return list;
}
