#include "platform/sdl/DrawListRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/log/Log.h"
#include "platform/physics/Outline.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StampRenderer.h"
#include "platform/sdl/SoftwareCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "scene/art/GameArt.h"
#include "support/EngineFixture.h"
#include "support/InkOf.h"

using gf::Color;
using gf::Image;
using gf::Vec2;

namespace {

constexpr uint32_t kFieldRgb = 0x080A1C;  // the renderer's colour of an empty field

// Pictures hold 0xAARRGGBB.
uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFFu; }
int Red(uint32_t argb) { return Image::Red(argb); }
int Green(uint32_t argb) { return Image::Green(argb); }
int Blue(uint32_t argb) { return Image::Blue(argb); }

gf::SpritePtr Solid(int w, int h, uint32_t argb = 0xFFFFFFFFu) {
    return gf::MakeSprite("solid", std::make_shared<Image>(w, h, argb));
}

/// A software renderer over a surface of the field's size, for drawing without a canvas.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1950, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SoftwareTarget() = default;
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    ~SoftwareTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    /// What the surface holds now, row after row.
    std::vector<uint32_t> Snapshot() const {
        std::vector<uint32_t> out(size_t(surface->w) * size_t(surface->h));
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(&out[size_t(y) * size_t(surface->w)], static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                        size_t(surface->w) * 4);
        return out;
    }
};

class RenderTest : public EngineFixture {
protected:
    /// One frame drawn by the software renderer at `pixels`, laid out for a screen of that size.
    Image Frame(Vec2 pixels = {1950, 1080}) {
        backend.SetScreenSize(pixels);
        gf::SoftwareCanvas canvas(pixels);
        EXPECT_TRUE(canvas.Ok()) << canvas.Error();
        canvas.Draw(engine.BuildDrawList());
        return canvas.Pixels();
    }
    /// The pixel under a field point, for a frame of `pixels`.
    static uint32_t At(const Image& frame, Vec2 field) {
        const gf::DrawListRenderer::Letterbox box({float(frame.width), float(frame.height)});
        return frame.At(int(box.X(field.x)), int(box.Y(field.y)));
    }
    gf::SpriteRenderer& AddSprite(Vec2 at, gf::SpritePtr sprite, int order = 0) {
        gf::SceneObject& o = scene().CreateObject("Sprite");
        o.SetPosition({at.x, at.y, 0});
        return o.AddComponent<gf::SpriteRenderer>(std::move(sprite), order);
    }
    template <class W, class... Args>
    W& AddWidget(Vec2 at, Args&&... args) {
        gf::SceneObject& o = scene().CreateObject("Widget");
        o.SetPosition({at.x, at.y, 0});
        return o.AddComponent<W>(std::forward<Args>(args)...);
    }

    void SetUp() override { Load([](gf::Scene&) {}); }
};

// ---- Letterbox ----

struct Screen {
    int w, h;
};
std::string ScreenName(const testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}

class Letterbox : public RenderTest, public testing::WithParamInterface<Screen> {
protected:
    Vec2 Pixels() const { return {float(GetParam().w), float(GetParam().h)}; }
};

TEST_P(Letterbox, FieldPointsMapToPixelsAndBackThroughTheCamera) {
    gf::Camera camera;
    camera.SetScreenSize(Pixels());
    const gf::DrawListRenderer::Letterbox box(Pixels());
    const gf::Rect view = camera.Viewport();
    // The field fills the largest centred rectangle of its own aspect.
    EXPECT_NEAR(view.w / view.h, 1950.0f / 1080.0f, 1e-3f);
    EXPECT_TRUE(std::fabs(view.w - Pixels().x) < 0.01f || std::fabs(view.h - Pixels().y) < 0.01f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{1950, 1080}, Vec2{975, 540}, Vec2{13.5f, 1001.25f}}) {
        const gf::Vec3 screen = camera.WorldToScreenPoint({p.x, p.y, 0});
        // The renderer draws where the camera says (its pixels run down from the top).
        EXPECT_NEAR(box.X(p.x), screen.x, 1e-3f);
        EXPECT_NEAR(box.Y(p.y), Pixels().y - screen.y, 1e-3f);
        const gf::Vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
}

TEST_P(Letterbox, DrawsSpritesWhereTheyStandWithNoBarsBesideTheField) {
    const Vec2 spots[] = {{40, 40}, {1910, 1040}, {975, 540}, {300, 900}};
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};
    for (int i = 0; i < 4; ++i) AddSprite(spots[i], Solid(40, 40, colours[i]));
    const Image frame = Frame(Pixels());
    ASSERT_EQ(frame.width, GetParam().w);
    ASSERT_EQ(frame.height, GetParam().h);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Rgb(At(frame, spots[i])), Rgb(colours[i])) << "sprite " << i;
    EXPECT_EQ(Rgb(At(frame, {975, 200})), kFieldRgb);
    // Just outside the field, on every side (where the screen's aspect leaves room): the screen's
    // own colour, as in the field, for the backdrop to cover. No black bar.
    const gf::DrawListRenderer::Letterbox box(Pixels());
    const int left = int(box.X(0)) - 2, right = int(box.X(1950)) + 1, top = int(box.Y(1080)) - 2, bottom = int(box.Y(0)) + 1;
    if (left >= 0) {
        EXPECT_EQ(Rgb(frame.At(left, frame.height / 2)), kFieldRgb);
    }
    if (right < frame.width) {
        EXPECT_EQ(Rgb(frame.At(right, frame.height / 2)), kFieldRgb);
    }
    if (top >= 0) {
        EXPECT_EQ(Rgb(frame.At(frame.width / 2, top)), kFieldRgb);
    }
    if (bottom < frame.height) {
        EXPECT_EQ(Rgb(frame.At(frame.width / 2, bottom)), kFieldRgb);
    }
}

