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

const std::vector<int16_t>& AudioClip::Samples() const {
    std::call_once(state_->once, [this] {
        if (!state_->synthesize) return;
        state_->samples = state_->synthesize(length_);
        state_->synthesize = nullptr;  // its work is done; let go of what it holds
        state_->made.store(true, std::memory_order_release);
    });
    return state_->samples;
}

}  // namespace gf
