#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/SceneRenderer.h"

namespace gf {

double SdlBackend::PerfClock::Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

std::unique_ptr<SdlBackend> SdlBackend::Create(std::string& error) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers, not as a mouse
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SDL_CreateWindow("Glidefire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1300, 720,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!b->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    b->sceneRenderer_ = std::make_unique<SceneRenderer>(b->renderer_);
    b->audio_ = std::make_unique<SilentAudio>();
    return b;
}

std::string SdlBackend::PreferencesPath() {
    char* p = SDL_GetPrefPath("Glidefire", "glidefire");
    if (!p) return {};
    std::string path(p);
    SDL_free(p);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

SdlBackend::~SdlBackend() {
    sceneRenderer_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlBackend::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

// Window coordinates (points, y down) to screen pixels (y up), for high-DPI screens too.
Vec2 SdlBackend::ToScreen(float wx, float wy) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 px = ScreenSize();
    const float sx = ww > 0 ? px.x / float(ww) : 1.0f, sy = wh > 0 ? px.y / float(wh) : 1.0f;
    return {wx * sx, px.y - wy * sy};
}

void SdlBackend::PollInput(InputFrame& frame) {
    const Vec2 px = ScreenSize();
    bool mouseBegan = false;
    mouseMoved_ = false;
    mouseReleased_ = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: frame.quit = true; break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) frame.backKey = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                    mouseDown_ = true;
                    mouseBegan = true;
                    mouse_ = ToScreen(float(e.button.x), float(e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) {
                    mouse_ = ToScreen(float(e.motion.x), float(e.motion.y));
                    mouseMoved_ = true;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    mouseReleased_ = true;
                    mouse_ = ToScreen(float(e.button.x), float(e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                // Finger ids start above the mouse's finger 0.
                frame.touches.push_back({int(e.tfinger.fingerId % 1000) + 1, phase, {e.tfinger.x * px.x, px.y - e.tfinger.y * px.y}});
                break;
            }
            default: break;
        }
    }
    // The mouse is one finger: began, moved or stationary while held, ended on release.
    if (mouseBegan) frame.touches.push_back({0, TouchPhase::Began, mouse_});
    if (mouseReleased_) frame.touches.push_back({0, TouchPhase::Ended, mouse_});
    else if (mouseDown_ && !mouseBegan) frame.touches.push_back({0, mouseMoved_ ? TouchPhase::Moved : TouchPhase::Stationary, mouse_});
}

void SdlBackend::Present(const Scene& scene) {
    sceneRenderer_->Draw(scene, ScreenSize());
    SDL_RenderPresent(renderer_);
}

void SdlBackend::WaitForNextFrame(int fps) {
    const double period = 1.0 / double(fps > 0 ? fps : 60);
    const double now = clock_.Now();
    if (nextFrame_ <= 0 || now - nextFrame_ > period) nextFrame_ = now;  // after a stall, do not race to catch up
    nextFrame_ += period;
    const double wait = nextFrame_ - clock_.Now();
    if (wait > 0.002) SDL_Delay(Uint32((wait - 0.001) * 1000.0));
    while (clock_.Now() < nextFrame_) {
    }
}

bool SaveRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& path, std::string& error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) error = SDL_GetError();
    if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
        error = IMG_GetError();
        ok = false;
    }
    SDL_FreeSurface(s);
    return ok;
}

bool SdlBackend::SaveScreenshot(const Scene& scene, const std::string& path, std::string& error) {
    // The presented buffer is gone after a swap: draw the frame again and read it back.
    const Vec2 size = ScreenSize();
    sceneRenderer_->Draw(scene, size);
    return SaveRendererPng(renderer_, int(size.x), int(size.y), path, error);
}

}  // namespace gf
