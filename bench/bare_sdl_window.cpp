// The floor the game's window is measured against: a bare SDL2 window with the renderer SDL
// picks by default, drawing 150 moving sprites at 60 frames a second and nothing else.
//   bare_sdl_window [FRAMES]   (default 600)
// Prints one line to standard error as the first frame is presented, and the renderer's name.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Opens a window, draws one disc texture many times a frame at shifting places and angles, and
// paces itself by the clock. The texture belongs to the renderer, so it is made once that exists;
// each pass then reads events, clears, draws, presents and sleeps until the next frame is due. The
// loop ends after the requested frames or on a quit event.
constexpr int kSprites = 150;
constexpr int kSpriteSize = 96;

// A soft disc, drawn in code like the game's art.
SDL_Texture* MakeDisc(SDL_Renderer* r) {
    std::vector<Uint32> px(kSpriteSize * kSpriteSize);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            // Pixel centres map to -1..1: column 0 gives -0.99, column 95 gives 0.99. Corners lie
            // about 1.4 from the centre, so the clamp below makes them clear.
            const float dx = (float(x) + 0.5f) / kSpriteSize * 2 - 1, dy = (float(y) + 0.5f) / kSpriteSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Blue is combined by OR, not added: a = 0.5 gives 0x60 | 60 = 0x7C, with alpha 127.
            px[size_t(y * kSpriteSize + x)] = (Uint32(a * 255) << 24) | 0x00A08060u | Uint32(a * 120);
        }
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
    SDL_UpdateTexture(t, nullptr, px.data(), kSpriteSize * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

double Now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

}  // namespace

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 600;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1300, 720,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) {
        std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* disc = MakeDisc(r);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);

    const double period = 1.0 / 60.0;
    double next = Now();
    for (long f = 0; f < frames; ++f) {
        SDL_Event e;
        bool quit = false;
        while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
        if (quit) break;
        SDL_SetRenderDrawColor(r, 8, 10, 28, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i) {
            const float t = float(f) / 60.0f + float(i) * 0.37f;
            // fmod keeps the sign of its first operand, so the 100000 holds x above zero while
            // sprites move 3 pixels left a frame. At width 1300 sprite 0 starts at 1200, then
            // 1197.
            const SDL_FRect dst{std::fmod(float(i) * 97.0f - float(f) * 3.0f + 100000.0f, float(ow)),
                                float(oh) * 0.5f + std::sin(t) * float(oh) * 0.4f, kSpriteSize, kSpriteSize};
            SDL_RenderCopyExF(r, disc, nullptr, &dst, double(t) * 30.0, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(r);
        if (f == 0) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            std::fprintf(stderr, "RENDER: %s renderer, %d x %d pixels\n", info.name, ow, oh);
        }
        // Due times advance by a fixed step, so a sleep 1 ms too long shortens the next wait. A
        // late frame restarts the schedule from now, so no burst of frames follows.
        next += period;
        const double wait = next - Now();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        else next = Now();
    }
    SDL_DestroyTexture(disc);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