TEST_P(Letterbox, TheBackdropCoversTheWholeScreenRepeatedSideBySideAndMirroredAboveAndBelow) {
    // A field-sized picture in four coloured quarters, so each repeat shows which way it lies.
    auto picture = std::make_shared<Image>(1950, 1080);
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1950; ++x)
            picture->At(x, y) = y < 540 ? (x < 975 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 975 ? 0xFF0000FFu : 0xFFFFFF00u);
    AddSprite({975, 540}, gf::MakeSprite("backdrop", picture), -300).backdrop = true;
    const Image frame = Frame(Pixels());
    int uncovered = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) uncovered += Rgb(frame.At(x, y)) == kFieldRgb;
    EXPECT_EQ(uncovered, 0);
    // Image rows run down, so the picture's top-left quarter is red and its bottom-left blue.
    EXPECT_EQ(Rgb(At(frame, {100, 1000})), 0xFF0000u);
    EXPECT_EQ(Rgb(At(frame, {100, 80})), 0x0000FFu);
    gf::Camera camera;
    camera.SetScreenSize(Pixels());
    const gf::Rect visible = camera.VisibleRect();
    if (visible.x < -10) {
        // Side by side: past the right edge the picture starts again with its left half.
        EXPECT_EQ(Rgb(At(frame, {1955, 1000})), 0xFF0000u);
        EXPECT_EQ(Rgb(At(frame, {-5, 1000})), 0x00FF00u);
    }
    if (visible.y < -10) {
        // Mirrored: above the field its top half again, below it its bottom half.
        EXPECT_EQ(Rgb(At(frame, {100, 1085})), 0xFF0000u);
        EXPECT_EQ(Rgb(At(frame, {100, -5})), 0x0000FFu);
    }
}

// Beyond the field the world shows as far as the screen goes: what sticks out of the field (a
// ship near its edge, a hazard on its way in or out) is not cut at the field's edge.
TEST_P(Letterbox, TheWorldReachesPastTheFieldsEdgesToTheScreens) {
    AddSprite({1950, 540}, Solid(200, 200, 0xFFFF0000u));  // half past the right edge
    AddSprite({0, 540}, Solid(200, 200, 0xFFFF0000u));     // half past the left
    AddSprite({975, 1080}, Solid(200, 200, 0xFF00FF00u));  // half past the top
    AddSprite({975, 0}, Solid(200, 200, 0xFF00FF00u));     // half past the bottom
    const Image frame = Frame(Pixels());
    gf::Camera camera;
    camera.SetScreenSize(Pixels());
    const gf::Rect visible = camera.VisibleRect();
    EXPECT_EQ(Rgb(At(frame, {1940, 540})), 0xFF0000u);
    EXPECT_EQ(Rgb(At(frame, {10, 540})), 0xFF0000u);
    if (visible.x < -10) {
        EXPECT_EQ(Rgb(At(frame, {1960, 540})), 0xFF0000u);
        EXPECT_EQ(Rgb(At(frame, {-10, 540})), 0xFF0000u);
    }
    if (visible.y < -10) {
        EXPECT_EQ(Rgb(At(frame, {975, 1090})), 0x00FF00u);
        EXPECT_EQ(Rgb(At(frame, {975, -10})), 0x00FF00u);
    }
}

class TouchedWhereDrawn : public RenderTest, public testing::WithParamInterface<std::tuple<Screen, gf::Anchor>> {
protected:
    Vec2 Pixels() const { return {float(std::get<0>(GetParam()).w), float(std::get<0>(GetParam()).h)}; }
};

// Drawing and touching place an element through the same anchored rectangle, so wherever its
// anchor takes it on whatever screen, a tap finds it where it shows.
TEST_P(TouchedWhereDrawn, WhatIsDrawnAsAButtonIsWhereATouchClicksIt) {
    backend.SetScreenSize(Pixels());
    auto& image = AddWidget<gf::UiImage>({1500, 300}, nullptr, Vec2{200, 100}, Color::Hex(0xFF00FF));
    image.anchor = std::get<1>(GetParam());
    auto& button = image.object().AddComponent<gf::Button>(Vec2{200, 100});
    button.raycastTarget = false;
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    const Image frame = Frame(Pixels());

    // Find the drawn button: the magenta pixels' bounds, in screen pixels y up.
    int x0 = frame.width, x1 = -1, y0 = frame.height, y1 = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (Rgb(frame.At(x, y)) == 0xFF00FF) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, x0) << "the button is not drawn";
    auto tap = [&](float x, float yDown) {
        const Vec2 p{x, float(frame.height) - yDown};
        SetInput([&, p, n = 0](uint64_t, gf::InputFrame& in) mutable {
            if (n < 2) in.touches.push_back({0, n == 0 ? gf::TouchPhase::Began : gf::TouchPhase::Ended, p});
            ++n;
        });
        Step(2);
    };
    tap(float(x0 + x1) * 0.5f, float(y0 + y1) * 0.5f);
    EXPECT_EQ(clicks, 1) << "a tap in the middle of the drawn button";
    tap(float(x0) + 1, float(y1) - 1);
    EXPECT_EQ(clicks, 2) << "a tap inside its lower-left corner";
    tap(float(x1) + 4, float(y0 + y1) * 0.5f);
    tap(float(x0 + x1) * 0.5f, float(y0) - 4);
    EXPECT_EQ(clicks, 2) << "taps just outside it";
}

