/*
 * Turns a scene into one frame of SDL draw calls. Draw paints the bars and the field, clips to the
 * field, runs the world pass and then the interface pass, and last ages the text and texture
 * caches, so a texture fetched while drawing stays usable until the passes are done. Both passes
 * place things through one Letterbox and get pictures as textures by address, with a weak
 * reference that tells a freed picture from a live one. On SDL's software renderer two shortcuts
 * save blending work: copies already stretched to their pixel size, and the used parts alone of
 * large, mostly empty pictures. Colour modulation stays on a shared texture, so it is set again
 * right before each copy.
 */
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace gf {

namespace {

// Remembers which dynamic_cast succeeded while collecting, so the drawing loop can use a plain
// static_cast on the stored component.
enum Kind { kSprite, kLine, kParticles };

// Toggles and sliders have no tint of their own; they dim like a button does.
constexpr Color kDisabledTint{0.45f, 0.45f, 0.5f, 0.75f};
// The part of the field outside any background: a deep blue, so the letterbox bars show.
constexpr SDL_Color kFieldColor{8, 10, 28, 255};
// Textures of expired pictures and unused stretched copies are swept this often, in frames.
constexpr uint64_t kSweepFrames = 30;
// Larger stretched copies are not kept: the star layers, say, in a window of another size.
constexpr int kMaxStretchedPixels = 512 * 512;

// Clamps first, since a float above 1 would not fit a byte, then rounds to nearest: 0.5 gives
// 127.5 + 0.5 = 128, and 0.45 gives 115.
Uint8 Channel(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The modulation belongs to the texture, not to the draw call. Whoever copies a texture must call
// this first, or the copy takes the colour of the previous user.
void SetMods(SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(t, Channel(c.a));
}

// Canvas rectangles have y pointing up from their lower edge, while SDL wants the upper edge,
// hence y + h goes through the letterbox.
SDL_FRect PixelRect(const SceneRenderer::Letterbox& box, Rect canvas) {
    return {box.X(canvas.x), box.Y(canvas.y + canvas.h), canvas.w * box.scale, canvas.h * box.scale};
}

// Nested groups multiply: an object in a group at 0.5 inside another at 0.5 is drawn at 0.25.
// Without a group the result is 1.
float GroupAlphaOf(const SceneObject& o) {
    float a = 1.0f;
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (const auto* g = p->GetComponent<GroupAlpha>()) a *= g->alpha;
    return a;
}

// The look of the nearest control on the object or above it: a held or switched-off button
// tints its picture and its caption alike.
Color ControlTintOf(const SceneObject& o) {
    // The walk begins at the object itself and ends at the first control, so an enabled control
    // hides the look of a disabled one further up.
    for (const SceneObject* p = &o; p; p = p->Parent()) {
        // Not being interactable wins over being pressed. On one object a button is looked at
        // before a toggle, and a toggle before a slider.
        if (const auto* b = p->GetComponent<Button>())
            return !b->interactable ? b->disabledTint : b->pressed ? b->pressedTint : Color{};
        if (const auto* t = p->GetComponent<Toggle>()) return t->interactable ? Color{} : kDisabledTint;
        if (const auto* s = p->GetComponent<Slider>()) return s->interactable ? Color{} : kDisabledTint;
    }
    return {};
}

}  // namespace

// The camera decides where the field lies; this keeps only what X and Y need. With scale 2,
// offsetY 10 and an output 600 high, field y 0 lands on pixel row 590 and y 100 on row 390.
SceneRenderer::Letterbox::Letterbox(Vec2 out) {
    Camera camera;
    camera.SetScreenSize(out);
    const Rect v = camera.Viewport();
    // One scale serves both axes, so the field is never distorted; it is output pixels per field
    // unit.
    scale = v.w / Camera::kFieldWidth;
    offsetX = v.x;
    offsetY = v.y;
    outputHeight = out.y;
}

namespace {
// A failed query counts as not software, which costs only the shortcuts, as both merely speed up
// the same drawing.
bool IsSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

// The kind of renderer cannot change during its life, so it is asked once here.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer), software_(IsSoftware(renderer)), text_(renderer, std::move(fonts)) {}

// The renderer must outlive this object: SDL frees a renderer's textures along with it, which
// would leave these pointers dangling.
SceneRenderer::~SceneRenderer() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : stretched_) SDL_DestroyTexture(t.texture);
}

namespace {

// ARGB is what every SDL renderer holds natively, the software one included, so blits take
// the fast paths and nothing is converted per frame.
std::vector<uint32_t> ToArgb(const Image& image) {
    std::vector<uint32_t> argb(image.pixels.size());
    // Alpha moves from the lowest byte to the highest and the colours shift down by one:
    // 0x11223344 becomes 0x44112233.
    std::transform(image.pixels.begin(), image.pixels.end(), argb.begin(), [](uint32_t rgba) { return (rgba >> 8) | (rgba << 24); });
    return argb;
}

// Tiles of this many pixels square, for finding the used parts of a large picture.
constexpr int kTile = 32;

// The rows of tiles holding any visible pixel, adjacent tiles joined; empty when the
// picture is small or not mostly empty, as blending it whole is then as cheap.
std::vector<SceneRenderer::IntRect> UsedSpans(const Image& image) {
    std::vector<SceneRenderer::IntRect> spans;
    // The limit is 262144 pixels; a picture of exactly 512 by 512 is still examined.
    if (image.width * image.height < 512 * 512) return spans;
    long usedArea = 0;
    for (int ty = 0; ty < image.height; ty += kTile) {
        const int th = std::min(kTile, image.height - ty);
        int runStart = -1;
        for (int tx = 0; tx <= image.width; tx += kTile) {
            bool used = false;
            // Both loops stop at the first visible pixel, so only empty tiles are read in full.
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
    // Tiles count with their whole area. For a 1024 by 512 picture, spans covering more than
    // 262144 pixels are dropped and the picture is drawn in one copy.
    if (usedArea * 2 > long(image.width) * image.height) spans.clear();
    return spans;
}

}  // namespace

// Returns null for a missing or empty picture and when the texture cannot be made. The result
// points into textures_, so use it within the frame and do not keep it: the sweep at the end of
// Draw may erase the entry.
const SceneRenderer::CachedTexture* SceneRenderer::Cached(const std::shared_ptr<const Image>& image) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    auto it = textures_.find(image.get());
    if (it != textures_.end()) {
        // The key is a bare address, which the allocator may hand out again. Only the weak
        // reference shows that the entry still belongs to this picture.
        if (!it->second.image.expired()) return &it->second;
        // A new picture at a freed one's address.
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    const std::vector<uint32_t> argb = ToArgb(*image);
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    // Nothing is stored on failure, so the next draw of the picture tries again.
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, argb.data(), image->width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Smooth when scaled or turned, on every renderer alike: the window and a headless
    // screenshot show the same picture.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Lets DrawSprite turn blending off for a picture without any transparency.
    const bool opaque = std::all_of(image->pixels.begin(), image->pixels.end(), [](uint32_t p) { return Image::Alpha(p) == 255; });
    return &(textures_[image.get()] = {image, t, opaque, software_ ? UsedSpans(*image) : std::vector<IntRect>{}});
}

// Needs a non-null image and a positive size. Each size of a picture has its own entry, and null
// means the caller should go on with the full-size texture, which SDL then scales while drawing.
SDL_Texture* SceneRenderer::Stretched(const std::shared_ptr<const Image>& image, int w, int h) {
    const auto key = std::make_tuple(image.get(), w, h);
    if (auto it = stretched_.find(key); it != stretched_.end()) {
        if (!it->second.image.expired()) {
            // Keeps the copy alive in DropUnusedTextures, which goes by the frame of last use.
            it->second.lastUsed = frames_;
            return it->second.texture;
        }
        SDL_DestroyTexture(it->second.texture);
        stretched_.erase(it);
    }
    std::vector<uint32_t> argb = ToArgb(*image);
    // The surface borrows the vector's memory instead of copying it, so argb has to live until src
    // is freed below.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), image->width, image->height, 32, image->width * 4,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = nullptr;
    // Source and target share one 32-bit format, which the linear stretch requires.
    if (src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (t) {
            SDL_UpdateTexture(t, nullptr, dst->pixels, dst->pitch);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
    }
    // SDL_FreeSurface accepts null, so this also covers a surface that could not be created.
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
    // The picture is held weakly, so a cached copy does not keep it in memory.
    if (t) stretched_[key] = {image, t, frames_};
    return t;
}

SDL_Texture* SceneRenderer::TextureOf(const std::shared_ptr<const Image>& image) {
    const CachedTexture* c = Cached(image);
    return c ? c->texture : nullptr;
}

void SceneRenderer::DropUnusedTextures() {
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        // Stretched copies also go by age, because a sprite that changes size leaves a new one
        // behind for each pixel size. lastUsed never exceeds frames_, so the unsigned difference
        // cannot wrap.
        if (frames_ - it->second.lastUsed >= uint64_t(TextCache::kKeepFrames) || it->second.image.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = stretched_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Full-size textures stay as long as their picture lives, however long ago it was drawn.
        if (it->second.image.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Expects no clip rectangle left on the renderer, or the bars would be cut; it removes its own
// before returning.
void SceneRenderer::Draw(const Scene& scene, Vec2 out) {
    const Letterbox box(out);
    // Bars and field replace whatever the target held, so they need no blending.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The field's top edge in field units is its smallest y in pixels.
    const SDL_FRect field{box.offsetX, box.Y(Camera::kFieldHeight), Camera::kFieldWidth * box.scale,
                          Camera::kFieldHeight * box.scale};
    // Black bars where the output's aspect differs from the field's; a full clear would
    // cost a second pass over every pixel.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Top, bottom, left, right. The side bars are only as high as the field, so no corner is
    // painted twice. A field 800 wide at x 100 in an output 1000 wide gets side bars of 100 each;
    // bars thinner than half a pixel are skipped as rounding leftovers.
    const SDL_FRect bars[4] = {{0, 0, out.x, field.y},
                               {0, field.y + field.h, out.x, out.y - field.y - field.h},
                               {0, field.y, field.x, field.h},
                               {field.x + field.w, field.y, out.x - field.x - field.w, field.h}};
    for (const SDL_FRect& bar : bars)
        if (bar.w > 0.5f && bar.h > 0.5f) SDL_RenderFillRectF(renderer_, &bar);
    SDL_SetRenderDrawColor(renderer_, kFieldColor.r, kFieldColor.g, kFieldColor.b, kFieldColor.a);
    SDL_RenderFillRectF(renderer_, &field);
    // Untextured lines, particles and images are filled rectangles that rely on this mode for
    // their alpha.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // Nothing is drawn outside the field, whatever sticks out of it.
    clip_ = {int(std::lround(field.x)), int(std::lround(field.y)), int(std::lround(field.w)), int(std::lround(field.h))};
    const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    DrawWorld(scene, box);
    DrawInterface(scene, box);
    SDL_RenderSetClipRect(renderer_, nullptr);

    // Comes after both passes, since labels still fetch text during the interface pass.
    text_.EndFrame();
    // The counter goes up before the test, so sweeps fall on frames 30, 60 and so on, never before
    // the first frame is drawn.
    if (++frames_ % kSweepFrames == 0) DropUnusedTextures();
}

// ---- World ----

void SceneRenderer::DrawWorld(const Scene& scene, const Letterbox& box) {
    // Clearing keeps the capacity from the last frame. The list holds bare component pointers, so
    // it is valid only while this scene is being drawn.
    world_.clear();
    for (const auto& o : scene.Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components()) {
            if (!c->Enabled()) continue;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) world_.push_back({s->sortingOrder, s, kSprite});
            else if (auto* l = dynamic_cast<const LineRenderer*>(c.get())) world_.push_back({l->sortingOrder, l, kLine});
            else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
                if (p->IsPlaying()) world_.push_back({p->sortingOrder, p, kParticles});
        }
    }
    // The objects come in creation order; a stable sort keeps it among equal orders.
    std::stable_sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    // Lowest order first, so higher orders cover lower ones.
    for (const WorldItem& item : world_) {
        switch (item.kind) {
            case kSprite: DrawSprite(static_cast<const SpriteRenderer&>(*item.component), box); break;
            case kLine: DrawLine(static_cast<const LineRenderer&>(*item.component), box); break;
            case kParticles: DrawParticles(static_cast<const ParticleSystem&>(*item.component), box); break;
        }
    }
}

// Works out the pixel rectangle, picks the cheapest texture and blend mode for it, then takes one
// of three ways to copy: turned or flipped, in spans, or whole.
void SceneRenderer::DrawSprite(const SpriteRenderer& s, const Letterbox& box) {
    if (!s.sprite) return;
    const Color c = s.material ? s.material->color : Color{};
    if (c.a <= 0) return;
    const CachedTexture* cached = Cached(s.sprite->image);
    if (!cached) return;
    SDL_Texture* t = cached->texture;
    const SceneObject& o = s.object();
    const Vec3 scale = o.LossyScale();
    const Vec2 size = s.sprite->SizeUnits();
    // Sizes use the absolute scale; a negative scale is expressed as a flip further down.
    const float w = size.x * std::fabs(scale.x) * box.scale, h = size.y * std::fabs(scale.y) * box.scale;
    if (w <= 0 || h <= 0) return;
    const Vec3 p = o.Position();
    // The pivot sits on the object's position and is the centre of rotation.
    const SDL_FPoint pivot{s.sprite->pivot.x * w, (1.0f - s.sprite->pivot.y) * h};
    // For a 100 by 50 sprite with pivot (0.5, 0) the pivot pixel is (50, 50), the middle of the
    // lower edge, so the rectangle starts 50 left of and 50 above the position.
    const SDL_FRect r{box.X(p.x) - pivot.x, box.Y(p.y) - pivot.y, w, h};
    const Image& image = *s.sprite->image;
    const int pw = int(std::lround(w)), ph = int(std::lround(h));
    // A prepared copy is worthwhile only where the CPU would otherwise scale anew each frame. 600
    // by 500 is 300000 pixels, over the limit, and is drawn from the original.
    if (software_ && (pw != image.width || ph != image.height) && pw > 0 && ph > 0 && pw * ph <= kMaxStretchedPixels)
        if (SDL_Texture* st = Stretched(s.sprite->image, pw, ph)) t = st;
    // Comes after the choice of texture, because a stretched copy has modulation of its own.
    SetMods(t, c);
    // The alpha is compared after rounding to a byte, so 0.999 still counts as full.
    const bool copy = cached->opaque && Channel(c.a) == 255;
    SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A negative x scale and flipX cancel each other out.
    const int flip = (s.flipX != (scale.x < 0) ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    const float degrees = o.Rotation();
    if (degrees != 0 || flip != 0) {
        // Field rotation is counter-clockwise with y up; SDL's is clockwise with y down.
        SDL_RenderCopyExF(renderer_, t, nullptr, &r, -double(degrees), &pivot, SDL_RendererFlip(flip));
    } else if (!cached->spans.empty() && t == cached->texture) {
        // Spans are measured in the original picture's pixels, so they fit only the original
        // texture. At kx 0.5 a span at x 64, 32 wide, lands 32 pixels right of r.x and is 16 wide.
        const float kx = w / float(image.width), ky = h / float(image.height);
        for (const IntRect& span : cached->spans) {
            const SDL_FRect dst{r.x + float(span.x) * kx, r.y + float(span.y) * ky, float(span.w) * kx, float(span.h) * ky};
            // Spans wholly outside the field are skipped before they cost a draw call.
            if (dst.x >= float(clip_.x + clip_.w) || dst.x + dst.w <= float(clip_.x) || dst.y >= float(clip_.y + clip_.h) ||
                dst.y + dst.h <= float(clip_.y))
                continue;
            const SDL_Rect src{span.x, span.y, span.w, span.h};
            SDL_RenderCopyF(renderer_, t, &src, &dst);
        }
    } else {
        SDL_RenderCopyF(renderer_, t, nullptr, &r);
    }
}

void SceneRenderer::DrawLine(const LineRenderer& l, const Letterbox& box) {
    const Vec2 a = l.start.xy(), b = l.end.xy();
    const Vec2 d = b - a;
    const float len = d.Length();
    // Also guards the division by len below: a line whose ends coincide has no direction.
    if (len <= 0 || l.width <= 0 || l.color.a <= 0) return;
    SDL_Texture* t = l.sprite ? TextureOf(l.sprite->image) : nullptr;
    if (d.y == 0 && d.x > 0) {
        // A beam along +x (the laser's) is a plain stretched copy: far cheaper than triangles
        // on the software renderer, and the same picture.
        const float half = l.width * 0.5f;
        // The line's y is its middle, so the top edge lies half a width above it.
        const SDL_FRect r{box.X(a.x), box.Y(a.y + half), len * box.scale, l.width * box.scale};
        if (t) {
            SetMods(t, l.color);
            SDL_RenderCopyF(renderer_, t, nullptr, &r);
        } else {
            SDL_SetRenderDrawColor(renderer_, Channel(l.color.r), Channel(l.color.g), Channel(l.color.b), Channel(l.color.a));
            SDL_RenderFillRectF(renderer_, &r);
        }
        return;
    }
    // Perpendicular to the line and half its width long. For d (3, 4), length 5 and width 2 it is
    // (-0.8, 0.6), which has length 1.
    const Vec2 n = Vec2{-d.y, d.x} * (l.width * 0.5f / len);
    const SDL_Color col{Channel(l.color.r), Channel(l.color.g), Channel(l.color.b), Channel(l.color.a)};
    auto at = [&](Vec2 p) { return SDL_FPoint{box.X(p.x), box.Y(p.y)}; };
    // The texture runs along the line: u from start to end, v across the width.
    const SDL_Vertex v[4] = {{at(a + n), col, {0, 0}}, {at(b + n), col, {1, 0}}, {at(b - n), col, {1, 1}}, {at(a - n), col, {0, 1}}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // The colour travels in the vertices here, as SDL ignores texture modulation for geometry; a
    // null texture gives plain colour.
    SDL_RenderGeometry(renderer_, t, v, 4, kQuad, 6);
}

void SceneRenderer::DrawParticles(const ParticleSystem& ps, const Letterbox& box) {
    SDL_Texture* t = ps.sprite ? TextureOf(ps.sprite->image) : nullptr;
    // Particle positions are offsets from the system's current position, so particles already in
    // flight move along with it.
    const Vec3 origin = ps.object().Position();
    const auto& st = ps.settings;
    for (const auto& p : ps.Particles()) {
        // The share of life spent, from 0 to 1. At age 1 of 4 it is 0.25, so a size going from 8
        // to 4 is 7. Without a positive lifetime the particle shows its end look, and nothing is
        // divided by zero.
        const float f = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        auto mix = [f](float from, float to) { return from + (to - from) * f; };
        const Color c{mix(st.colorStart.r, st.colorEnd.r), mix(st.colorStart.g, st.colorEnd.g),
                      mix(st.colorStart.b, st.colorEnd.b), mix(st.colorStart.a, st.colorEnd.a)};
        if (c.a <= 0) continue;
        const float size = mix(st.sizeStart, st.sizeEnd) * box.scale;
        if (size <= 0) continue;
        const Vec2 at = origin.xy() + p.position;
        // The position is the centre of the square.
        const SDL_FRect r{box.X(at.x) - size * 0.5f, box.Y(at.y) - size * 0.5f, size, size};
        if (t) {
            SetMods(t, c);
            SDL_RenderCopyF(renderer_, t, nullptr, &r);
        } else {
            SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
            SDL_RenderFillRectF(renderer_, &r);
        }
    }
}

// ---- Interface ----

void SceneRenderer::DrawInterface(const Scene& scene, const Letterbox& box) {
    // Creation order, so later elements lie on top, as the hit test assumes.
    for (const auto& o : scene.Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        std::optional<Look> look;  // found only for objects that draw something
        for (const auto& c : o->Components()) {
            const Component* comp = c.get();
            const auto* img = dynamic_cast<const UiImage*>(comp);
            const auto* label = img ? nullptr : dynamic_cast<const TextLabel*>(comp);
            const auto* slider = img || label ? nullptr : dynamic_cast<const Slider*>(comp);
            if ((!img && !label && !slider) || !comp->Enabled()) continue;
            // Finding the look walks up the parents twice, so it is done once per object and
            // shared by its components.
            if (!look) look = Look{ControlTintOf(*o), GroupAlphaOf(*o)};
            // The group alpha is the same for the whole object, so its remaining components would
            // be invisible too.
            if (look->alpha <= 0) break;
            if (img) DrawImage(*img, *look, box);
            else if (label) DrawLabel(*label, *look, box);
            else DrawSlider(*slider, *look, box);
        }
    }
}

void SceneRenderer::DrawImage(const UiImage& img, const Look& look, const Letterbox& box) {
    const Color col = look.Apply(img.color);
    if (col.a <= 0) return;
    const Rect r = img.CanvasRect();
    SDL_FRect dst = PixelRect(box, r);
    // Without a texture the image becomes a plain rectangle in its colour.
    SDL_Texture* t = img.sprite ? TextureOf(img.sprite->image) : nullptr;
    SDL_Rect src{0, 0, t ? img.sprite->image->width : 0, t ? img.sprite->image->height : 0};
    // fillAmount has no effect unless a fill method is set.
    const float fill = img.fillMethod == UiImage::Fill::None ? 1.0f : std::clamp(img.fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    // A full radial image needs no fan and goes on to the ordinary copy.
    if (img.fillMethod == UiImage::Fill::Radial && fill < 1) {
        DrawRadial(t, r, fill, col, box);
        return;
    }
    if (img.fillMethod == UiImage::Fill::Horizontal) {
        // From the left, as a bar fills.
        dst.w *= fill;
        // The source is cut together with the target, so the picture is revealed and not squeezed:
        // at fill 0.25 a picture 64 wide shows its left 16 columns.
        src.w = int(std::lround(float(src.w) * fill));
    } else if (img.fillMethod == UiImage::Fill::Vertical) {
        // From the bottom.
        const float cut = dst.h * (1.0f - fill);
        dst.y += cut;
        dst.h -= cut;
        // At fill 0.25 a picture 40 high loses its upper 30 rows, and the target moves down by the
        // same share.
        const int srcCut = int(std::lround(float(src.h) * (1.0f - fill)));
        src.y += srcCut;
        src.h -= srcCut;
    }
    if (dst.w <= 0 || dst.h <= 0) return;
    if (t) {
        // A tiny fill can round to no source pixels at all, and then nothing is drawn.
        if (src.w <= 0 || src.h <= 0) return;
        const int pw = int(std::lround(dst.w)), ph = int(std::lround(dst.h));
        // Only for a complete image: a stretched copy holds the whole picture, while src may be
        // just a part of it.
        if (software_ && fill == 1 && (pw != src.w || ph != src.h) && pw * ph <= kMaxStretchedPixels)
            if (SDL_Texture* st = Stretched(img.sprite->image, pw, ph)) {
                t = st;
                // The source rectangle must now be in the copy's pixels, not the picture's.
                src = {0, 0, pw, ph};
            }
        SetMods(t, col);
        SDL_RenderCopyF(renderer_, t, &src, &dst);
    } else {
        SDL_SetRenderDrawColor(renderer_, Channel(col.r), Channel(col.g), Channel(col.b), Channel(col.a));
        SDL_RenderFillRectF(renderer_, &dst);
    }
}

// A clockwise sweep from twelve o'clock over `fill` of the turn, as a cool-down clock shows:
// a fan from the centre through the rectangle's corners inside the sweep.
void SceneRenderer::DrawRadial(SDL_Texture* t, Rect r, float fill, Color c, const Letterbox& box) {
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    if (hw <= 0 || hh <= 0) return;
    const float turn = 2.0f * std::numbers::pi_v<float>;
    const float sweep = fill * turn;
    const float corner = std::atan2(hw, hh);  // angle of the upper-right corner from twelve o'clock
    // Room for the start, four corners and the end of the sweep.
    std::array<float, 6> angles{};
    int n = 0;
    angles[n++] = 0;
    // The corners come in rising order, and each one inside the sweep becomes a point of the fan;
    // without it a straight edge would cut the corner off. In a square at fill 0.5 the angles are
    // 0, 45, 135 and 180 degrees.
    for (float a : {corner, turn * 0.5f - corner, turn * 0.5f + corner, turn - corner})
        if (a < sweep) angles[n++] = a;
    angles[n++] = sweep;

    const SDL_Color col{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
    const Vec2 centre{r.x + hw, r.y + hh};
    auto vertex = [&](Vec2 p) {
        // Texture v runs down from the top edge.
        return SDL_Vertex{{box.X(p.x), box.Y(p.y)}, col, {(p.x - r.x) / r.w, 1.0f - (p.y - r.y) / r.h}};
    };
    auto edgePoint = [&](float a) {
        const float dx = std::sin(a), dy = std::cos(a);
        // Follows the ray from the centre to whichever side it meets first. The huge value stands
        // for a side parallel to the ray and avoids a division by nearly zero.
        const float k = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return Vec2{centre.x + dx * k, centre.y + dy * k};
    };
    // The centre and up to six edge points.
    std::array<SDL_Vertex, 7> v{};
    v[0] = vertex(centre);
    for (int i = 0; i < n; ++i) v[size_t(i) + 1] = vertex(edgePoint(angles[size_t(i)]));
    std::array<int, 15> idx{};
    int m = 0;
    // Edge point i is vertex i, as the centre takes 0, so n angles make n - 1 triangles. The
    // half-filled square has four angles, hence three triangles and five vertices; the most is
    // five triangles, or 15 indices.
    for (int i = 1; i < n; ++i) {
        idx[size_t(m++)] = 0;
        idx[size_t(m++)] = i;
        idx[size_t(m++)] = i + 1;
    }
    SDL_RenderGeometry(renderer_, t, v.data(), n + 1, idx.data(), m);
}

void SceneRenderer::DrawLabel(const TextLabel& label, const Look& look, const Letterbox& box) {
    const Color col = look.Apply(label.color);
    if (col.a <= 0 || label.text.empty()) return;
    const Rect r = label.CanvasRect();
    const float scaleY = r.h > 0 && label.size.y > 0 ? r.h / label.size.y : 1.0f;  // labels scale with their object
    // The font size is in final output pixels, so the text needs no scaling when it is copied.
    const int px = int(std::lround(label.fontSize * scaleY * box.scale));
    const SDL_FRect area = PixelRect(box, r);
    const auto align = label.align == TextLabel::Align::Left    ? TextCache::Align::Left
                       : label.align == TextLabel::Align::Right ? TextCache::Align::Right
                                                                : TextCache::Align::Center;
    // Takes the label's own colour, without tint or alpha, so a press or a fade leaves the text
    // request unchanged. Using the tinted colour would also apply the tint twice.
    const uint32_t rgb = uint32_t(Channel(label.color.r)) << 16 | uint32_t(Channel(label.color.g)) << 8 | Channel(label.color.b);
    const TextCache::Text text = text_.Get({label.text, px, label.bold, rgb, align, int(std::floor(area.w))});
    if (!text.texture) return;
    // Drawn at its own size, pixel for pixel: crisp at any window size.
    float x = area.x + (area.w - float(text.width)) * 0.5f;
    if (label.align == TextLabel::Align::Left) x = area.x;
    else if (label.align == TextLabel::Align::Right) x = area.x + area.w - float(text.width);
    // Centred vertically, then rounded so that the copy starts on a whole pixel.
    const SDL_FRect dst{std::round(x), std::round(area.y + (area.h - float(text.height)) * 0.5f), float(text.width),
                        float(text.height)};
    // The colour is in the texture; the tint and the fades act through the modulation.
    SetMods(text.texture, {look.tint.r, look.tint.g, look.tint.b, col.a});
    SDL_RenderCopyF(renderer_, text.texture, nullptr, &dst);
}

void SceneRenderer::DrawSlider(const Slider& slider, const Look& look, const Letterbox& box) {
    const Rect r = slider.CanvasRect();
    const float t = std::clamp(slider.Normalized(), 0.0f, 1.0f);
    if (SDL_Texture* fill = slider.fillSprite ? TextureOf(slider.fillSprite->image) : nullptr; fill && t > 0) {
        // The lit part of the track, from its left end to the handle.
        const Image& image = *slider.fillSprite->image;
        // At least one column, so a value just above zero has a source to copy: a track 200 wide
        // shows 50 columns at 0.25.
        const SDL_Rect src{0, 0, std::max(1, int(std::lround(float(image.width) * t))), image.height};
        SDL_FRect dst = PixelRect(box, r);
        dst.w *= t;
        // A slider has no colour of its own; a default Color passes on the tint and the group
        // alpha.
        SetMods(fill, look.Apply({}));
        SDL_RenderCopyF(renderer_, fill, &src, &dst);
    }
    if (SDL_Texture* handle = slider.handleSprite ? TextureOf(slider.handleSprite->image) : nullptr) {
        // The handle scales evenly with the track's height, so it keeps its shape when the slider
        // is stretched sideways.
        const float sy = slider.size.y > 0 ? r.h / slider.size.y : 1.0f;
        const Vec2 hs = slider.handleSize * sy;
        // Centred on the end of the lit part, so at 0 and at 1 half of the handle extends past the
        // track.
        const SDL_FRect dst = PixelRect(box, {r.x + r.w * t - hs.x * 0.5f, r.y + r.h * 0.5f - hs.y * 0.5f, hs.x, hs.y});
        SetMods(handle, look.Apply({}));
        SDL_RenderCopyF(renderer_, handle, nullptr, &dst);
    }
}

}  // namespace gf
