/*
 * Fills a table of SDL_mixer function pointers, through which MixerAudio makes its mixer calls. A
 * linked build takes the functions' addresses directly; otherwise the library is opened at run
 * time and each function is looked up by name, so a machine without it gets a null result and a
 * reason rather than a program that cannot start.
 */
#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>

namespace gf {

#ifdef GLIDEFIRE_MIXER_LINKED

// A build without shared libraries (the web build's) links the library in.
std::unique_ptr<MixerLibrary> MixerLibrary::Load(std::string&) {
    // Nothing is looked up at run time here, so this Load leaves the problem text untouched.
    std::unique_ptr<MixerLibrary> lib(new MixerLibrary());
    lib->OpenAudioDevice = &Mix_OpenAudioDevice;
    lib->CloseAudio = &Mix_CloseAudio;
    lib->AllocateChannels = &Mix_AllocateChannels;
    lib->QuickLoad_RAW = &Mix_QuickLoad_RAW;
    lib->FreeChunk = &Mix_FreeChunk;
    lib->PlayChannel = &Mix_PlayChannel;
    lib->HaltChannel = &Mix_HaltChannel;
    lib->Playing = &Mix_Playing;
    lib->GetChunk = &Mix_GetChunk;
    lib->Volume = &Mix_Volume;
    lib->Pause = &Mix_Pause;
    lib->Resume = &Mix_Resume;
    return lib;
}

#else

namespace {

// The runtime name of the library the headers are from.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool Resolve(void* handle, const char* name, Function& out, std::string& problem) {
    // The cast takes its type from the member passed in, so nothing checks that the name and the
    // member belong together.
    out = reinterpret_cast<Function>(SDL_LoadFunction(handle, name));
    if (!out) problem = std::string(kLibrary) + " has no " + name;
    return out != nullptr;
}

}  // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::Load(std::string& problem) {
    std::unique_ptr<MixerLibrary> lib(new MixerLibrary());
    void* h = SDL_LoadObject(kLibrary);
    if (!h) {
        problem = SDL_GetError();
        return nullptr;
    }
    // The chain stops at the first function not found, so the problem names that one, as in
    // "libSDL2_mixer-2.0.so.0 has no Mix_Pause".
    const bool all = Resolve(h, "Mix_OpenAudioDevice", lib->OpenAudioDevice, problem) &&
                     Resolve(h, "Mix_CloseAudio", lib->CloseAudio, problem) &&
                     Resolve(h, "Mix_AllocateChannels", lib->AllocateChannels, problem) &&
                     Resolve(h, "Mix_QuickLoad_RAW", lib->QuickLoad_RAW, problem) &&
                     Resolve(h, "Mix_FreeChunk", lib->FreeChunk, problem) &&
                     Resolve(h, "Mix_PlayChannel", lib->PlayChannel, problem) &&
                     Resolve(h, "Mix_HaltChannel", lib->HaltChannel, problem) &&
                     Resolve(h, "Mix_Playing", lib->Playing, problem) &&
                     Resolve(h, "Mix_GetChunk", lib->GetChunk, problem) &&
                     Resolve(h, "Mix_Volume", lib->Volume, problem) && Resolve(h, "Mix_Pause", lib->Pause, problem) &&
                     Resolve(h, "Mix_Resume", lib->Resume, problem);
    // A partly filled table is never handed out, so callers need not test single pointers.
    return all ? std::move(lib) : nullptr;
}

#endif

}  // namespace gf
