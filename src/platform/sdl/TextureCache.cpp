#include "platform/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace gf {

namespace {

// Tiles of this many pixels square, for finding the used parts of a large picture. Small, so
// that a lone star costs a few dozen pixels to blend rather than a thousand; the star layers
// then cover a fiftieth of the field instead of a fifth, in a few hundred pieces.
constexpr int kTile = 8;
// Smaller pictures are kept whole: splitting them saves too little.
constexpr long kLargePixels = 512 * 512;
// Textures are swept this often, in frames: those of gone pictures, resized copies not drawn
// since the last sweep, and pictures not drawn for kKeepFrames.
constexpr uint64_t kSweepFrames = 30;
constexpr uint64_t kKeepFrames = 300;
// Width of the pieces' texture; pieces are packed in rows of tiles.
constexpr int kPackedWidth = 2048;

// The rows of tiles holding any visible pixel, adjacent tiles joined; empty when the
// picture is small or not mostly empty.
std::vector<TextureCache::IntRect> UsedSpans(const std::vector<uint32_t>& argb, int width, int height) {
    std::vector<TextureCache::IntRect> spans;
    if (long(width) * height < kLargePixels || width + 2 > kPackedWidth) return spans;
    long usedArea = 0;
    for (int ty = 0; ty < height; ty += kTile) {
        const int th = std::min(kTile, height - ty);
        int runStart = -1;
        // One step past the last tile, which closes a run reaching the right edge.
        for (int tx = 0; tx < width + kTile; tx += kTile) {
            bool used = false;
            for (int y = ty; tx < width && y < ty + th && !used; ++y)
                for (int x = tx; x < std::min(tx + kTile, width) && !used; ++x) used = Image::Alpha(argb[size_t(y) * size_t(width) + size_t(x)]) != 0;
            if (used && runStart < 0) runStart = tx;
            if (!used && runStart >= 0) {
                const int w = std::min(tx, width) - runStart;
                spans.push_back({runStart, ty, w, th});
                usedArea += long(w) * th;
                runStart = -1;
            }
        }
    }
    if (usedArea * 2 > long(width) * height) spans.clear();
    return spans;
}

}  // namespace

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [key, e] : entries_) Release(e);
    entries_.clear();
    asked_.clear();
}

void TextureCache::Release(Entry& e) {
    if (e.version.whole) SDL_DestroyTexture(e.version.whole);
    if (e.version.pieces) SDL_DestroyTexture(e.version.pieces);
    if (e.whole) SDL_DestroyTexture(e.whole);
    e = {};
}

