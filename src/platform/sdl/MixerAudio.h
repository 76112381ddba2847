#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OpeningAudio.h"

struct Mix_Chunk;

namespace gf {

class MixerLibrary;

/// Sound through SDL_mixer: every engine voice plays on a mixer channel, looping voices (the
/// music) included. The mixer runs in the clips' own format (SDL converts its output for the
/// device), so it plays a clip's samples where they are, held once. A clip not made yet is made
/// on another thread from the frame after it was first played, and its voice starts when it is
/// ready.
class MixerAudio : public AudioDevice {
public:
    /// Mixer channels; when all are busy a new sound takes the oldest one-shot's channel.
    static constexpr int kChannels = 32;

    /// The mixer on the default sound device, or nullptr with the reason in `problem`.
    /// Logs nothing, so it may run on another thread while the window opens.
    static std::unique_ptr<MixerAudio> TryOpen(std::string& problem);
    /// The mixer, or silence with the "AUDIO: ..." line that says why. Logs nothing either.
    static OpeningAudio::Opened OpenOrSilence();
    /// The mixer on the default sound device, or silence (with one "AUDIO: ..." log line)
    /// when the machine has none.
    static std::unique_ptr<AudioDevice> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Play(uint32_t voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(uint32_t voice) override;
    bool IsPlaying(uint32_t voice) const override;
    void SetVolume(uint32_t voice, float volume) override;
    void SetPaused(bool paused) override;
    bool Paused() const override { return paused_; }
    bool MakesSound() const override { return true; }
    void Update() override;

private:
    explicit MixerAudio(std::unique_ptr<MixerLibrary> mix);
    /// The chunk over a clip's samples, by the clip's address (never read through).
    Mix_Chunk* ChunkOf(const AudioClip* clip, AudioClip::SharedSamples samples);
    void Start(uint32_t voice, Mix_Chunk* chunk, bool loop, float volume);
    int FreeChannel() const;
    /// The channel the voice plays on, or -1 when it has none.
    int ChannelOf(uint32_t voice) const;

    struct Held {
        AudioClip::SharedSamples samples;  // kept alive while the chunk plays them
        Mix_Chunk* chunk;
    };
    /// A voice waiting for its clip's samples.
    struct Waiting {
        const AudioClip* clip;  // its address only, the key of its chunk
        std::function<AudioClip::SharedSamples()> share;
        bool loop;
        float volume;
        std::future<AudioClip::SharedSamples> made;  // not valid until the making has started
    };
    struct Channel {
        uint32_t voice = 0;
        bool loop = false;
        uint64_t started = 0;
    };
    std::unique_ptr<MixerLibrary> mix_;
    std::map<const AudioClip*, Held> chunks_;
    std::map<uint32_t, Waiting> waiting_;
    // Makings whose voice stopped or played something else meanwhile: let finish, never waited for
    // on a frame.
    std::vector<std::future<AudioClip::SharedSamples>> abandoned_;
    std::vector<Channel> channels_ = std::vector<Channel>(kChannels);
    std::map<uint32_t, int> voiceChannel_;
    uint64_t plays_ = 0;
    bool paused_ = false;
};

}  // namespace gf
