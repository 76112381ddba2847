// The hazards at their peak: past 600 s of play twenty asteroids a second, each with the shape
// traced from its sprite, about 120 alive, with the guns firing, an enemy ship and the bursts.
// The goal is a mean frame update below 1 ms and no frame above 4 ms on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "game/GameManager.h"
#include "game/SaveSystem.h"
#include "platform/app/Engine.h"
#include "platform/app/EngineCalls.h"
#include "platform/files/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Outline.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Ui.h"
#include "scene/GameScene.h"
#include "scene/art/GameArt.h"
#include "ship/Bullet.h"
#include "ship/LaserBtnScript.h"
#include "ship/Player.h"

namespace {

void Click(const char* control) { static_cast<gf::Button*>(gf::Ui::FindControl(control))->Click(); }

// A run held past its tenth minute: the ship never runs out of lives and fires every 0.1 s.
// With `laser`, the profile owns the laser and its button is held with the meter kept from
// running full, so both beams cast their rays every frame.
class PeakRun {
public:
    explicit PeakRun(bool laser = false) {
        const auto dir = std::filesystem::temp_directory_path() / (laser ? "glidefire-bench-laser" : "glidefire-bench-hazards");
        std::filesystem::create_directories(dir);
        gf::Files::SetPersistentDataPath(dir.string());
        PlayerData profile;
        profile.laser = laser ? 1 : 0;
        SaveSystem::SavePlayer(profile);
        gf::Random::Seed(7);
        engine_.LoadScene(BuildGameScene);
        engine_.RunFrame();
        if (laser) {
            laser_ = static_cast<LaserBtnScript*>(gf::Ui::FindControl("LaserBtnScript"));
            laser_->object().GetComponent<gf::PointerEvents>()->FireDown();
        }
        Click("GameManager.startGame");
        GameManager::Instance->timeOfGame = 601;
        GameManager::Instance->difficultMolt = 1;
        for (int i = 0; i < 8 * 60; ++i) Frame();  // the 6 s asteroid lifetime fills the field
    }

    void Frame() {
        GameManager::Instance->player->lifes = 5;
        if (laser_) laser_->timeRecharge = 1;
        if (frame_++ % 6 == 0) Click("Controls.openFireBtn");
        engine_.RunFrame();
    }

    size_t Count(const char* tag) { return engine_.scene().CountWithTag(tag); }
    size_t Bullets() {
        size_t n = 0;
        for (const auto& o : engine_.scene().Objects()) n += o->GetComponent<Bullet>() ? 1 : 0;
        return n;
    }
    size_t Objects() { return engine_.scene().Objects().size(); }

private:
    gf::HeadlessBackend backend_;
    gf::Engine engine_{backend_, 7};
    uint64_t frame_ = 0;
    LaserBtnScript* laser_ = nullptr;
};

void PeakLoadFrame(benchmark::State& state, bool laser) {
    PeakRun run(laser);
    double worst = 0, asteroids = 0, bullets = 0, enemies = 0;
    int frames = 0, samples = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        asteroids += double(run.Count("Asteroid"));
        enemies += double(run.Count("Enemy") + run.Count("EnemyBullet"));
        if (++frames % 60 == 0) {
            bullets += double(run.Bullets());
            ++samples;
        }
    }
    state.counters["max_ms"] = worst * 1e3;
    state.counters["asteroids"] = asteroids / double(state.iterations());
    state.counters["bullets"] = bullets / samples;
    state.counters["enemy_objs"] = enemies / double(state.iterations());
    state.counters["objects"] = double(run.Objects());
    state.counters["time_scale"] = gf::Time::Scale();
}
void BM_PeakLoadFrame(benchmark::State& state) { PeakLoadFrame(state, false); }
BENCHMARK(BM_PeakLoadFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3600);

// The same with the laser firing throughout: two ray casts a frame more, and its hit checks.
void BM_PeakLoadFrameLaser(benchmark::State& state) { PeakLoadFrame(state, true); }
BENCHMARK(BM_PeakLoadFrameLaser)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3600);

// Tracing one asteroid picture's outline: done once per picture, then cached.
void BM_TraceAsteroidOutline(benchmark::State& state) {
    const gf::SpritePtr sprite = gf::MakeSprite("asteroid", GameArt::Get().asteroids[0]);
    for (auto _ : state) benchmark::DoNotOptimize(gf::TraceOutline(*sprite));
}
BENCHMARK(BM_TraceAsteroidOutline)->Unit(benchmark::kMicrosecond);

// What each asteroid copy pays for its shape: the cached outline, the Box2D fixture at its drawn
// size, and one rebuild after a shrinking shot.
void BM_AsteroidShapePerCopy(benchmark::State& state) {
    gf::HeadlessBackend backend;
    gf::Engine engine(backend, 1);
    engine.LoadScene([](gf::Scene&) {});
    const gf::SpritePtr sprite = gf::MakeSprite("asteroid", GameArt::Get().asteroids[3]);
    gf::Rng rng(3);
    int made = 0;
    for (auto _ : state) {
        gf::SceneObject& o = engine.scene().CreateObject("Asteroid");
        const float s = 0.75f * rng.Range(2.0f, 2.3f);
        o.SetPosition({rng.Range(0.0f, 1950.0f), rng.Range(0.0f, 1080.0f), 0});
        o.SetLocalScale({s, s, s});
        o.AddComponent<gf::Collider>(*sprite);
        engine.physics().Sync();
        o.SetLocalScale({s * 0.75f, s * 0.75f, s});
        engine.physics().Sync();
        gf::Destroy(o);
        if (++made % 100 == 0) {
            state.PauseTiming();
            engine.RunFrame();  // the removals
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AsteroidShapePerCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
