/*
 * Paints the collectible pictures in layers, back to front: an additive glow, the solid body in
 * Over, then the highlights. Blend mode is state of the canvas, so switching back to Over before
 * the body keeps the glow from shining through it.
 */
#include "scene/art/PickupArt.h"

#include <algorithm>
#include <array>

#include "game/GameManager.h"
#include "scene/art/Canvas.h"
#include "scene/art/Glyphs.h"
#include "scene/art/Palette.h"

namespace art {

namespace p = palette;

gf::Image EmeraldPickup() {
    Canvas c(46, 46);
    c.SetBlend(Blend::Add);
    c.Glow({23, 23}, 22, p::kEmerald.WithAlpha(0.7f), 1.8f);
    c.SetBlend(Blend::Over);
    DrawGem(c, {23, 23}, 34);
    c.SetBlend(Blend::Add);
    c.Glow({16, 14}, 6, Color{1, 1, 1, 0.9f}, 2.5f);
    c.DrawLine({16, 9}, {16, 19}, 1, Color{1, 1, 1, 0.7f});
    c.DrawLine({11, 14}, {21, 14}, 1, Color{1, 1, 1, 0.7f});
    return c.Take();
}

gf::Image PowerUp(int code) {
    struct Look {
        Color light, base, deep;
    };
    // Indexed by the power-up code, so the rows must stay in code order: 0 extra life, 1 shield, 2
    // boost.
    static constexpr std::array<Look, 3> kLooks = {{
        {p::kHeartLight, p::kHeart, p::kHeartDark},
        {p::kCyanLight, p::kCyan, p::kCyanDeep},
        {p::kGoldLight, p::kGold, p::kGoldDark},
    }};
    // An unknown code falls back to the nearest known one, which keeps the index inside kLooks: 7
    // is drawn as 2, the gold boost.
    const int shown = std::clamp(code, GameManager::kExtraLifeCode, GameManager::kBoostCode);
    const Look& look = kLooks[size_t(shown)];
    const Point centre{30, 30};
    Canvas c(60, 60);
    c.SetBlend(Blend::Add);
    c.Glow(centre, 29, look.base.WithAlpha(0.8f), 1.5f);
    c.SetBlend(Blend::Over);
    // The gradient starts 10 pixels up and left of the centre, so the far rim is 32 away, past the
    // radius of 30, and holds the darkest colour.
    c.FillCircle(centre, 22, Paint::Radial(24, 22, 30, {{0, look.base}, {0.6f, look.deep}, {1, p::kPanelDeep}}));
    c.StrokeCircle(centre, 21.5f, 2.5f, look.light);
    const Color glyph = p::kIcon;
    switch (shown) {
        case GameManager::kExtraLifeCode: c.FillPolygon(HeartOutline({30, 31}, 26), glyph); break;
        case GameManager::kShieldCode:
            c.FillPolygon(ShieldOutline({30, 30}, 27), glyph);
            // The smaller shield on top leaves the larger one showing as a pale border.
            c.FillPolygon(ShieldOutline({30, 30}, 17), look.base);
            break;
        default: DrawChevrons(c, {30, 30}, 26, glyph); break;
    }
    // Glass gloss over the upper half.
    c.FillEllipse({30, 19}, 14, 7, 0, Paint::Linear(0, 12, 0, 26, {{0, Color{1, 1, 1, 0.55f}}, {1, Color{1, 1, 1, 0}}}));
    return c.Take();
}

}  // namespace art
