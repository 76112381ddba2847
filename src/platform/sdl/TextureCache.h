#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/render/Image.h"
#include "platform/sdl/TurnedBlit.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gf {

/// The renderer's textures of the game's pictures, made on first use and dropped once the
/// picture is gone or has not been drawn for a while.
///
/// Two savings, both for what fills the screen and for what the software renderer draws:
///  - a large, mostly empty picture (a star layer) is kept as its used pieces packed tight,
///    a fraction of the memory and of the pixels to blend;
///  - a picture drawn at another size than its own, the same size frame after frame, is
///    resized once, smoothly, and then drawn pixel for pixel, which costs the software renderer
///    far less per frame than scaling it, and keeps a large picture's thin lines whole where a
///    GPU shrinks it (a picture whose size is being tweened is not copied; on the first frame
///    everything is). A GPU enlarges a picture as smoothly as a copy would, so there it draws
///    from the picture's own texture.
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
    /// A picture at one size in pixels.
    struct Version {
        int width = 0, height = 0;
        bool opaque = false;          // every pixel opaque: may be copied rather than blended
        SDL_Texture* whole = nullptr;  // null when the picture is drawn from its pieces
        SDL_Texture* pieces = nullptr;
        std::vector<Piece> used;
        TurnedBlit::Extent extent;  // of a whole picture on the software renderer, for turning it
    };

    TextureCache(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture to draw unturned at w x h pixels: a copy of that size where resizing pays,
    /// else the picture at its own size (to be scaled when drawn). nullptr for no picture or
    /// one that cannot be uploaded.
    const Version* At(const std::shared_ptr<const Image>& image, int w, int h);
    /// The whole picture at its own size, for turned sprites, crops and triangles.
    SDL_Texture* Whole(const std::shared_ptr<const Image>& image);
    /// Ends a frame; now and then drops the textures of gone pictures and unused sizes.
    void EndFrame();
    /// Drops every texture (the renderer lost them); each is made again from its picture when
    /// next drawn.
    void Clear();
    /// Whether the last frame drew a picture at a size it had only just been asked for, from
    /// the picture itself: drawn at that size again, it gets its resized copy and looks
    /// different, even though nothing else has changed.
    bool ResizePending() const { return resizePending_; }

private:
    struct Entry {
        std::weak_ptr<const Image> image;
        Version version;
        SDL_Texture* whole = nullptr;  // of a sparse picture, made when first asked for
        uint64_t lastUsed = 0;
    };
    using Key = std::tuple<const Image*, int, int>;
    struct Asked {
        uint64_t since, frame;  // asked for on every frame from `since` to `frame`
    };

    SDL_Texture* Upload(const uint32_t* argb, int w, int h, bool smooth) const;
    /// Uploads pixels as a version: pieces when sparse, else whole.
    bool MakeVersion(const std::vector<uint32_t>& argb, int w, int h, bool smooth, Version& out) const;
    Entry* Find(const Key& key, const std::shared_ptr<const Image>& image);
    /// Whether drawing the picture at w x h is better done from a resized copy.
    bool ResizePays(const Image& image, int w, int h) const;
    static void Release(Entry& e);

    SDL_Renderer* renderer_;
    bool software_;
    uint64_t frame_ = 0;
    bool resizing_ = false, resizePending_ = false;  // this frame's and the last one's
    std::map<Key, Entry> entries_;  // (picture, w, h); the picture's own size for the original
    std::map<Key, Asked> asked_;  // the sizes pictures were asked for lately
};

}  // namespace gf
