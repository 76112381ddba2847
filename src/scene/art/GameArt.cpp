#include "scene/art/GameArt.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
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

// Runs every job once, shared out among a few threads, each taking the next job not yet taken.
void RunShared(const std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::future<void>> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.push_back(std::async(std::launch::async, work));
    work();
    for (std::future<void>& h : helpers) h.get();
}

}  // namespace

const GameArt& GameArt::Get() {
    static const GameArt art;
    return art;
}

GameArt::GameArt() {
    using art::Icon;
    // Every picture is drawn on its own, so they are drawn on several threads at once: start-up
    // waits for about the slowest of them rather than for all in turn. Each job fills its own
    // member; the slowest come first, so none is left to run alone at the end.
    std::vector<std::function<void()>> jobs;
    const auto picture = [&jobs](ImagePtr& slot, auto draw) {
        jobs.emplace_back([&slot, draw] { slot = std::make_shared<const gf::Image>(draw()); });
    };
    const auto stars = [&jobs](gf::StampSheetPtr& slot, auto draw) {
        jobs.emplace_back([&slot, draw] { slot = std::make_shared<const gf::StampSheet>(draw()); });
    };
    picture(panel, art::Panel);
    picture(backgroundFar, art::BackgroundFar);

    picture(playerShip, art::PlayerShip);
    picture(shieldBubble, art::ShieldBubble);
    picture(targetIndicator, art::TargetIndicator);
    picture(muzzleFlash, art::MuzzleFlash);
    picture(playerBullet, art::PlayerBullet);
    picture(playerBulletHalo, [] { return art::BulletHalo(art::palette::kCyan); });
    picture(laserBeam, art::LaserBeam);
    picture(laserHit, art::LaserHit);

    picture(enemyShip, art::EnemyShip);
    picture(enemyBullet, art::EnemyBullet);
    picture(enemyBulletHalo, [] { return art::BulletHalo(art::palette::kOrange); });

    for (size_t kind = 0; kind < asteroids.size(); ++kind) picture(asteroids[kind], [kind] { return art::Asteroid(int(kind)); });
    picture(emerald, art::EmeraldPickup);
    for (size_t code = 0; code < powerUps.size(); ++code) picture(powerUps[code], [code] { return art::PowerUp(int(code)); });

    picture(spark, art::Spark);
    picture(smoke, art::Smoke);

    picture(buttonWide, [] { return art::ButtonFace(420, 120); });
    picture(buttonSquare, [] { return art::ButtonFace(150, 150); });
    picture(buttonRound, [] { return art::RoundButtonFace(150); });
    picture(cooldownOverlay, [] { return art::CooldownOverlay(150); });
    picture(selectionFrame, art::SelectionFrame);
    picture(screenDim, art::ScreenDim);
    picture(edgeFlash, art::EdgeFlash);
    picture(progressFrame, art::ProgressFrame);
    picture(progressFill, art::ProgressFill);
    picture(meterFill, art::MeterFill);
    picture(toggleOff, [] { return art::Toggle(false); });
    picture(toggleOn, [] { return art::Toggle(true); });
    picture(sliderTrack, art::SliderTrack);
    picture(sliderFill, art::SliderFill);
    picture(sliderHandle, art::SliderHandle);
    picture(levelPipFull, [] { return art::LevelPip(true); });
    picture(levelPipEmpty, [] { return art::LevelPip(false); });
    picture(lifeFull, [] { return art::LifeIcon(true); });
    picture(lifeEmpty, [] { return art::LifeIcon(false); });
    picture(emeraldIcon, art::EmeraldIcon);

    picture(iconPause, [] { return art::MakeIcon(Icon::Pause); });
    picture(iconPlay, [] { return art::MakeIcon(Icon::Play); });
    picture(iconHelp, [] { return art::MakeIcon(Icon::Help); });
    picture(iconClose, [] { return art::MakeIcon(Icon::Close); });
    picture(iconUpgrades, [] { return art::MakeIcon(Icon::Upgrades); });
    picture(iconReward, [] { return art::MakeIcon(Icon::Reward); });
    picture(iconMusic, [] { return art::MakeIcon(Icon::Music); });
    picture(iconSound, [] { return art::MakeIcon(Icon::Sound); });
    picture(iconMuteSlash, [] { return art::MakeIcon(Icon::MuteSlash); });
    picture(iconFire, [] { return art::MakeIcon(Icon::Fire); });
    picture(iconShield, [] { return art::MakeIcon(Icon::Shield); });
    picture(iconBoost, [] { return art::MakeIcon(Icon::Boost); });
    picture(iconLaser, [] { return art::MakeIcon(Icon::Laser); });
    picture(iconLife, [] { return art::MakeIcon(Icon::Life); });
    picture(iconSlowMotion, [] { return art::MakeIcon(Icon::SlowMotion); });
    picture(iconGlide, [] { return art::MakeIcon(Icon::Glide); });
    picture(iconStopwatch, [] { return art::MakeIcon(Icon::Stopwatch); });

    stars(starsMid, art::StarsMid);
    stars(starsNear, art::StarsNear);
    RunShared(jobs);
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