const Screen kScreens[] = {{1950, 1080}, {1300, 720}, {1000, 1000}, {2340, 1080}, {720, 1280}, {3900, 2160}};

std::string AnchoredName(const testing::TestParamInfo<std::tuple<Screen, gf::Anchor>>& info) {
    const auto& [screen, anchor] = info.param;
    const char* x[] = {"Centre", "Left", "Right", "Stretch"};
    const char* y[] = {"Centre", "Bottom", "Top", "Stretch"};
    return std::to_string(screen.w) + "x" + std::to_string(screen.h) + "_" + x[int(anchor.x)] + y[int(anchor.y)];
}

INSTANTIATE_TEST_SUITE_P(
    ScreensAndAnchors, TouchedWhereDrawn,
    testing::Combine(testing::ValuesIn(kScreens), testing::Values(gf::Anchor{}, gf::Anchor::kTopLeft, gf::Anchor::kBottomRight)),
    AnchoredName);

INSTANTIATE_TEST_SUITE_P(Screens, Letterbox, testing::ValuesIn(kScreens), ScreenName);

// ---- The world ----

TEST_F(RenderTest, HigherSortingOrdersDrawOnTopAndEqualOrdersInCreationOrder) {
    AddSprite({500, 500}, Solid(60, 60, 0xFFFF0000u), 5);
    AddSprite({500, 500}, Solid(60, 60, 0xFF00FF00u), 1);  // made later, drawn below
    AddSprite({900, 500}, Solid(60, 60, 0xFFFF0000u), 2);
    AddSprite({900, 500}, Solid(60, 60, 0xFF0000FFu), 2);  // same order, made later: on top
    const Image frame = Frame();
    EXPECT_EQ(Rgb(At(frame, {500, 500})), 0xFF0000u);
    EXPECT_EQ(Rgb(At(frame, {900, 500})), 0x0000FFu);
}

TEST_F(RenderTest, ASharedMaterialTintsAndFadesEveryRendererThatHoldsIt) {
    auto& a = AddSprite({500, 500}, Solid(40, 40));
    auto& b = AddSprite({900, 500}, Solid(40, 40));
    b.material = a.material;
    a.material->color = {1, 0, 0, 1};
    Image frame = Frame();
    EXPECT_EQ(Rgb(At(frame, {500, 500})), 0xFF0000u);
    EXPECT_EQ(Rgb(At(frame, {900, 500})), 0xFF0000u);
    a.material->color.a = 0;  // the ship's blink
    frame = Frame();
    EXPECT_EQ(Rgb(At(frame, {500, 500})), kFieldRgb);
    EXPECT_EQ(Rgb(At(frame, {900, 500})), kFieldRgb);
}

TEST_F(RenderTest, HiddenSpritesAndSwitchedOffObjectsAreNotDrawn) {
    auto& a = AddSprite({500, 500}, Solid(40, 40));
    auto& b = AddSprite({900, 500}, Solid(40, 40));
    a.SetEnabled(false);
    b.object().SetActive(false);
    const Image frame = Frame();
    EXPECT_EQ(Rgb(At(frame, {500, 500})), kFieldRgb);
    EXPECT_EQ(Rgb(At(frame, {900, 500})), kFieldRgb);
}

// A star layer is mostly empty: only its used pieces are kept and drawn, and they must join
// up without seams when scaled into a smaller window.
TEST_F(RenderTest, ASparseLayerShowsItsContentWholeAtAnySize) {
    auto layer = std::make_shared<Image>(1950, 1080);
    auto fill = [&](int x0, int y0, int w, int h, uint32_t c) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) layer->At(x, y) = c;
    };
    fill(44, 44, 40, 40, 0xFFFFFFFFu);       // across the corner of four tiles
    fill(1000, 500, 4, 4, 0xFFFF0000u);      // a lone star
    fill(1900, 1040, 50, 40, 0xFF00FF00u);   // in the last, partial tiles
    AddSprite({975, 540}, gf::MakeSprite("stars", layer), -100);
    for (Vec2 size : {Vec2{1950, 1080}, Vec2{1300, 720}}) {
        const Image frame = Frame(size);
        const gf::DrawListRenderer::Letterbox box(size);
        // Image pixel (x, y) lies at field (x, 1080 - y).
        auto px = [&](float x, float y) { return frame.At(int(box.X(x)), int(box.Y(1080 - y))); };
        for (float y = 47; y < 82; y += 0.5f)
            for (float x = 47; x < 82; x += 0.5f) ASSERT_EQ(Rgb(px(x, y)), 0xFFFFFFu) << "at " << x << ", " << y << " of " << size.x;
        EXPECT_GT(Red(px(1002, 502)), 200);
        EXPECT_EQ(Rgb(px(1925, 1060)), 0x00FF00u);
        EXPECT_EQ(Rgb(px(600, 300)), kFieldRgb);
    }
}

