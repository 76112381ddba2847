/*
 * Draws the interface's faces, frames and controls, nearly all as stacked shapes on a canvas of
 * their own: an outer edge, a smaller face inside it, then gloss or a highlight. Paint gradients
 * are placed in canvas pixels, so the GoldEdge and BlueFace helpers take the top and bottom of the
 * shape they are to cover. Pieces meant to lie on one another, such as a bar's frame and fill,
 * share a canvas size and carry their insets in the picture, so they line up without offsets.
 * ScreenDim is the exception and computes its pixels directly.
 */
#include "scene/art/UiArt.h"

#include <algorithm>
#include <vector>

#include "platform/core/FloatMath.h"
#include "scene/art/Canvas.h"
#include "scene/art/Palette.h"

namespace art {

namespace p = palette;

namespace {

// `top` and `bottom` are canvas y positions, not sizes; outside them the end colours hold.
Paint GoldEdge(float top, float bottom) {
    return Paint::Linear(0, top, 0, bottom, {{0, p::kGoldLight}, {0.5f, p::kGold}, {1, p::kGoldDark}});
}

// Buttons are a shade brighter than the panels they sit on.
constexpr Color kFaceTop = Color::Hex(0x2C50A0);
constexpr Color kFaceMid = Color::Hex(0x16306A);
constexpr Color kFaceBottom = Color::Hex(0x0C1A40);

Paint BlueFace(float top, float bottom) {
    return Paint::Linear(0, top, 0, bottom, {{0, kFaceTop}, {0.5f, kFaceMid}, {1, kFaceBottom}});
}

}  // namespace

gf::Image ButtonFace(int width, int height) {
    const float w = float(width), h = float(height);
    const float radius = std::min(w, h) * 0.24f;
    // An edge is a thirtieth of the shorter side but at least 3 pixels: a 420 x 120 button gets 4
    // and a corner radius of 28.8, a 150 x 150 one 5 and 36.
    const float edge = std::max(3.0f, std::min(w, h) / 30);
    Canvas c(width, height);
    c.FillRoundedRect(0.5f, 0.5f, w - 1, h - 1, radius, GoldEdge(0, h));
    // The inner radius shrinks by less than the edge width, which leaves the gold slightly thicker
    // at the corners than along the sides.
    c.FillRoundedRect(edge, edge, w - 2 * edge, h - 2 * edge, radius - edge * 0.7f, BlueFace(edge, h - edge));
    c.SetBlend(Blend::Atop);
    // Gloss on the upper half and a thin light line under the top edge.
    c.FillRoundedRect(edge * 2, edge * 1.5f, w - edge * 4, h * 0.42f, radius * 0.8f,
                      Paint::Linear(0, edge, 0, h * 0.45f, {{0, Color{1, 1, 1, 0.16f}}, {1, Color{1, 1, 1, 0.03f}}}));
    // Starts and ends one radius in from the sides, so the line stays on the straight part of the
    // top edge.
    c.DrawLine({radius, edge + 1.5f}, {w - radius, edge + 1.5f}, 1.5f, p::kCyanLight.WithAlpha(0.35f));
    return c.Take();
}

gf::Image RoundButtonFace(int size) {
    const float s = float(size), r = s * 0.5f;
    const float edge = std::max(3.0f, s / 30);
    Canvas c(size, size);
    c.FillCircle({r, r}, r - 0.5f, GoldEdge(0, s));
    // The light spot lies up and left of the middle: for size 150 it is at (60, 45), with the
    // gradient reaching 97.5 pixels out.
    c.FillCircle({r, r}, r - edge, Paint::Radial(r * 0.8f, r * 0.6f, r * 1.3f, {{0, kFaceTop}, {0.6f, kFaceMid}, {1, kFaceBottom}}));
    c.SetBlend(Blend::Atop);
    c.FillEllipse({r, r * 0.55f}, r * 0.62f, r * 0.36f, 0,
                  Paint::Linear(0, r * 0.2f, 0, r * 0.9f, {{0, Color{1, 1, 1, 0.18f}}, {1, Color{1, 1, 1, 0}}}));
    return c.Take();
}

gf::Image CooldownOverlay(int size) {
    const float r = float(size) * 0.5f;
    Canvas c(size, size);
    // Same radius as the outer circle of RoundButtonFace, so at equal size the veil covers the
    // button with its gold rim.
    c.FillCircle({r, r}, r - 0.5f, p::kPanelDeep.WithAlpha(0.7f));
    return c.Take();
}

gf::Image SelectionFrame() {
    Canvas c(170, 170);
    c.SetBlend(Blend::Add);
    c.SetFeather(8);
    // The glow follows the outline of a 150 button centred in the picture, since (170 - 150) / 2 =
    // 10. Only strokes are painted, so the middle stays clear for the item.
    c.StrokeRoundedRect(10, 10, 150, 150, 36, 6, p::kGold.WithAlpha(0.7f));
    c.SetFeather(1);
    c.SetBlend(Blend::Over);
    c.StrokeRoundedRect(8, 8, 154, 154, 38, 5, GoldEdge(6, 164));
    return c.Take();
}

gf::Image Panel() {
    constexpr float w = 900, h = 700, radius = 44;
    Canvas c(900, 700);
    c.FillRoundedRect(0.5f, 0.5f, w - 1, h - 1, radius,
                      Paint::Linear(0, 0, 0, h, {{0, p::kPanelLight.WithAlpha(0.96f)}, {0.25f, p::kPanel.WithAlpha(0.96f)},
                                                 {1, p::kPanelDeep.WithAlpha(0.97f)}}));
    c.StrokeRoundedRect(3, 3, w - 6, h - 6, radius - 2, 4, Paint::Linear(0, 0, 0, h, {{0, p::kCyan.WithAlpha(0.8f)}, {1, p::kCyanDeep.WithAlpha(0.8f)}}));
    c.StrokeRoundedRect(16, 16, w - 32, h - 32, radius - 12, 1.5f, p::kCyanLight.WithAlpha(0.18f));
    // Gold brackets at the corners.
    const float arm = 70, inset = 10;
    const Paint gold = GoldEdge(0, h);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 picks the right side and bit 1 the bottom: corners run top left, top right, bottom
        // left, bottom right. `sx` and `sy` then point from the corner into the panel.
        const bool right = corner & 1, bottom = corner & 2;
        const float x = right ? w - inset : inset, y = bottom ? h - inset : inset;
        const float sx = right ? -1.0f : 1.0f, sy = bottom ? -1.0f : 1.0f;
        // Atan2 gives the direction from the arc's centre out to the corner, and 0.785 (a quarter
        // of pi) to either side makes a quarter circle. It ends 0.78 * 44 = 34.3 pixels along both
        // sides, where the two straight arms begin.
        c.StrokeArc({x + sx * radius * 0.78f, y + sy * radius * 0.78f}, radius * 0.78f,
                    gf::Atan2(-sy, -sx) - 0.785f, gf::Atan2(-sy, -sx) + 0.785f, 6, gold);
        c.DrawLine({x + sx * radius * 0.78f, y}, {x + sx * arm, y}, 6, gold);
        c.DrawLine({x, y + sy * radius * 0.78f}, {x, y + sy * arm}, 6, gold);
    }
    return c.Take();
}

