/*
 * Stands in for a sound device while a worker opens it. The worker leaves its result under the
 * mutex, and the first Update that finds it takes the device out. Until then calls only edit the
 * remembered loops and the pause; afterwards they go straight to the device.
 */
#include "platform/audio/OpeningAudio.h"

#include <utility>

#include "platform/core/Worker.h"
#include "platform/log/Log.h"

namespace gf {

OpeningAudio::OpeningAudio(std::function<Opened()> open)
    : opening_(Worker::Run([this, open = std::move(open)] {
          // Opening runs before the lock is taken, so Update never waits for a slow open.
          Opened opened = open();
          if (!opened.device) opened.device = std::make_unique<SilentAudio>();
          const std::lock_guard lock(mutex_);
          // Kept apart from result_, which Update empties, so MakesSound can still answer after
          // the handover.
          known_ = true;
          makesSound_ = opened.device->MakesSound();
          result_ = std::move(opened);
          opened_.notify_all();
      })) {}

// The worker's task writes to this object's members, so they must outlive it.
OpeningAudio::~OpeningAudio() { opening_.wait(); }

void OpeningAudio::Play(uint32_t voice, const AudioClip& clip, bool loop, float volume) {
    if (device_) return device_->Play(voice, clip, loop, volume);
    loops_.erase(voice);  // a voice plays one sound at a time
    if (loop) loops_.emplace(voice, Loop{std::make_shared<const AudioClip>(clip), volume});
}

void OpeningAudio::Stop(uint32_t voice) {
    if (device_) return device_->Stop(voice);
    loops_.erase(voice);
}

bool OpeningAudio::IsPlaying(uint32_t voice) const { return device_ && device_->IsPlaying(voice); }

void OpeningAudio::SetVolume(uint32_t voice, float volume) {
    if (device_) return device_->SetVolume(voice, volume);
    if (auto it = loops_.find(voice); it != loops_.end()) it->second.volume = volume;
}

void OpeningAudio::SetPaused(bool paused) {
    if (device_) return device_->SetPaused(paused);
    paused_ = paused;
}

bool OpeningAudio::Paused() const { return device_ ? device_->Paused() : paused_; }

bool OpeningAudio::MakesSound() const {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return known_; });
    return makesSound_;
}

void OpeningAudio::Update() {
    if (!device_) {
        Opened opened;
        {
            const std::lock_guard lock(mutex_);
            if (!result_) return;
            opened = std::move(*result_);
            result_.reset();
            device_ = std::move(opened.device);
        }
        if (!opened.logLine.empty()) Log::Info(opened.logLine);
        // The pause goes over before the loops, so that music started below waits if the game is
        // paused.
        device_->SetPaused(paused_);
        for (auto& [voice, loop] : loops_) {
            device_->Play(voice, *loop.clip, true, loop.volume);
            handed_.push_back(std::move(loop.clip));
        }
        loops_.clear();
    }
    device_->Update();
}

}  // namespace gf