// Stars kept as stamps: each shows at its own place, y up from the sheet's origin, in full at
// the field's own size and in a smaller window, without taking colour from its neighbour in the
// sheet; one sticking out of the screen is cut at its edge.
TEST_F(RenderTest, StampsShowAtTheirPlacesAtAnySize) {
    auto picture = std::make_shared<Image>(512, 8);  // as wide as a sheet of stars
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x) picture->At(x, y) = 0xFFFF0000u;  // red, 6 x 6
    for (int y = 1; y < 7; ++y)
        for (int x = 8; x < 14; ++x) picture->At(x, y) = 0xFF00FF00u;  // green, 6 x 6, a pixel apart
    auto sheet = std::make_shared<gf::StampSheet>();
    sheet->picture = picture;
    sheet->stamps = {{{300, 200}, 1, 1, 6, 6}, {{1000, 800}, 8, 1, 6, 6}, {{1947, 500}, 1, 1, 6, 6}};
    gf::SceneObject& o = scene().CreateObject("Stars");
    o.SetPosition({50, 40, 0});
    o.AddComponent<gf::StampRenderer>(sheet, Vec2{-50, -40});
    for (Vec2 size : {Vec2{1950, 1080}, Vec2{1300, 720}}) {
        const Image frame = Frame(size);
        EXPECT_EQ(Rgb(At(frame, {303, 203})), 0xFF0000u) << size.x;
        EXPECT_EQ(Rgb(At(frame, {1003, 803})), 0x00FF00u) << size.x;
        EXPECT_EQ(Rgb(At(frame, {1948.5f, 503})), 0xFF0000u) << size.x;
        EXPECT_EQ(Rgb(At(frame, {309, 203})), kFieldRgb) << "beside the red stamp, " << size.x;
        EXPECT_EQ(Rgb(At(frame, {303, 198})), kFieldRgb) << "below it: y runs up, " << size.x;
    }
    const Image full = Frame();
    for (int y = 200; y < 206; ++y)
        for (int x = 300; x < 306; ++x) ASSERT_EQ(Rgb(At(full, {float(x) + 0.5f, float(y) + 0.5f})), 0xFF0000u) << x << ", " << y;
}

// Scaled for a screen, each star kept as a stamp stands where the field puts it, as near as any
// picture SDL places on whole pixels, whatever the scale, the margins and the layer's drift: its
// cut from the resized sheet, rounded to whole pixels too, must not move it further.
TEST_F(RenderTest, ScaledStampsStandWhereTheFieldPutsThem) {
    constexpr int kStars = 24, kSize = 5;
    constexpr float kDrift = 12.25f;
    auto cuts = std::make_shared<Image>(512, 256);  // the size of a sheet of stars, so it resizes as the field does
    auto sheet = std::make_shared<gf::StampSheet>();
    sheet->picture = cuts;
    sheet->size = {1950, 1080};
    for (int i = 0; i < kStars; ++i) {
        // A soft dot, its corner at a field pixel that falls at a different fraction of the screen's.
        const int fx = 37 + i * 77, fy = 23 + (i * 131) % 1000, sx = 1 + (i % 16) * 30, sy = 1 + (i / 16) * 30;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const int d = std::abs(x - kSize / 2) + std::abs(y - kSize / 2);
                cuts->At(sx + x, sy + y) = d > 2 ? 0u : 0xFFFFFFFFu - (uint32_t(d) * 0x40u << 24);
            }
        sheet->stamps.push_back({{float(fx), float(1080 - fy - kSize)}, sx, sy, kSize, kSize});
    }
    scene().CreateObject("Stars").AddComponent<gf::StampRenderer>(sheet, Vec2{kDrift, 0});
    for (Vec2 size : {Vec2{1300, 720}, Vec2{1440, 1080}, Vec2{1000, 1000}, Vec2{2600, 1440}}) {
        const Image frame = Frame(size);
        const gf::DrawListRenderer::Letterbox box(size);
        for (const gf::StampSheet::Stamp& s : sheet->stamps) {
            // Where the dot's middle falls, in pixels counted from 0 at the first pixel's middle.
            const float cx = box.X(s.at.x + kDrift + 2.5f) - 0.5f, cy = box.Y(s.at.y + 2.5f) - 0.5f;
            double w = 0, x = 0, y = 0;  // the dot's weighted centre
            for (int py = int(cy) - 6; py <= int(cy) + 6; ++py)
                for (int px = int(cx) - 6; px <= int(cx) + 6; ++px) {
                    const double light = std::max(0, Green(frame.At(px, py)) - Green(0xFF080A1Cu));
                    w += light, x += light * px, y += light * py;
                }
            ASSERT_GT(w, 0) << s.at.x << ", " << s.at.y << " not drawn at " << size.x << " x " << size.y;
            // SDL cuts a picture's place down to whole pixels: up to one pixel left and up, never right or down.
            for (const double off : {x / w - cx, y / w - cy}) {
                EXPECT_GT(off, -1.05) << s.at.x << ", " << s.at.y << " at " << size.x << " x " << size.y;
                EXPECT_LT(off, 0.1) << s.at.x << ", " << s.at.y << " at " << size.x << " x " << size.y;
            }
        }
    }
}

