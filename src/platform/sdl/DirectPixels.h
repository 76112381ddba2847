#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/TurnedBlit.h"

namespace gf {

/// The software renderer's direct path: pictures drawn straight into the pixels of the surface
/// it renders to (with TurnedBlit) where SDL's own copies would take their slowest way: turned
/// sprites, resized and tinted particles, the partial quarter of a cool-down's sweep. What the
/// renderer was asked to draw before is flushed first, so the frame keeps its order.
class DirectPixels {
public:
    /// The surface the software renderer draws into, asked for at each draw (a window's changes
    /// when it is resized); none, and nothing is drawn this way.
    using Target = std::function<SDL_Surface*()>;
    /// A piece of a texture (`src`, in its pixels) drawn at `dst` (output pixels) with a tint.
    struct Quad {
        SDL_Rect src;
        SDL_FRect dst;
        Color color;
    };

    DirectPixels(SDL_Renderer* renderer, Target target) : renderer_(renderer), target_(std::move(target)) {}

    /// Draws the `src` piece of `t` (all of it when null, bounded by `extent` if known) at
    /// `place`, inside `clip`. False, having drawn nothing, when there is no target to draw
    /// into or `t` cannot be read.
    bool Draw(SDL_Texture* t, const SDL_Rect* src, const TurnedBlit::Extent* extent, const TurnedBlit::Place& place, Color mods,
              bool blend, const TextureCache::IntRect& clip);
    /// Blends every quad of `t` upright into its rectangle, inside `clip`; false as Draw.
    bool DrawQuads(SDL_Texture* t, const std::vector<Quad>& quads, const TextureCache::IntRect& clip);

private:
    /// A texture's pixels and the target's, locked to draw straight into them.
    struct Locked {
        SDL_Texture* texture = nullptr;
        SDL_Surface* out = nullptr;
        TurnedBlit::Source source;
        TurnedBlit::Target target;
    };
    bool Lock(SDL_Texture* t, const TextureCache::IntRect& clip, Locked& l);
    static void Unlock(const Locked& l);

    SDL_Renderer* renderer_;
    Target target_;
};

}  // namespace gf
