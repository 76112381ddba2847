#pragma once

// Engine-internal: a backend's sound device while it is still being opened.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace gf {

/// A sound device opened on a thread of its own where there are threads (gf::Worker), so that no
/// frame waits for it: finding out that a machine has no sound card can take longer than opening
/// the window. Until the device is open nothing is heard. A looping voice (the music) played meanwhile starts on the device once it is
/// open, at its latest volume; a one-shot sound played meanwhile is dropped, as heard that late it
/// would belong to nothing on the screen. The pause carries over.
class OpeningAudio : public AudioDevice {
public:
    struct Opened {
        std::unique_ptr<AudioDevice> device;  // never null: silence where there is no device
        std::string logLine;                  // logged once the device takes over, unless empty
    };
    /// Starts `open` on its own thread, or runs it at once where there are none.
    explicit OpeningAudio(std::function<Opened()> open);
    /// Waits for the opening to end.
    ~OpeningAudio() override;
    OpeningAudio(const OpeningAudio&) = delete;
    OpeningAudio& operator=(const OpeningAudio&) = delete;

    void Play(uint32_t voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(uint32_t voice) override;
    bool IsPlaying(uint32_t voice) const override;
    void SetVolume(uint32_t voice, float volume) override;
    void SetPaused(bool paused) override;
    bool Paused() const override;
    /// Waits until the device is open to say; safe from any thread.
    bool MakesSound() const override;
    /// Hands over to the device on the first frame that finds it open.
    void Update() override;

private:
    struct Loop {
        std::shared_ptr<const AudioClip> clip;  // a copy: the voice's own clip may be gone by then
        float volume;
    };

    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    std::optional<Opened> result_;  // set by the opening's thread, taken by the frame loop's
    bool known_ = false, makesSound_ = false;

    // Clips handed over outlive the device: it may know a clip by its address.
    std::list<std::shared_ptr<const AudioClip>> handed_;
    std::unique_ptr<AudioDevice> device_;  // once handed over; only the frame loop's thread uses it
    std::map<uint32_t, Loop> loops_;       // played while opening, by voice
    bool paused_ = false;
    std::future<void> opening_;  // last: started once everything above exists
};

}  // namespace gf
