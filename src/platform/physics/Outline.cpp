/*
 * Turns a sprite's opaque pixels into a small convex polygon in local units. Tracing collects
 * pixel corners row by row, wraps them in a hull, thins that to the vertex limit and then scales
 * it about the pivot. Results are cached per picture, pivot and scale behind a mutex.
 */
#include "platform/physics/Outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace gf {

namespace {
// Twice the signed area of the triangle o, a, b: positive when the turn is counterclockwise with y
// up.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
}  // namespace

std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
    // The hull is built in two sweeps over points sorted by x, then y; duplicates must be adjacent
    // for the erase below.
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    // Lower chain, left to right: a point that makes no left turn is dropped, so points along a
    // straight edge go too.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Upper chain, right to left; t keeps the sweep from popping the finished lower chain.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The second sweep ends on the starting point again, so the last entry is cut. Points all on
    // one line leave just the two ends.
    h.resize(k - 1);
    return h;
}

std::vector<Vec2> ReduceHull(std::vector<Vec2> hull, int maxVertices) {
    // Removing a vertex of a convex polygon keeps it convex; take the one whose triangle with
    // its neighbours is smallest, so the outline loses as little area as possible.
    while (int(hull.size()) > maxVertices) {
        size_t best = 0;
        float bestArea = INFINITY;
        for (size_t i = 0; i < hull.size(); ++i) {
            // Neighbours wrap around; adding the size first keeps index 0 from going below zero in
            // unsigned arithmetic.
            const Vec2 a = hull[(i + hull.size() - 1) % hull.size()], b = hull[i], c = hull[(i + 1) % hull.size()];
            const float area = std::fabs(Cross(a, b, c));
            if (area < bestArea) {
                bestArea = area;
                best = i;
            }
        }
        hull.erase(hull.begin() + std::ptrdiff_t(best));
    }
    return hull;
}

std::vector<Vec2> TraceOutline(const Sprite& sprite, uint8_t alphaThreshold) {
    if (!sprite.image) return {};
    const Image& img = *sprite.image;
    // Only each row's outermost opaque pixels can lie on the hull; take their corners.
    std::vector<Vec2> corners;
    for (int y = 0; y < img.height; ++y) {
        int left = -1, right = -1;
        for (int x = 0; x < img.width; ++x)
            if (Image::Alpha(img.At(x, y)) > alphaThreshold) {
                left = x;
                break;
            }
        // A row without opaque pixels adds no corners; a picture with none at all gives an empty
        // outline.
        if (left < 0) continue;
        for (int x = img.width - 1; x >= left; --x)
            if (Image::Alpha(img.At(x, y)) > alphaThreshold) {
                right = x;
                break;
            }
        // Image rows go down; the world goes up.
        const float top = float(img.height - y), bottom = float(img.height - y - 1);
        // A pixel spans x to x + 1, so opaque pixels 1 to 2 give corners at 1 and 3.
        for (float px : {float(left), float(right + 1)}) {
            corners.push_back({px, top});
            corners.push_back({px, bottom});
        }
    }
    std::vector<Vec2> hull = ReduceHull(ConvexHull(std::move(corners)), kMaxPolygonVertices);
    const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1.0f;
    // The pivot is a fraction of the picture: at 0.5 of a width of 100, with 100 pixels per unit,
    // the right edge lands at 0.5.
    const Vec2 origin{sprite.pivot.x * float(img.width), sprite.pivot.y * float(img.height)};
    for (Vec2& v : hull) v = (v - origin) * (1.0f / ppu);
    return hull;
}

const std::vector<Vec2>& CachedOutline(const Sprite& sprite) {
    struct Key {
        const Image* image;
        float px, py, ppu;
        bool operator<(const Key& o) const {
            return std::tie(image, px, py, ppu) < std::tie(o.image, o.px, o.py, o.ppu);
        }
    };
    struct Entry {
        std::weak_ptr<const Image> alive;
        std::vector<Vec2> outline;
    };
    static std::map<Key, Entry> cache;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const Key key{sprite.image.get(), sprite.pivot.x, sprite.pivot.y, sprite.pixelsPerUnit};
    auto it = cache.find(key);
    // A freed picture's address may be reused by another; the weak pointer tells them apart.
    if (it == cache.end() || it->second.alive.expired()) {
        // A sprite without a picture has an expired pointer from the start, so its empty outline
        // is made anew on each call.
        Entry e{sprite.image, TraceOutline(sprite)};
        it = cache.insert_or_assign(key, std::move(e)).first;
    }
    // Map entries do not move when others are added, so the reference stays good after the lock is
    // released.
    return it->second.outline;
}

}  // namespace gf
