#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gf {

/// A sound: mono signed 16-bit samples at `kSampleRate`. Its name and length are known from the
/// start; a synthesized clip makes its samples when they are first asked for, which a silent
/// device never does, so a headless run never pays for them.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    /// Makes exactly `length` samples.
    using Synthesizer = std::function<std::vector<int16_t>(size_t length)>;
    /// A clip's samples held by someone else: valid for as long as they are held, whether the clip
    /// still exists or not.
    using SharedSamples = std::shared_ptr<const std::vector<int16_t>>;

    /// A clip of samples already made.
    AudioClip(std::string name, std::vector<int16_t> samples);
    /// A clip of `length` samples that `synthesize` makes on the first call of Samples().
    AudioClip(std::string name, size_t length, Synthesizer synthesize);

    const std::string& Name() const { return name_; }
    size_t Length() const { return length_; }
    float Seconds() const { return float(length_) / float(kSampleRate); }
    /// The samples, synthesized now if they were not yet. Safe from several threads at once:
    /// a second caller waits for the first one's samples.
    const std::vector<int16_t>& Samples() const;
    /// The samples as Samples() gives them, shared.
    SharedSamples Share() const { return ShareLater()(); }
    /// What Share() does, as a call that may run later on another thread: it holds all it needs,
    /// so the clip may be gone by then.
    std::function<SharedSamples()> ShareLater() const;
    /// Whether the samples exist yet (a synthesized clip nobody played has none).
    bool IsMade() const { return state_->made.load(std::memory_order_acquire); }

private:
    struct State {
        std::once_flag once;
        Synthesizer synthesize;
        std::vector<int16_t> samples;
        std::atomic<bool> made{false};
    };
    /// The state's samples, synthesized first if need be.
    static const std::vector<int16_t>& Made(State& state, size_t length);

    std::string name_;
    size_t length_;
    // Held apart so that a clip can move although its once-flag cannot, and shared with whoever
    // holds its samples.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace gf
