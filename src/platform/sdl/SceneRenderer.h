#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/sdl/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gf {

class Component;
class LineRenderer;
class ParticleSystem;
class Scene;
class SceneObject;
class Slider;
class SpriteRenderer;
class TextLabel;
class UiImage;

/// Draws a scene with an SDL renderer: the world (sprites, lines, particles by sorting order,
/// creation order among equals), then the interface in creation order, all letterboxed into
/// the output at its full pixel resolution. The window and the headless screenshot both draw
/// through this class, so they show the same frame.
class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer, FontFiles fonts = {});
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws one frame into the renderer's target of `outputPixels` (does not present).
    void Draw(const Scene& scene, Vec2 outputPixels);

    /// Whether text can be drawn (the font opened).
    bool HasFont() { return text_.HasFont(); }

    /// A rectangle of whole pixels, y down.
    struct IntRect {
        int x, y, w, h;
    };

    /// Maps field units (y up) to output pixels (y down) through the camera's letterbox.
    struct Letterbox {
        explicit Letterbox(Vec2 outputPixels);
        float scale, offsetX, offsetY, outputHeight;
        float X(float fieldX) const { return offsetX + fieldX * scale; }
        float Y(float fieldY) const { return outputHeight - (offsetY + fieldY * scale); }
    };

private:
    struct Look {
        Color tint;  // the control's pressed or non-interactable tint, alpha included
        float alpha;  // group alpha
        Color Apply(Color c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha}; }
    };

    struct CachedTexture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture;
        bool opaque;  // every pixel opaque: copied rather than blended when not faded
        /// For a large, mostly empty picture (a star layer), the rows of tiles that hold
        /// anything: the software renderer blends only those.
        std::vector<IntRect> spans;
    };
    const CachedTexture* Cached(const std::shared_ptr<const Image>& image);
    /// The picture stretched to w x h pixels, made once and kept while drawn: the software
    /// renderer blends an unscaled copy several times faster than it scales one.
    SDL_Texture* Stretched(const std::shared_ptr<const Image>& image, int w, int h);
    SDL_Texture* TextureOf(const std::shared_ptr<const Image>& image);
    void DropUnusedTextures();

    void DrawWorld(const Scene& scene, const Letterbox& box);
    void DrawSprite(const SpriteRenderer& s, const Letterbox& box);
    void DrawLine(const LineRenderer& l, const Letterbox& box);
    void DrawParticles(const ParticleSystem& p, const Letterbox& box);
    void DrawInterface(const Scene& scene, const Letterbox& box);
    void DrawImage(const UiImage& img, const Look& look, const Letterbox& box);
    void DrawRadial(SDL_Texture* t, Rect canvasRect, float fill, Color c, const Letterbox& box);
    void DrawLabel(const TextLabel& label, const Look& look, const Letterbox& box);
    void DrawSlider(const Slider& slider, const Look& look, const Letterbox& box);

    struct WorldItem {
        int order;
        const Component* component;
        int kind;
    };
    SDL_Renderer* renderer_;
    bool software_;  // SDL's software renderer, where every blended pixel costs
    IntRect clip_{};
    std::map<const Image*, CachedTexture> textures_;
    struct StretchedTexture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    std::map<std::tuple<const Image*, int, int>, StretchedTexture> stretched_;
    TextCache text_;
    std::vector<WorldItem> world_;  // kept between frames to spare the allocation
    uint64_t frames_ = 0;
};

}  // namespace gf
