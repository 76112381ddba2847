#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/UiImage.h"

namespace gf {

namespace {

Uint8 Channel(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Maps field units (y up) to output pixels (y down) through the letterbox.
struct Mapping {
    float scale, offsetX, offsetY, outputH;
    explicit Mapping(Vec2 out) {
        scale = std::min(out.x / 1950.0f, out.y / 1080.0f);
        offsetX = (out.x - 1950.0f * scale) * 0.5f;
        offsetY = (out.y - 1080.0f * scale) * 0.5f;
        outputH = out.y;
    }
    SDL_FPoint Point(Vec2 p) const { return {offsetX + p.x * scale, outputH - (offsetY + p.y * scale)}; }
    SDL_FRect RectOf(Vec2 centre, Vec2 size) const {
        const SDL_FPoint c = Point(centre);
        return {c.x - size.x * scale * 0.5f, c.y - size.y * scale * 0.5f, size.x * scale, size.y * scale};
    }
};

float GroupAlphaOf(const SceneObject& o) {
    float a = 1.0f;
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (const auto* g = p->GetComponent<GroupAlpha>()) a *= g->alpha;
    return a;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
}

SDL_Texture* SceneRenderer::TextureOf(const std::shared_ptr<const Image>& image) {
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    auto it = textures_.find(image.get());
    if (it != textures_.end()) {
        if (!it->second.image.expired()) return it->second.texture;
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, image->pixels.data(), image->width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[image.get()] = {image, t};
    return t;
}

void SceneRenderer::Draw(const Scene& scene, Vec2 out) {
    const Mapping m(out);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_FRect field{m.offsetX, m.offsetY, 1950.0f * m.scale, 1080.0f * m.scale};
    SDL_SetRenderDrawColor(renderer_, 8, 10, 28, 255);
    SDL_RenderFillRectF(renderer_, &field);

    // World: everything with a sorting order, stable by creation order.
    struct Item {
        int order;
        uint64_t serial;
        const Component* c;
    };
    std::vector<Item> world;
    for (const auto& o : scene.Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components()) {
            if (!c->Enabled()) continue;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) world.push_back({s->sortingOrder, o->Serial(), s});
            else if (auto* l = dynamic_cast<const LineRenderer*>(c.get())) world.push_back({l->sortingOrder, o->Serial(), l});
            else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) world.push_back({p->sortingOrder, o->Serial(), p});
        }
    }
    std::stable_sort(world.begin(), world.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : world) {
        const SceneObject& o = item.c->object();
        if (auto* s = dynamic_cast<const SpriteRenderer*>(item.c)) {
            if (!s->sprite) continue;
            SDL_Texture* t = TextureOf(s->sprite->image);
            if (!t) continue;
            const Vec3 scale = o.LossyScale();
            const Vec2 size = s->sprite->SizeUnits();
            const Vec2 drawn{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
            const Vec3 p = o.Position();
            const Vec2 pivotOffset{(0.5f - s->sprite->pivot.x) * drawn.x, (0.5f - s->sprite->pivot.y) * drawn.y};
            const SDL_FRect r = m.RectOf(p.xy() + pivotOffset, drawn);
            const Color c = s->material ? s->material->color : Color{};
            SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
            SDL_SetTextureAlphaMod(t, Channel(c.a));
            const int flip = (s->flipX != (scale.x < 0) ? SDL_FLIP_HORIZONTAL : 0) | (scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, t, nullptr, &r, -double(o.Rotation()), nullptr, SDL_RendererFlip(flip));
        } else if (auto* l = dynamic_cast<const LineRenderer*>(item.c)) {
            const Vec2 a = l->start.xy(), b = l->end.xy();
            const Vec2 d = b - a;
            const float len = d.Length();
            if (len <= 0) continue;
            const Vec2 n = Vec2{-d.y, d.x} * (l->width * 0.5f / len);
            const SDL_Color col{Channel(l->color.r), Channel(l->color.g), Channel(l->color.b), Channel(l->color.a)};
            const SDL_FPoint p0 = m.Point(a + n), p1 = m.Point(b + n), p2 = m.Point(b - n), p3 = m.Point(a - n);
            const SDL_Vertex v[6] = {{p0, col, {0, 0}}, {p1, col, {1, 0}}, {p2, col, {1, 1}},
                                     {p0, col, {0, 0}}, {p2, col, {1, 1}}, {p3, col, {0, 1}}};
            SDL_RenderGeometry(renderer_, l->sprite ? TextureOf(l->sprite->image) : nullptr, v, 6, nullptr, 0);
        } else if (auto* ps = dynamic_cast<const ParticleSystem*>(item.c)) {
            SDL_Texture* t = ps->sprite ? TextureOf(ps->sprite->image) : nullptr;
            const Vec3 origin = o.Position();
            const auto& st = ps->settings;
            for (const auto& p : ps->Particles()) {
                const float f = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
                const float size = st.sizeStart + (st.sizeEnd - st.sizeStart) * f;
                const Color c{st.colorStart.r + (st.colorEnd.r - st.colorStart.r) * f,
                              st.colorStart.g + (st.colorEnd.g - st.colorStart.g) * f,
                              st.colorStart.b + (st.colorEnd.b - st.colorStart.b) * f,
                              st.colorStart.a + (st.colorEnd.a - st.colorStart.a) * f};
                const SDL_FRect r = m.RectOf(origin.xy() + p.position, {size, size});
                if (t) {
                    SDL_SetTextureColorMod(t, Channel(c.r), Channel(c.g), Channel(c.b));
                    SDL_SetTextureAlphaMod(t, Channel(c.a));
                    SDL_RenderCopyF(renderer_, t, nullptr, &r);
                } else {
                    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
                    SDL_RenderFillRectF(renderer_, &r);
                }
            }
        }
    }

    // Interface: creation order, so later elements lie on top, as the hit test assumes.
    for (const auto& o : scene.Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        for (const auto& c : o->Components()) {
            auto* img = dynamic_cast<const UiImage*>(c.get());
            if (!img || !img->Enabled()) continue;
            Color col = img->color;
            if (const auto* b = o->GetComponent<Button>()) {
                const Color tint = !b->interactable ? b->disabledTint : b->pressed ? b->pressedTint : Color{};
                col = {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a};
            }
            col.a *= GroupAlphaOf(*o);
            const Rect r = img->CanvasRect();
            SDL_FRect dst = m.RectOf({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, {r.w, r.h});
            SDL_Rect src{0, 0, 0, 0};
            SDL_Texture* t = img->sprite ? TextureOf(img->sprite->image) : nullptr;
            const float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
            if (t) {
                src = {0, 0, img->sprite->image->width, img->sprite->image->height};
            }
            if (img->fillMethod == UiImage::Fill::Horizontal) {
                dst.w *= fill;
                src.w = int(float(src.w) * fill);
            } else if (img->fillMethod != UiImage::Fill::None) {
                // Vertical and radial fills both shrink from the top: a cool-down reads the same.
                const float cut = dst.h * (1.0f - fill);
                dst.y += cut;
                dst.h -= cut;
                const int srcCut = int(float(src.h) * (1.0f - fill));
                src.y += srcCut;
                src.h -= srcCut;
            }
            if (dst.w <= 0 || dst.h <= 0) continue;
            if (t) {
                SDL_SetTextureColorMod(t, Channel(col.r), Channel(col.g), Channel(col.b));
                SDL_SetTextureAlphaMod(t, Channel(col.a));
                SDL_RenderCopyF(renderer_, t, &src, &dst);
            } else {
                SDL_SetRenderDrawColor(renderer_, Channel(col.r), Channel(col.g), Channel(col.b), Channel(col.a));
                SDL_RenderFillRectF(renderer_, &dst);
            }
        }
    }
}

}  // namespace gf