// On a screen taller than the field the star layer's rows above and below are mirrored, its
// stars with them; a half-clear star across the layer's top edge is blended once on either side
// of it, as the picture of the layer and its mirror would show it, not twice where its copies
// overlap.
TEST_F(RenderTest, BackdropStampsMirrorAboveTheFieldAndBlendOnceAcrossItsEdge) {
    auto picture = std::make_shared<Image>(16, 8);
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x) picture->At(x, y) = 0xFFFF0000u;  // red
    for (int y = 1; y < 7; ++y)
        for (int x = 8; x < 14; ++x) picture->At(x, y) = 0x80FF0000u;  // half-clear red
    auto sheet = std::make_shared<gf::StampSheet>();
    sheet->picture = picture;
    sheet->size = {1950, 1080};
    sheet->stamps = {{{100, 1000}, 1, 1, 6, 6}, {{500, 1077}, 8, 1, 6, 6}, {{700, 500}, 8, 1, 6, 6}};
    scene().CreateObject("Stars").AddComponent<gf::StampRenderer>(sheet, Vec2{}).backdrop = true;
    const Image frame = Frame({1950, 1440});  // 180 pixels above and below the field
    EXPECT_EQ(Rgb(At(frame, {103.5f, 1003.5f})), 0xFF0000u);
    EXPECT_EQ(Rgb(At(frame, {103.5f, 1157.5f})), 0xFF0000u) << "mirrored in the row above";
    EXPECT_EQ(Rgb(At(frame, {103.5f, 1170.5f})), kFieldRgb);
    const uint32_t once = Rgb(At(frame, {703.5f, 503.5f}));
    EXPECT_NE(once, kFieldRgb);
    EXPECT_EQ(Rgb(At(frame, {503.5f, 1078.5f})), once) << "below the edge";
    EXPECT_EQ(Rgb(At(frame, {503.5f, 1081.5f})), once) << "above it";
}

// The collision outline traced from a generated picture must enclose what the renderer draws
// of it, rotated and scaled, or a rock would be hit where nothing shows (or the reverse).
TEST_F(RenderTest, ASpritesTracedOutlineEnclosesWhatIsDrawnOfIt) {
    const GameArt& art = GameArt::Get();
    for (const GameArt::ImagePtr& picture : {art.asteroids[3], art.asteroids[8], art.enemyShip, art.playerShip}) {
        Load([](gf::Scene&) {});
        const auto sprite = gf::MakeSprite("art", picture);
        auto& r = AddSprite({975, 540}, sprite);
        r.object().SetRotation(30);
        r.object().SetLocalScale({1.5f, 1.5f, 1});
        const Image frame = Frame();
        const std::vector<Vec2> outline = gf::TraceOutline(*sprite);
        ASSERT_GE(outline.size(), 3u);
        ASSERT_LE(outline.size(), size_t(gf::kMaxPolygonVertices));
        // The outline in field units, turned and scaled as the object is.
        const float rad = 30.0f * 3.14159265f / 180.0f, c = std::cos(rad), s = std::sin(rad);
        std::vector<Vec2> world;
        for (Vec2 v : outline) world.push_back({975 + 1.5f * (v.x * c - v.y * s), 540 + 1.5f * (v.x * s + v.y * c)});
        // Distance outside the convex polygon (0 inside).
        auto outside = [&](Vec2 p) {
            float worst = 0;
            for (size_t i = 0; i < world.size(); ++i) {
                const Vec2 a = world[i], b = world[(i + 1) % world.size()];
                const Vec2 e = b - a;
                const float d = ((p.x - a.x) * e.y - (p.y - a.y) * e.x) / e.Length();  // > 0: right of a CCW edge
                worst = std::max(worst, d);
            }
            return worst;
        };
        int drawn = 0, stray = 0;
        for (int y = 340; y < 740; ++y)
            for (int x = 775; x < 1175; ++x) {
                const uint32_t p = frame.At(x, y);
                if (std::abs(Red(p) - 0x08) + std::abs(Green(p) - 0x0A) + std::abs(Blue(p) - 0x1C) < 40) continue;
                ++drawn;
                // Pixel centres, field units; a reduced hull may cut a corner by a few units.
                if (outside({float(x) + 0.5f, 1080.0f - (float(y) + 0.5f)}) > 6.0f) ++stray;
            }
        EXPECT_GT(drawn, 2000);
        EXPECT_LE(stray, drawn / 200) << "drawn pixels outside the outline: " << stray << " of " << drawn;
    }
}

// The renderer needs no scene: a list made by hand draws in its own order, each burst from
// its own run of particles.
TEST(DrawListRenderer, DrawsAHandMadeListInOrder) {
    gf::DrawList list;
    list.particles = {{{300, 500}, 40, {1, 0, 0, 1}}, {{600, 500}, 40, {0, 1, 0, 1}}, {{600, 500}, 20, {0, 0, 1, 1}}};
    list.world.push_back(gf::DrawList::Particles{nullptr, 1, 2});
    list.world.push_back(gf::DrawList::Particles{nullptr, 0, 1});
    list.world.push_back(gf::DrawList::Sprite{.image = Solid(40, 40, 0xFFFFFF00u)->image,
                                              .position = {900, 500},
                                              .size = {80, 80},
                                              .pivot = {0.5f, 0.5f}});
    list.ui.push_back(gf::DrawList::Panel{nullptr, {880, 480, 40, 40}, Color::Hex(0xFF00FF)});
    gf::SoftwareCanvas canvas({1950, 1080});
    ASSERT_TRUE(canvas.Ok()) << canvas.Error();
    canvas.Draw(list);
    const Image frame = canvas.Pixels();
    auto at = [&](float x, float y) { return Rgb(frame.At(int(x), int(1080 - y))); };
    EXPECT_EQ(at(300, 500), 0xFF0000u);
    EXPECT_EQ(at(600, 500), 0x0000FFu) << "the later particle of a burst on top";
    EXPECT_EQ(at(600, 515), 0x00FF00u);
    EXPECT_EQ(at(930, 530), 0xFFFF00u);
    EXPECT_EQ(at(900, 500), 0xFF00FFu) << "the interface over the world";
    EXPECT_EQ(at(1500, 500), kFieldRgb);
}

