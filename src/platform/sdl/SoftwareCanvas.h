#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/sdl/TextCache.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace gf {

struct DrawList;
class DrawListRenderer;

/// A frame drawn in memory by SDL's software renderer, through the same draw-list renderer
/// as the window, so a headless screenshot shows what the window would. Needs no display.
class SoftwareCanvas {
public:
    explicit SoftwareCanvas(Vec2 pixels, FontFiles fonts = {});
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    /// False when SDL could not make the surface or renderer; Error() says why.
    bool Ok() const { return listRenderer_ != nullptr; }
    const std::string& Error() const { return error_; }
    /// Whether text can be drawn (the font opened).
    bool HasFont();

    void Draw(const DrawList& list);
    /// The texts of the last frame drawn (DrawListRenderer::DrawnTexts).
    const std::vector<DrawnText>& DrawnTexts() const;
    /// The last drawn frame, opaque.
    Image Pixels() const;
    bool SavePng(const std::string& path, std::string& error) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListRenderer> listRenderer_;
    std::string error_;
};

}  // namespace gf
