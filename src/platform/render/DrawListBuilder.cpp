#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StampRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiImage.h"

namespace gf {

namespace {

// Toggles and sliders have no tint of their own; they dim like a button does.
constexpr Color kDisabledTint{0.45f, 0.45f, 0.5f, 0.75f};

DrawList::Picture PictureOf(const SpritePtr& sprite) { return sprite ? sprite->image : nullptr; }

struct Look {
    Color tint;  // the control's pressed or non-interactable tint, alpha included
    float alpha;  // group alpha
    // The three alphas multiply: a colour at 0.8 under a tint at 0.75 in a group at 0.5 is drawn
    // at 0.3.
    Color Apply(Color c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha}; }
};

// Nested groups multiply, so a group at 0.5 inside another at 0.5 leaves 0.25.
float GroupAlphaOf(const SceneObject& o) {
    float a = 1.0f;
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (const auto* g = p->GetComponent<GroupAlpha>()) a *= g->alpha;
    return a;
}

// The look of the nearest control on the object or above it: a held or switched-off button
// tints its picture and its caption alike.
Color ControlTintOf(const SceneObject& o) {
    // The first control met ends the walk, so an outer one has no say. On one object a button goes
    // before a toggle, and a toggle before a slider.
    for (const SceneObject* p = &o; p; p = p->Parent()) {
        if (const auto* b = p->GetComponent<Button>())
            return !b->interactable ? b->disabledTint : b->pressed ? b->pressedTint : Color{};
        if (const auto* t = p->GetComponent<Toggle>()) return t->interactable ? Color{} : kDisabledTint;
        if (const auto* s = p->GetComponent<Slider>()) return s->interactable ? Color{} : kDisabledTint;
    }
    return {};
}

Look LookOf(const SceneObject& o) { return {ControlTintOf(o), GroupAlphaOf(o)}; }

std::optional<DrawList::Sprite> SpriteOf(const SpriteRenderer& s) {
    if (!s.sprite || !s.sprite->image) return {};
    const Color c = s.material ? s.material->color : Color{};
    if (c.a <= 0) return {};
    const SceneObject& o = s.object();
    const Vec3 scale = o.LossyScale();
    const Vec2 size = s.sprite->SizeUnits();
    // The size takes the scale without its sign; the sign becomes a flip below. A scale.x of -2 on
    // a sprite with flipX set doubles the width and cancels the flip.
    const Vec2 drawn{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    if (drawn.x <= 0 || drawn.y <= 0) return {};
    return DrawList::Sprite{.image = s.sprite->image,
                            .position = o.Position().xy(),
                            .size = drawn,
                            .pivot = s.sprite->pivot,
                            .rotation = o.Rotation(),
                            .flipX = s.flipX != (scale.x < 0),
                            .flipY = scale.y < 0,
                            .color = c};
}

// A backdrop's layer of size `size` with its lower left at `corner`, repeated to cover `visible`:
// whole layers side by side from its own place, the rows above and below it mirrored, so they
// meet their neighbours edge to edge. `emit(offset, mirrored)` for each.
// A layer's place in the repeat, kept inside int's range however far a screen of any shape
// reaches: the largest screen (16384 pixels by 1) spans some 30 000 rows of the field's height.
constexpr float kFarthestCell = 1 << 16;
int Cell(float at) { return std::isnan(at) ? 0 : int(std::clamp(at, -kFarthestCell, kFarthestCell)); }

template <class Emit>
void Tile(Vec2 corner, Vec2 size, Rect visible, Emit emit) {
    const float w = size.x, h = size.y;
    const int firstColumn = Cell(std::floor((visible.x - corner.x) / w));
    const int lastColumn = Cell(std::ceil((visible.x + visible.w - corner.x) / w)) - 1;
    const int firstRow = Cell(std::floor((visible.y - corner.y) / h));
    const int lastRow = Cell(std::ceil((visible.y + visible.h - corner.y) / h)) - 1;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) emit(Vec2{w * float(column), h * float(row)}, row % 2 != 0);
}

template <class Emit>
void Tile(const DrawList::Sprite& s, Rect visible, Emit emit) {
    // The position marks the pivot, so the lower left corner lies back by the pivot's share of the
    // size.
    const Vec2 corner{s.position.x - s.pivot.x * s.size.x, s.position.y - s.pivot.y * s.size.y};
    Tile(corner, s.size, visible, [&](Vec2 offset, bool mirrored) {
        DrawList::Sprite tile = s;
        tile.position = s.position + offset;
        // Unequal means flipped: a sprite that is already flipped turns upright again in a
        // mirrored row.
        tile.flipY = s.flipY != mirrored;
        emit(tile);
    });
}

// A sheet without its layer's size has nothing to repeat: it stands once, where it is.
template <class Emit>
void Tile(const DrawList::Stamps& s, Rect visible, Emit emit) {
    // Returning here also keeps a zero size out of the divisions that count rows and columns.
    if (s.sheet->size.x <= 0 || s.sheet->size.y <= 0) return emit(s);
    Tile(s.origin, s.sheet->size, visible, [&](Vec2 offset, bool mirrored) {
        emit(DrawList::Stamps{s.sheet, s.origin + offset, s.flipY != mirrored});
    });
}

std::optional<DrawList::Line> LineOf(const LineRenderer& l) {
    const Vec2 a = l.start.xy(), b = l.end.xy();
    if ((b - a).Length() <= 0 || l.width <= 0 || l.color.a <= 0) return {};
    return DrawList::Line{PictureOf(l.sprite), a, b, l.width, l.color};
}

// The burst's visible particles, appended to `out`; none when nothing of it shows.
std::optional<DrawList::Particles> ParticlesOf(const ParticleSystem& ps, std::vector<DrawList::Particle>& out) {
    // Kept as an index, since the shared vector may move its storage as it grows.
    const size_t first = out.size();
    const Vec2 origin = ps.object().Position().xy();
    const auto& st = ps.settings;
    for (const auto& p : ps.Particles()) {
        // A particle without a lifetime counts as fully aged, which avoids dividing by zero and
        // gives it the end colour and size.
        const float f = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        // Halfway through its life, a particle going from size 10 to size 4 has size 7.
        auto mix = [f](float from, float to) { return from + (to - from) * f; };
        const Color c{mix(st.colorStart.r, st.colorEnd.r), mix(st.colorStart.g, st.colorEnd.g),
                      mix(st.colorStart.b, st.colorEnd.b), mix(st.colorStart.a, st.colorEnd.a)};
        if (c.a <= 0) continue;
        const float size = mix(st.sizeStart, st.sizeEnd);
        if (size <= 0) continue;
        out.push_back({origin + p.position, size, c});
    }
    // Skipped particles were never appended, so an unchanged size means the burst needs no item.
    if (out.size() == first) return {};
    return DrawList::Particles{PictureOf(ps.sprite), uint32_t(first), uint32_t(out.size() - first)};
}

std::optional<DrawList::Stamps> StampsOf(const StampRenderer& s) {
    if (!s.sheet || !s.sheet->picture || s.sheet->stamps.empty()) return {};
    return DrawList::Stamps{s.sheet, s.object().Position().xy() + s.offset};
}

// Mapped by name rather than cast, so the two enums need not list their values in the same order.
DrawList::Fill FillOf(UiImage::Fill f) {
    switch (f) {
        case UiImage::Fill::Horizontal: return DrawList::Fill::Horizontal;
        case UiImage::Fill::Vertical: return DrawList::Fill::Vertical;
        case UiImage::Fill::Radial: return DrawList::Fill::Radial;
        case UiImage::Fill::None: break;
    }
    return DrawList::Fill::None;
}

DrawList::Align AlignOf(TextLabel::Align a) {
    switch (a) {
        case TextLabel::Align::Left: return DrawList::Align::Left;
        case TextLabel::Align::Right: return DrawList::Align::Right;
        case TextLabel::Align::Center: break;
    }
    return DrawList::Align::Center;
}

std::optional<DrawList::Panel> PanelOf(const UiImage& img, const Look& look) {
    const Color col = look.Apply(img.color);
    // Without a fill method the amount is ignored and the panel is whole.
    const float fill = img.fillMethod == UiImage::Fill::None ? 1.0f : std::clamp(img.fillAmount, 0.0f, 1.0f);
    // No sprite at all gives a plain rectangle, but a sprite whose picture is absent draws
    // nothing.
    if (col.a <= 0 || fill <= 0 || (img.sprite && !img.sprite->image)) return {};
    return DrawList::Panel{PictureOf(img.sprite), img.CanvasRect(), col, FillOf(img.fillMethod), fill};
}

// The label with its characters appended to `chars`.
std::optional<DrawList::Text> TextOf(const TextLabel& label, const Look& look, float textScale, std::string& chars) {
    const Color col = look.Apply(label.color);
    if (col.a <= 0 || label.text.empty()) return {};
    const Rect r = label.CanvasRect();
    const float scaleY = r.h > 0 && label.size.y > 0 ? r.h / label.size.y : 1.0f;  // labels scale with their object
    const auto first = uint32_t(chars.size());
    chars += label.text;
    return DrawList::Text{.first = first,
                          .length = uint32_t(label.text.size()),
                          .size = label.fontSize * scaleY * textScale,
                          .ownSize = label.fontSize * scaleY,
                          .rect = r,
                          .align = AlignOf(label.align),
                          .bold = label.bold,
                          .color = {label.color.r, label.color.g, label.color.b, col.a},
                          .tint = look.tint,
                          .shrinkToFit = label.shrinkToFit};
}

std::optional<DrawList::Slider> SliderOf(const Slider& slider, const Look& look) {
    const Color col = look.Apply({});
    if (col.a <= 0 || (!PictureOf(slider.fillSprite) && !PictureOf(slider.handleSprite))) return {};
    const Rect r = slider.CanvasRect();
    // A slider that takes no touches shows as switched off: unlit, its handle at the start.
    const float t = slider.interactable ? std::clamp(slider.Normalized(), 0.0f, 1.0f) : 0.0f;
    const float sy = slider.size.y > 0 ? r.h / slider.size.y : 1.0f;  // the handle grows with the track's height
    const Vec2 hs = slider.handleSize * sy;
    return DrawList::Slider{PictureOf(slider.fillSprite), r, t, PictureOf(slider.handleSprite),
                            {r.x + r.w * t - hs.x * 0.5f, r.y + r.h * 0.5f - hs.y * 0.5f, hs.x, hs.y}, col};
}

// Moves a world item by `d`; its particles are moved with the list's.
struct Shift {
    Vec2 d;
    void operator()(DrawList::Sprite& s) const { s.position = s.position + d; }
    void operator()(DrawList::Stamps& s) const { s.origin = s.origin + d; }
    void operator()(DrawList::Line& l) const {
        l.start = l.start + d;
        l.end = l.end + d;
    }
    // A visit must accept each alternative of the variant. The overloads above win for their own
    // types, and the rest, among them bursts that hold only indices, fall through to here
    // unchanged.
    template <class Other>
    void operator()(Other&) const {}
};

}  // namespace

