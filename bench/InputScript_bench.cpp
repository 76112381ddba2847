// A script holding many fingers down: each frame lists every held finger, so a frame's cost
// should grow with the fingers, not with their square.
#include <benchmark/benchmark.h>

#include <string>

#include "app/InputScript.h"

namespace {

void BM_HeldFingers(benchmark::State& state) {
    const int fingers = int(state.range(0));
    std::string text;
    for (int i = 0; i < fingers; ++i) text += "0 touch " + std::to_string(i) + " began 900 500\n";
    // Every tenth finger moves on frame 1 and lifts on frame 2, so those frames update the list.
    for (int i = 0; i < fingers; i += 10) text += "1 touch " + std::to_string(i) + " moved 901 501\n";
    for (int i = 0; i < fingers; i += 10) text += "2 touch " + std::to_string(i) + " ended 901 501\n";
    InputScript::Error error;
    const auto parsed = InputScript::Parse(text, error);
    if (!parsed) {
        state.SkipWithError(error.message.c_str());
        return;
    }
    for (auto _ : state) {
        InputScript script = *parsed;
        for (uint64_t frame = 0; frame < 5; ++frame) {
            gf::InputFrame input;
            script.Apply(frame, input);
            benchmark::DoNotOptimize(input.touches.data());
        }
    }
    state.SetComplexityN(fingers);
}
BENCHMARK(BM_HeldFingers)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
