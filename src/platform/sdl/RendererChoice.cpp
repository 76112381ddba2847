#include "platform/sdl/RendererChoice.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cctype>

namespace gf {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without GL's headers

bool Contains(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           }) != text.end();
}

// What draws for an OpenGL renderer (the context it made current), or empty for any other.
std::string GlRendererOf(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Whether the window is on an X server without direct rendering; false when that cannot be told.
bool OnXWithoutDirectRendering(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return false;
    // The library SDL itself loaded: nothing links X.
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
    const bool without = query && !RendererChoice::OffersDirectRendering([&](const char* name) {
        int opcode = 0, event = 0, error = 0;
        return query(wm.info.x11.display, name, &opcode, &event, &error) != 0;
    });
    SDL_UnloadObject(x11);
    return without;
#else
    (void)window;
    return false;
#endif
}

SDL_Renderer* Software(SDL_Window* window) {
    // Straight into the window's own surface: through a texture, every frame would go
    // through a rasteriser once more. An environment setting of the hint still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool RendererChoice::IsSoftwareRasteriser(std::string_view glRenderer) {
    return Contains(glRenderer, "llvmpipe") || Contains(glRenderer, "softpipe");
}

bool RendererChoice::OffersDirectRendering(const std::function<bool(const char*)>& has) {
    return has("DRI3") || has("DRI2") || has("NV-GLX");
}

RendererChoice RendererChoice::Open(SDL_Window* window) {
    RendererChoice c;
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) {
        // SDL itself takes the named driver first, whatever the flags.
        c.renderer = SDL_strcasecmp(asked, "software") == 0 ? Software(window) : SDL_CreateRenderer(window, -1, 0);
        c.why = std::string("SDL_RENDER_DRIVER is ") + asked;
    } else if (OnXWithoutDirectRendering(window)) {
        c.renderer = Software(window);
        c.why = "the X server offers no direct rendering (DRI2, DRI3 or NV-GLX), so the accelerated one could only be a software rasteriser";
    } else if (!(c.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED))) {
        c.why = std::string("no accelerated renderer: ") + SDL_GetError();
        c.renderer = Software(window);
    } else if (const std::string gl = GlRendererOf(c.renderer); IsSoftwareRasteriser(gl)) {
        SDL_DestroyRenderer(c.renderer);
        c.renderer = Software(window);
        c.why = "the accelerated one draws with " + gl + ", a software rasteriser";
    } else {
        c.why = gl.empty() ? "accelerated" : "accelerated, on " + gl;
    }
    if (!c.renderer) c.why = SDL_GetError();
    return c;
}

}  // namespace gf