const DrawList& DrawListBuilder::Build(const Scene& scene, const Camera& camera, float textScale) {
    list_.Clear();
    read_.clear();
    order_.clear();
    const Vec2 shift = camera.WorldShift();
    // Tiled for the screen as seen from the shaken world, so a shaken backdrop still covers it.
    Rect visible = camera.VisibleRect();
    visible.x -= shift.x;
    visible.y -= shift.y;
    auto world = [&](int sortingOrder, auto item, bool backdrop = false) {
        if (!item) return;
        order_.push_back({sortingOrder, uint32_t(read_.size()), backdrop});
        read_.emplace_back(std::move(*item));
    };
    auto ui = [&](auto item) {
        if (item) list_.ui.emplace_back(std::move(*item));
    };
    for (const auto& o : scene.Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        std::optional<Look> look;  // found only for objects with something of the interface to draw
        for (const auto& c : o->Components()) {
            if (!c->Enabled()) continue;
            const Component* comp = c.get();
            if (const auto* s = dynamic_cast<const SpriteRenderer*>(comp)) {
                if (!s->backdrop) world(s->sortingOrder, SpriteOf(*s));
                else if (const auto sprite = SpriteOf(*s))
                    Tile(*sprite, visible,
                         [&](const DrawList::Sprite& tile) { world(s->sortingOrder, std::optional(tile), true); });
                continue;
            }
            if (const auto* l = dynamic_cast<const LineRenderer*>(comp)) {
                world(l->sortingOrder, LineOf(*l));
                continue;
            }
            if (const auto* p = dynamic_cast<const ParticleSystem*>(comp)) {
                world(p->sortingOrder, ParticlesOf(*p, list_.particles));
                continue;
            }
            if (const auto* st = dynamic_cast<const StampRenderer*>(comp)) {
                if (!st->backdrop) world(st->sortingOrder, StampsOf(*st));
                else if (const auto stamps = StampsOf(*st))
                    Tile(*stamps, visible,
                         [&](const DrawList::Stamps& tile) { world(st->sortingOrder, std::optional(tile), true); });
                continue;
            }
            const auto* img = dynamic_cast<const UiImage*>(comp);
            const auto* label = img ? nullptr : dynamic_cast<const TextLabel*>(comp);
            const auto* slider = img || label ? nullptr : dynamic_cast<const Slider*>(comp);
            if (!img && !label && !slider) continue;
            if (!look) look = LookOf(*o);
            if (look->alpha <= 0) continue;  // a group faded out shows none of its interface
            if (img) ui(PanelOf(*img, *look));
            else if (label) ui(TextOf(*label, *look, textScale, list_.chars));
            else ui(SliderOf(*slider, *look));
        }
    }
    // The scene's order breaks ties, as a stable sort would keep it, without a stable sort's
    // scratch buffer each frame.
    std::sort(order_.begin(), order_.end(), [](const Order& a, const Order& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.read < b.read;
    });
    for (const Order& o : order_) (o.backdrop ? list_.backdrop : list_.world).push_back(std::move(read_[o.read]));
    if (shift != Vec2{}) {
        for (auto* items : {&list_.backdrop, &list_.world})
            for (DrawList::Item& item : *items) std::visit(Shift{shift}, item);
        for (DrawList::Particle& p : list_.particles) p.centre = p.centre + shift;
    }
    return list_;
}

}  // namespace gf
