#pragma once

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
struct RendererChoice {
    SDL_Renderer* renderer = nullptr;  ///< null when none could be made; `why` then says why
    std::string why;

    /// Makes the renderer for `window`.
    static RendererChoice Open(SDL_Window* window);
    /// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
    static bool IsSoftwareRasteriser(std::string_view glRenderer);
};

}  // namespace gf
