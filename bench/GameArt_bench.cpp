// Cost of drawing the game's pictures: all of them as the window draws them ahead, and the
// costliest kinds on their own, so a change to the rasteriser shows where it helps.
#include <benchmark/benchmark.h>

#include "scene/art/AsteroidArt.h"
#include "scene/art/BackgroundArt.h"
#include "scene/art/GameArt.h"
#include "scene/art/IconArt.h"
#include "scene/art/ShipArt.h"
#include "scene/art/UiArt.h"

namespace {

void BM_AllPictures(benchmark::State& state) {
    for (auto _ : state) {
        const GameArt art;
        art.DrawAll();
        benchmark::DoNotOptimize(art);
    }
}
BENCHMARK(BM_AllPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

template <class Make>
void BM_Picture(benchmark::State& state, Make make) {
    for (auto _ : state) benchmark::DoNotOptimize(make());
}
BENCHMARK_CAPTURE(BM_Picture, backgroundFar, art::BackgroundFar)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Picture, starsMid, art::StarsMid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Picture, starsNear, art::StarsNear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Picture, asteroid, [] { return art::Asteroid(3); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Picture, panel, art::Panel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Picture, buttonWide, [] { return art::ButtonFace(420, 120); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Picture, playerShip, art::PlayerShip)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Picture, iconUpgrades, [] { return art::MakeIcon(art::Icon::Upgrades); })->Unit(benchmark::kMillisecond);

}  // namespace
