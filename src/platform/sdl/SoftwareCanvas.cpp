/*
 * Draws a draw list into a surface in ordinary memory and hands the result out as an Image or a
 * PNG file. The constructor builds the surface, the software renderer on it and the list renderer
 * on that. If a step fails, listRenderer_ stays null and Draw does nothing. Pixels reads the
 * surface directly, while SavePng goes through the renderer.
 */
#include "platform/sdl/SoftwareCanvas.h"

#include <SDL.h>

#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/SdlBackend.h"

namespace gf {

SoftwareCanvas::SoftwareCanvas(Vec2 pixels, FontFiles fonts) : width_(int(pixels.x)), height_(int(pixels.y)) {
    // ARGB, as the renderer's textures are: the software blits then need no conversion.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // One test covers both failures: without a surface, renderer_ is still null here.
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    listRenderer_ = std::make_unique<DrawListRenderer>(renderer_, std::move(fonts), [this] { return surface_; });
}

SoftwareCanvas::~SoftwareCanvas() {
    // Torn down against the order of construction, since the list renderer uses renderer_, which
    // in turn draws into surface_.
    listRenderer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool SoftwareCanvas::HasFont() { return listRenderer_ && listRenderer_->HasFont(); }

const std::vector<DrawnText>& SoftwareCanvas::DrawnTexts() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<DrawnText> none;
    return listRenderer_ ? listRenderer_->DrawnTexts() : none;
}

void SoftwareCanvas::Draw(const DrawList& list) {
    if (!listRenderer_) return;
    listRenderer_->Draw(list, {float(width_), float(height_)});
    // SDL may queue drawing commands; flushing carries them out before Pixels reads the surface's
    // memory.
    SDL_RenderFlush(renderer_);
}

Image SoftwareCanvas::Pixels() const {
    if (!surface_) return {};
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        // The pitch is in bytes and may exceed width_ * 4, so the row is found through a byte
        // pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
        for (int x = 0; x < width_; ++x) image.At(x, y) = row[x] | 0xFF000000u;  // opaque, whatever the renderer left
    }
    return image;
}

bool SoftwareCanvas::SavePng(const std::string& path, std::string& error) const {
    if (!renderer_) {
        error = error_;
        return false;
    }
    return SaveRendererPng(renderer_, width_, height_, path, error);
}

}  // namespace gf
