#include "platform/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>

namespace gf {

namespace {

// Tiles of this many pixels square, for finding the used parts of a large picture.
constexpr int kTile = 32;
// Smaller pictures are kept whole: splitting them saves too little.
constexpr long kSparseMinPixels = 512 * 512;
// Unused stretched copies and textures of gone pictures are swept this often, in frames.
constexpr uint64_t kSweepFrames = 30;
// Larger stretched copies are not kept.
constexpr int kMaxStretchedPixels = 512 * 512;
// Width of the pieces' texture; pieces are packed in rows of tiles.
constexpr int kPackedWidth = 2048;

// ARGB is what every SDL renderer holds natively, the software one included, so blits take
// the fast paths and nothing is converted per frame.
uint32_t Argb(uint32_t rgba) { return (rgba >> 8) | (rgba << 24); }

std::vector<uint32_t> ToArgb(const Image& image) {
    std::vector<uint32_t> argb(image.pixels.size());
    std::transform(image.pixels.begin(), image.pixels.end(), argb.begin(), Argb);
    return argb;
}

// The rows of tiles holding any visible pixel, adjacent tiles joined; empty when the
// picture is small or not mostly empty.
std::vector<TextureCache::IntRect> UsedSpans(const Image& image) {
    std::vector<TextureCache::IntRect> spans;
    if (long(image.width) * image.height < kSparseMinPixels || image.width + 2 > kPackedWidth) return spans;
    long usedArea = 0;
    for (int ty = 0; ty < image.height; ty += kTile) {
        const int th = std::min(kTile, image.height - ty);
        int runStart = -1;
        // One step past the last tile, which closes a run reaching the right edge.
        for (int tx = 0; tx < image.width + kTile; tx += kTile) {
            bool used = false;
            for (int y = ty; tx < image.width && y < ty + th && !used; ++y)
                for (int x = tx; x < std::min(tx + kTile, image.width) && !used; ++x) used = Image::Alpha(image.At(x, y)) != 0;
            if (used && runStart < 0) runStart = tx;
            if (!used && runStart >= 0) {
                const int w = std::min(tx, image.width) - runStart;
                spans.push_back({runStart, ty, w, th});
                usedArea += long(w) * th;
                runStart = -1;
            }
        }
    }
    if (usedArea * 2 > long(image.width) * image.height) spans.clear();
    return spans;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) {
        if (e.full) SDL_DestroyTexture(e.full);
        if (e.pieces) SDL_DestroyTexture(e.pieces);
    }
    for (auto& [key, s] : stretched_) SDL_DestroyTexture(s.texture);
}

SDL_Texture* TextureCache::Upload(const uint32_t* argb, int w, int h) const {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, argb, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Smooth when scaled or turned, on every renderer alike: the window and a headless
    // screenshot show the same picture.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* TextureCache::UploadWhole(const Image& image) const {
    return Upload(ToArgb(image).data(), image.width, image.height);
}

const TextureCache::Entry* TextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    if (auto it = entries_.find(image.get()); it != entries_.end()) {
        if (!it->second.image.expired()) return &it->second;
        // A new picture at a freed one's address.
        if (it->second.full) SDL_DestroyTexture(it->second.full);
        if (it->second.pieces) SDL_DestroyTexture(it->second.pieces);
        entries_.erase(it);
    }
    Entry e;
    e.image = image;
    e.opaque = std::all_of(image->pixels.begin(), image->pixels.end(), [](uint32_t p) { return Image::Alpha(p) == 255; });
    const std::vector<IntRect> spans = UsedSpans(*image);
    if (!spans.empty()) {
        // Each piece keeps a one-pixel border of its neighbourhood, so smooth scaling samples
        // the same pixels as it would in the whole picture and no seams show.
        int x = 0, y = 0;
        for (const IntRect& s : spans) {
            const int w = s.w + 2;
            if (x + w > kPackedWidth) x = 0, y += kTile + 2;
            e.used.push_back({{x + 1, y + 1, s.w, s.h}, s});
            x += w;
        }
        const int packedH = y + kTile + 2;
        std::vector<uint32_t> packed(size_t(kPackedWidth) * size_t(packedH), 0);
        for (const Piece& p : e.used)
            for (int dy = -1; dy <= p.source.h; ++dy)
                for (int dx = -1; dx <= p.source.w; ++dx) {
                    const int sx = p.source.x + dx, sy = p.source.y + dy;
                    if (sx < 0 || sy < 0 || sx >= image->width || sy >= image->height) continue;
                    packed[size_t(p.packed.y + dy) * kPackedWidth + size_t(p.packed.x + dx)] = Argb(image->At(sx, sy));
                }
        e.pieces = Upload(packed.data(), kPackedWidth, packedH);
        if (!e.pieces) e.used.clear();
    }
    if (!e.pieces) {
        e.full = UploadWhole(*image);
        if (!e.full) return nullptr;
    }
    return &(entries_[image.get()] = std::move(e));
}

SDL_Texture* TextureCache::Full(const std::shared_ptr<const Image>& image) {
    const Entry* e = Get(image);
    if (!e) return nullptr;
    if (!e->full) entries_[image.get()].full = UploadWhole(*image);
    return entries_[image.get()].full;
}

SDL_Texture* TextureCache::Stretched(const std::shared_ptr<const Image>& image, int w, int h) {
    if (!software_ || !image || w <= 0 || h <= 0 || w * h > kMaxStretchedPixels) return nullptr;
    const auto key = std::make_tuple(image.get(), w, h);
    if (auto it = stretched_.find(key); it != stretched_.end()) {
        if (!it->second.image.expired()) {
            it->second.lastUsed = frame_;
            return it->second.texture;
        }
        SDL_DestroyTexture(it->second.texture);
        stretched_.erase(it);
    }
    std::vector<uint32_t> argb = ToArgb(*image);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), image->width, image->height, 32, image->width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    if (src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0)
        t = Upload(static_cast<const uint32_t*>(dst->pixels), w, h);
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
    if (t) stretched_[key] = {image, t, frame_};
    return t;
}

void TextureCache::EndFrame() {
    if (++frame_ % kSweepFrames != 0) return;
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (frame_ - it->second.lastUsed >= kSweepFrames || it->second.image.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            if (it->second.full) SDL_DestroyTexture(it->second.full);
            if (it->second.pieces) SDL_DestroyTexture(it->second.pieces);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gf