// ---- The interface ----

TEST_F(RenderTest, ButtonsLookPressedAndNotInteractable) {
    auto add = [&](Vec2 at) -> gf::Button& {
        auto& img = AddWidget<gf::UiImage>(at, nullptr, Vec2{100, 100}, Color{1, 1, 1, 1});
        return img.object().AddComponent<gf::Button>(Vec2{100, 100});
    };
    add({300, 500});
    add({600, 500}).pressed = true;
    add({900, 500}).interactable = false;
    const Image frame = Frame();
    const int normal = Red(At(frame, {300, 500})), pressed = Red(At(frame, {600, 500})), off = Red(At(frame, {900, 500}));
    EXPECT_EQ(normal, 255);
    EXPECT_LT(pressed, normal);
    EXPECT_LT(off, pressed);
}

TEST_F(RenderTest, GroupAlphaFadesEverythingBelowIt) {
    gf::SceneObject& group = scene().CreateObject("Group");
    auto& alpha = group.AddComponent<gf::GroupAlpha>(0.5f);
    gf::SceneObject& child = scene().CreateObject("Child", &group);
    child.SetPosition({500, 500, 0});
    child.AddComponent<gf::UiImage>(nullptr, Vec2{100, 100}, Color{1, 1, 1, 1});
    Image frame = Frame();
    EXPECT_NEAR(Red(At(frame, {500, 500})), (255 + 0x08) / 2, 3);
    alpha.alpha = 0;
    frame = Frame();
    EXPECT_EQ(Rgb(At(frame, {500, 500})), kFieldRgb);
}

TEST_F(RenderTest, FillsCropBarsFromTheLeftAndCoolDownsClockwiseFromTwelve) {
    auto& bar = AddWidget<gf::UiImage>({500, 500}, Solid(200, 40), Vec2{200, 40});
    bar.fillMethod = gf::UiImage::Fill::Horizontal;
    bar.fillAmount = 0.5f;
    auto& veil = AddWidget<gf::UiImage>({1200, 500}, Solid(200, 200), Vec2{200, 200});
    veil.fillMethod = gf::UiImage::Fill::Radial;
    veil.fillAmount = 0.25f;
    const Image frame = Frame();
    EXPECT_EQ(Rgb(At(frame, {420, 500})), 0xFFFFFFu);
    EXPECT_EQ(Rgb(At(frame, {580, 500})), kFieldRgb);
    EXPECT_EQ(Rgb(At(frame, {1250, 550})), 0xFFFFFFu) << "upper right: inside the first quarter turn";
    for (Vec2 p : {Vec2{1150, 550}, Vec2{1150, 450}, Vec2{1250, 450}}) EXPECT_EQ(Rgb(At(frame, p)), kFieldRgb);
}

TEST_F(RenderTest, ASliderShowsItsHandleAndLitTrackAtItsValue) {
    auto& track = AddWidget<gf::UiImage>({975, 500}, Solid(500, 24, 0xFF404040u), Vec2{500, 24});
    auto& slider = track.object().AddComponent<gf::Slider>(Vec2{500, 24}, 0.0f, 10.0f, 7.5f);
    slider.fillSprite = Solid(500, 24, 0xFF00FF00u);
    slider.handleSprite = Solid(40, 40, 0xFFFF0000u);
    slider.handleSize = {40, 40};
    const Image frame = Frame();
    const float handleX = 725 + 500 * 0.75f;
    EXPECT_EQ(Rgb(At(frame, {handleX, 500})), 0xFF0000u);
    EXPECT_EQ(Rgb(At(frame, {handleX, 515})), 0xFF0000u) << "the handle stands out of the track";
    EXPECT_EQ(Rgb(At(frame, {800, 500})), 0x00FF00u) << "lit left of the handle";
    EXPECT_EQ(Rgb(At(frame, {1180, 500})), 0x404040u) << "unlit right of it";
}

