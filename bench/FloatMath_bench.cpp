// The engine's own float functions against the C library's, over the arguments the game gives
// them: angles of a few turns (the art asks for one per pixel of an asteroid), exponents of the
// sounds' decays and the tweens' eases. The goal is no more than a few times the library's cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/FloatMath.h"
#include "platform/random/Random.h"

namespace {

// The seed is fixed, so the same range gives the same 4096 values on each call: an own function
// and its library counterpart are timed on identical arguments.
std::vector<float> Arguments(float lo, float hi, uint64_t seed = 11) {
    gf::Rng rng(seed);
    std::vector<float> xs(4096);
    for (float& x : xs) x = rng.Range(lo, hi);
    return xs;
}

template <class F>
void OneArgument(benchmark::State& state, F f, float lo, float hi) {
    // Drawn before the timed loop, so the random generator's cost stays out of the result.
    const std::vector<float> xs = Arguments(lo, hi);
    // One iteration is a pass over the whole array. Without DoNotOptimize the compiler could drop
    // calls whose results go unused.
    for (auto _ : state)
        for (float x : xs) benchmark::DoNotOptimize(f(x));
    // Counts calls, not passes, in 64 bits: a million passes make 4096 million calls, too many for
    // 32.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(xs.size()));
}

template <class F>
void TwoArguments(benchmark::State& state, F f, float lo, float hi) {
    // The second seed matters: with 11 for both, ys would equal xs and every atan2 would lie on
    // the diagonal y = x.
    const std::vector<float> xs = Arguments(lo, hi), ys = Arguments(lo, hi, 12);
    for (auto _ : state)
        for (size_t i = 0; i < xs.size(); ++i) benchmark::DoNotOptimize(f(ys[i], xs[i]));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(xs.size()));
}

// Four turns in radians, about 25.13.
constexpr float kTurns = 4 * 6.2831853f;

void BM_OwnSin(benchmark::State& s) { OneArgument(s, [](float x) { return gf::Sin(x); }, -kTurns, kTurns); }
void BM_LibrarySin(benchmark::State& s) { OneArgument(s, [](float x) { return std::sin(x); }, -kTurns, kTurns); }
void BM_OwnCos(benchmark::State& s) { OneArgument(s, [](float x) { return gf::Cos(x); }, -kTurns, kTurns); }
void BM_LibraryCos(benchmark::State& s) { OneArgument(s, [](float x) { return std::cos(x); }, -kTurns, kTurns); }
// Stops short of pi / 2, about 1.571, where the tangent has its pole; tan(1.4) is about 5.8.
void BM_OwnTan(benchmark::State& s) { OneArgument(s, [](float x) { return gf::Tan(x); }, 0, 1.4f); }
void BM_LibraryTan(benchmark::State& s) { OneArgument(s, [](float x) { return std::tan(x); }, 0, 1.4f); }
void BM_OwnAtan2(benchmark::State& s) { TwoArguments(s, [](float y, float x) { return gf::Atan2(y, x); }, -64, 64); }
void BM_LibraryAtan2(benchmark::State& s) { TwoArguments(s, [](float y, float x) { return std::atan2(y, x); }, -64, 64); }
void BM_OwnExp(benchmark::State& s) { OneArgument(s, [](float x) { return gf::Exp(x); }, -20, 2); }
void BM_LibraryExp(benchmark::State& s) { OneArgument(s, [](float x) { return std::exp(x); }, -20, 2); }
// The runner passes y first, as atan2 takes it, so the base is its second argument. Starting at 0
// avoids negative bases, whose fractional powers are NaN in the library.
void BM_OwnPow(benchmark::State& s) { TwoArguments(s, [](float y, float x) { return gf::Pow(x, y); }, 0, 3); }
void BM_LibraryPow(benchmark::State& s) { TwoArguments(s, [](float y, float x) { return std::pow(x, y); }, 0, 3); }
// Times making the turn and applying it to one vector together.
void BM_OwnTurn(benchmark::State& s) { OneArgument(s, [](float d) { return gf::Turn(d)({3, 4}); }, -720, 720); }

BENCHMARK(BM_OwnSin);
BENCHMARK(BM_LibrarySin);
BENCHMARK(BM_OwnCos);
BENCHMARK(BM_LibraryCos);
BENCHMARK(BM_OwnTan);
BENCHMARK(BM_LibraryTan);
BENCHMARK(BM_OwnAtan2);
BENCHMARK(BM_LibraryAtan2);
BENCHMARK(BM_OwnExp);
BENCHMARK(BM_LibraryExp);
BENCHMARK(BM_OwnPow);
BENCHMARK(BM_LibraryPow);
BENCHMARK(BM_OwnTurn);

}  // namespace
