/*
 * Draws the interface icons, the life counter's heart and the emerald for counts, each on a canvas
 * of its own whose image is handed back. Each glyph is a small function that paints in a given
 * paint, shifted down by a given offset, and MakeIcon picks the one to use. Most go through
 * WithShadow, which runs the glyph once as shadow and once as the icon and may then cut into the
 * result. The stopwatch and the mute slash skip it and lay down a dark backing of their own.
 */
#include "scene/art/IconArt.h"

#include <functional>

#include "platform/core/FloatMath.h"
#include "scene/art/Canvas.h"
#include "scene/art/Glyphs.h"
#include "scene/art/Palette.h"

namespace art {

namespace p = palette;

namespace {

// The glyphs below are written in fixed coordinates around the centre (48, 48), so changing this
// number alone would resize the canvas but not the drawings.
constexpr int kIconSize = 96;

// Draws a glyph given as a function of (canvas, paint, offset) twice: a soft shadow below, then the
// glyph; then `finish`, if any, over both (a hole cut through them, say).
gf::Image WithShadow(const std::function<void(Canvas&, const Paint&, float)>& glyph,
                     const std::function<void(Canvas&)>& finish = {}) {
    // The shadow has to come first, or it would darken the glyph. It is the same shape moved down
    // by 3 with a wide feather of 6, against 1 for the glyph itself, and `finish` starts with that
    // narrow feather still set.
    Canvas c(kIconSize, kIconSize);
    c.SetFeather(6);
    glyph(c, p::kPanelDeep.WithAlpha(0.6f), 3);
    c.SetFeather(1);
    glyph(c, p::kIcon, 0);
    // An empty std::function tests as false, and calling it would throw, so icons without a last
    // step stop here.
    if (finish) finish(c);
    return c.Take();
}

// As in all the glyphs, dy is added to every y, so the shadow pass moves the shape as a whole. The
// bars cover x 27 to 43 and 53 to 69, five pixels either side of the middle.
void Pause(Canvas& c, const Paint& paint, float dy) {
    c.FillRoundedRect(27, 22 + dy, 16, 52, 5, paint);
    c.FillRoundedRect(53, 22 + dy, 16, 52, 5, paint);
}

void Play(Canvas& c, const Paint& paint, float dy) {
    const std::vector<Point> triangle = {{36, 26 + dy}, {72, 48 + dy}, {36, 70 + dy}};
    c.FillPolygon(triangle, paint);
    // Stroking the outline over the fill in the same paint makes the triangle larger than its
    // three points; several glyphs below do the same.
    c.StrokePolyline(triangle, 8, true, paint);
}

void Help(Canvas& c, const Paint& paint, float dy) {
    // With y downward the arc runs from the left (180 degrees) over the top to 441 degrees, which
    // is 81, just short of the lowest point.
    c.StrokeArc({48, 36 + dy}, 15, kPi, kPi * 2.45f, 11, paint);
    // The arc's end, worked out from the same angle and radius, about (50.3, 50.8) without the
    // offset. The stem starts there, so a change to the arc's angle, radius or centre has to be
    // made here too.
    const Point hookEnd{48 + 15 * gf::Cos(kPi * 2.45f), 36 + dy + 15 * gf::Sin(kPi * 2.45f)};
    c.StrokePolyline({hookEnd, {48, 52 + dy}, {48, 58 + dy}}, 11, false, paint);
    c.FillCircle({48, 74 + dy}, 7, paint);
}

void Close(Canvas& c, const Paint& paint, float dy) {
    c.DrawLine({28, 28 + dy}, {68, 68 + dy}, 13, paint);
    c.DrawLine({68, 28 + dy}, {28, 68 + dy}, 13, paint);
}

void Upgrades(Canvas& c, const Paint& paint, float dy) {
    const std::vector<Point> arrow = {{48, 18 + dy}, {74, 46 + dy}, {58, 46 + dy}, {58, 74 + dy},
                                      {38, 74 + dy}, {38, 46 + dy}, {22, 46 + dy}};
    c.FillPolygon(arrow, paint);
    c.StrokePolyline(arrow, 5, true, paint);
    c.FillRoundedRect(30, 80 + dy, 36, 6, 3, paint);
}

void Reward(Canvas& c, const Paint& paint, float dy) {
    c.StrokeRoundedRect(16, 24 + dy, 64, 46, 10, 7, paint);
    const std::vector<Point> triangle = {{42, 36 + dy}, {58, 47 + dy}, {42, 58 + dy}};
    c.FillPolygon(triangle, paint);
    c.StrokePolyline(triangle, 4, true, paint);
    c.FillRoundedRect(34, 76 + dy, 28, 6, 3, paint);
}

void Music(Canvas& c, const Paint& paint, float dy) {
    c.FillEllipse({33, 68 + dy}, 11, 8, -0.35f, paint);
    c.FillEllipse({65, 61 + dy}, 11, 8, -0.35f, paint);
    c.DrawLine({42, 66 + dy}, {42, 27 + dy}, 6, paint);
    c.DrawLine({74, 59 + dy}, {74, 20 + dy}, 6, paint);
    // The beam covers x 39 to 77, exactly the outer edges of the two stems: 42 - 3 and 74 + 3.
    c.FillPolygon({{39, 22 + dy}, {77, 14 + dy}, {77, 26 + dy}, {39, 34 + dy}}, paint);
}

void Sound(Canvas& c, const Paint& paint, float dy) {
    const std::vector<Point> speaker = {{16, 38 + dy}, {30, 38 + dy}, {48, 22 + dy}, {48, 74 + dy},
                                        {30, 58 + dy}, {16, 58 + dy}};
    c.FillPolygon(speaker, paint);
    c.StrokePolyline(speaker, 4, true, paint);
    // Both waves share the centre (50, 48) and open to the right, evenly above and below angle 0.
    c.StrokeArc({50, 48 + dy}, 13, -kPi * 0.28f, kPi * 0.28f, 6, paint);
    c.StrokeArc({50, 48 + dy}, 26, -kPi * 0.3f, kPi * 0.3f, 6, paint);
}

void Fire(Canvas& c, const Paint& paint, float dy) {
    c.StrokeCircle({48, 48 + dy}, 24, 7, paint);
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * kPi * 0.5f;
        // Each tick runs from radius 38 in to 14 and so crosses the ring at 24, leaving a gap
        // before the dot of radius 5.
        c.DrawLine({48 + gf::Cos(a) * 38, 48 + dy + gf::Sin(a) * 38}, {48 + gf::Cos(a) * 14, 48 + dy + gf::Sin(a) * 14},
                   7, paint);
    }
    c.FillCircle({48, 48 + dy}, 5, paint);
}

void Shield(Canvas& c, const Paint& paint, float dy) {
    c.FillPolygon(ShieldOutline({48, 49 + dy}, 70), paint);
}

void Boost(Canvas& c, const Paint& paint, float dy) { DrawChevrons(c, {48, 48 + dy}, 64, paint); }

void Laser(Canvas& c, const Paint& paint, float dy) {
    // An emitter firing its two beams into a burst.
    c.FillRoundedRect(10, 33 + dy, 22, 30, 6, paint);
    c.FillPolygon({{30, 38 + dy}, {40, 42 + dy}, {40, 54 + dy}, {30, 58 + dy}}, paint);
    c.DrawLine({42, 42 + dy}, {70, 42 + dy}, 5, paint);
    c.DrawLine({42, 54 + dy}, {70, 54 + dy}, 5, paint);
    c.FillPolygon({{78, 28 + dy}, {82, 44 + dy}, {90, 48 + dy}, {82, 52 + dy}, {78, 68 + dy}, {74, 52 + dy}, {66, 48 + dy},
                   {74, 44 + dy}},
                  paint);
}

// At width 72 the heart's unit is 2.25 pixels, so around y = 50 it reaches from about 17 to 83.
void Life(Canvas& c, const Paint& paint, float dy) { c.FillPolygon(HeartOutline({48, 50 + dy}, 72), paint); }

void SlowMotion(Canvas& c, const Paint& paint, float dy) {
    c.FillRoundedRect(20, 12 + dy, 56, 9, 4, paint);
    c.FillRoundedRect(20, 75 + dy, 56, 9, 4, paint);
    // Two glass bulbs meeting at the neck, the sand run mostly into the lower one.
    c.StrokePolyline({{27, 21 + dy}, {27, 30 + dy}, {44, 48 + dy}, {27, 66 + dy}, {27, 75 + dy}}, 6, false, paint);
    // The right wall mirrors the left about x = 48. At the neck the two lines are 8 apart and 6
    // thick, which leaves an opening of 2.
    c.StrokePolyline({{69, 21 + dy}, {69, 30 + dy}, {52, 48 + dy}, {69, 66 + dy}, {69, 75 + dy}}, 6, false, paint);
    c.FillPolygon({{36, 31 + dy}, {60, 31 + dy}, {48, 43 + dy}}, paint);
    c.FillPolygon({{48, 56 + dy}, {64, 71 + dy}, {32, 71 + dy}}, paint);
}

void Glide(Canvas& c, const Paint& paint, float dy) {
    // The fourth point, at x = 54, lies ahead of the two tail corners at 44 and gives the arrow
    // its notched back.
    const std::vector<Point> arrow = {{44, 26 + dy}, {82, 48 + dy}, {44, 70 + dy}, {54, 48 + dy}};
    c.FillPolygon(arrow, paint);
    c.StrokePolyline(arrow, 4, true, paint);
    c.DrawLine({12, 36 + dy}, {38, 36 + dy}, 6, paint);
    c.DrawLine({20, 48 + dy}, {44, 48 + dy}, 6, paint);
    c.DrawLine({12, 60 + dy}, {38, 60 + dy}, 6, paint);
}

void Stopwatch(Canvas& c, const Paint& paint, float dy) {
    // The dial sits 6 below the middle to leave room for the button on top; its outer edge ends at
    // y = 88.5.
    c.StrokeCircle({48, 54 + dy}, 30, 9, paint);
    c.FillRoundedRect(40, 8 + dy, 16, 10, 3, paint);
    c.DrawLine({48, 18 + dy}, {48, 24 + dy}, 7, paint);
    c.DrawLine({48, 54 + dy}, {48, 36 + dy}, 7, paint);
    c.DrawLine({48, 54 + dy}, {60, 62 + dy}, 7, paint);
}

void Settings(Canvas& c, const Paint& paint, float dy) {
    // Eight teeth round a ring, the hole left open.
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float a = float(i) * kPi * 2 / kTeeth;
        // The ring covers radius 13 to 27, so teeth that start at 24 overlap it by 3 and no gap
        // shows between them.
        c.DrawLine({48 + gf::Cos(a) * 24, 48 + dy + gf::Sin(a) * 24}, {48 + gf::Cos(a) * 38, 48 + dy + gf::Sin(a) * 38},
                   13, paint);
    }
    c.StrokeCircle({48, 48 + dy}, 20, 14, paint);
}

