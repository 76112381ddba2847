#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "platform/core/Worker.h"
#include "platform/log/Log.h"
#include "platform/sdl/MixerLibrary.h"

namespace gf {

namespace {

// Small enough that a shot is heard with the frame that fires it.
constexpr int kChunkFrames = 1024;

int MixerVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * float(MIX_MAX_VOLUME) + 0.5f); }

// On a machine without a sound card, ALSA prints a dozen lines of its own while SDL tries it;
// the one "AUDIO: " line says all there is to say. Its handler is set through the library SDL
// itself loads, so nothing links ALSA.
class QuietAlsa {
public:
    QuietAlsa() {
#ifdef __linux__
        lib_ = SDL_LoadObject("libasound.so.2");
        if (lib_) set_ = reinterpret_cast<SetHandler>(SDL_LoadFunction(lib_, "snd_lib_error_set_handler"));
        if (set_) set_(&Ignore);
#endif
    }
    ~QuietAlsa() {
        if (set_) set_(nullptr);  // ALSA's own default again
        if (lib_) SDL_UnloadObject(lib_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    void* lib_ = nullptr;
    SetHandler set_ = nullptr;
};

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::TryOpen(std::string& problem) {
    std::unique_ptr<MixerLibrary> mix = MixerLibrary::Load(problem);
    if (!mix) return nullptr;
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
        return nullptr;
    }
    // Mixed in the clips' own format, mono as every clip is, whatever the device takes: SDL
    // converts the mix on its way out, so no clip needs a converted copy of its own.
    if (mix->OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kChunkFrames, nullptr, 0) != 0) {
        problem = SDL_GetError();  // the mixer's errors are SDL's
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(mix)));
}

OpeningAudio::Opened MixerAudio::OpenOrSilence() {
    std::string problem;
    if (auto mixer = TryOpen(problem)) return {std::move(mixer), {}};
    return {std::make_unique<SilentAudio>(), "AUDIO: no sound device (" + problem + "); running silent"};
}

std::unique_ptr<AudioDevice> MixerAudio::Open() {
    OpeningAudio::Opened opened = OpenOrSilence();
    if (!opened.logLine.empty()) Log::Info(opened.logLine);
    return std::move(opened.device);
}

MixerAudio::MixerAudio(std::unique_ptr<MixerLibrary> mix) : mix_(std::move(mix)) {}

MixerAudio::~MixerAudio() {
    mix_->HaltChannel(-1);
    for (auto& [clip, c] : chunks_) mix_->FreeChunk(c.chunk);
    mix_->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkOf(const AudioClip* clip, AudioClip::SharedSamples samples) {
    if (!samples || samples->empty()) return nullptr;
    if (auto it = chunks_.find(clip); it != chunks_.end()) {
        // The samples held are alive, so the same address means the same samples.
        if (it->second.samples == samples) return it->second.chunk;
        // Another clip now lives at this address: nothing may still play the old samples.
        for (int ch = 0; ch < kChannels; ++ch)
            if (mix_->GetChunk(ch) == it->second.chunk) mix_->HaltChannel(ch);
        mix_->FreeChunk(it->second.chunk);
        chunks_.erase(it);
    }
    // The chunk only reads the samples it is given.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples->data()));
    Mix_Chunk* chunk = mix_->QuickLoad_RAW(bytes, Uint32(samples->size() * sizeof(int16_t)));
    if (!chunk) return nullptr;
    chunks_[clip] = {std::move(samples), chunk};
    return chunk;
}

int MixerAudio::ChannelOf(uint32_t voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end() || channels_[size_t(it->second)].voice != voice) return -1;
    return it->second;
}

int MixerAudio::FreeChannel() const {
    int oldest = -1;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (!mix_->Playing(ch)) return ch;
        const Channel& c = channels_[size_t(ch)];
        if (!c.loop && (oldest < 0 || c.started < channels_[size_t(oldest)].started)) oldest = ch;
    }
    return oldest;
}

void MixerAudio::Play(uint32_t voice, const AudioClip& clip, bool loop, float volume) {
    // A voice plays one sound at a time: playing again restarts it, whatever it played or waited for.
    Stop(voice);
    if (!clip.IsMade()) {
        waiting_[voice] = {&clip, clip.ShareLater(), loop, volume, {}};
        return;
    }
    Start(voice, ChunkOf(&clip, clip.Share()), loop, volume);
}

void MixerAudio::Start(uint32_t voice, Mix_Chunk* chunk, bool loop, float volume) {
    if (!chunk) return;
    int ch = ChannelOf(voice);
    if (ch < 0) ch = FreeChannel();
    if (ch < 0) return;  // every channel holds a loop
    mix_->HaltChannel(ch);
    if (const uint32_t previous = channels_[size_t(ch)].voice; previous != voice) voiceChannel_.erase(previous);
    channels_[size_t(ch)] = {};
    if (mix_->PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
    if (paused_) mix_->Pause(ch);
    mix_->Volume(ch, MixerVolume(volume));
    channels_[size_t(ch)] = {voice, loop, ++plays_};
    voiceChannel_[voice] = ch;
}

void MixerAudio::Stop(uint32_t voice) {
    if (auto it = waiting_.find(voice); it != waiting_.end()) {
        if (it->second.made.valid()) abandoned_.push_back(std::move(it->second.made));
        waiting_.erase(it);
    }
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    mix_->HaltChannel(ch);
    channels_[size_t(ch)] = {};
    voiceChannel_.erase(voice);
}

bool MixerAudio::IsPlaying(uint32_t voice) const {
    const int ch = ChannelOf(voice);
    return ch >= 0 && mix_->Playing(ch) != 0;  // a paused channel counts as playing
}

void MixerAudio::SetVolume(uint32_t voice, float volume) {
    if (auto it = waiting_.find(voice); it != waiting_.end()) it->second.volume = volume;  // heard at it when ready
    if (const int ch = ChannelOf(voice); ch >= 0) mix_->Volume(ch, MixerVolume(volume));
}

void MixerAudio::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) mix_->Pause(-1);
    else mix_->Resume(-1);
}

void MixerAudio::Update() {
    const auto ready = [](const std::future<AudioClip::SharedSamples>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    std::erase_if(abandoned_, ready);
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        Waiting& w = it->second;
        if (!w.made.valid()) {
            // Begun a frame after the play, so the frame that asked for it is not slowed.
            w.made = Worker::Run(w.share);
            ++it;
            continue;
        }
        if (!ready(w.made)) {
            ++it;
            continue;
        }
        const uint32_t voice = it->first;
        Mix_Chunk* chunk = ChunkOf(w.clip, w.made.get());
        const bool loop = w.loop;
        const float volume = w.volume;
        it = waiting_.erase(it);
        Start(voice, chunk, loop, volume);
    }
}

}  // namespace gf
