#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <ctime>
#include <limits>
#include <thread>

#include "platform/log/Log.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlHaptics.h"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/BrowserVibration.h"
#endif
#include "platform/sdl/PngFile.h"

namespace gf {

namespace {
constexpr int64_t kMouseKey = std::numeric_limits<int64_t>::min();
}

double SdlBackend::PerfClock::Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

Date SdlBackend::Today() {
    // The day the player's own calendar shows: local time, as a phone's clock gives it.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == std::time_t(-1) || !::localtime_r(&now, &local)) return Calendar::kHeadlessDay;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::vector<std::string> SdlBackend::DeviceLanguages() {
    // The system's list as SDL reads it (the phone's languages, the desktop's LANGUAGE and LANG,
    // the browser's): a language with its country when it has one, "de-AT".
    std::vector<std::string> codes;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language; ++l)
            codes.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
        SDL_free(locales);
    }
    return codes;
}

std::unique_ptr<SdlBackend> SdlBackend::Create(std::string& error, Vec2 size) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers, not as a mouse
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // QuitSignals has them all
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->window_ = SDL_CreateWindow("Glidefire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    RendererChoice choice = RendererChoice::Open(b->window_);
    if (!choice.renderer) {
        error = choice.why;
        return nullptr;
    }
    b->renderer_ = choice.renderer;
    b->rendererWhy_ = std::move(choice.why);
    b->listRenderer_ = std::make_unique<DrawListRenderer>(b->renderer_, FontFiles{}, [w = b->window_] { return SDL_GetWindowSurface(w); });
#ifdef __EMSCRIPTEN__
    b->haptics_ = BrowserVibration::TryOpen();  // SDL has no haptics on the web
#else
    b->haptics_ = SdlHaptics::TryOpen();
#endif
    if (!b->haptics_) b->haptics_ = std::make_unique<NoHaptics>();
    // Finding out that there is no sound device can take a tenth of a second: no frame waits for
    // it. It opens last: SDL's hints and subsystems are not safe to change from two threads, and
    // the window, the renderer and the vibration motor set theirs meanwhile.
    b->audio_ = std::make_unique<OpeningAudio>(&MixerAudio::OpenOrSilence);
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
    haptics_.reset();
    listRenderer_.reset();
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

// The lowest id no finger holds, from 1 up; 0 is the mouse's.
int SdlBackend::FreeFingerId() const {
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const auto& [key, p] : pointers_) taken = taken || p.id == id;
        if (!taken) return id;
    }
}

void SdlBackend::HandlePointerEvent(const SDL_Event& e) {
    const Vec2 px = ScreenSize();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || pointers_.count(kMouseKey)) break;
            pointers_[kMouseKey] = {0, ToScreen(float(e.button.x), float(e.button.y)), true};
            break;
        case SDL_MOUSEMOTION:
            if (auto it = pointers_.find(kMouseKey); it != pointers_.end() && !it->second.ended) {
                it->second.position = ToScreen(float(e.motion.x), float(e.motion.y));
                it->second.moved = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (auto it = pointers_.find(kMouseKey); it != pointers_.end() && e.button.button == SDL_BUTTON_LEFT) {
                it->second.position = ToScreen(float(e.button.x), float(e.button.y));
                it->second.ended = true;
            }
            break;
        case SDL_FINGERDOWN:
            if (!pointers_.count(e.tfinger.fingerId))
                pointers_[e.tfinger.fingerId] = {FreeFingerId(), {e.tfinger.x * px.x, px.y - e.tfinger.y * px.y}, true};
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (auto it = pointers_.find(e.tfinger.fingerId); it != pointers_.end() && !it->second.ended) {
                it->second.position = {e.tfinger.x * px.x, px.y - e.tfinger.y * px.y};
                if (e.type == SDL_FINGERUP) it->second.ended = true;
                else it->second.moved = true;
            }
            break;
        default: break;
    }
}

