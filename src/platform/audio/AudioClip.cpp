/*
 * Both constructors fill one shared State, and samples are read through Made, whose once-flag lets
 * one caller synthesize while others wait.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace gf {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples) : name_(std::move(name)), length_(samples.size()) {
    state_->samples = std::move(samples);
    state_->made.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, size_t length, Synthesizer synthesize) : name_(std::move(name)), length_(length) {
    state_->synthesize = std::move(synthesize);
}

const std::vector<int16_t>& AudioClip::Made(State& state, size_t length) {
    std::call_once(state.once, [&] {
        // A clip built from ready samples has no synthesizer and keeps what its constructor
        // stored.
        if (!state.synthesize) return;
        state.samples = state.synthesize(length);
        state.synthesize = nullptr;  // its work is done; let go of what it holds
        // Set after the samples are stored, so a thread that sees IsMade() true sees them too.
        state.made.store(true, std::memory_order_release);
    });
    return state.samples;
}

const std::vector<int16_t>& AudioClip::Samples() const { return Made(*state_, length_); }

std::function<AudioClip::SharedSamples()> AudioClip::ShareLater() const {
    // The pointer aims at the vector but owns the whole State.
    return [state = state_, length = length_] { return SharedSamples(state, &Made(*state, length)); };
}

}  // namespace gf