void Check(Canvas& c, const Paint& paint, float dy) {
    c.StrokeCircle({48, 48 + dy}, 36, 7, paint);
    c.StrokePolyline({{30, 50 + dy}, {43, 63 + dy}, {67, 35 + dy}}, 10, false, paint);
}

void Lock(Canvas& c, const Paint& paint, float dy) {
    c.StrokeArc({48, 40 + dy}, 16, kPi, kPi * 2, 9, paint);
    // The shackle's arc ends at y = 40, at x = 32 and 64. These legs carry it down to 46, past the
    // body's top edge at 44, so the parts join.
    c.DrawLine({32, 40 + dy}, {32, 46 + dy}, 9, paint);
    c.DrawLine({64, 40 + dy}, {64, 46 + dy}, 9, paint);
    c.FillRoundedRect(22, 44 + dy, 52, 38, 7, paint);
}

}  // namespace

// Each enumerator has a case that returns, so the line after the switch is reached only by a value
// outside the enumeration, which gets an image nothing was drawn on.
gf::Image MakeIcon(Icon icon) {
    switch (icon) {
        case Icon::Pause: return WithShadow(Pause);
        case Icon::Play: return WithShadow(Play);
        case Icon::Help: return WithShadow(Help);
        case Icon::Close: return WithShadow(Close);
        case Icon::Upgrades: return WithShadow(Upgrades);
        case Icon::Reward: return WithShadow(Reward);
        case Icon::Music: return WithShadow(Music);
        case Icon::Sound: return WithShadow(Sound);
        case Icon::Fire: return WithShadow(Fire);
        case Icon::Shield:
            // White rim around a see-through face, so the button's colour shows inside.
            return WithShadow(Shield, [](Canvas& c) {
                // The face has to be erased first: translucent white laid over the solid glyph
                // would not show. The cut is 50 tall in a shield of 70 with the same centre, which
                // leaves a rim of 10 at top and bottom. The blend mode is set back before the face
                // is filled at 0.35.
                c.SetBlend(Blend::Erase);
                c.FillPolygon(ShieldOutline({48, 49}, 50), Color{0, 0, 0, 1});
                c.SetBlend(Blend::Over);
                c.FillPolygon(ShieldOutline({48, 49}, 50), p::kIcon.WithAlpha(0.35f));
            });
        case Icon::Boost: return WithShadow(Boost);
        case Icon::Laser: return WithShadow(Laser);
        case Icon::Life: return WithShadow(Life);
        case Icon::SlowMotion: return WithShadow(SlowMotion);
        case Icon::Glide: return WithShadow(Glide);
        case Icon::Settings: return WithShadow(Settings);
        case Icon::Check: return WithShadow(Check);
        case Icon::Lock:
            // The keyhole stays open, so the padlock reads as a lock on any face.
            return WithShadow(Lock, [](Canvas& c) {
                c.SetBlend(Blend::Erase);
                // A circle and the slot below it, from y = 58 to 72, form the keyhole inside the
                // body, which spans 44 to 82. Erasing takes away the shadow as well as the glyph.
                c.FillCircle({48, 58}, 6, Color{0, 0, 0, 1});
                c.FillRoundedRect(45, 58, 6, 14, 2, Color{0, 0, 0, 1});
            });
        case Icon::Stopwatch: {
            // A dark disc behind the glyph, so the badge reads over the icon it is laid on.
            Canvas c(kIconSize, kIconSize);
            // The disc spans y 4 to 96 and touches the canvas's lower edge, so it cannot grow or
            // move down without being cut off.
            c.FillCircle({48, 50}, 46, p::kPanelDeep);
            c.SetFeather(1);
            Stopwatch(c, p::kGoldLight, 0);
            return c.Take();
        }
        case Icon::MuteSlash: {
            // A red bar with a dark edge, laid over the music or sound icon.
            Canvas c(kIconSize, kIconSize);
            // The wide dark line goes first and the narrower red one over it, which leaves (17 -
            // 10) / 2 = 3.5 pixels of dark on either side.
            c.DrawLine({16, 16}, {80, 80}, 17, p::kPanelDeep);
            c.DrawLine({16, 16}, {80, 80}, 10, p::kWarning);
            return c.Take();
        }
    }
    return gf::Image(kIconSize, kIconSize);
}

