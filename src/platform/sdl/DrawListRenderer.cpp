#include "platform/sdl/DrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/Camera.h"
#include "platform/sdl/ColorChannel.h"

namespace gf {

namespace {

// What the screen shows where nothing is drawn: a deep blue, near the backdrop's.
constexpr SDL_Color kFieldColor{8, 10, 28, 255};

void SetMods(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a));
}

// The whole pixels a drawn size covers, as SDL's software renderer counts them, so a resized
// copy is drawn there pixel for pixel and matches what that renderer would scale itself.
int PixelSize(float size) { return std::max(1, int(size)); }

// Whether `rects` together cover the whole of a w x h output: every cell of the grid their
// edges make must lie in one of them.
bool Covers(const std::vector<SDL_Rect>& rects, int w, int h) {
    if (rects.empty()) return false;
    std::vector<int> xs{0, w}, ys{0, h};
    for (const SDL_Rect& r : rects) {
        xs.insert(xs.end(), {std::clamp(r.x, 0, w), std::clamp(r.x + r.w, 0, w)});
        ys.insert(ys.end(), {std::clamp(r.y, 0, h), std::clamp(r.y + r.h, 0, h)});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
            const int x = xs[i], y = ys[j];
            const bool in = std::any_of(rects.begin(), rects.end(),
                                        [&](const SDL_Rect& r) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; });
            if (!in) return false;
        }
    return true;
}

SDL_FRect PixelRect(const DrawListRenderer::Letterbox& box, Rect canvas) {
    return {box.X(canvas.x), box.Y(canvas.y + canvas.h), canvas.w * box.scale, canvas.h * box.scale};
}

// The backdrop's pictures meet edge to edge in field units, but SDL's software renderer cuts a
// copy's place and size down to whole pixels each, which leaves a line of the clear colour
// between two pictures whose size in pixels is not whole. Drawn this wide, a picture reaches the
// pixel where its neighbour begins; it never shrinks, so other renderers draw it as before.
SDL_FRect MeetingNeighbours(SDL_FRect r) {
    r.w = std::max(r.w, std::trunc(r.x + r.w) - std::trunc(r.x));
    r.h = std::max(r.h, std::trunc(r.y + r.h) - std::trunc(r.y));
    return r;
}

bool IsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

DrawListRenderer::Letterbox::Letterbox(Vec2 out) {
    Camera camera;
    camera.SetScreenSize(out);
    const Rect v = camera.Viewport();
    scale = v.w / Camera::kFieldWidth;
    offsetX = v.x;
    offsetY = v.y;
    outputHeight = out.y;
}

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, FontFiles fonts, SoftwareTarget target)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      direct_(renderer, software_ ? std::move(target) : SoftwareTarget{}),
      textures_(renderer, software_),
      text_(renderer, std::move(fonts)) {}

DrawListRenderer::~DrawListRenderer() = default;

SDL_Texture* DrawListRenderer::TextureOf(const DrawList::Picture& image) { return image ? textures_.Whole(image) : nullptr; }

// ---- Draw calls ----

void DrawListRenderer::Copy(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, Color mods, bool blend) {
    SetMods(t, mods);
    SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, t, src, &dst);
}

void DrawListRenderer::CopyTurned(SDL_Texture* t, const SDL_FRect& dst, double degrees, SDL_FPoint centre, int flip, Color mods,
                                  bool blend) {
    SetMods(t, mods);
    SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, degrees, &centre, SDL_RendererFlip(flip));
}

bool DrawListRenderer::BlitTurned(SDL_Texture* t, const TurnedBlit::Extent* extent, const SDL_FRect& dst, double degrees,
                                  SDL_FPoint centre, int flip, Color mods, bool blend) {
    // On whole pixels, as SDL's own turned copies stand, so the picture sits where it did.
    return direct_.Draw(t, nullptr, extent,
                        {std::trunc(dst.x), std::trunc(dst.y), std::trunc(dst.w), std::trunc(dst.h), centre.x, centre.y, degrees,
                         (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0},
                        mods, blend, clip_);
}

void DrawListRenderer::Fill(const SDL_FRect& r, Color c, bool blend) {
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderFillRectF(renderer_, &r);
}

void DrawListRenderer::Triangles(SDL_Texture* t, const SDL_Vertex* v, int vertices, const int* indices, int count) {
    if (count <= 0) return;
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, t, v, vertices, indices, count);
}