// Several events say the same (focus lost, then minimised): the player leaves once and comes
// back once. A finger held as the app goes is never lifted for it, so it is cancelled.
void SdlBackend::HandleAwayEvent(const SDL_Event& e, InputFrame& frame) {
    bool leaving = false, returning = false;
    if (e.type == SDL_WINDOWEVENT) {
        leaving = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED;
        returning = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED;
    } else {
        leaving = e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_DIDENTERBACKGROUND;
        returning = e.type == SDL_APP_DIDENTERFOREGROUND;
    }
    if (leaving) {
        Leave(frame);
    } else if (returning && away_) {
        away_ = false;
        frame.appReturned = true;
    }
}

void SdlBackend::Leave(InputFrame& frame) {
    if (away_) return;
    away_ = true;
    frame.appLeft = true;
    for (auto& [key, p] : pointers_) frame.touches.push_back({p.id, TouchPhase::Canceled, p.position});
    pointers_.clear();
}

void SdlBackend::PollInput(InputFrame& frame) {
    if (const int signal = QuitSignals::Take()) {
        Log::Info(std::string("INPUT: ") + QuitSignals::Name(signal) + ": the game closes as when its window is closed");
        frame.quit = true;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: frame.quit = true; break;
            case SDL_WINDOWEVENT:
                redraw_ = true;  // shown, exposed, resized: the picture may be gone
                HandleAwayEvent(e, frame);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND: HandleAwayEvent(e, frame); break;
            case SDL_RENDER_DEVICE_RESET:
                listRenderer_->TexturesLost();
                redraw_ = true;
                break;
            case SDL_RENDER_TARGETS_RESET: redraw_ = true; break;  // none of ours, but the picture is gone
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) frame.backKey = true;
                break;
            default: HandlePointerEvent(e); break;
        }
    }
    if (frame.quit) Leave(frame);
    // One touch per pointer: Began first (an end in the same frame waits for the next),
    // then Moved or Stationary while held, Ended once.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        Pointer& p = it->second;
        TouchPhase phase = p.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        if (p.began) phase = TouchPhase::Began;
        else if (p.ended) phase = TouchPhase::Ended;
        frame.touches.push_back({p.id, phase, p.position});
        if (phase == TouchPhase::Ended) {
            it = pointers_.erase(it);
            continue;
        }
        p.began = p.moved = false;
        ++it;
    }
}

void SdlBackend::Present(const DrawList& list) {
    // An unchanged frame (a still menu) is neither drawn nor presented: the window keeps
    // showing the last one.
    if (!listRenderer_->Draw(list, ScreenSize(), !redraw_)) return;
    redraw_ = false;
    SDL_RenderPresent(renderer_);
    if (!presented_) {
        presented_ = true;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        const Vec2 size = ScreenSize();
        Log::Info(std::string("RENDER: ") + (info.name ? info.name : "unknown") + " renderer, " +
                  std::to_string(int(size.x)) + " x " + std::to_string(int(size.y)) + " pixels (" + rendererWhy_ + ")");
#ifdef __GLIBC__
        // Start-up's scratch (drawing the art and sounds on their threads, converting pictures
        // for upload) is freed by now but kept by the allocator; hand it back once.
        malloc_trim(0);
#endif
    }
}

void SdlBackend::WaitForNextFrame(int fps) {
    // A plain sleep: the scheduler wakes within a fraction of a millisecond, and spinning
    // would cost a phone's battery for nothing.
    const double wait = pacer_.WaitFrom(clock_.Now(), fps);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

bool SaveRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& path, std::string& error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) error = SDL_GetError();
    // What the player sees is opaque, whatever a renderer leaves in its alpha channel.
    if (ok) {
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < width; ++x) row[x * 4 + 3] = 255;
        }
    }
    if (ok) ok = SavePngFile(s, path, error);
    SDL_FreeSurface(s);
    return ok;
}

bool SdlBackend::SaveScreenshot(const DrawList& list, const std::string& path, std::string& error) {
    // The presented buffer is gone after a swap: draw the frame again and read it back.
    const Vec2 size = ScreenSize();
    listRenderer_->Draw(list, size);
    return SaveRendererPng(renderer_, int(size.x), int(size.y), path, error);
}

}  // namespace gf
