/*
 * Draws texture pieces by writing to the output surface's pixels. Both entry points follow one
 * path: Lock checks the surface, flushes the renderer and describes both pixel blocks, TurnedBlit
 * does the drawing, and Unlock releases them. A false from Lock comes before any pixel is written,
 * so the caller can still draw another way.
 */
#include "platform/sdl/DirectPixels.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl/ColorChannel.h"

namespace gf {

namespace {

TurnedBlit::Mods ModsOf(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

TurnedBlit::Source PieceOf(const TurnedBlit::Source& whole, const SDL_Rect& r) {
    // The pitch stays that of the whole picture, so rows still step correctly: with a pitch of 64,
    // a piece at (3, 2) starts at pixel 131.
    return {whole.pixels + size_t(r.y) * size_t(whole.pitch) + size_t(r.x), r.w, r.h, whole.pitch};
}

}  // namespace

bool DirectPixels::Lock(SDL_Texture* t, const TextureCache::IntRect& clip, Locked& l) {
    SDL_Surface* out = target_ ? target_() : nullptr;
    // Pixels are handled as whole 32-bit values with red, green and blue in fixed places, so a
    // surface laid out otherwise is refused.
    if (!t || !out || out->format->BytesPerPixel != 4 || out->format->Rmask != 0xFF0000u || out->format->Gmask != 0xFF00u ||
        out->format->Bmask != 0xFFu)
        return false;
    // What the renderer was asked to draw so far lies below. The software renderer's
    // streaming textures lock onto their own pixels.
    SDL_RenderFlush(renderer_);
    void* pixels = nullptr;
    int pitch = 0, w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return false;
    if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
    const int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    // SDL gives pitches in bytes, here divided by 4 to count pixels. The clip's far edge is taken
    // from its unclamped start: x -5 with width 100 leaves 0 to 95.
    l = {t, out, {static_cast<const uint32_t*>(pixels), w, h, pitch / 4},
         {static_cast<uint32_t*>(out->pixels), out->pitch / 4, x0, y0, std::min(clip.x + clip.w, out->w) - x0,
          std::min(clip.y + clip.h, out->h) - y0}};
    return true;
}

void DirectPixels::Unlock(const Locked& l) {
    if (SDL_MUSTLOCK(l.out)) SDL_UnlockSurface(l.out);
    SDL_UnlockTexture(l.texture);
}

bool DirectPixels::Draw(SDL_Texture* t, const SDL_Rect* src, const TurnedBlit::Extent* extent, const TurnedBlit::Place& place,
                        Color mods, bool blend, const TextureCache::IntRect& clip) {
    Locked l;
    if (!Lock(t, clip, l)) return false;
    TurnedBlit::Source source = src ? PieceOf(l.source, *src) : l.source;
    source.extent = extent;
    TurnedBlit::Draw(source, l.target, place, ModsOf(mods), blend);
    Unlock(l);
    return true;
}

bool DirectPixels::DrawQuads(SDL_Texture* t, const std::vector<Quad>& quads, const TextureCache::IntRect& clip) {
    // One lock serves the whole batch, so the flush happens once however many quads there are.
    Locked l;
    if (!Lock(t, clip, l)) return false;
    for (const Quad& q : quads)
        TurnedBlit::Draw(PieceOf(l.source, q.src), l.target, {q.dst.x, q.dst.y, q.dst.w, q.dst.h}, ModsOf(q.color), true);
    Unlock(l);
    return true;
}

}  // namespace gf
