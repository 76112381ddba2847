#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gf {

/// The renderer's textures of the game's pictures, made on first use and dropped once the
/// picture is gone. A large, mostly empty picture (a star layer) is also kept as the used
/// pieces packed tight, which costs a fraction of the memory and of the pixels to blend.
class TextureCache {
public:
    /// A rectangle of whole pixels, y down.
    struct IntRect {
        int x, y, w, h;
    };
    /// A used part of a sparse picture: where it is in the pieces' texture and in the picture.
    struct Piece {
        IntRect packed, source;
    };
    struct Entry {
        std::weak_ptr<const Image> image;
        SDL_Texture* full = nullptr;  // the whole picture; for a sparse one, made when first asked for
        bool opaque = false;          // every pixel opaque: copied rather than blended when not faded
        SDL_Texture* pieces = nullptr;
        std::vector<Piece> used;
    };

    TextureCache(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture's entry; nullptr for no picture or one that cannot be uploaded.
    const Entry* Get(const std::shared_ptr<const Image>& image);
    /// The whole picture's texture.
    SDL_Texture* Full(const std::shared_ptr<const Image>& image);
    /// The picture stretched to w x h pixels, kept while drawn: SDL's software renderer
    /// blends an unscaled copy several times faster than it scales one. nullptr elsewhere
    /// or when too large to keep.
    SDL_Texture* Stretched(const std::shared_ptr<const Image>& image, int w, int h);
    /// Ends a frame; now and then drops the textures of gone pictures and unused stretches.
    void EndFrame();

private:
    SDL_Texture* Upload(const uint32_t* argb, int w, int h) const;
    SDL_Texture* UploadWhole(const Image& image) const;

    struct StretchedTexture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture;
        uint64_t lastUsed;
    };
    SDL_Renderer* renderer_;
    bool software_;
    uint64_t frame_ = 0;
    std::map<const Image*, Entry> entries_;
    std::map<std::tuple<const Image*, int, int>, StretchedTexture> stretched_;
};

}  // namespace gf
