#include "platform/headless/HeadlessBackend.h"

#include <SDL.h>

#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlBackend.h"

namespace gf {

bool HeadlessBackend::SaveScreenshot(const Scene& scene, const std::string& path, std::string& error) {
    // SDL's software renderer draws into memory: no display needed, same drawing code.
    const int w = int(screen_.x), h = int(screen_.y);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        error = SDL_GetError();
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    bool ok = r != nullptr;
    if (!ok) error = SDL_GetError();
    if (ok) {
        {
            SceneRenderer renderer(r);
            renderer.Draw(scene, screen_);
        }
        ok = SaveRendererPng(r, w, h, path, error);
        SDL_DestroyRenderer(r);
    }
    SDL_FreeSurface(target);
    return ok;
}

}  // namespace gf