void DrawListRenderer::Quads(SDL_Texture* t, const std::vector<TexturedQuad>& quads) {
    if (quads.empty()) return;
    int texW = 1, texH = 1;
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &texW, &texH);
    // Scaled or tinted, as particles are, SDL's software blits take their slowest path; plain
    // pieces (a star layer's) keep its fast one.
    const bool plain = std::all_of(quads.begin(), quads.end(), [](const TexturedQuad& q) {
        return q.color == Color{} && float(q.src.w) == q.dst.w && float(q.src.h) == q.dst.h;
    });
    if (software_ && !plain && direct_.DrawQuads(t, quads, clip_)) return;
    if (software_) {
        // The software renderer turns quads back into copies anyway; copies keep exact pixels.
        for (const TexturedQuad& q : quads) {
            if (t) Copy(t, &q.src, q.dst, q.color, true);
            else Fill(q.dst, q.color, true);
        }
        return;
    }
    // Elsewhere one batch of triangles is one draw call instead of one a quad.
    vertices_.clear();
    indices_.clear();
    for (const TexturedQuad& q : quads) {
        const SDL_Color c{Channel(q.color.r), Channel(q.color.g), Channel(q.color.b), Channel(q.color.a)};
        const float u0 = float(q.src.x) / float(texW), v0 = float(q.src.y) / float(texH);
        const float u1 = float(q.src.x + q.src.w) / float(texW), v1 = float(q.src.y + q.src.h) / float(texH);
        const int first = int(vertices_.size());
        vertices_.push_back({{q.dst.x, q.dst.y}, c, {u0, v0}});
        vertices_.push_back({{q.dst.x + q.dst.w, q.dst.y}, c, {u1, v0}});
        vertices_.push_back({{q.dst.x + q.dst.w, q.dst.y + q.dst.h}, c, {u1, v1}});
        vertices_.push_back({{q.dst.x, q.dst.y + q.dst.h}, c, {u0, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + k);
    }
    Triangles(t, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

bool DrawListRenderer::OutsideClip(const SDL_FRect& r) const {
    return r.x >= float(clip_.x + clip_.w) || r.x + r.w <= float(clip_.x) || r.y >= float(clip_.y + clip_.h) || r.y + r.h <= float(clip_.y);
}

// A picture's version into a rectangle: whole, or only its used pieces on the screen.
void DrawListRenderer::DrawVersion(const TextureCache::Version& v, const SDL_FRect& r, Color c, bool blend) {
    if (v.whole) {
        Copy(v.whole, nullptr, r, c, blend);
        return;
    }
    quads_.clear();
    const float kx = r.w / float(v.width), ky = r.h / float(v.height);
    for (const TextureCache::Piece& piece : v.used) {
        const TextureCache::IntRect& at = piece.source;
        const SDL_FRect dst{r.x + float(at.x) * kx, r.y + float(at.y) * ky, float(at.w) * kx, float(at.h) * ky};
        if (OutsideClip(dst)) continue;
        quads_.push_back({{piece.packed.x, piece.packed.y, piece.packed.w, piece.packed.h}, dst, c});
    }
    Quads(v.pieces, quads_);
}

void DrawListRenderer::TexturesLost() {
    textures_.Clear();
    text_.Clear();
    changes_.Forget();
}

// ---- The frame ----

bool DrawListRenderer::Draw(const DrawList& list, Vec2 out, bool onlyIfChanged) {
    if (onlyIfChanged) {
        if (!changes_.Changed(list, out, textures_.ResizePending())) return false;
    } else {
        changes_.Forget();  // a frame drawn unasked (a screenshot) leaves the next one to decide anew
    }
    DrawFrame(list, out);
    text_.EndFrame();
    textures_.EndFrame();
    return true;
}

void DrawListRenderer::DrawFrame(const DrawList& list, Vec2 out) {
    const Frame frame{list, Letterbox(out)};
    const Letterbox& box = frame.box;
    drawnTexts_.clear();
    // Everything reaches the screen's edges, margins beyond the field included: the backdrop
    // fills them, and what of the world and the interface stands there shows.
    clip_ = {0, 0, int(out.x), int(out.y)};
    // A clear is the cheapest fill there is, yet on the software renderer still a pass over
    // every pixel: spared there when the opaque backdrop replaces them all anyway.
    if (!software_ || !OpaqueCover(list, box, out)) {
        SDL_SetRenderDrawColor(renderer_, kFieldColor.r, kFieldColor.g, kFieldColor.b, kFieldColor.a);
        SDL_RenderClear(renderer_);
    }
    for (const DrawList::Item& item : list.backdrop) {
        if (const auto* s = std::get_if<DrawList::Sprite>(&item)) DrawItem(*s, {list, box, true});
        else if (const auto* st = std::get_if<DrawList::Stamps>(&item)) DrawItem(*st, frame);
    }
    for (const auto* items : {&list.world, &list.ui})
        for (const DrawList::Item& item : *items) std::visit([&](const auto& i) { DrawItem(i, frame); }, item);
}

bool DrawListRenderer::OpaqueCover(const DrawList& list, const Letterbox& box, Vec2 out) {
    covers_.clear();
    for (const DrawList::Item& item : list.backdrop) {
        const auto* s = std::get_if<DrawList::Sprite>(&item);
        if (!s || s->rotation != 0 || s->flipX || s->flipY || Channel(s->color.a) != 255) break;
        const SDL_FRect r = PlaceOf(*s, box).rect;
        if (r.w <= 0 || r.h <= 0) break;
        const TextureCache::Version* v = textures_.At(s->image, PixelSize(r.w), PixelSize(r.h));
        if (!v || !v->opaque) break;
        const SDL_FRect drawn = MeetingNeighbours(r);
        covers_.push_back({int(drawn.x), int(drawn.y), int(drawn.w), int(drawn.h)});  // where the software renderer puts them
    }
    return Covers(covers_, int(out.x), int(out.y));
}

// ---- World ----

DrawListRenderer::Placed DrawListRenderer::PlaceOf(const DrawList::Sprite& s, const Letterbox& box) {
    const float w = s.size.x * box.scale, h = s.size.y * box.scale;
    // The pivot sits on the object's position and is the centre of rotation.
    const SDL_FPoint pivot{s.pivot.x * w, (1.0f - s.pivot.y) * h};
    return {{box.X(s.position.x) - pivot.x, box.Y(s.position.y) - pivot.y, w, h}, pivot};
}

void DrawListRenderer::DrawItem(const DrawList::Sprite& s, const Frame& f) {
    auto [r, pivot] = PlaceOf(s, f.box);
    const float w = r.w, h = r.h;
    if (w <= 0 || h <= 0) return;
    if (f.meetNeighbours) r = MeetingNeighbours(r);
    const int flip = (s.flipX ? SDL_FLIP_HORIZONTAL : 0) | (s.flipY ? SDL_FLIP_VERTICAL : 0);
    const TextureCache::Version* v = textures_.At(s.image, PixelSize(w), PixelSize(h));
    if (!v) return;
    // An opaque picture is copied rather than blended: the background alone covers the field.
    const bool blend = !(v->opaque && Channel(s.color.a) == 255);
    if (s.rotation == 0 && flip == 0) {
        DrawVersion(*v, r, s.color, blend);
        return;
    }
    // Field rotation is counter-clockwise with y up; SDL's is clockwise with y down. A resized
    // copy spares the software renderer its own scaling before it turns the picture.
    SDL_Texture* t = v->whole ? v->whole : textures_.Whole(s.image);
    if (t && !BlitTurned(t, v->whole ? &v->extent : nullptr, r, -double(s.rotation), pivot, flip, s.color, blend))
        CopyTurned(t, r, -double(s.rotation), pivot, flip, s.color, blend);
}

void DrawListRenderer::DrawItem(const DrawList::Line& l, const Frame& f) {
    const Letterbox& box = f.box;
    const Vec2 a = l.start, b = l.end;
    const Vec2 d = b - a;
    const float len = d.Length();
    if (d.y == 0 && d.x > 0) {
        // A beam along +x (the laser's) is a plain stretched copy: far cheaper than triangles
        // on the software renderer, and the same picture.
        const float half = l.width * 0.5f;
        const SDL_FRect r{box.X(a.x), box.Y(a.y + half), len * box.scale, l.width * box.scale};
        if (!l.image) Fill(r, l.color, true);
        else if (const TextureCache::Version* v = textures_.At(l.image, PixelSize(r.w), PixelSize(r.h)))
            DrawVersion(*v, r, l.color, true);
        return;
    }
    SDL_Texture* t = TextureOf(l.image);
    const Vec2 n = Vec2{-d.y, d.x} * (l.width * 0.5f / len);
    const SDL_Color col{Channel(l.color.r), Channel(l.color.g), Channel(l.color.b), Channel(l.color.a)};
    auto at = [&](Vec2 p) { return SDL_FPoint{box.X(p.x), box.Y(p.y)}; };
    // The texture runs along the line: u from start to end, v across the width.
    const SDL_Vertex v[4] = {{at(a + n), col, {0, 0}}, {at(b + n), col, {1, 0}}, {at(b - n), col, {1, 1}}, {at(a - n), col, {0, 1}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Triangles(t, v, 4, kQuad, 6);
}

void DrawListRenderer::DrawItem(const DrawList::Particles& ps, const Frame& f) {
    const Letterbox& box = f.box;
    SDL_Texture* t = TextureOf(ps.image);
    int texW = 1, texH = 1;
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &texW, &texH);
    quads_.clear();
    for (uint32_t i = ps.first; i < ps.first + ps.count; ++i) {
        const DrawList::Particle& p = f.list.particles[i];
        const float size = p.size * box.scale;
        quads_.push_back({{0, 0, texW, texH}, {box.X(p.centre.x) - size * 0.5f, box.Y(p.centre.y) - size * 0.5f, size, size}, p.color});
    }
    Quads(t, quads_);
}

// The sheet's picture is resized to the output's scale as a whole (where that pays) and each stamp
// copied from it pixel for pixel: one texture and, off the software renderer, one draw call for a
// field of stars. The stamps lie a pixel apart in the picture, so smooth scaling keeps them apart.
// A mirrored layer mirrors its stars' places; each star is round, so it is drawn as it is.
void DrawListRenderer::DrawItem(const DrawList::Stamps& st, const Frame& f) {
    const Letterbox& box = f.box;
    const StampSheet& sheet = *st.sheet;
    const Image& picture = *sheet.picture;
    const int w = PixelSize(float(picture.width) * box.scale), h = PixelSize(float(picture.height) * box.scale);
    const TextureCache::Version* v = textures_.At(sheet.picture, w, h);
    const bool scaled = v && v->whole && v->width == w && v->height == h;
    SDL_Texture* t = scaled ? v->whole : textures_.Whole(sheet.picture);
    if (!t) return;
    const float kx = scaled ? float(w) / float(picture.width) : 1, ky = scaled ? float(h) / float(picture.height) : 1;
    // Cut at the layer's top and bottom, where SDL's software renderer would cut a picture there.
    const TextureCache::IntRect screen = clip_;
    if (sheet.size.y > 0) {
        const int top = std::max(screen.y, int(std::trunc(box.Y(st.origin.y + sheet.size.y))));
        const int bottom = std::min(screen.y + screen.h, int(std::trunc(box.Y(st.origin.y))));
        if (bottom <= top) return;
        clip_ = {screen.x, top, screen.w, bottom - top};
    }
    quads_.clear();
    for (const StampSheet::Stamp& s : sheet.stamps) {
        const SDL_Rect src{int(std::lround(float(s.x) * kx)), int(std::lround(float(s.y) * ky)),
                           std::max(1, int(std::lround(float(s.width) * kx))), std::max(1, int(std::lround(float(s.height) * ky)))};
        const float dw = scaled ? float(src.w) : float(s.width) * box.scale, dh = scaled ? float(src.h) : float(s.height) * box.scale;
        const float y = st.flipY ? sheet.size.y - s.at.y - float(s.height) : s.at.y;
        // Less the part of a pixel its cut from the resized sheet moved the star by.
        const SDL_FRect dst{box.X(st.origin.x + s.at.x) - (float(s.x) * kx - float(src.x)),
                            box.Y(st.origin.y + y + float(s.height)) - (float(s.y) * ky - float(src.y)), dw, dh};
        if (OutsideClip(dst)) continue;
        quads_.push_back({src, dst, Color{}});
    }
    const bool cut = clip_.y != screen.y || clip_.h != screen.h;
    if (cut) {
        const SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
        SDL_RenderSetClipRect(renderer_, &r);
    }
    Quads(t, quads_);
    if (cut) SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = screen;
}

// ---- Interface ----

void DrawListRenderer::DrawItem(const DrawList::Panel& p, const Frame& f) {
    const Letterbox& box = f.box;
    const Color col = p.color;
    const Rect r = p.rect;
    SDL_FRect dst = PixelRect(box, r);
    const float fill = p.amount;
    // A crop or a sweep needs the whole picture; a full one is drawn by size below.
    SDL_Texture* t = fill < 1 ? TextureOf(p.image) : nullptr;
    SDL_Rect src{0, 0, p.image ? p.image->width : 0, p.image ? p.image->height : 0};
    if (p.fill == DrawList::Fill::Radial && fill < 1) {
        DrawRadial(t, r, fill, col, box);
        return;
    }
    if (p.fill == DrawList::Fill::Horizontal) {
        // From the left, as a bar fills.
        dst.w *= fill;
        src.w = int(std::lround(float(src.w) * fill));
    } else if (p.fill == DrawList::Fill::Vertical) {
        // From the bottom.
        const float cut = dst.h * (1.0f - fill);
        dst.y += cut;
        dst.h -= cut;
        const int srcCut = int(std::lround(float(src.h) * (1.0f - fill)));
        src.y += srcCut;
        src.h -= srcCut;
    }
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!p.image) {
        Fill(dst, col, true);
        return;
    }
    if (fill == 1) {
        if (const TextureCache::Version* v = textures_.At(p.image, PixelSize(dst.w), PixelSize(dst.h)))
            DrawVersion(*v, dst, col, true);
        return;
    }
    if (t && src.w > 0 && src.h > 0) Copy(t, &src, dst, col, true);
}

// A clockwise sweep from twelve o'clock over `fill` of the turn, as a cool-down clock shows:
// a fan from the centre through the rectangle's corners inside the sweep. The software
// renderer fills triangles slowly, so there the whole quarters are plain copies and only the
// last, partial quarter is a fan.
void DrawListRenderer::DrawRadial(SDL_Texture* t, Rect r, float fill, Color c, const Letterbox& box) {
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    if (hw <= 0 || hh <= 0) return;
    const Vec2 centre{r.x + hw, r.y + hh};
    const float turn = 2.0f * std::numbers::pi_v<float>;
    const float sweep = fill * turn;
    const int wholeQuarters = software_ ? std::min(3, int(fill * 4.0f)) : 0;
    int texW = 0, texH = 0;
    if (t) SDL_QueryTexture(t, nullptr, nullptr, &texW, &texH);
    const int halfW = texW / 2, halfH = texH / 2;
    // Clockwise from the upper right: field rectangles and the picture's (y down).
    const Rect quarters[4] = {{centre.x, centre.y, hw, hh}, {centre.x, r.y, hw, hh}, {r.x, r.y, hw, hh}, {r.x, centre.y, hw, hh}};
    const SDL_Rect sources[4] = {{halfW, 0, texW - halfW, halfH}, {halfW, halfH, texW - halfW, texH - halfH},
                                 {0, halfH, halfW, texH - halfH}, {0, 0, halfW, halfH}};
    for (int q = 0; q < wholeQuarters; ++q) {
        if (t) Copy(t, &sources[q], PixelRect(box, quarters[q]), c, true);
        else Fill(PixelRect(box, quarters[q]), c, true);
    }
    if (wholeQuarters == int(fill * 4.0f)) {
        // The rest of the sweep lies in the next quarter, before the line from the centre at
        // its angle; SDL's software triangles would cost a hundred times its pixels.
        const SDL_FRect q = PixelRect(box, quarters[wholeQuarters]);
        const double ex = std::sin(double(sweep)), ey = std::cos(double(sweep));
        const double cx = box.X(centre.x), cy = box.Y(centre.y);
        if (direct_.Draw(t, &sources[wholeQuarters], nullptr,
                         {.x = q.x, .y = q.y, .w = q.w, .h = q.h, .keepX = -ey, .keepY = -ex, .keepC = ex * cy + ey * cx}, c, true,
                         clip_))
            return;
    }
    const float start = float(wholeQuarters) * turn * 0.25f;
    const float corner = std::atan2(hw, hh);  // angle of the upper-right corner from twelve o'clock
    std::array<float, 6> angles{};
    int n = 0;
    angles[n++] = start;
    for (float a : {corner, turn * 0.5f - corner, turn * 0.5f + corner, turn - corner})
        if (a > start && a < sweep) angles[n++] = a;
    angles[n++] = sweep;

    const SDL_Color col{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    auto vertex = [&](Vec2 p) {
        // Texture v runs down from the top edge.
        return SDL_Vertex{{box.X(p.x), box.Y(p.y)}, col, {(p.x - r.x) / r.w, 1.0f - (p.y - r.y) / r.h}};
    };
    auto edgePoint = [&](float a) {
        const float dx = std::sin(a), dy = std::cos(a);
        const float k = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return Vec2{centre.x + dx * k, centre.y + dy * k};
    };
    std::array<SDL_Vertex, 7> v{};
    v[0] = vertex(centre);
    for (int i = 0; i < n; ++i) v[size_t(i) + 1] = vertex(edgePoint(angles[size_t(i)]));
    std::array<int, 15> idx{};
    int m = 0;
    for (int i = 1; i < n; ++i) {
        idx[size_t(m++)] = 0;
        idx[size_t(m++)] = i;
        idx[size_t(m++)] = i + 1;
    }
    Triangles(t, v.data(), n + 1, idx.data(), m);
}

namespace {
// The part of its box's width a text grown beyond its own size may take.
constexpr float kGrownTextWidth = 0.92f;
}  // namespace

void DrawListRenderer::DrawItem(const DrawList::Text& label, const Frame& f) {
    const Letterbox& box = f.box;
    int px = int(std::lround(label.ownSize * box.scale));
    const SDL_FRect area = PixelRect(box, label.rect);
    const std::string chars(f.list.TextOf(label));
    int wrap = int(std::floor(area.w));
    if (label.shrinkToFit) px = text_.FittingSize(chars, px, label.bold, wrap);
    // A larger text grows as far as its box holds it, short of the box's sides (a caption would
    // touch its button's frame), and is never drawn smaller than its own.
    if (label.size > label.ownSize)
        px = text_.FittingBoxSize(chars, int(std::lround(label.size * box.scale)), px, label.bold, label.shrinkToFit,
                                  {int(std::floor(area.w * kGrownTextWidth)), int(std::floor(area.h))});
    if (label.shrinkToFit) wrap = 0;
    const auto align = label.align == DrawList::Align::Left    ? TextCache::Align::Left
                       : label.align == DrawList::Align::Right ? TextCache::Align::Right
                                                               : TextCache::Align::Center;
    const uint32_t rgb = uint32_t(Channel(label.color.r)) << 16 | uint32_t(Channel(label.color.g)) << 8 | Channel(label.color.b);
    const TextCache::Text text = text_.Get({chars, px, label.bold, rgb, align, wrap});
    if (!text.texture) return;
    drawnTexts_.push_back({{area.x, area.y, area.w, area.h}, px, text.width, text.lines, chars});
    // Drawn at its own size, pixel for pixel: crisp at any window size.
    float x = area.x + (area.w - float(text.width)) * 0.5f;
    if (label.align == DrawList::Align::Left) x = area.x;
    else if (label.align == DrawList::Align::Right) x = area.x + area.w - float(text.width);
    const SDL_FRect dst{std::round(x), std::round(area.y + (area.h - float(text.height)) * 0.5f), float(text.width),
                        float(text.height)};
    // The colour is in the texture; the tint and the fades act through the modulation.
    Copy(text.texture, nullptr, dst, {label.tint.r, label.tint.g, label.tint.b, label.color.a}, true);
}

void DrawListRenderer::DrawItem(const DrawList::Slider& s, const Frame& f) {
    const Letterbox& box = f.box;
    const float t = s.value;
    if (SDL_Texture* fill = TextureOf(s.fillImage); fill && t > 0) {
        // The lit part of the track, from its left end to the handle.
        const Image& image = *s.fillImage;
        const SDL_Rect src{0, 0, std::max(1, int(std::lround(float(image.width) * t))), image.height};
        SDL_FRect dst = PixelRect(box, s.track);
        dst.w *= t;
        Copy(fill, &src, dst, s.color, true);
    }
    if (SDL_Texture* handle = TextureOf(s.handleImage)) Copy(handle, nullptr, PixelRect(box, s.handle), s.color, true);
}

}  // namespace gf
