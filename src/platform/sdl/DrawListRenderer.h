#pragma once

#include <SDL_rect.h>
#include <SDL_render.h>

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/DirectPixels.h"
#include "platform/sdl/FrameChangeDetector.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace gf {

/// Draws a frame's draw list with an SDL renderer at the output's full pixel resolution, the
/// field centred and as large as it fits: the backdrop, the world, then the interface, each
/// reaching the output's edges. The window and the headless screenshot both draw through this
/// class, so they show the same frame. On SDL's software renderer some pictures go straight into
/// the target's pixels (DirectPixels); a frame asked for only if changed is told apart by a
/// FrameChangeDetector.
class DrawListRenderer {
public:
    /// The surface a software renderer draws into, asked for each frame (a window's changes
    /// when it is resized); with it, turned sprites are drawn straight into its pixels.
    using SoftwareTarget = DirectPixels::Target;

    explicit DrawListRenderer(SDL_Renderer* renderer, FontFiles fonts = {}, SoftwareTarget target = {});
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;

    /// Draws one frame into the renderer's target of `outputPixels` (does not present).
    /// With `onlyIfChanged`, draws nothing and returns false when the frame would be the
    /// same as the last one drawn this way (a still menu need not be drawn sixty times a
    /// second).
    bool Draw(const DrawList& list, Vec2 outputPixels, bool onlyIfChanged = false);

    /// Whether text can be drawn (the font opened).
    bool HasFont() { return text_.HasFont(); }

    /// The texts of the last frame drawn, in the order of the list's interface.
    const std::vector<DrawnText>& DrawnTexts() const { return drawnTexts_; }
    /// The renderer lost its textures (a phone's graphics context taken while the app was
    /// away): every picture and text is uploaded again when next drawn, and the next frame is
    /// drawn even if unchanged.
    void TexturesLost();

    /// Maps field units (y up) to output pixels (y down) as the camera places the field.
    struct Letterbox {
        explicit Letterbox(Vec2 outputPixels);
        float scale, offsetX, offsetY, outputHeight;
        float X(float fieldX) const { return offsetX + fieldX * scale; }
        float Y(float fieldY) const { return outputHeight - (offsetY + fieldY * scale); }
    };

private:
    using TexturedQuad = DirectPixels::Quad;

    SDL_Texture* TextureOf(const DrawList::Picture& image);
    void Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, Color mods, bool blend);
    void CopyTurned(SDL_Texture* t, const SDL_FRect& dst, double degrees, SDL_FPoint centre, int flip, Color mods, bool blend);
    /// CopyTurned into the software target's pixels; false when there is none to draw into.
    bool BlitTurned(SDL_Texture* t, const TurnedBlit::Extent* extent, const SDL_FRect& dst, double degrees, SDL_FPoint centre,
                    int flip, Color mods, bool blend);
    void Fill(const SDL_FRect& r, Color c, bool blend);
    void Triangles(SDL_Texture* t, const SDL_Vertex* v, int vertices, const int* indices, int count);
    /// Many pieces of one texture (particles, a sparse layer) in as few draw calls as the
    /// renderer allows.
    void Quads(SDL_Texture* t, const std::vector<TexturedQuad>& quads);
    /// Whether a rectangle lies wholly outside the field's clip.
    bool OutsideClip(const SDL_FRect& r) const;
    void DrawVersion(const TextureCache::Version& v, const SDL_FRect& r, Color c, bool blend);

    /// What every item of a frame is drawn with.
    struct Frame {
        const DrawList& list;  // for the particles and characters that items refer to
        Letterbox box;
        bool meetNeighbours = false;  // the backdrop's: each picture reaches the pixel where the next begins
    };
    void DrawFrame(const DrawList& list, Vec2 out);
    /// Whether the opaque, unturned copies that open the backdrop replace every pixel of the
    /// output, so that nothing of the last frame can show through.
    bool OpaqueCover(const DrawList& list, const Letterbox& box, Vec2 out);
    /// Where a sprite is drawn in output pixels, and the point it turns about in that rectangle.
    struct Placed {
        SDL_FRect rect;
        SDL_FPoint pivot;
    };
    static Placed PlaceOf(const DrawList::Sprite& s, const Letterbox& box);
    void DrawItem(const DrawList::Sprite& s, const Frame& f);
    void DrawItem(const DrawList::Line& l, const Frame& f);
    void DrawItem(const DrawList::Particles& p, const Frame& f);
    void DrawItem(const DrawList::Stamps& s, const Frame& f);
    void DrawItem(const DrawList::Panel& p, const Frame& f);
    void DrawItem(const DrawList::Slider& s, const Frame& f);
    void DrawItem(const DrawList::Text& t, const Frame& f);
    void DrawRadial(SDL_Texture* t, Rect canvasRect, float fill, Color c, const Letterbox& box);

    SDL_Renderer* renderer_;
    bool software_;  // SDL's software renderer
    DirectPixels direct_;
    TextureCache::IntRect clip_{};
    TextureCache textures_;
    TextCache text_;
    // Kept between frames to spare the allocations.
    std::vector<TexturedQuad> quads_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> covers_;
    std::vector<DrawnText> drawnTexts_;
    // The last frame drawn when asked only if changed, to tell an unchanged one.
    FrameChangeDetector changes_;
};

}  // namespace gf
