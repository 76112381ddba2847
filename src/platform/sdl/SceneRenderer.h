#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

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
    /// With `onlyIfChanged`, draws nothing and returns false when the frame would be the
    /// same as the last one drawn this way (a still menu need not be drawn sixty times a
    /// second).
    bool Draw(const Scene& scene, Vec2 outputPixels, bool onlyIfChanged = false);

    /// Whether text can be drawn (the font opened).
    bool HasFont() { return text_.HasFont(); }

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

    struct TexturedQuad {
        SDL_Rect src;
        SDL_FRect dst;
        Color color;
    };

    SDL_Texture* TextureOf(const SpritePtr& sprite);
    void Sign(const void* data, size_t size);
    /// Sign for each value's bytes, in order.
    template <class... T>
    void SignValues(const T&... values) {
        (Sign(&values, sizeof values), ...);
    }
    void Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, Color mods, bool blend);
    void CopyTurned(SDL_Texture* t, const SDL_FRect& dst, double degrees, SDL_FPoint centre, int flip, Color mods, bool blend);
    void Fill(const SDL_FRect& r, Color c, bool blend);
    void Triangles(SDL_Texture* t, const SDL_Vertex* v, int vertices, const int* indices, int count);
    /// Many pieces of one texture (particles, a sparse layer) in as few draw calls as the
    /// renderer allows.
    void Quads(SDL_Texture* t, const std::vector<TexturedQuad>& quads);

    void DrawScene(const Scene& scene, Vec2 out);

    void DrawWorld(const Scene& scene, const Letterbox& box);
    void DrawSprite(const SpriteRenderer& s, const Letterbox& box);
    void DrawVersion(const TextureCache::Version& v, const SDL_FRect& r, Color c, bool blend);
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
    bool software_;  // SDL's software renderer
    TextureCache::IntRect clip_{};
    TextureCache textures_;
    TextCache text_;
    // Kept between frames to spare the allocations.
    std::vector<WorldItem> world_;
    std::vector<TexturedQuad> quads_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // The probe: a signature of every draw call of a frame, to tell an unchanged frame.
    bool probing_ = false;
    bool hasSignature_ = false;
    uint64_t signature_ = 0, lastSignature_ = 0;
};

}  // namespace gf