SDL_Texture* TextureCache::Upload(const uint32_t* argb, int w, int h, bool smooth) const {
    // A picture's own layout is ARGB, what every SDL renderer holds natively, the software one
    // included: uploads copy it as it is and blits take the fast paths. The software renderer's
    // are streaming, so that a turned sprite can be drawn from their pixels (locking one there
    // hands out its own pixels, no copy).
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, argb, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Smoothed when scaled or turned, except on the software renderer, which turns a smoothed
    // picture three times slower; there, pictures drawn at a steady size are resized smoothly
    // beforehand, so only turned sprites lose their soft edges.
    SDL_SetTextureScaleMode(t, smooth && !software_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

bool TextureCache::MakeVersion(const std::vector<uint32_t>& argb, int w, int h, bool smooth, Version& out) const {
    out.width = w;
    out.height = h;
    out.opaque = std::all_of(argb.begin(), argb.end(), [](uint32_t p) { return Image::Alpha(p) == 255; });
    const std::vector<IntRect> spans = UsedSpans(argb, w, h);
    if (!spans.empty()) {
        // Each piece keeps a one-pixel border of its neighbourhood, so smooth scaling samples
        // the same pixels as it would in the whole picture and no seams show.
        int x = 0, y = 0;
        for (const IntRect& s : spans) {
            if (x + s.w + 2 > kPackedWidth) x = 0, y += kTile + 2;
            out.used.push_back({{x + 1, y + 1, s.w, s.h}, s});
            x += s.w + 2;
        }
        const int packedH = y + kTile + 2;
        std::vector<uint32_t> packed(size_t(kPackedWidth) * size_t(packedH), 0);
        for (const Piece& p : out.used)
            for (int dy = -1; dy <= p.source.h; ++dy)
                for (int dx = -1; dx <= p.source.w; ++dx) {
                    const int sx = p.source.x + dx, sy = p.source.y + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    packed[size_t(p.packed.y + dy) * kPackedWidth + size_t(p.packed.x + dx)] = argb[size_t(sy) * size_t(w) + size_t(sx)];
                }
        out.pieces = Upload(packed.data(), kPackedWidth, packedH, smooth);
        if (out.pieces) return true;
        out.used.clear();
    }
    out.whole = Upload(argb.data(), w, h, smooth);
    if (software_) out.extent = TurnedBlit::ExtentOf(argb.data(), w, h);
    return out.whole != nullptr;
}

TextureCache::Entry* TextureCache::Find(const Key& key, const std::shared_ptr<const Image>& image) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    if (it->second.image.expired() || it->second.image.lock() != image) {
        // A new picture at a freed one's address.
        Release(it->second);
        entries_.erase(it);
        return nullptr;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

bool TextureCache::ResizePays(const Image& image, int w, int h) const {
    if (w <= 0 || h <= 0 || (w == image.width && h == image.height)) return false;
    const long own = long(image.width) * image.height;
    // The software renderer scales slowly whatever the size (small copies are cheap to keep).
    // A GPU samples at most a few texels a pixel: a large picture shrunk far loses its thin
    // lines, while one enlarged (the far background on any screen wider than it) looks as its
    // copy would, which would only cost a resize on the processor and the memory for it.
    if (software_) return long(w) * h <= kLargePixels || own >= kLargePixels;
    return own >= kLargePixels && long(w) * h < own;
}

const TextureCache::Version* TextureCache::At(const std::shared_ptr<const Image>& image, int w, int h) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    if (ResizePays(*image, w, h)) {
        Asked& asked = asked_.try_emplace(Key{image.get(), w, h}, Asked{frame_, frame_}).first->second;
        if (frame_ - asked.frame > 1) asked.since = frame_;
        asked.frame = frame_;
        // Copied once the size has held from one frame to the next, or at once on the first
        // frame, when nothing is under way yet (a screenshot's canvas draws only that one).
        const bool steady = frame_ == 0 || frame_ > asked.since;
        if (!steady && !Find({image.get(), w, h}, image)) {
            w = image->width, h = image->height;
            resizing_ = true;
        }
    } else {
        w = image->width, h = image->height;
    }
    const Key key{image.get(), w, h};
    if (Entry* e = Find(key, image)) return &e->version;

    Entry e;
    e.image = image;
    e.lastUsed = frame_;
    const bool own = w == image->width && h == image->height;
    std::vector<uint32_t> resized;
    if (!own) {
        resized.resize(size_t(w) * size_t(h));
        // Only read from: SDL wants a surface it could write to.
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image->Pixels().data()), image->width, image->height,
                                                              32, image->width * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(resized.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        const bool ok = src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0;
        SDL_FreeSurface(dst);
        SDL_FreeSurface(src);
        if (!ok) return At(image, image->width, image->height);
    }
    // Copies are drawn pixel for pixel (or turned, by the software renderer only).
    if (!MakeVersion(own ? image->Pixels() : resized, w, h, own, e.version)) return nullptr;
    return &(entries_[key] = std::move(e)).version;
}

SDL_Texture* TextureCache::Whole(const std::shared_ptr<const Image>& image) {
    const Version* v = At(image, image ? image->width : 0, image ? image->height : 0);
    if (!v) return nullptr;
    if (v->whole) return v->whole;
    Entry& e = entries_[Key{image.get(), image->width, image->height}];
    e.lastUsed = frame_;
    if (!e.whole) e.whole = Upload(image->Pixels().data(), image->width, image->height, true);
    return e.whole;
}

void TextureCache::EndFrame() {
    resizePending_ = std::exchange(resizing_, false);
    if (++frame_ % kSweepFrames != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Image* image = std::get<0>(it->first);
        const bool gone = it->second.image.expired();
        const bool own = !gone && std::get<1>(it->first) == image->width && std::get<2>(it->first) == image->height;
        const uint64_t idle = frame_ - it->second.lastUsed;
        if (gone || idle >= (own ? kKeepFrames : kSweepFrames)) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(asked_, [this](const auto& a) { return frame_ - a.second.frame > 1; });
}

}  // namespace gf
