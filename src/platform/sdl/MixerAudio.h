#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace gf {

/// Sound through SDL_mixer: every engine voice plays on a mixer channel, looping voices (the
/// music) included. Clips are synthesized if need be and converted to the device's format once,
/// on first play.
class MixerAudio : public AudioDevice {
public:
    /// Mixer channels; when all are busy a new sound takes the oldest one-shot's channel.
    static constexpr int kChannels = 32;

    /// The mixer on the default sound device, or nullptr with the reason in `problem`.
    /// Logs nothing, so it may run on another thread while the window opens.
    static std::unique_ptr<MixerAudio> TryOpen(std::string& problem);
    /// TryOpen's mixer, or silence with one "AUDIO: ..." log line when there is none.
    static std::unique_ptr<AudioDevice> FromTry(std::unique_ptr<MixerAudio> mixer, const std::string& problem);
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

private:
    MixerAudio(int frequency, uint16_t format, int channels);
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    int FreeChannel() const;
    /// The channel the voice plays on, or -1 when it has none.
    int ChannelOf(uint32_t voice) const;

    struct Converted {
        const int16_t* source;  // the clip's samples when converted, to notice a replaced clip
        size_t sourceSize;
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk;
    };
    struct Channel {
        uint32_t voice = 0;
        bool loop = false;
        uint64_t started = 0;
    };
    int frequency_;
    uint16_t format_;
    int outChannels_;
    std::map<const AudioClip*, Converted> chunks_;
    std::vector<Channel> channels_;
    std::map<uint32_t, int> voiceChannel_;
    uint64_t plays_ = 0;
    bool paused_ = false;
};

}  // namespace gf