TEST_F(RenderTest, LabelsDrawTheirTextAlignedInTheirRectangle) {
    auto addLabel = [&](float y, gf::TextLabel::Align align) {
        auto& l = AddWidget<gf::TextLabel>({975, y}, "WWWW", 60.0f, Vec2{1000, 100}, align);
        l.color = Color::Hex(0xFFD040);
    };
    addLabel(900, gf::TextLabel::Align::Left);
    addLabel(540, gf::TextLabel::Align::Center);
    addLabel(180, gf::TextLabel::Align::Right);
    const Image frame = Frame();
    auto inkSpan = [&](float fieldY) {
        const int y = int(1080 - fieldY);
        int first = -1, last = -1;
        for (int dy = -30; dy <= 30; ++dy)
            for (int x = 0; x < frame.width; ++x)
                if (Red(frame.At(x, y + dy)) > 200 && Blue(frame.At(x, y + dy)) < 120) {
                    if (first < 0 || x < first) first = x;
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    const auto [l0, l1] = inkSpan(900);
    const auto [c0, c1] = inkSpan(540);
    const auto [r0, r1] = inkSpan(180);
    ASSERT_GE(l0, 0) << "no text drawn";
    EXPECT_NEAR(l0, 475, 12);
    EXPECT_NEAR((c0 + c1) / 2, 975, 6);
    EXPECT_NEAR(r1, 1475, 12);
    EXPECT_NEAR(l1 - l0, r1 - r0, 2) << "the same text at the same size";
}

// The largest count a profile holds, in a box made for a few digits.
TEST_F(RenderTest, AShrinkingLabelKeepsALongNumberOnOneLineInsideItsBox) {
    const Vec2 box{260, 100};
    auto& label = AddWidget<gf::TextLabel>({975, 540}, "2147483647", 80.0f, box, gf::TextLabel::Align::Left);
    label.color = Color::Hex(0xFF2020);
    label.bold = true;
    const gf::Rect wrapped = InkOf(Frame());
    label.shrinkToFit = true;
    const gf::Rect fitted = InkOf(Frame());
    ASSERT_GT(fitted.w, 0) << "no text drawn";
    EXPECT_GE(fitted.x, 975 - box.x / 2 - 1);
    EXPECT_LE(fitted.x + fitted.w, 975 + box.x / 2 + 1);
    EXPECT_LE(fitted.h, 60) << "one line, not two";
    EXPECT_GT(fitted.w, box.x * 0.8f) << "shrunk only as far as it must";
    EXPECT_GT(wrapped.h, 100) << "without it the number wraps onto a second line";
    // A text that fits is drawn at its own size.
    label.text = "16";
    const float small = InkOf(Frame()).h;
    label.shrinkToFit = false;
    EXPECT_EQ(InkOf(Frame()).h, small);
}

// A shake moves the world, not the interface over it.
// A shake moves the backdrop with the world, and the backdrop is laid out for the shaken view:
// no strip of the clear colour opens at the edge the shake pulls it away from.
TEST_F(RenderTest, AShakenBackdropStillCoversTheScreen) {
    AddSprite({975, 540}, Solid(1950, 1080, 0xFF3040A0u), -300).backdrop = true;
    for (Vec2 shift : {Vec2{30, -40}, Vec2{-7.5f, 6.25f}}) {
        engine.camera().SetWorldShift(shift);
        const Image frame = Frame();
        int uncovered = 0;
        for (uint32_t p : frame.Pixels()) uncovered += Rgb(p) != 0x3040A0u;
        EXPECT_EQ(uncovered, 0) << shift.x << ", " << shift.y;
    }
    engine.camera().SetWorldShift({});
}

TEST_F(RenderTest, AWorldShiftMovesTheWorldAndLeavesTheInterfaceWhereItIs) {
    AddSprite({500, 500}, Solid(20, 20, 0xFFFF0000u));
    AddWidget<gf::UiImage>({1500, 500}, Solid(20, 20, 0xFF00FF00u), Vec2{20, 20});
    engine.camera().SetWorldShift({30, -40});
    const Image frame = Frame();
    EXPECT_EQ(Rgb(At(frame, {530, 460})), 0xFF0000u);
    EXPECT_EQ(Rgb(At(frame, {500, 500})), kFieldRgb) << "the sprite has left its place";
    EXPECT_EQ(Rgb(At(frame, {1500, 500})), 0x00FF00u);
    engine.camera().SetWorldShift({});
}

// A still frame (the main menu) need not be drawn again; anything that changes what is drawn
// must be noticed.
TEST_F(RenderTest, AnUnchangedFrameIsNotDrawnAgainButAnyChangeIs) {
    auto& sprite = AddSprite({500, 500}, Solid(40, 40));
    auto& label = AddWidget<gf::TextLabel>({975, 900}, "00:01", 60.0f, Vec2{400, 100});
    auto& bar = AddWidget<gf::UiImage>({975, 300}, Solid(200, 40), Vec2{200, 40});
    bar.fillMethod = gf::UiImage::Fill::Horizontal;
    const SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    {
        gf::DrawListRenderer renderer(target.renderer);
        auto draws = [&] { return renderer.Draw(engine.BuildDrawList(), {1950, 1080}, true); };
        EXPECT_TRUE(draws());
        EXPECT_FALSE(draws());
        sprite.object().SetPosition({501, 500, 0});
        EXPECT_TRUE(draws());
        EXPECT_FALSE(draws());
        label.SetText("00:02");
        EXPECT_TRUE(draws());
        sprite.material->color.a = 0.5f;
        EXPECT_TRUE(draws());
        bar.fillAmount = 0.5f;
        EXPECT_TRUE(draws());
        EXPECT_FALSE(draws());
        EXPECT_TRUE(renderer.Draw(engine.BuildDrawList(), {1300, 720}, true)) << "another size";
        renderer.Draw(engine.BuildDrawList(), {1300, 720});  // drawn unasked, as a screenshot is
        EXPECT_TRUE(draws());
    }
}

// A picture whose drawn size has just settled (the last step of a tween) is resized smoothly
// on the frame after; that frame looks different although nothing in the scene changed.
TEST_F(RenderTest, AStillFrameIsDrawnOnceMoreWhenASettledSizeGetsItsResizedCopy) {
    auto checks = std::make_shared<Image>(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) checks->At(x, y) = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    auto& sprite = AddSprite({500, 500}, gf::MakeSprite("checks", checks));
    const SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    gf::DrawListRenderer renderer(target.renderer);
    auto draws = [&] { return renderer.Draw(engine.BuildDrawList(), {1950, 1080}, true); };
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    sprite.object().SetLocalScale({1.5f, 1.5f, 1});
    EXPECT_TRUE(draws());
    const std::vector<uint32_t> scaled = target.Snapshot();
    EXPECT_TRUE(draws()) << "the same list, due its resized copy";
    EXPECT_NE(target.Snapshot(), scaled) << "drawn from the smooth copy";
    EXPECT_FALSE(draws());
}

// A canvas draws turned sprites straight into its pixels; a renderer with no target to draw
// into leaves them to SDL. Both show the same frame but for pixels along the edges.
TEST_F(RenderTest, TurnedSpritesDrawnStraightIntoTheCanvasStandWhereSdlWouldDrawThem) {
    for (int i = 0; i < 3; ++i) {
        auto& s = AddSprite({400.0f + 550.0f * float(i), 540.0f + 100.0f * float(i)}, Solid(160, 90, 0xFFE08040u));
        s.object().SetRotation(25.0f + 70.0f * float(i));
        s.flipX = i == 1;
    }
    const gf::DrawList& list = engine.BuildDrawList();
    gf::SoftwareCanvas canvas({1950, 1080});
    ASSERT_TRUE(canvas.Ok());
    canvas.Draw(list);
    const Image direct = canvas.Pixels();
    const SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    gf::DrawListRenderer sdl(target.renderer);
    sdl.Draw(list, {1950, 1080});
    SDL_RenderFlush(target.renderer);
    const std::vector<uint32_t> own = target.Snapshot();
    int differing = 0, lit = 0;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1950; ++x) {
            const uint32_t a = Rgb(direct.At(x, y)), b = own[size_t(y) * 1950 + size_t(x)] & 0xFFFFFFu;
            differing += a != b;
            lit += a != kFieldRgb;
        }
    EXPECT_GT(lit, 3 * 160 * 90 * 9 / 10);
    EXPECT_LE(differing, 3 * 2 * (160 + 90)) << "of " << lit << " drawn";
}

// The software renderer spares its clear when the opaque background replaces every pixel: a
// layer sliding with its copy beside it must leave nothing of the frame before showing, at
// any fraction of a pixel.
class SlidingLayer : public RenderTest, public testing::WithParamInterface<float> {};

TEST_P(SlidingLayer, LeavesNothingOfTheLastFrameShowing) {
    auto& red = AddSprite({975, 540}, Solid(1950, 1080, 0xFFFF0000u));
    gf::SoftwareCanvas canvas({1300, 720});
    ASSERT_TRUE(canvas.Ok());
    canvas.Draw(engine.BuildDrawList());
    red.object().SetActive(false);
    const float x = 975 + GetParam();
    AddSprite({x, 540}, Solid(1950, 1080, 0xFF2040C0u), -2);
    auto& copy = AddSprite({x + 1950, 540}, Solid(1950, 1080, 0xFF40C020u), -2);
    auto stale = [&] {
        canvas.Draw(engine.BuildDrawList());
        int count = 0;
        const Image frame = canvas.Pixels();
        for (uint32_t p : frame.Pixels()) count += Red(p) == 0xFF;
        return count;
    };
    EXPECT_EQ(stale(), 0);
    // Without its copy the layer leaves a gap, which must be cleared.
    red.object().SetActive(true);
    canvas.Draw(engine.BuildDrawList());
    red.object().SetActive(false);
    copy.object().SetActive(false);
    EXPECT_EQ(stale(), 0);
}

INSTANTIATE_TEST_SUITE_P(Offsets, SlidingLayer, testing::Values(0.0f, -0.4f, -0.6f, -100.5f, -731.3f, -1949.7f));

TEST_F(RenderTest, AfterTheTexturesAreLostTheSameFrameIsDrawnAgainFromThePictures) {
    AddSprite({500, 500}, gf::MakeSprite("ship", GameArt::Get().playerShip));
    AddSprite({1200, 600}, gf::MakeSprite("asteroid", GameArt::Get().asteroids[3])).object().SetRotation(40);
    AddWidget<gf::TextLabel>({975, 200}, "LOST", 80.0f, Vec2{600, 120});
    const SoftwareTarget target;
    ASSERT_NE(target.renderer, nullptr);
    gf::DrawListRenderer renderer(target.renderer);
    auto draws = [&] { return renderer.Draw(engine.BuildDrawList(), {1950, 1080}, true); };
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    const std::vector<uint32_t> before = target.Snapshot();
    renderer.TexturesLost();
    EXPECT_TRUE(draws()) << "unchanged, yet the window's picture may be gone";
    EXPECT_EQ(target.Snapshot(), before);
}

TEST_F(RenderTest, AMissingFontIsLoggedOnceAndDrawsNoText) {
    AddWidget<gf::TextLabel>({975, 540}, "HELLO", 80.0f, Vec2{1000, 200});
    gf::SoftwareCanvas canvas({1950, 1080}, gf::FontFiles{"/nonexistent/font.ttf", "/nonexistent/bold.ttf"});
    ASSERT_TRUE(canvas.Ok());
    canvas.Draw(engine.BuildDrawList());
    canvas.Draw(engine.BuildDrawList());
    EXPECT_FALSE(canvas.HasFont());
    const Image frame = canvas.Pixels();
    for (int x = 500; x < 1450; x += 3) EXPECT_EQ(Rgb(frame.At(x, 540)), kFieldRgb);
    int lines = 0;
    for (const auto& line : gf::Log::Lines()) lines += line.text.rfind("RENDER: ", 0) == 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
