/*
 * Builds the single set of the game's pictures and hands it out through Get(). The constructor
 * gives each slot its size and a drawing function to be run later, except for the two star sheets,
 * which it draws before it returns. DrawAll takes the pictures from List, sorts them by area and
 * asks each for its pixels, which is what makes an undrawn one draw itself. Both the constructor
 * and DrawAll spread their work through RunShared, which returns only when its helper threads are
 * done.
 */
#include "scene/art/GameArt.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <utility>

#include "platform/core/Worker.h"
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

// Runs every job once, shared out among up to `threads` threads (the caller's one of them), each
// taking the next job not yet taken.
void RunShared(const std::vector<std::function<void()>>& jobs, unsigned threads) {
    // The index of the next job is the only state the threads change together. Taking it and
    // moving it on is one atomic step, so two threads cannot get the same job.
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // With three jobs and two threads, one thread may take jobs 0 and 2 and the other job 1;
        // they then draw the numbers 3 and 4 and stop. The counter may therefore end past
        // jobs.size(), by one for each thread.
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    };
    // A request for 0 threads, as Cores() - 1 gives on a single core, becomes 1: the caller then
    // does all the jobs itself.
    threads = std::clamp(threads, 1u, 8u);
    std::vector<std::future<void>> helpers;
    // Counting starts at 1 because the caller is the first thread, so a count of 1 starts no
    // helper.
    for (unsigned t = 1; t < threads; ++t) helpers.push_back(gf::Worker::Run(work));
    // A helper that starts late, after the caller has taken the last job, finds the counter past
    // the end and returns at once.
    work();
    // The helpers use `next` and `jobs` by reference, and `next` lives on this stack frame, so the
    // function has to wait for them before it returns.
    for (std::future<void>& h : helpers) h.get();
}

}  // namespace

const GameArt& GameArt::Get() {
    // Built on the first call; other threads that call meanwhile wait until it is complete. Code
    // the constructor runs, on its own thread or a helper, must therefore not call Get(): the
    // helper would wait for the constructor while the constructor waits for the helper.
    static const GameArt art;
    return art;
}

// The sizes matter before there are any pixels, since DrawAll sorts by them. A new picture needs a
// member, a line here and an entry in List, or DrawAll will not draw it ahead.
GameArt::GameArt() {
    using art::Icon;
    // Each picture is drawn when it is first asked for, at the size given here.
    const auto picture = [](ImagePtr& slot, int w, int h, auto draw) {
        // `draw` is any callable without arguments, so a plain function goes in as it is, and one
        // that needs a colour, a kind or a size is wrapped in a lambda that supplies it.
        slot = std::make_shared<const gf::Image>(gf::Image::Later(w, h, draw));
    };
    picture(panel, 900, 700, art::Panel);
    picture(backgroundFar, 975, 540, art::BackgroundFar);

    picture(playerShip, 170, 90, art::PlayerShip);
    picture(shieldBubble, 230, 230, art::ShieldBubble);
    picture(targetIndicator, 70, 70, art::TargetIndicator);
    picture(muzzleFlash, 40, 24, art::MuzzleFlash);
    picture(playerBullet, 34, 10, art::PlayerBullet);
    picture(playerBulletHalo, 96, 36, [] { return art::BulletHalo(art::palette::kCyan); });
    picture(laserBeam, 64, 16, art::LaserBeam);
    picture(laserHit, 48, 48, art::LaserHit);

    picture(enemyShip, 160, 90, art::EnemyShip);
    picture(enemyBullet, 28, 10, art::EnemyBullet);
    picture(enemyBulletHalo, 96, 36, [] { return art::BulletHalo(art::palette::kOrange); });

    // The kind is captured by value because the drawing may run long after this loop, and its
    // counter, are gone.
    for (size_t kind = 0; kind < asteroids.size(); ++kind) picture(asteroids[kind], 128, 128, [kind] { return art::Asteroid(int(kind)); });
    picture(emerald, 46, 46, art::EmeraldPickup);
    for (size_t code = 0; code < powerUps.size(); ++code) picture(powerUps[code], 60, 60, [code] { return art::PowerUp(int(code)); });

    picture(spark, 16, 16, art::Spark);
    picture(smoke, 32, 32, art::Smoke);

    // The size stands twice in such lines, once for the slot and once for the drawing, and both
    // have to change together.
    picture(buttonWide, 420, 120, [] { return art::ButtonFace(420, 120); });
    picture(buttonSquare, 150, 150, [] { return art::ButtonFace(150, 150); });
    picture(buttonRound, 150, 150, [] { return art::RoundButtonFace(150); });
    picture(cooldownOverlay, 150, 150, [] { return art::CooldownOverlay(150); });
    picture(selectionFrame, 170, 170, art::SelectionFrame);
    // A tenth of the 1950 x 1080 field along each axis, so 21,060 pixels are drawn instead of
    // 2,106,000; edgeFlash below is a fifth along each axis.
    picture(screenDim, 195, 108, art::ScreenDim);
    picture(edgeFlash, 390, 216, art::EdgeFlash);
    picture(progressFrame, 600, 36, art::ProgressFrame);
    picture(progressFill, 600, 36, art::ProgressFill);
    picture(meterFill, 600, 36, art::MeterFill);
    picture(toggleOff, 120, 60, [] { return art::Toggle(false); });
    picture(toggleOn, 120, 60, [] { return art::Toggle(true); });
    picture(sliderTrack, 500, 24, art::SliderTrack);
    picture(sliderFill, 500, 24, art::SliderFill);
    picture(sliderHandle, 56, 56, art::SliderHandle);
    picture(levelPipFull, 28, 28, [] { return art::LevelPip(true); });
    picture(levelPipEmpty, 28, 28, [] { return art::LevelPip(false); });
    picture(lifeFull, 56, 56, [] { return art::LifeIcon(true); });
    picture(lifeEmpty, 56, 56, [] { return art::LifeIcon(false); });
    picture(emeraldIcon, 56, 56, art::EmeraldIcon);

    // The 96 x 96 given for the icons has to agree with kIconSize in IconArt.cpp, the size of the
    // canvas they are drawn on.
    picture(iconPause, 96, 96, [] { return art::MakeIcon(Icon::Pause); });
    picture(iconPlay, 96, 96, [] { return art::MakeIcon(Icon::Play); });
    picture(iconHelp, 96, 96, [] { return art::MakeIcon(Icon::Help); });
    picture(iconClose, 96, 96, [] { return art::MakeIcon(Icon::Close); });
    picture(iconUpgrades, 96, 96, [] { return art::MakeIcon(Icon::Upgrades); });
    picture(iconReward, 96, 96, [] { return art::MakeIcon(Icon::Reward); });
    picture(iconMusic, 96, 96, [] { return art::MakeIcon(Icon::Music); });
    picture(iconSound, 96, 96, [] { return art::MakeIcon(Icon::Sound); });
    picture(iconMuteSlash, 96, 96, [] { return art::MakeIcon(Icon::MuteSlash); });
    picture(iconFire, 96, 96, [] { return art::MakeIcon(Icon::Fire); });
    picture(iconShield, 96, 96, [] { return art::MakeIcon(Icon::Shield); });
    picture(iconBoost, 96, 96, [] { return art::MakeIcon(Icon::Boost); });
    picture(iconLaser, 96, 96, [] { return art::MakeIcon(Icon::Laser); });
    picture(iconLife, 96, 96, [] { return art::MakeIcon(Icon::Life); });
    picture(iconSlowMotion, 96, 96, [] { return art::MakeIcon(Icon::SlowMotion); });
    picture(iconGlide, 96, 96, [] { return art::MakeIcon(Icon::Glide); });
    picture(iconStopwatch, 96, 96, [] { return art::MakeIcon(Icon::Stopwatch); });
    picture(iconSettings, 96, 96, [] { return art::MakeIcon(Icon::Settings); });
    picture(iconCheck, 96, 96, [] { return art::MakeIcon(Icon::Check); });
    picture(iconLock, 96, 96, [] { return art::MakeIcon(Icon::Lock); });

    // A sheet's size and stamps come out of its drawing: both are drawn now, side by side.
    RunShared({[this] { starsMid = std::make_shared<const gf::StampSheet>(art::StarsMid()); },
               [this] { starsNear = std::make_shared<const gf::StampSheet>(art::StarsNear()); }},
              2);
}

