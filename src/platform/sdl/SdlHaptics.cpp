/*
 * Holds one reference to SDL's haptic subsystem and one open device for the object's lifetime; a
 * device that cannot rumble is closed again, and a search that finds none gives the subsystem back
 * too.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace gf {

std::unique_ptr<SdlHaptics> SdlHaptics::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
            return std::unique_ptr<SdlHaptics>(new SdlHaptics(device));
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlHaptics::~SdlHaptics() {
    SDL_HapticClose(device_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Rumble(float strength, float seconds) {
    const float s = std::clamp(strength, 0.0f, 1.0f);
    // Clamped before the cast, so a negative time cannot wrap: 0.25 s gives 250 ms, 5 s gives
    // 2000, and 0.0004 s rounds to 0 and plays nothing.
    const auto ms = Uint32(std::lround(std::clamp(seconds, 0.0f, 2.0f) * 1000.0f));
    if (s > 0 && ms > 0) SDL_HapticRumblePlay(device_, s, ms);
}

}  // namespace gf
