#pragma once

#include <functional>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace gf {

/// The SDL renderer that draws a window, and why it was picked: the accelerated one on a real
/// GPU; SDL's software renderer where the accelerated one is only a software rasteriser (Mesa's
/// llvmpipe or softpipe, as under a virtual display or on a machine without a GPU), since
/// blitting into the window's own surface costs far less there than rasterising. A renderer
/// named by SDL_RENDER_DRIVER (or its hint) is taken as asked.
///
/// Finding out what GL draws with costs a GL context, a tenth of a second at launch where the
/// rasteriser's compiler has to be loaded for it. An X server that hands out no direct
/// rendering leaves GL nothing but a software rasteriser, so there the question is not asked.
struct RendererChoice {
    SDL_Renderer* renderer = nullptr;  ///< null when none could be made; `why` then says why
    std::string why;

    /// Makes the renderer for `window`.
    static RendererChoice Open(SDL_Window* window);
    /// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
    /// Whether an X server with these extensions lets a client draw on its GPU: DRI2 or DRI3
    /// for Mesa's drivers, NV-GLX for NVIDIA's own.
    static bool OffersDirectRendering(const std::function<bool(const char* extension)>& has);
};

}  // namespace gf