// Blocks until the whole list has been worked through, and the calling thread draws its share as
// well.
void GameArt::DrawAll() const {
    // The largest first, so that none is left to be drawn alone at the end.
    std::vector<Named> pictures = List();
    // The order is by area: the panel, with 630,000 pixels, comes before backgroundFar, with
    // 526,500. Pictures of equal area, such as the icons, keep their order from List.
    std::stable_sort(pictures.begin(), pictures.end(), [](const Named& a, const Named& b) {
        return long(a.image->width) * a.image->height > long(b.image->width) * b.image->height;
    });
    std::vector<std::function<void()>> jobs;
    // The pixels themselves are not used here; the call is made for the drawing it sets off. The
    // job holds a bare pointer, so this GameArt must stay alive until the jobs are done.
    for (const Named& n : pictures) jobs.emplace_back([image = n.image] { (void)image->Pixels(); });
    // A core is left to the frame loop, which meanwhile opens the window and builds the scene,
    // and draws itself any picture it needs before a thread has come to it.
    RunShared(jobs, gf::Worker::Cores() - 1);
}

// The image pointers do not own anything: they stay good only while this GameArt holds the
// pictures. The names point at string literals, which last as long as the program.
std::vector<GameArt::Named> GameArt::List() const {
    // One name for each asteroid slot. The loop below runs to asteroids.size(), so a longer array
    // needs more names here, or the loop would read past the table.
    static constexpr std::string_view kAsteroidNames[] = {"asteroids[0]", "asteroids[1]", "asteroids[2]", "asteroids[3]",
                                                          "asteroids[4]", "asteroids[5]", "asteroids[6]", "asteroids[7]",
                                                          "asteroids[8]", "asteroids[9]"};
    // Tied to the size of powerUps in the same way.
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
        {"iconSettings", iconSettings.get()},     {"iconCheck", iconCheck.get()},
        {"iconLock", iconLock.get()},
        {"backgroundFar", backgroundFar.get()},   {"starsMid", starsMid->picture.get()},
        {"starsNear", starsNear->picture.get()},  {"playerBulletHalo", playerBulletHalo.get()},
        {"enemyBulletHalo", enemyBulletHalo.get()}, {"edgeFlash", edgeFlash.get()},
    };
    for (size_t i = 0; i < asteroids.size(); ++i) list.push_back({kAsteroidNames[i], asteroids[i].get()});
    for (size_t i = 0; i < powerUps.size(); ++i) list.push_back({kPowerUpNames[i], powerUps[i].get()});
    return list;
}