gf::Image ScreenDim() {
    // The vignette changes by less than a shade from pixel to pixel, so a tenth of the screen's
    // size, stretched over it, looks the same and holds a hundredth.
    gf::Image image(195, 108);
    // Its darkening grows with the squared distance from the centre, which splits into a row part
    // and a column part.
    const float cx = float(image.width) * 0.5f, cy = float(image.height) * 0.5f;
    // Opacity is 0.6 at the centre, plus up to 0.18 from the column and 0.18 from the row. Working
    // out the column part once saves repeating it in every row.
    std::vector<float> columns(size_t(image.width));
    for (int x = 0; x < image.width; ++x) {
        // The half pixel measures from pixel centres, which keeps the left and right halves mirror
        // images.
        const float dx = (float(x) + 0.5f - cx) / cx;
        columns[size_t(x)] = 0.6f + 0.18f * dx * dx;
    }
    for (int y = 0; y < image.height; ++y) {
        const float dy = (float(y) + 0.5f - cy) / cy;
        const float row = 0.18f * dy * dy;
        // Steps through the row by pointer, which relies on a row's pixels lying side by side in
        // memory.
        uint32_t* pixel = &image.At(0, y);
        for (int x = 0; x < image.width; ++x) {
            // The cap matters only towards the corners, where the sum would come to nearly 0.96;
            // the middle of a side stays at about 0.78.
            const float a = std::min(0.85f, columns[size_t(x)] + row);
            pixel[x] = gf::Image::Rgba(3, 6, 16, uint8_t(a * 255 + 0.5f));
        }
    }
    return image;
}

gf::Image LevelPip(bool full) {
    Canvas c(28, 28);
    if (full) {
        c.SetBlend(Blend::Add);
        // The glow is extra light outside the disc; both states have a body of radius 9 at the
        // same centre, so a pip does not shift when it is bought.
        c.Glow({14, 14}, 13.5f, p::kGold.WithAlpha(0.6f), 2);
        c.SetBlend(Blend::Over);
        c.FillCircle({14, 14}, 9, Paint::Radial(11, 10, 12, {{0, p::kGoldLight}, {0.5f, p::kGold}, {1, p::kGoldDark}}));
        c.FillCircle({11, 10.5f}, 2.5f, Color{1, 1, 1, 0.8f});
    } else {
        c.FillCircle({14, 14}, 9, p::kPanelDeep.WithAlpha(0.8f));
        c.StrokeCircle({14, 14}, 8.5f, 2, p::kGoldDark);
    }
    return c.Take();
}

