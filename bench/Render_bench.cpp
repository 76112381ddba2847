// Render cost of a busy frame of play with SDL's software renderer at the field's own size:
// the star field, 150 sprites, 30 particle bursts, 4 beams and a full in-run interface.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/random/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/ui/GroupAlpha.h"
#include "scene/BackgroundScene.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuilders.h"
#include "scene/art/GameArt.h"

namespace {

gf::SpritePtr S(const GameArt::ImagePtr& image) { return gf::MakeSprite("bench", image); }

void AddSprite(gf::Scene& scene, const GameArt::ImagePtr& image, gf::Vec2 at, float scale, float degrees, int order) {
    gf::SceneObject& o = scene.CreateObject("Sprite");
    o.SetPosition({at.x, at.y, 0});
    o.SetLocalScale({scale, scale, 1});
    o.SetRotation(degrees);
    o.AddComponent<gf::SpriteRenderer>(S(image), order);
}

void BuildPlayfield(gf::Scene& scene) {
    const GameArt& art = GameArt::Get();
    gf::Rng& rng = gf::Random::Effects();
    auto x = [&] { return rng.Range(0.0f, 1950.0f); };
    auto y = [&] { return rng.Range(0.0f, 1080.0f); };
    // 150 sprites: asteroids of every kind, rotated and scaled, the ships, bullets, pickups.
    for (int i = 0; i < 110; ++i)
        AddSprite(scene, art.asteroids[size_t(i % 10)], {x(), y()}, rng.Range(0.4f, 1.1f), rng.Range(0.0f, 360.0f), 2);
    AddSprite(scene, art.playerShip, {300, 540}, 1, 0, 5);
    AddSprite(scene, art.shieldBubble, {300, 540}, 1, 0, 6);
    AddSprite(scene, art.enemyShip, {1500, 700}, 1, 0, 4);
    AddSprite(scene, art.enemyShip, {1600, 300}, 1, 0, 4);
    for (int i = 0; i < 26; ++i) AddSprite(scene, art.playerBullet, {x(), y()}, 1, 0, 3);
    for (int i = 0; i < 6; ++i) AddSprite(scene, art.enemyBullet, {x(), y()}, 1, 0, 3);
    for (int i = 0; i < 4; ++i) AddSprite(scene, art.powerUps[size_t(i % 3)], {x(), y()}, 1, 0, 3);

    // 30 bursts of 20 sparks each.
    for (int i = 0; i < 30; ++i) {
        gf::SceneObject& o = scene.CreateObject("Burst");
        o.SetPosition({x(), y(), 0});
        gf::ParticleSystem::Settings s;
        s.colorStart = gf::Color::Hex(0xFFC060);
        s.colorEnd = gf::Color::Hex(0xFF4020, 0);
        s.playOnCreate = true;
        o.AddComponent<gf::ParticleSystem>(s, S(i % 2 ? art.spark : art.smoke));
    }

    // The laser's two beams and two enemy aiming rays.
    for (int i = 0; i < 4; ++i) {
        gf::SceneObject& o = scene.CreateObject("Beam");
        auto& line = o.AddComponent<gf::LineRenderer>();
        line.start = {300, 520.0f + float(i) * 12.0f, 0};
        line.end = {1950, 520.0f + float(i) * 12.0f, 0};
        line.width = 16;
        line.sprite = S(art.laserBeam);
        line.sortingOrder = 7;
    }
}

// An interface as busy as the in-run screen: counters, lives, a level bar, the pause button
// and four action buttons with cool-down veils and charge counts.
void BuildHud(gf::Scene& scene) {
    const GameArt& art = GameArt::Get();
    gf::SceneObject& hud = ui::Group(scene, {.name = "HUD"});
    hud.AddComponent<gf::GroupAlpha>(1.0f);
    ui::Label(scene, {.name = "Points", .parent = &hud, .pos = {975, 1020}, .size = {600, 80}, .text = "12345",
                      .fontSize = 64, .bold = true});
    ui::Label(scene, {.name = "Time", .parent = &hud, .pos = {975, 960}, .size = {400, 60}, .text = "03:27",
                      .fontSize = 44});
    ui::Image(scene, {.name = "Emerald Icon", .parent = &hud, .pos = {1560, 1020}, .size = {56, 56},
                      .sprite = S(art.emeraldIcon)});
    ui::Label(scene, {.name = "Emeralds", .parent = &hud, .pos = {1700, 1020}, .size = {200, 60}, .text = "1024",
                      .fontSize = 44, .align = gf::TextLabel::Align::Left});
    for (int i = 0; i < 5; ++i)
        ui::Image(scene, {.name = "Life", .parent = &hud, .pos = {70.0f + float(i) * 64.0f, 1020}, .size = {56, 56},
                          .sprite = S(i < 3 ? art.lifeFull : art.lifeEmpty)});
    ui::Image(scene, {.name = "Level Frame", .parent = &hud, .pos = {975, 60}, .size = {600, 36},
                      .sprite = S(art.progressFrame)});
    ui::Image(scene, {.name = "Level Fill", .parent = &hud, .pos = {975, 60}, .size = {600, 36},
                      .sprite = S(art.progressFill), .fillMethod = gf::UiImage::Fill::Horizontal, .fillAmount = 0.62f});
    ui::Label(scene, {.name = "Level", .parent = &hud, .pos = {975, 110}, .size = {300, 50}, .text = "Level 17",
                      .fontSize = 36});
    auto& pause = ui::Button(scene, {.name = "Pause", .parent = &hud, .pos = {1870, 1000}, .size = {150, 150},
                                     .background = S(art.buttonSquare)});
    ui::Image(scene, {.name = "Pause Icon", .parent = &pause.object(), .pos = {1870, 1000}, .size = {96, 96},
                      .sprite = S(art.iconPause)});
    const GameArt::ImagePtr icons[4] = {art.iconFire, art.iconShield, art.iconBoost, art.iconLaser};
    for (int i = 0; i < 4; ++i) {
        const gf::Vec2 at{1460.0f + float(i) * 160.0f, 110};
        auto& b = ui::Button(scene, {.name = "Action", .parent = &hud, .pos = at, .size = {150, 150},
                                     .background = S(art.buttonRound)});
        ui::Image(scene, {.name = "Icon", .parent = &b.object(), .pos = at, .size = {96, 96}, .sprite = S(icons[i])});
        ui::Image(scene, {.name = "Cooldown", .parent = &b.object(), .pos = at, .size = {150, 150},
                          .sprite = S(art.cooldownOverlay), .fillMethod = gf::UiImage::Fill::Radial,
                          .fillAmount = 0.25f * float(i + 1) - 0.1f});
        ui::Label(scene, {.name = "Count", .parent = &b.object(), .pos = {at.x + 50, at.y - 50}, .size = {60, 40},
                          .text = std::to_string(i + 2), .fontSize = 32});
    }
}

void BuildBenchScene(gf::Scene& scene) {
    SceneRefs refs;
    BuildBackground(scene, refs);
    BuildPlayfield(scene);
    BuildHud(scene);
}

// The whole of a frame's rendering on a screen of `pixels`: the scene read into its draw list,
// and the list drawn.
void RenderPlayFrame(benchmark::State& state, gf::Vec2 pixels) {
    gf::HeadlessBackend backend(pixels);
    gf::Engine engine(backend, 7);
    engine.LoadScene(BuildBenchScene);
    // A few frames in, the bursts are in mid flight.
    for (int i = 0; i < 12; ++i) engine.RunFrame();
    gf::SoftwareCanvas canvas(pixels);
    if (!canvas.Ok()) {
        state.SkipWithError(canvas.Error().c_str());
        return;
    }
    canvas.Draw(engine.BuildDrawList());  // textures and texts are made on the first frame
    for (auto _ : state) canvas.Draw(engine.BuildDrawList());
}

void BM_RenderPlayFrame(benchmark::State& state) { RenderPlayFrame(state, {gf::Camera::kFieldWidth, gf::Camera::kFieldHeight}); }
BENCHMARK(BM_RenderPlayFrame)->Unit(benchmark::kMillisecond);

// The same frame on a phone's 2400 x 1080 and a tablet's 1440 x 1080: the backdrop fills the
// margins beside or above and below the field.
void BM_RenderPlayFramePhone(benchmark::State& state) { RenderPlayFrame(state, {2400, 1080}); }
BENCHMARK(BM_RenderPlayFramePhone)->Unit(benchmark::kMillisecond);
void BM_RenderPlayFrameTablet(benchmark::State& state) { RenderPlayFrame(state, {1440, 1080}); }
BENCHMARK(BM_RenderPlayFrameTablet)->Unit(benchmark::kMillisecond);

// Reading the same frame's scene into its draw list alone: the part every backend pays.
void BM_RenderBuildDrawList(benchmark::State& state) {
    gf::HeadlessBackend backend;
    gf::Engine engine(backend, 7);
    engine.LoadScene(BuildBenchScene);
    for (int i = 0; i < 12; ++i) engine.RunFrame();
    for (auto _ : state) benchmark::DoNotOptimize(&engine.BuildDrawList());
    const gf::DrawList& list = engine.BuildDrawList();
    state.counters["backdrop"] = double(list.backdrop.size());
    state.counters["world"] = double(list.world.size());
    state.counters["ui"] = double(list.ui.size());
}
BENCHMARK(BM_RenderBuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
