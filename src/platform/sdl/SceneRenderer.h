#pragma once

#include <map>
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gf {

class Scene;

/// Draws a scene with an SDL renderer: the world (sprites, lines, particles by sorting order),
/// then the interface in creation order, all letterboxed into the output.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws one frame into the renderer's target of `outputPixels` (does not present).
    void Draw(const Scene& scene, Vec2 outputPixels);

private:
    SDL_Texture* TextureOf(const std::shared_ptr<const Image>& image);

    struct CachedTexture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture;
    };
    SDL_Renderer* renderer_;
    std::map<const Image*, CachedTexture> textures_;
};

}  // namespace gf
