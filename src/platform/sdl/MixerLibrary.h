#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace gf {

/// SDL_mixer, loaded when a sound device is opened rather than with the program: a run that is
/// never heard (headless above all) does not pay for loading it and the many codec libraries it
/// brings, a few megabytes and milliseconds before the first frame. Once loaded it stays until the
/// program ends: its codec libraries keep state of their own past closing the device, and some
/// cannot be unloaded at all. A build without shared libraries links it in instead. Each member is
/// the library's function of the same name without its prefix.
class MixerLibrary {
public:
    /// The library with every function below, or nullptr with the reason in `problem`.
    static std::unique_ptr<MixerLibrary> Load(std::string& problem);
    MixerLibrary(const MixerLibrary&) = delete;
    MixerLibrary& operator=(const MixerLibrary&) = delete;

    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;

private:
    MixerLibrary() = default;
};

}  // namespace gf