gf::Image LifeIcon(bool full) {
    Canvas c(56, 56);
    const std::vector<Point> heart = HeartOutline({28, 29}, 46);
    if (full) {
        // The glow is added to what is on the canvas, and the mode goes back to Over before the
        // heart, which has to cover the glow and not brighten with it.
        c.SetBlend(Blend::Add);
        c.Glow({28, 28}, 27, p::kHeart.WithAlpha(0.35f), 2);
        c.SetBlend(Blend::Over);
        // The gradient runs from y = 8 to 50 because the heart does: 46 wide gives a unit of about
        // 1.44, so it reaches 20.8 above and below y = 29. Moving or resizing the heart means
        // moving these ends too.
        c.FillPolygon(heart, Paint::Linear(0, 8, 0, 50, {{0, p::kHeartLight}, {0.4f, p::kHeart}, {1, p::kHeartDark}}));
        c.StrokePolyline(heart, 2, true, p::kHeartDark);
        c.FillEllipse({18, 17}, 6, 3.5f, -0.6f, Color{1, 1, 1, 0.7f});
    } else {
        // The see-through fill lets the background show, so a lost life keeps the place and shape
        // of a held one but stays dim.
        c.FillPolygon(heart, p::kPanelDeep.WithAlpha(0.55f));
        c.StrokePolyline(heart, 3, true, p::kHullDark);
    }
    return c.Take();
}

gf::Image EmeraldIcon() {
    Canvas c(56, 56);
    // A height of 50 leaves 3 pixels above and below; the gem is 0.72 times as wide as tall, 36
    // pixels here.
    DrawGem(c, {28, 28}, 50);
    return c.Take();
}

}  // namespace art