gf::Image ProgressFrame() {
    Canvas c(600, 36);
    c.FillRoundedRect(0.5f, 0.5f, 599, 35, 17.5f, p::kPanelDeep.WithAlpha(0.9f));
    c.StrokeRoundedRect(2, 2, 596, 32, 16, 3, GoldEdge(0, 36));
    return c.Take();
}

namespace {

// The bar fills x 6 to 594 and y 6 to 30 of a canvas as large as ProgressFrame's, so both can be
// drawn at the same place. The colours run light to dark from top to bottom.
gf::Image BarFill(Color light, Color mid, Color dark) {
    Canvas c(600, 36);
    c.FillRoundedRect(6, 6, 588, 24, 12, Paint::Linear(0, 6, 0, 30, {{0, light}, {0.45f, mid}, {1, dark}}));
    c.SetBlend(Blend::Atop);
    c.DrawLine({16, 11}, {584, 11}, 3, Color{1, 1, 1, 0.45f});
    return c.Take();
}

}  // namespace

gf::Image ProgressFill() { return BarFill(p::kGoldLight, p::kGold, p::kGoldDark); }

// Nearly neutral greys leave the hue to the tint and keep the shading from light to dark.
gf::Image MeterFill() { return BarFill(Color::Hex(0xFFFFFF), Color::Hex(0xE6ECF2), Color::Hex(0xA9B4C0)); }

gf::Image Toggle(bool on) {
    Canvas c(120, 60);
    c.FillRoundedRect(2, 6, 116, 48, 24,
                      on ? Paint::Linear(0, 6, 0, 54, {{0, p::kCyanLight}, {0.5f, p::kCyan}, {1, p::kCyanDeep}})
                         : Paint::Linear(0, 6, 0, 54, {{0, p::kPanelDeep}, {1, p::kPanel}}));
    c.StrokeRoundedRect(2, 6, 116, 48, 24, 3, on ? p::kCyanLight : p::kHullDark);
    // 30 pixels either side of the track's middle at x = 60, so the knob has the same margin at
    // both ends.
    const float knob = on ? 90 : 30;
    c.SetFeather(5);
    // The shadow is one pixel larger than the knob and 3 lower, and must be painted first; the
    // feather then returns to 1 for a crisp knob.
    c.FillCircle({knob, 33}, 21, p::kPanelDeep.WithAlpha(0.5f));
    c.SetFeather(1);
    c.FillCircle({knob, 30}, 20, Paint::Linear(0, 10, 0, 50, {{0, p::kHullLight}, {1, p::kHullMid}}));
    c.StrokeCircle({knob, 30}, 19.5f, 1.5f, on ? p::kGold : p::kHullDark);
    return c.Take();
}

gf::Image SliderTrack() {
    Canvas c(500, 24);
    c.FillRoundedRect(0.5f, 0.5f, 499, 23, 11.5f, p::kPanelDeep.WithAlpha(0.9f));
    c.StrokeRoundedRect(1.5f, 1.5f, 497, 21, 10.5f, 2, p::kHullDark);
    return c.Take();
}

gf::Image SliderFill() {
    Canvas c(500, 24);
    // Inset by 4 pixels on a canvas the size of SliderTrack's, so the dark track shows around the
    // lit part.
    c.FillRoundedRect(4, 4, 492, 16, 8, Paint::Linear(0, 4, 0, 20, {{0, p::kCyanLight}, {0.5f, p::kCyan}, {1, p::kCyanDeep}}));
    return c.Take();
}

gf::Image SliderHandle() {
    Canvas c(56, 56);
    c.SetFeather(6);
    // The shadow's lower edge is at 31 + 22 = 53, which leaves 3 pixels of the 56 for its
    // softness.
    c.FillCircle({28, 31}, 22, p::kPanelDeep.WithAlpha(0.6f));
    c.SetFeather(1);
    c.FillCircle({28, 28}, 22, GoldEdge(6, 50));
    // Radius 17 on the gold disc of 22 leaves a ring 5 pixels wide.
    c.FillCircle({28, 28}, 17, Paint::Linear(0, 11, 0, 45, {{0, p::kHullLight}, {1, p::kHullMid}}));
    c.FillCircle({28, 28}, 5, p::kGoldDark);
    return c.Take();
}

}  // namespace art
